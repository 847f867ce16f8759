// The day tally of the tab "検証資料" from the command line, and its CSV export.
#pragma once

#include <string>
#include <vector>

#include "cli_app.h"

namespace sorvane {

// tally DATE [--csv FILE] [--compare | --no-compare] [--ignore-dates]
int CmdTally(CliContext& ctx, const std::vector<std::string>& args);

}  // namespace sorvane
