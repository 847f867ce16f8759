// The backtest's result table as both front ends show it: the terminal prints its rows joined
// by TAB, the backtest window shows them in a grid and copies them as TSV, so the two cannot
// drift. Cells are Shift-JIS; amounts in whole yen, rates in percent with one decimal.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "results/backtest_tally.h"

namespace sorvane {

struct BacktestTable {
    // The heading ("券種" .. "最大払戻"), a row per chosen kind in BetKind order, then "合計":
    // eight cells each. Then the named lines of two cells: "最大ドローダウン",
    // "最長不的中日数", "オッズ" (and with snapshots "時系列オッズのレース数"), "開催日数",
    // "払戻のないレース数".
    std::vector<std::vector<std::string>> rows;
    int figureRows = 0;  // the heading, the kinds and 合計
};

// The races of the days staked on a time-series snapshot for some kind; a race counts once.
int64_t SnapshotRaces(const std::vector<BacktestDay>& days);

// The table of a tally of `days` for the kinds asked; `snapshots`: the snapshot odds were
// asked for, so the odds line names both kinds of odds and the races that used a snapshot.
BacktestTable MakeBacktestTable(const std::vector<BacktestDay>& days, const BacktestTally& tally,
                                const std::array<bool, kBetKinds>& kinds, bool snapshots);

// A row's cells joined by TAB.
std::string BacktestTableLine(const std::vector<std::string>& row);
// Every row as a line ended by CR LF, as the clipboard takes a table.
std::string BacktestTableTsv(const BacktestTable& table);

}  // namespace sorvane
