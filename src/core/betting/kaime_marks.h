// The horses that the bet window combines: those marked ◎ (axis 1), 〇 (axis 2) and ▲ (partner)
// in a race's entry table, or by the axis/partner step's role flags of a race.
#pragma once

#include <array>

#include "raceday/race_day_bounds.h"

namespace sorvane {

class Grid;
struct OddsValues;

// By horse number - 1: whether the horse carries each mark. A horse may carry several.
struct KaimeMarks {
    std::array<bool, kMaxRunners> jiku1{};  // ◎
    std::array<bool, kMaxRunners> jiku2{};  // 〇
    std::array<bool, kMaxRunners> himo{};   // ▲
};

// The marks of data rows 1..runners of the entry table StringGrid4: a mark cell (columns
// 24..26) is set when it is not empty; a row's horse is its "馬" cell (column 1). Rows whose
// horse number is not 1..runners give nothing.
KaimeMarks KaimeMarksFromEntryGrid(const Grid& entryTable, int runners);
// The marks of horses 1..runners from the role flags JikuFlag1, JikuFlag2 and HimoFlag.
KaimeMarks KaimeMarksFromRoleFlags(const OddsValues& odds, int runners);

}  // namespace sorvane
