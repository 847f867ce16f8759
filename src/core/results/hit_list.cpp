/*
 * Finds which rows of the bet window's combination tables match a race's winning entries and turns
 * each hit into an HTML or a text line. FindHits walks the kinds in HitKinds order, compares the
 * leading bytes of each label with the entry texts the result tab shows, and takes each payout
 * from the race's analysis. HitHtmlLine and HitTextLine then join a HitRace, read from the RA
 * record, with a Hit. The fixed HTML and Shift-JIS pieces are built once, on the first call of P.
 */
#include "results/hit_list.h"

#include "base/sjis.h"
#include "base/text_format.h"
#include "raceday/race_analysis.h"
#include "shell/code_tables.h"
#include "shell/code_tables_format.h"
#include "store/records.h"

namespace sorvane {
namespace {

// Large hits take marker lis1 and red, small ones lis2 and blue; the texts holding Japanese are
// turned into Shift-JIS by Sj when the single instance is built.
struct Pieces {
    std::string largeMarker = "<img src=\"./image/lis1.gif\">";
    std::string largeColour = "<font color=\"red\">";
    std::string smallMarker = "<img src=\"./image/lis2.gif\">";
    std::string smallColour = "<font color=\"blue\">";
    std::string close = "</font>";
    std::string heading =
        Sj("<br /><img src=\"./image/balist.gif\"><font color=\"black\">【Sorvane】</font>");
    std::string payout = Sj("/配当 ");
    std::string yen = Sj("円");
    std::string nameGap = Sj("\u3000");
};
const Pieces& P() {
    static const Pieces p;
    return p;
}

// The payout part: "/配当 " + the yen right-aligned in 7 places + "円".
void AppendPayout(std::string& line, int payout) {
    line += P().payout;
    // A payout of 12340 gives "  12340", so the payouts of lines whose kind texts have equal width
    // end at the same column as long as they have fewer than eight digits.
    line += Format("%7d", payout);
    line += P().yen;
}

// Every BetKind has a row in HitKinds, so the fallback to the first row (３連単) is reached only by a
// value outside the enum.
const HitKind& KindOf(BetKind kind) {
    for (const HitKind& k : HitKinds())
        if (k.kind == kind) return k;
    return HitKinds().front();
}

}  // namespace

// Fields are kind, entries, anaThreshold, largeFrom, labelLength, kindText. A ワイド hit paying 4000
// yen is listed by "穴的中" (above 3000) but is small (below 5000); ３連単 compares only the first 3 of
// its 6 payout entries.
const std::array<HitKind, kBetKinds>& HitKinds() {
    // 単勝 and 複勝 labels are two bytes; the blank after their kind text lines their number
    // up with the last number of a pair.
    static const std::array<HitKind, kBetKinds> kinds = {{
        {BetKind::Santan, 3, 5000, 10000, 8, Sj("R[３連単]:")},
        {BetKind::Sanpuku, 3, 5000, 10000, 8, Sj("R[３連複]:")},
        {BetKind::Waku, 3, 3000, 10000, 5, Sj("R[枠連\u3000]：\u3000")},
        {BetKind::Umaren, 3, 5000, 10000, 5, Sj("R[馬連\u3000]：\u3000")},
        {BetKind::Wide, 7, 3000, 5000, 5, Sj("R[ワイド]：\u3000")},
        {BetKind::Umatan, 6, 5000, 10000, 5, Sj("R[馬単\u3000]：\u3000")},
        {BetKind::Tan, 3, 1000, 1000, 5, Sj("R[単勝\u3000]：\u3000\u3000 ")},
        {BetKind::Fuku, 3, 500, 500, 5, Sj("R[複勝\u3000]：\u3000\u3000 ")},
    }};
    return kinds;
}

HitRace HitRaceOf(std::string_view raRecord) {
    const RaRecord ra(raRecord);
    HitRace r;
    r.year = ra.At(hdr::kYear);
    r.monthDay = ra.At(hdr::kMonthDay);
    r.trackCode = ra.TrackCode();
    r.raceNumber = ra.RaceNumberText();
    r.shortName = ra.RaceShortName6();
    return r;
}

std::vector<Hit> FindHits(const std::array<std::vector<std::string>, kBetKinds>& labels,
                          const RaceAnalysis& result, HitMode mode) {
    std::vector<Hit> hits;
    for (const HitKind& k : HitKinds()) {
        // In "的中" the threshold 0 still drops entries whose stored payout is 0 or less.
        const int threshold = mode == HitMode::Ana ? k.anaThreshold : 0;
        // The winning entries as the result tab shows them; a blank one matches no row, since
        // every row has a label.
        std::vector<std::string> shown;
        // The entry texts are built once per kind, not once per label.
        for (int e = 0; e < k.entries; ++e)
            shown.push_back(ResultEntryText(result.resultCombo, k.kind, e));
        for (const std::string& label : labels[static_cast<size_t>(BetKindNumber(k.kind))]) {
            // substr stops at the label's end, so a label shorter than labelLength is compared
            // whole.
            const std::string bet = label.substr(0, static_cast<size_t>(k.labelLength));
            for (int e = 0; e < k.entries; ++e) {
                // There is no break after a match: a bet equal to two entries yields two hits.
                if (shown[static_cast<size_t>(e)] != bet) continue;
                // The tab shows the payout in "%8d", which reads back as the stored number.
                const int payout =
                    result.resultPay[static_cast<size_t>(FirstPayoutEntry(k.kind) + e)];
                if (payout <= threshold) continue;
                // A 馬連 hit of 10000 yen is large, one of 9990 small.
                hits.push_back(Hit{k.kind, bet, payout, payout >= k.largeFrom});
            }
        }
    }
    return hits;
}

const std::string& HitHtmlHeading() { return P().heading; }

std::string HitHtmlLine(const HitRace& race, const Hit& hit) {
    const Pieces& p = P();
    std::string line = hit.large ? p.largeMarker : p.smallMarker;
    line += hit.large ? p.largeColour : p.smallColour;
    line += TrackName(race.trackCode);
    line += RightAlignNumber(race.raceNumber);
    line += KindOf(hit.kind).kindText;
    line += hit.bet;
    AppendPayout(line, hit.payout);
    line += p.nameGap;
    line += race.shortName;
    line += p.close;
    return line;
}

// Carries the raw track code instead of the track name, and no markup or short name.
std::string HitTextLine(const HitRace& race, const Hit& hit) {
    std::string line = race.year;
    line += race.monthDay;
    line += race.trackCode;
    line += race.raceNumber;
    line += KindOf(hit.kind).kindText;
    line += hit.bet;
    AppendPayout(line, hit.payout);
    return line;
}

}  // namespace sorvane
