// Commands of the axis/partner user sets: list, show, add, select and delete the named sets of
// userkaimeset2.dat as the user-set window does.
#pragma once

#include <string>
#include <vector>

#include "cli_app.h"

namespace sorvane {

int CmdSets(CliContext& ctx, const std::vector<std::string>& args);

}  // namespace sorvane
