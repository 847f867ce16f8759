// What a user set would have won over past race days, from the terminal: the backtest's
// table per kind and in total, its drawdown and dry run, and the per-race rows as CSV.
#pragma once

#include <string>
#include <vector>

#include "cli_app.h"

namespace sorvane {

// backtest --from DATE --to DATE [--set NAME|INDEX] [--kinds K,...] [--mode M] [--amount A]
//          [--multi LIST] [--odds final|snapshot] [--csv FILE] [--workers N]
int CmdBacktest(CliContext& ctx, const std::vector<std::string>& args);

}  // namespace sorvane
