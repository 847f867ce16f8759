// The entry table by the comparison results: the nine sorts of StringGrid4 and the three
// selection-mark columns (◎ 〇 ▲) with their "全" and "CL" buttons.
#pragma once

#include "shell/compare_forms.h"

namespace sorvane {

class DayContext;
class Grid;

// Sorts the data rows of StringGrid4 and puts the key's button down.
void SortEntryTable(DayContext& shell, EntrySort key);
// A press on cell (col, row) of the entry table: columns 24..26 of a horse's row toggle a
// selection mark. False when nothing changed.
bool FlipSelectionMark(Grid& entryTable, int col, int row);
// The marks of column 23 + button (1..3) set on every data row, or emptied. False for another
// button.
bool MarkWholeColumn(Grid& entryTable, int button);
bool ClearWholeColumn(Grid& entryTable, int button);

}  // namespace sorvane
