// The bet window of a race from the terminal: its tables and summary after the options a user
// would apply (mode, amount, multi options, marks, cancel marks, sorts).
#pragma once

#include <string>
#include <vector>

#include "cli_app.h"

namespace sorvane {

// kaime DATE RACE [--kind K|all] [--mode M] [--amount A] [--multi LIST] [--mark HORSE:ROLE]...
//       [--cancel ROW]... [--sort COLUMN]... [--compare | --no-compare] [--ignore-dates]
int CmdKaime(CliContext& ctx, const std::vector<std::string>& args);

}  // namespace sorvane
