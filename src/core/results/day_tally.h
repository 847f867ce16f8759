// The day tally of the tab "検証資料" (StringGrid3): one row per race of the loaded day with a
// 単勝 payout, the race's conditions and, for each of the first three finishers, the
// comparison's tallies and ranks beside the horse's final odds and popularity.
#pragma once

#include <string_view>

#include "shell/grid.h"

namespace sorvane {

class RaceDay;
class ShellContext;

inline constexpr int kTallyColumns = 51;
// The first column of the block of finishing position 1, 2 or 3; a block has 13 columns.
inline constexpr int kTallyBlockColumns = 13;
inline int TallyBlockStart(int position) { return kTallyBlockColumns * position - 1; }

// The 単勝 payout of the race in yen (the HR record's first 単勝 entry); 0 when blank or not a
// number.
int WinPayoutOf(const RaceDay& day, int race);

// Starts a tally: one empty data row under the heading, the heading painted. Cells of an
// earlier tally never show beside a new one.
void StartTally(Grid& grid);
// Row `row` (1-based) for race slot `race`: grows the grid to row + 1 rows and fills and
// paints the row. The race's analysis must be that of its comparison (the race selected).
void PutTallyRow(Grid& grid, int row, const RaceDay& day, int race);
// The heading row's colour, also set at start-up.
void PaintTallyHeading(Grid& grid);

// ClipBtn2 "ｸﾘｯﾌﾟﾎﾞｰﾄﾞへｺﾋﾟｰ": the whole grid, headings included.
void CopyTallyGrid(ShellContext& shell);

}  // namespace sorvane
