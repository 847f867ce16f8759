#include "cmd_results.h"

#include <cstdio>

#include "app/payout_chain.h"
#include "app/race_select.h"
#include "cmd_raceday.h"

namespace sorvane {

int CmdPayouts(CliContext& ctx, const std::vector<std::string>& argsIn) {
    std::vector<std::string> args = argsIn;
    DayLoadOptions options;
    if (!TakeLoadOptions(args, options) || args.empty() || args.size() > 2) {
        std::fprintf(stderr,
                     "usage: sorvane-cli payouts DATE [RACE] [--compare | --no-compare] "
                     "[--ignore-dates]\n");
        return kExitUsage;
    }
    const int status = LoadFromArg(ctx, args[0], options);
    if (status != kExitOk) return status;
    int line = 0;
    if (args.size() == 2) {
        line = LineOfArg(ctx, args[1]);
        if (line < 0) {
            std::fprintf(stderr, "sorvane-cli: the day has no race %s\n", args[1].c_str());
            return kExitUsage;
        }
        SelectRace(ctx.shell(), line);
    }
    HrReadBtn(ctx.shell());
    PrintResult(ctx);
    return kExitOk;
}

}  // namespace sorvane
