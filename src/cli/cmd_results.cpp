/*
 * Runs two result commands on the application shell: one loads a day, optionally selects a race,
 * reimports the day's payouts and prints that race's result; the other checks a year against the
 * range the shell's request offers, lists the days it finds and can process them.
 */
#include "cmd_results.h"

#include <cstdio>

#include "app/app_shell.h"
#include "app/payout_chain.h"
#include "app/race_select.h"
#include "app/unprocessed_chain.h"
#include "base/fields.h"
#include "cmd_raceday.h"

namespace sorvane {

int CmdPayouts(CliContext& ctx, const std::vector<std::string>& argsIn) {
    std::vector<std::string> args = argsIn;
    DayLoadOptions options;
    // The arguments are copied because TakeLoadOptions removes the load options from the list it
    // is given, leaving DATE and the optional RACE.
    if (!TakeLoadOptions(args, options) || args.empty() || args.size() > 2) {
        std::fprintf(stderr,
                     "usage: sorvane-cli payouts DATE [RACE] [--compare | --no-compare] "
                     "[--ignore-dates]\n");
        return kExitUsage;
    }
    const int status = LoadFromArg(ctx, args[0], options);
    if (status != kExitOk) return status;
    int line = 0;
    // Without RACE no race is selected here, so the result printed is that of whichever race the
    // load left selected.
    if (args.size() == 2) {
        line = LineOfArg(ctx, args[1]);
        if (line < 0) {
            std::fprintf(stderr, "sorvane-cli: the day has no race %s\n", args[1].c_str());
            return kExitUsage;
        }
        SelectRace(ctx.shell(), line);
    }
    // The payouts are imported after the selection, so PrintResult reads the result tab of the
    // chosen race.
    HrReadBtn(ctx.shell());
    PrintResult(ctx);
    return kExitOk;
}

int CmdUnprocessed(CliContext& ctx, const std::vector<std::string>& args) {
    // Only a second argument that is exactly --run is accepted; any other second word falls into
    // the usage message below.
    const bool run = args.size() == 2 && args[1] == "--run";
    if (args.empty() || args.size() > 2 || (args.size() == 2 && !run) || !IsAllDigits(args[0])) {
        std::fprintf(stderr, "usage: sorvane-cli unprocessed YEAR [--run]\n");
        return kExitUsage;
    }
    // The shell must be started before the request, because the year bounds come from it.
    if (!ctx.StartShell()) return kExitError;
    AppShell& sh = ctx.shell();
    // The year field of the window takes 1990 up to the current year.
    const std::optional<UnprocessedDaysRequest> req = sh.RequestUnprocessedDays();
    if (!req) return kExitError;
    const int year = ToInt(args[0]);
    if (year < req->minYear || year > req->maxYear) {
        std::fprintf(stderr, "sorvane-cli: the year must lie between %d and %d\n", req->minYear,
                     req->maxYear);
        return kExitUsage;
    }
    // When the search does not succeed, nothing is printed and the command still exits with
    // success.
    if (!FindUnprocessedDaysOk(sh, year)) return kExitOk;
    for (const std::string& day : sh.unprocessedList().days) ctx.PrintLine(day);
    if (run) ProcessUnprocessedDays(sh);
    return kExitOk;
}

}  // namespace sorvane
