/*
 * Loads a race day, selects one race, runs the appraisal step and prints its two result grids with
 * an empty line between them.
 */
#include "cmd_appraise.h"

#include <cstdio>

#include "cmd_raceday.h"
#include "results/appraisal.h"

namespace sorvane {

int CmdAppraise(CliContext& ctx, const std::vector<std::string>& argsIn) {
    std::vector<std::string> args = argsIn;
    DayLoadOptions options;
    options.compareAll = false;  // the appraisal compares its pairs itself
    // TakeLoadOptions strips the load options from args; exactly DATE and RACE must remain.
    if (!TakeLoadOptions(args, options) || args.size() != 2) {
        std::fprintf(stderr,
                     "usage: sorvane-cli appraise DATE RACE [--compare | --no-compare] "
                     "[--ignore-dates]\n");
        return kExitUsage;
    }
    int status = LoadAndSelect(ctx, args[0], args[1], options);
    if (status != kExitOk) return status;
    MainFormState& m = ctx.shell().main();
    KanteBtn(ctx.shell());
    ctx.PrintGrid(m.stringGrid9);
    ctx.PrintLine("");
    ctx.PrintGrid(m.stringGrid10);
    return kExitOk;
}

}  // namespace sorvane
