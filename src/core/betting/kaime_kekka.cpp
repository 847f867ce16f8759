/*
 * Matches each row of a kind's table against that kind's payout entries in the race analysis,
 * which run from FirstPayoutEntry(kind) for PayoutEntryCount(kind) entries. It writes the payout,
 * the return and the popularity of each row that hits, then sums the returns into the summary's
 * 回収金額.
 */
#include "betting/kaime_kekka.h"

#include "raceday/race_analysis.h"

namespace sorvane {

namespace {

// The horse number of a "%2d" label; 0 for anything else.
int HorseOfLabel(const std::string& label) {
    // Example: " 7" gives 7 and "12" gives 12, while "07", "7" and " x" give 0.
    if (label.size() != 2 || label[1] < '0' || label[1] > '9') return 0;
    const int ones = label[1] - '0';
    if (label[0] == ' ') return ones;
    if (label[0] < '1' || label[0] > '9') return 0;
    return (label[0] - '0') * 10 + ones;
}

}  // namespace

void KaimeKekka(const RaceAnalysis& analysis, KaimeTable& table) {
    const BetKind kind = table.kind;
    const bool byHorse = kind == BetKind::Tan || kind == BetKind::Fuku;
    const int entries = PayoutEntryCount(kind);
    const int first = FirstPayoutEntry(kind);
    const ResultCombo& combo = analysis.resultCombo;

    int64_t total = 0;
    for (KaimeRow& r : table.rows) {
        r.resultPay.reset();
        r.resultReturn.reset();
        r.resultNinki.reset();
        // The rows' results are cleared before this skip, so blank rows end with no result.
        if (r.label.empty()) continue;
        const int horse = byHorse ? HorseOfLabel(r.label) : 0;
        // A row that matches several entries keeps the last payout and popularity, and its returns
        // are all added to the total.
        for (int i = 0; i < entries; ++i) {
            const bool match = byHorse ? horse > 0 && combo.Horse(kind, i) == horse
                                       : combo.Label(kind, i) == r.label;
            if (!match) continue;
            const auto e = static_cast<size_t>(first + i);
            const int64_t pay = analysis.resultPay[e];
            // The payout is per 100 yen; for example, a payout of 350 on a stake of 200 returns
            // 700.
            const int64_t back = pay * r.stake.value_or(0) / 100;
            r.resultPay = static_cast<int>(pay);
            r.resultNinki = analysis.resultNinki[e];
            if (back != 0 || kind != BetKind::Waku) r.resultReturn = back;
            total += back;
        }
    }
    if (total != 0)
        table.summary.resultReturn = total;
    else
        table.summary.resultReturn.reset();
}

}  // namespace sorvane
