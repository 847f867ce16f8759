#include "betting/kaime_marks.h"

#include <algorithm>

#include "raceday/odds_values.h"
#include "shell/grid.h"

namespace sorvane {

namespace {

constexpr int kHorseColumn = 1;
constexpr int kJiku1Column = 24;
constexpr int kJiku2Column = 25;
constexpr int kHimoColumn = 26;

// The "%2d" horse number of an entry-table cell; 0 for anything else.
int HorseOfCell(const std::string& text) {
    int n = 0;
    bool digits = false;
    for (char c : text) {
        if (c == ' ' && !digits) continue;
        if (c < '0' || c > '9' || n > 99) return 0;
        n = n * 10 + (c - '0');
        digits = true;
    }
    return n;
}

}  // namespace

KaimeMarks KaimeMarksFromEntryGrid(const Grid& entryTable, int runners) {
    KaimeMarks marks;
    runners = std::clamp(runners, 0, kMaxRunners);
    for (int row = 1; row <= runners; ++row) {
        int h = HorseOfCell(entryTable.Text(kHorseColumn, row));
        if (h < 1 || h > runners) continue;
        auto i = static_cast<size_t>(h - 1);
        marks.jiku1[i] = !entryTable.Text(kJiku1Column, row).empty();
        marks.jiku2[i] = !entryTable.Text(kJiku2Column, row).empty();
        marks.himo[i] = !entryTable.Text(kHimoColumn, row).empty();
    }
    return marks;
}

KaimeMarks KaimeMarksFromRoleFlags(const OddsValues& odds, int runners) {
    KaimeMarks marks;
    runners = std::clamp(runners, 0, kMaxRunners);
    for (size_t i = 0; i < static_cast<size_t>(runners); ++i) {
        marks.jiku1[i] = odds.jikuFlag1[i] == 1;
        marks.jiku2[i] = odds.jikuFlag2[i] == 1;
        marks.himo[i] = odds.himoFlag[i] == 1;
    }
    return marks;
}

}  // namespace sorvane
