#include "cmd_hits.h"

#include <cstdio>

#include "app/hit_list_chain.h"
#include "cmd_raceday.h"

namespace sorvane {

int CmdHits(CliContext& ctx, const std::vector<std::string>& argsIn) {
    std::vector<std::string> args;
    bool ana = false;
    for (const std::string& a : argsIn) {
        if (a == "--ana")
            ana = true;
        else
            args.push_back(a);
    }
    DayLoadOptions options;
    if (!TakeLoadOptions(args, options) || args.size() != 1) {
        std::fprintf(ctx.err(),
                     "usage: sorvane-cli hits DATE [--ana] [--compare | --no-compare] "
                     "[--ignore-dates]\n");
        return kExitUsage;
    }
    const int status = LoadFromArg(ctx, args[0], options);
    if (status != kExitOk) return status;
    // The files, the document to open and the clipboard are handled as the buttons do; a
    // failure was reported through the Ui, which makes the exit status 1.
    for (const std::string& line : TekiAnaBtn(ctx.shell(), ana)) ctx.PrintLine(line);
    return kExitOk;
}

}  // namespace sorvane
