// The day tally as a CSV file (the button "CSVファイル"): every data row of the tally grid,
// each cell in double quotes, cells separated by commas, lines ended by CR LF, Shift-JIS.
#pragma once

#include <string>

#include "base/files.h"
#include "shell/grid.h"

namespace sorvane {

class ShellContext;

// The file's text. A quote inside a cell is doubled, so that it cannot end the field early
// and move every later cell of the line into the wrong column.
std::string TallyCsvText(const Grid& tally);
// Writes the text to `path` (the atomic replace); FileError when it cannot.
void WriteTallyCsv(const Grid& tally, const fs::path& path);
// The name the save dialog proposes: the folder CSV + the date as the date box shows it +
// ".csv".
fs::path ProposedTallyCsvPath(const ProgramFolder& folder, const std::string& dayStamp);
// ExportTallyCsv: nothing without a chosen day; otherwise the save dialog, then the file. A
// failed write is reported with the path and nothing else changes.
void ExportTallyCsv(ShellContext& shell);

}  // namespace sorvane
