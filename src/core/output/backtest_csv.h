// A backtest's per-race rows as a CSV file: date, race, kind, bets, stake, return and the
// odds the stakes were placed on, every cell in double quotes, lines ended by CR LF,
// Shift-JIS, after a heading line.
#pragma once

#include <string>
#include <vector>

#include "base/files.h"
#include "results/backtest_tally.h"

namespace sorvane {

// "最終オッズ": the stored odds of the day files are the final ones, not those a bettor saw.
const std::string& FinalOddsCaption();
// "時系列オッズ": a time-series snapshot nearest to the race's odds time.
const std::string& SnapshotOddsCaption();

// The file's text: the heading line, then one line per row of every loaded day in order. A
// quote inside a cell is doubled.
std::string BacktestCsvText(const std::vector<BacktestDay>& days);
// Writes the text to `path` (the atomic replace); FileError when it cannot.
void WriteBacktestCsv(const std::vector<BacktestDay>& days, const fs::path& path);

}  // namespace sorvane
