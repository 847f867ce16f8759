// Commands of the live race day: the day run on its timers against the clock, and the
// real-time requests one by one (速報ｵｯｽﾞ, 結果情報, 変更情報, 直前ﾚｰｽ, the bulk odds request).
#pragma once

#include <string>
#include <vector>

#include "cli_app.h"

namespace sorvane {

// live DATE [--until hh:nn] [--speed N|max] [--compare | --no-compare]
int CmdLive(CliContext& ctx, const std::vector<std::string>& args);
// odds-now DATE RACE
int CmdOddsNow(CliContext& ctx, const std::vector<std::string>& args);
// results DATE
int CmdResultsNow(CliContext& ctx, const std::vector<std::string>& args);
// changes DATE
int CmdChanges(CliContext& ctx, const std::vector<std::string>& args);
// next DATE
int CmdNextRace(CliContext& ctx, const std::vector<std::string>& args);
// odds-all DATE
int CmdOddsAll(CliContext& ctx, const std::vector<std::string>& args);

}  // namespace sorvane
