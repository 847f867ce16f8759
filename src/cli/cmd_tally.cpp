/*
 * Loads a race day, runs the day tally into the main window's StringGrid3, prints that grid and
 * can also write it as a CSV file.
 */
#include "cmd_tally.h"

#include <cstdio>

#include "app/app_shell.h"
#include "app/day_tally_chain.h"
#include "base/files.h"
#include "cmd_raceday.h"
#include "output/tally_csv.h"

namespace sorvane {

int CmdTally(CliContext& ctx, const std::vector<std::string>& argsIn) {
    std::vector<std::string> args;
    std::string csv;
    // --csv and its file are taken out before the load options are split off; a trailing --csv
    // with no file stays among the arguments and leads to the usage message.
    for (size_t i = 0; i < argsIn.size(); ++i) {
        if (argsIn[i] == "--csv" && i + 1 < argsIn.size())
            csv = argsIn[++i];
        else
            args.push_back(argsIn[i]);
    }
    DayLoadOptions options;
    if (!TakeLoadOptions(args, options) || args.size() != 1) {
        std::fprintf(stderr,
                     "usage: sorvane-cli tally DATE [--csv FILE] [--compare | --no-compare] "
                     "[--ignore-dates]\n");
        return kExitUsage;
    }
    const int status = LoadFromArg(ctx, args[0], options);
    if (status != kExitOk) return status;
    ShukeiDayBtn(ctx.shell());
    const Grid& tally = ctx.shell().main().stringGrid3;
    ctx.PrintGrid(tally);
    // The CSV is written after the grid has been printed, so a write failure still leaves the
    // printed grid and only changes the exit status.
    if (!csv.empty()) {
        try {
            WriteTallyCsv(tally, fs::path(csv));
        } catch (const FileError& e) {
            std::fprintf(stderr, "sorvane-cli: %s (%s)\n", e.what(), e.path().string().c_str());
            return kExitError;
        }
    }
    return kExitOk;
}

}  // namespace sorvane
