// The bet window's sort by a heading click: whole rows ordered by one column's cell texts,
// with a direction that flips at every click on that column.
#pragma once

#include <array>

#include "betting/kaime_cells.h"

namespace sorvane {

// The direction flags of the columns. One set serves 単勝, one 複勝, one 枠連 .. 馬単 together,
// one ３連複 and one ３連単; they last for the run.
struct KaimeSortFlags {
    static constexpr int kGroups = 5;
    std::array<std::array<bool, kKaimeColumns>, kGroups> flipped{};
};

// The flag set that serves the kind: 0 .. 4.
int KaimeSortGroup(BetKind kind);

// A click on the heading of column col: flips the column's flag in the kind's set and sorts the
// rows by the column's cell texts, byte by byte, descending on the first click, ascending on
// the second, and so on. Equal texts stay in ascending order of the row number ("買い目" when
// the row number is the column). Rows keep their numbers and cancel marks. False, and nothing
// changes, for the "消" column or a column outside the table.
bool SortKaimeTable(KaimeTable& table, int col, KaimeSortFlags& flags);

}  // namespace sorvane
