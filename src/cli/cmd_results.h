// Commands of the results: the payout import of a loaded day.
#pragma once

#include <string>
#include <vector>

#include "cli_app.h"

namespace sorvane {

// payouts DATE [RACE] [--compare | --no-compare] [--ignore-dates]
int CmdPayouts(CliContext& ctx, const std::vector<std::string>& args);

}  // namespace sorvane
