// The bet window's combinations of one race: the tables of all eight bet kinds made from the
// marked horses, with each combination's odds and popularity, cut to the odds ranges.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "betting/kaime_haibun.h"
#include "betting/kaime_marks.h"
#include "betting/kaime_odds_bounds.h"

namespace sorvane {

class RaceDay;

// The four "マルチ指定" options: which extra orders of a pair or triple are bought.
struct KaimeMulti {
    bool multi = true;     // "マルチ": every order of a 馬単 pair and a ３連単 triple
    bool multi12 = false;  // "1,2着マルチ": also the first two swapped (３連単)
    bool multi23 = false;  // "2,3着マルチ": also the last two swapped
    bool multi13 = false;  // "1,3着マルチ": also the first and the third swapped
    bool operator==(const KaimeMulti&) const = default;
};

// One table per BetKind, by its number.
using KaimeTables = std::array<KaimeTable, kBetKinds>;

// Whether the race has odds of the kind: its odds record (O1 for 枠連 .. O6 for ３連単) holds
// a race number. 単勝 and 複勝 always count as having odds (their popularity decides).
bool RaceHasKindOdds(const RaceDay& day, int race, BetKind kind);

// Remakes every table of race slot `race` from the marks; stakes, results and summaries are
// empty afterwards. 単勝 and 複勝: every ◎ horse with a win popularity, whose odds (win, and
// the lowest place odds) are above 0 and within range. Pairs: ◎ with a different ▲ horse
// (枠連 by their frames, smaller first; 馬連 and ワイド smaller first; 馬単 ◎ first, and with
// "マルチ" also ▲ first). Triples: ◎-〇-▲ of three different horses (３連複 ascending; ３連単 in
// the orders the multi options add). Rows are in label order, one per label, numbered from 1;
// a kind with odds lists a combination only when its odds are above 0 and within range, a
// kind without odds lists all with blank odds. A table without rows holds one blank row.
void KaimeMake(const RaceDay& day, int race, const KaimeMarks& marks, const KaimeMulti& multi,
               const KaimeOddsBounds& bounds, KaimeTables& tables);

// The labels of every table, without the blank row: what the hit lists walk.
std::array<std::vector<std::string>, kBetKinds> KaimeLabels(const KaimeTables& tables);

}  // namespace sorvane
