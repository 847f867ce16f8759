// Commands of the axis/partner user sets: list, show, add, select and delete the named sets of
// userkaimeset2.dat as the user-set window does.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli_app.h"

namespace sorvane {

int CmdSets(CliContext& ctx, const std::vector<std::string>& args);

// The set-list entry named by an index (from 0) or by a name (compared as stored, padded to 20
// bytes); nothing when there is none. The shell must have started.
std::optional<int> FindSet(CliContext& ctx, const std::string& arg);

}  // namespace sorvane
