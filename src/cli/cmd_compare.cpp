/*
 * Both commands share LoadAndCompare: it loads the day, selects the race, finds each horse
 * number's row in the entry grid stringGrid4, picks the row with PickHorse and runs the
 * comparison, direct or not. CmdCompare then prints the comparison grid and the label texts, and
 * CmdPrintCompare exports the comparison printout to a PDF and prints its page count.
 */
#include "cmd_compare.h"

#include <cstdio>

#include "app/print_chain.h"
#include "base/fields.h"
#include "base/sjis.h"
#include "cmd_raceday.h"
#include "compare/two_horse.h"

namespace sorvane {
namespace {

constexpr const char* kUsage =
    "compare DATE RACE A B [--direct] [--compare | --no-compare] [--ignore-dates]";

int Usage() {
    std::fprintf(stderr, "usage: sorvane-cli %s\n", kUsage);
    return kExitUsage;
}

// The entry-table row of a horse number, -1 when the race has none.
int RowOfHorse(const Grid& entry, int horse) {
    for (int r = 1; r < entry.RowCount(); ++r)
        if (ToInt(entry.Text(1, r)) == horse) return r;
    return -1;
}

// Loads the day, selects the race and compares the two horse numbers of args; the status.
int LoadAndCompare(CliContext& ctx, std::vector<std::string> args, bool direct) {
    DayLoadOptions options;
    options.compareAll = false;  // the pair needs no all-race comparison unless asked
    // Exactly DATE RACE A B must remain, with A and B all digits.
    if (!TakeLoadOptions(args, options) || args.size() != 4) return Usage();
    if (!IsAllDigits(args[2]) || !IsAllDigits(args[3])) return Usage();
    int status = LoadAndSelect(ctx, args[0], args[1], options);
    if (status != kExitOk) return status;
    AppShell& sh = ctx.shell();
    MainFormState& m = sh.main();
    // A is picked before B, and the first number missing from the race stops the command with
    // status 2.
    for (const std::string& horse : {args[2], args[3]}) {
        int row = RowOfHorse(m.stringGrid4, ToInt(horse));
        if (row < 0) {
            std::fprintf(stderr, "sorvane-cli: the race has no horse number %s\n", horse.c_str());
            return kExitUsage;
        }
        PickHorse(sh, 2, row);
    }
    if (direct)
        Search2DirectBtn(sh);
    else
        Search2Btn(sh);
    return kExitOk;
}

}  // namespace

int CmdCompare(CliContext& ctx, const std::vector<std::string>& argsIn) {
    std::vector<std::string> args;
    bool direct = false;
    // --direct is removed wherever it stands, before the other options are read.
    for (const std::string& a : argsIn) {
        if (a == "--direct")
            direct = true;
        else
            args.push_back(a);
    }
    const int status = LoadAndCompare(ctx, args, direct);
    if (status != kExitOk) return status;
    const MainFormState& m = ctx.shell().main();
    ctx.PrintGrid(m.stringGrid6);
    ctx.PrintLine(m.ctLabel);
    const std::pair<const char*, const std::string*> labels[] = {{"pt1Label", &m.pt1Label},
                                                                 {"pt2Label", &m.pt2Label},
                                                                 {"dpt1Label", &m.dpt1Label},
                                                                 {"dpt2Label", &m.dpt2Label}};
    // Each label is printed as its name, a tab and its text.
    for (const auto& [name, text] : labels) ctx.PrintLine(std::string(name) + "\t" + *text);
    return kExitOk;
}

}  // namespace sorvane

namespace sorvane {

int CmdPrintCompare(CliContext& ctx, const std::vector<std::string>& argsIn) {
    std::vector<std::string> args;
    std::string pdf;
    for (size_t i = 0; i < argsIn.size(); ++i) {
        // --pdf takes the next word only when one follows; a trailing --pdf stays in args and
        // leaves pdf empty, which gives the usage message.
        if (argsIn[i] == "--pdf" && i + 1 < argsIn.size())
            pdf = argsIn[++i];
        else
            args.push_back(argsIn[i]);
    }
    if (pdf.empty()) {
        std::fprintf(stderr, "usage: sorvane-cli print-compare DATE RACE A B --pdf FILE\n");
        return kExitUsage;
    }
    const int status = LoadAndCompare(ctx, args, false);
    if (status != kExitOk) return status;
    std::shared_ptr<const PageSource> doc = ComparisonPrintout(ctx.shell());
    if (!doc) {
        std::fprintf(stderr, "sorvane-cli: the two horses have no comparison to print\n");
        return kExitError;
    }
    // The path is converted from UTF-8 to Shift-JIS for ExportPdf, which returns false when the
    // program was built without the renderer.
    if (!ctx.shell().platform().ExportPdf(*doc, SjisFromUtf8(pdf))) {
        std::fprintf(stderr, "sorvane-cli: cannot write %s\n", pdf.c_str());
        return kExitError;
    }
    // The page count goes to standard output as the command's only output.
    ctx.PrintLine(std::to_string(doc->PageCount()));
    return kExitOk;
}

}  // namespace sorvane
