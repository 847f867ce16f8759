// Commands of the results and their files: the payout import of a loaded day, and the race days
// never processed.
#pragma once

#include <string>
#include <vector>

#include "cli_app.h"

namespace sorvane {

// payouts DATE [RACE] [--compare | --no-compare] [--ignore-dates]
int CmdPayouts(CliContext& ctx, const std::vector<std::string>& args);
// unprocessed YEAR [--run]
int CmdUnprocessed(CliContext& ctx, const std::vector<std::string>& args);

}  // namespace sorvane
