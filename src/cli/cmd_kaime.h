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
// vote DATE RACE [the kaime options]: the page printed as kaime prints it, then "投票" of it
// (the confirmation answered by --yes); exit 1 unless every chunk was accepted.
int CmdVote(CliContext& ctx, const std::vector<std::string>& args);
// balance: the four figures of the betting account, a line each (caption TAB figure).
int CmdBalance(CliContext& ctx, const std::vector<std::string>& args);
// deposit, switch-account: the betting account's menu commands.
int CmdDeposit(CliContext& ctx, const std::vector<std::string>& args);
int CmdSwitchAccount(CliContext& ctx, const std::vector<std::string>& args);

}  // namespace sorvane
