// The user's actions on the entry table StringGrid4 that run other subsystems: a press on a
// selection mark (then the bet window's combinations), the "全" and "CL" buttons, and a click
// that picks a horse for the two-horse comparison.
#pragma once

namespace sorvane {

class AppShell;

// A press on cell (col, row) of StringGrid4: columns 24..26 toggle a selection mark.
void ToggleSelectionMark(AppShell& shell, int col, int row);
// AllCkBtn1..3 ("全") and AllDlBtn1..3 ("CL"): mark column 23 + button of every data row, or
// empty it.
void AllCkBtn(AppShell& shell, int button);
void AllDlBtn(AppShell& shell, int button);

// A press on cell (col, row): the mark columns 24-26 toggle the selection mark.
void EntryGridMouseDown(AppShell& shell, int col, int row);
// A click on cell (col, row): columns 0-2 pick the horse for the two-horse comparison.
void EntryGridClick(AppShell& shell, int col, int row);

}  // namespace sorvane
