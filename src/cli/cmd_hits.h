// The hit lists "的中" and "穴的中" from the command line: the day loaded, the chain run as the
// buttons run it, and the HTML list printed.
#pragma once

#include <string>
#include <vector>

#include "cli_app.h"

namespace sorvane {

// hits DATE [--ana] [--compare | --no-compare] [--ignore-dates]
int CmdHits(CliContext& ctx, const std::vector<std::string>& args);

}  // namespace sorvane
