/*
 * Builds every kind's table of combinations for one race from the entry-table marks. jiku1 horses
 * are the first axis, jiku2 horses the second axis of triples, and himo horses the partners. 単勝
 * and 複勝 rows come straight from each horse's odds. Combination kinds are first gathered as bits
 * set by KumiIndex, so duplicates merge, and are then listed in index order with odds checked
 * against the bounds. Finally rows are numbered from 1, and an empty table gets one blank row
 * numbered 0, which the form treats as a placeholder.
 */
#include "betting/kaime_make.h"

#include <algorithm>
#include <bitset>

#include "raceday/race_day.h"
#include "shell/kaime_label.h"
#include "store/records.h"

namespace sorvane {

namespace {

// Chosen combinations of one kind by KumiIndex. Canonical numbers run in label order, so
// walking the set upwards lists the labels in order, each once.
using Chosen = std::bitset<kMaxKaimeRows + 1>;

// A KumiIndex of 0 or below is skipped, so bit 0 is never set.
void Choose(Chosen& chosen, int index) {
    if (index > 0) chosen.set(static_cast<size_t>(index));
}

// A horse needs a jiku1 mark and a positive 単勝 popularity. Each kind then needs positive odds
// within the bounds, with 複勝 using its minimum odds. Rows are appended in horse number order.
void ChooseWinPlace(const OddsValues& odds, const KaimeMarks& marks, const KaimeOddsBounds& bounds,
                    KaimeTables& tables) {
    for (int h = 1; h <= kMaxRunners; ++h) {
        const auto i = static_cast<size_t>(h - 1);
        if (!marks.jiku1[i] || odds.tanNinki[i] <= 0) continue;
        auto add = [&](BetKind kind, double oz, int ninki) {
            if (oz <= 0 || !bounds.Admits(kind, oz)) return;
            KaimeRow& r = tables[static_cast<size_t>(BetKindNumber(kind))].rows.emplace_back();
            r.label = KaimeLabel(h);
            r.odds = oz;
            r.ninki = ninki;
        };
        add(BetKind::Tan, odds.tanOz[i], odds.tanNinki[i]);
        add(BetKind::Fuku, odds.fukuOzMin[i], odds.fukuNinkiMin[i]);
    }
}

// Pairs a jiku1 horse with a different himo horse. 馬連 and ワイド are unordered, so 2-5 and 5-2 set
// one bit. 馬単 takes the jiku1 horse first, and with multi the reverse as well. 枠連 orders the
// frames, so two horses in one frame give a pair such as 3-3.
void ChoosePairs(int runners, const KaimeMarks& marks, const KaimeMulti& multi,
                 std::array<Chosen, kBetKinds>& chosen) {
    auto of = [&](BetKind kind) -> Chosen& { return chosen[static_cast<size_t>(kind)]; };
    for (int a = 1; a <= kMaxRunners; ++a) {
        if (!marks.jiku1[static_cast<size_t>(a - 1)]) continue;
        for (int c = 1; c <= kMaxRunners; ++c) {
            if (c == a || !marks.himo[static_cast<size_t>(c - 1)]) continue;
            const int fa = Wakuban(runners, a);
            const int fc = Wakuban(runners, c);
            Choose(of(BetKind::Waku), KumiIndex(BetKind::Waku, std::min(fa, fc), std::max(fa, fc)));
            const int lo = std::min(a, c);
            const int hi = std::max(a, c);
            Choose(of(BetKind::Umaren), KumiIndex(BetKind::Umaren, lo, hi));
            Choose(of(BetKind::Wide), KumiIndex(BetKind::Wide, lo, hi));
            Choose(of(BetKind::Umatan), KumiIndex(BetKind::Umatan, a, c));
            if (multi.multi) Choose(of(BetKind::Umatan), KumiIndex(BetKind::Umatan, c, a));
        }
    }
}

// Triples take a jiku1 horse, a different jiku2 horse and a third himo horse. 3連単 always takes
// a-b-c; multi23 adds a-c-b, multi12 adds b-a-c and multi13 adds c-b-a. Full multi adds all of
// these plus b-c-a and c-a-b, giving all six orders, and the bitset drops repeats.
void ChooseTriples(const KaimeMarks& marks, const KaimeMulti& multi,
                   std::array<Chosen, kBetKinds>& chosen) {
    Chosen& trio = chosen[static_cast<size_t>(BetKind::Sanpuku)];
    Chosen& trifecta = chosen[static_cast<size_t>(BetKind::Santan)];
    auto santan = [&](int x, int y, int z) {
        Choose(trifecta, KumiIndex(BetKind::Santan, x, y, z));
    };
    for (int a = 1; a <= kMaxRunners; ++a) {
        if (!marks.jiku1[static_cast<size_t>(a - 1)]) continue;
        for (int b = 1; b <= kMaxRunners; ++b) {
            if (b == a || !marks.jiku2[static_cast<size_t>(b - 1)]) continue;
            for (int c = 1; c <= kMaxRunners; ++c) {
                if (c == a || c == b || !marks.himo[static_cast<size_t>(c - 1)]) continue;
                std::array<int, 3> s{a, b, c};
                std::sort(s.begin(), s.end());
                Choose(trio, KumiIndex(BetKind::Sanpuku, s[0], s[1], s[2]));
                santan(a, b, c);
                if (multi.multi || multi.multi23) santan(a, c, b);
                if (multi.multi || multi.multi12) santan(b, a, c);
                if (multi.multi || multi.multi13) santan(c, b, a);
                if (multi.multi) {
                    santan(b, c, a);
                    santan(c, a, b);
                }
            }
        }
    }
}

// The rows of a combination kind from its chosen numbers, in number (= label) order.
void ListChosen(const OddsValues& odds, bool hasOdds, const KaimeOddsBounds& bounds, BetKind kind,
                const Chosen& chosen, KaimeTable& table) {
    // Without race odds for the kind every chosen combination is kept, with absent odds and
    // popularity 0. With odds, non-positive or out-of-bounds values drop the row.
    const int count = CombinationCount(kind);
    for (int k = 1; k <= count; ++k) {
        if (!chosen.test(static_cast<size_t>(k))) continue;
        std::optional<double> oz;
        int ninki = 0;
        if (hasOdds) {
            const double value = odds.Odds(kind, k);
            if (value <= 0 || !bounds.Admits(kind, value)) continue;
            oz = value;
            ninki = odds.Ninki(kind, k);
        }
        KaimeRow& r = table.rows.emplace_back();
        r.label = KumiLabel(kind, k);
        r.odds = oz;
        r.ninki = ninki;
    }
}

}  // namespace

bool RaceHasKindOdds(const RaceDay& day, int race, BetKind kind) {
    // 単勝 and 複勝 count as having odds; ChooseWinPlace checks each horse's own values instead.
    if (kind == BetKind::Tan || kind == BetKind::Fuku) return true;
    if (race < 0 || race >= kMaxRaces) return false;
    // O1 holds the 枠連 block, O2 .. O6 馬連 .. ３連単 in kind order.
    const int record = kind == BetKind::Waku ? 1 : BetKindNumber(kind) - 1;
    // A record whose race number is 0 or below means that race has no odds block for the kind.
    return RecordView(day.OddsTable(record).At(race)).RaceNumber() > 0;
}

void KaimeMake(const RaceDay& day, int race, const KaimeMarks& marks, const KaimeMulti& multi,
               const KaimeOddsBounds& bounds, KaimeTables& tables) {
    // Tables are cleared and given their kind first, so a race outside 0..kMaxRaces-1 leaves each
    // table with only the blank row.
    for (int k = 0; k < kBetKinds; ++k) {
        KaimeTable& t = tables[static_cast<size_t>(k)];
        t.kind = static_cast<BetKind>(k);
        t.rows.clear();
        t.summary = {};
    }
    if (race >= 0 && race < kMaxRaces) {
        const OddsValues& odds = day.oddsValues[static_cast<size_t>(race)];
        const int runners = day.RegisteredRunners(race);
        // Marks of horses beyond the field are not rows of the entry table.
        KaimeMarks field = marks;
        for (int h = runners + 1; h <= kMaxRunners; ++h) {
            const auto i = static_cast<size_t>(h - 1);
            field.jiku1[i] = field.jiku2[i] = field.himo[i] = false;
        }
        ChooseWinPlace(odds, field, bounds, tables);
        std::array<Chosen, kBetKinds> chosen;
        ChoosePairs(runners, field, multi, chosen);
        ChooseTriples(field, multi, chosen);
        // Kinds numbered from 枠連 upward are the bit-collected kinds; the two kinds below it were
        // filled directly.
        for (int k = BetKindNumber(BetKind::Waku); k < kBetKinds; ++k) {
            const auto kind = static_cast<BetKind>(k);
            ListChosen(odds, RaceHasKindOdds(day, race, kind), bounds, kind,
                       chosen[static_cast<size_t>(k)], tables[static_cast<size_t>(k)]);
        }
    }
    for (KaimeTable& t : tables) {
        // Numbering follows the final order of rows, from 1, after all rows are appended.
        for (size_t i = 0; i < t.rows.size(); ++i) t.rows[i].no = static_cast<int>(i) + 1;
        if (t.rows.empty()) t.rows.emplace_back();
    }
}

std::array<std::vector<std::string>, kBetKinds> KaimeLabels(const KaimeTables& tables) {
    std::array<std::vector<std::string>, kBetKinds> labels;
    for (size_t k = 0; k < tables.size(); ++k)
        for (const KaimeRow& r : tables[k].rows)
            if (r.no != 0) labels[k].push_back(r.label);
    return labels;
}

}  // namespace sorvane
