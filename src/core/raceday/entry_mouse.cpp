
/*
 * Decides what presses, clicks and the cursor do on the entry grid by testing a cell against the
 * grid's data area and fixed column ranges. It also copies the race's four header labels and the
 * grid's text to the clipboard.
 */
#include "raceday/entry_mouse.h"

#include <string>

#include "raceday/day_context.h"
#include "raceday/entry_tables.h"

namespace sorvane {

namespace {

// Heading rows above FixedRows and any column or row outside the grid never count as data cells.
bool IsDataCell(const Grid& g, int col, int row) {
    return col >= 0 && col < g.ColCount() && row >= g.FixedRows() && row < g.RowCount();
}

}  // namespace

bool PressTogglesMark(const Grid& grid, int col, int row) {
    return IsDataCell(grid, col, row) && IsEntryMarkColumn(col);
}

bool ClickPicksHorse(const Grid& grid, int col, int row) {
    return IsDataCell(grid, col, row) && col <= 2;
}

CellCursor EntryGridCursor(const Grid& grid, int col, int row) {
    return PressTogglesMark(grid, col, row) ? CellCursor::Hand : CellCursor::Default;
}

void CopyEntryTableToClipboard(DayContext& shell) {
    const MainFormState& m = shell.main();
    const std::string crlf = "\r\n";
    const std::string header =
        m.label1 + crlf + m.label2 + crlf + m.label3 + crlf + m.label4 + crlf;
    shell.platform().SetClipboardText(header + ClipboardText(m.stringGrid4));
}

}  // namespace sorvane
