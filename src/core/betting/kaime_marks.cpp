/*
 * Builds the bet window's mark arrays, either from the three mark cells of the entry grid or from
 * per-horse role flags. Both clamp the runner count to 0..kMaxRunners first, so the fixed-size
 * arrays are never indexed past their end.
 */
#include "betting/kaime_marks.h"

#include <algorithm>

#include "base/fields.h"
#include "raceday/entry_tables.h"
#include "raceday/odds_values.h"
#include "shell/grid.h"

namespace sorvane {

KaimeMarks KaimeMarksFromEntryGrid(const Grid& entryTable, int runners) {
    KaimeMarks marks;
    runners = std::clamp(runners, 0, kMaxRunners);
    for (int row = 1; row <= runners; ++row) {
        int h = ToInt(entryTable.Text(kEntryHorseColumn, row));
        // The horse number comes from the cell, not from the row. A cell that reads as 0 or as a
        // number above runners is skipped, so that horse keeps all marks false.
        if (h < 1 || h > runners) continue;
        auto i = static_cast<size_t>(h - 1);
        marks.jiku1[i] = !entryTable.Text(kEntryFirstMarkColumn, row).empty();
        marks.jiku2[i] = !entryTable.Text(kEntryFirstMarkColumn + 1, row).empty();
        marks.himo[i] = !entryTable.Text(kEntryFirstMarkColumn + 2, row).empty();
    }
    return marks;
}

KaimeMarks KaimeMarksFromRoleFlags(const OddsValues& odds, int runners) {
    KaimeMarks marks;
    runners = std::clamp(runners, 0, kMaxRunners);
    for (size_t i = 0; i < static_cast<size_t>(runners); ++i) {
        // Only a flag of exactly 1 sets a mark; any other value leaves it false.
        marks.jiku1[i] = odds.jikuFlag1[i] == 1;
        marks.jiku2[i] = odds.jikuFlag2[i] == 1;
        marks.himo[i] = odds.himoFlag[i] == 1;
    }
    return marks;
}

}  // namespace sorvane
