/*
 * Exports a day's analysis sheets from the command line. It parses the output options, loads the
 * day and gets the page source from DaySheets, for one race line or for the whole day. It then
 * writes a PDF or one PNG per page through the platform layer. The page count goes to stdout and
 * the time taken to stderr.
 */
#include "cmd_print.h"

#include <chrono>
#include <cstdio>

#include "app/print_chain.h"
#include "base/fields.h"
#include "base/sjis.h"
#include "base/text_format.h"
#include "cmd_raceday.h"

namespace sorvane {
namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: sorvane-cli print DATE (--pdf FILE [--race RACE] | --png DIR [--dpi N]) "
                 "[--compare | --no-compare] [--ignore-dates]\n");
    return kExitUsage;
}

}  // namespace

int CmdPrint(CliContext& ctx, const std::vector<std::string>& argsIn) {
    std::vector<std::string> args;
    std::string pdf, png, race;
    int dpi = 100;
    for (size_t i = 0; i < argsIn.size(); ++i) {
        const std::string& a = argsIn[i];
        // An option with no value, or a --dpi without digits, falls into args, where
        // TakeLoadOptions rejects it.
        const bool hasValue = i + 1 < argsIn.size();
        if (a == "--pdf" && hasValue)
            pdf = argsIn[++i];
        else if (a == "--png" && hasValue)
            png = argsIn[++i];
        else if (a == "--race" && hasValue)
            race = argsIn[++i];
        else if (a == "--dpi" && hasValue && IsAllDigits(argsIn[i + 1]))
            dpi = ToInt(argsIn[++i]);
        else
            args.push_back(a);
    }
    DayLoadOptions options;
    // Comparing the two emptinesses rejects both "both given" and "neither given", so exactly one
    // output is chosen. The dpi must lie between 20 and 1200.
    if (!TakeLoadOptions(args, options) || args.size() != 1 || pdf.empty() == png.empty() ||
        dpi < 20 || dpi > 1200)
        return Usage();
    const int status = LoadFromArg(ctx, args[0], options);
    if (status != kExitOk) return status;
    // An empty line means the sheets of the whole day. A --race value is passed on for either
    // output.
    std::optional<int> line;
    if (!race.empty()) {
        line = LineOfArg(ctx, race);
        if (*line < 0) {
            std::fprintf(stderr, "sorvane-cli: the day has no race %s\n", race.c_str());
            return kExitUsage;
        }
    }
    std::shared_ptr<const PageSource> sheets = DaySheets(ctx.shell(), line);
    if (!sheets) {
        std::fprintf(stderr, "sorvane-cli: the day has no race to print\n");
        return kExitError;
    }
    Platform& platform = ctx.shell().platform();
    const auto start = std::chrono::steady_clock::now();
    if (!pdf.empty()) {
        // Paths typed in UTF-8 are converted to Shift-JIS before they reach the platform layer.
        if (!platform.ExportPdf(*sheets, SjisFromUtf8(pdf))) {
            std::fprintf(stderr, "sorvane-cli: cannot write %s\n", pdf.c_str());
            return kExitError;
        }
    } else {
        std::error_code ec;
        // An error here is ignored. A directory that cannot be made shows up instead as the first
        // failed PNG write.
        fs::create_directories(fs::path(png), ec);
        for (int p = 0; p < sheets->PageCount(); ++p) {
            // Files are numbered from 1 with two digits: page-01.png, page-02.png and so on.
            const std::string file = (fs::path(png) / Format("page-%02d.png", p + 1)).string();
            if (!platform.ExportPng(*sheets, p, SjisFromUtf8(file), dpi)) {
                std::fprintf(stderr, "sorvane-cli: cannot write %s\n", file.c_str());
                return kExitError;
            }
        }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ctx.PrintLine(Format("%d", sheets->PageCount()));
    std::fprintf(stderr, "%d pages in %.2f s\n", sheets->PageCount(), seconds);
    return kExitOk;
}

}  // namespace sorvane
