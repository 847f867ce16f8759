/*
 * Runs one command line in process: CliMain parses the global options, answers help, finds the
 * command in the CliCommands table, swaps in a shifted clock for --clock, checks the program
 * folder and then builds a CliContext. Open must succeed before the command runs, because it
 * creates the link and the shell that shell() and StartShell dereference. Commands write tables
 * through Print and PrintGrid, which turn Shift-JIS into the terminal's encoding, and write
 * messages through the TerminalUi. A command's status becomes the exit status, raised to
 * kExitError when the ui showed an error or a FileError escaped.
 */
#include "cli_app.h"

#include <unistd.h>

#include "base/calendar_date.h"
#include "base/sjis.h"
#include "link/link_factory.h"
#include "shell/link_choice.h"

namespace sorvane {

// Members start in declaration order, so ui_ exists before platform_ holds it and clock_ is set
// before steerable_ wraps it. A null clock falls back to the machine's SystemClock.
CliContext::CliContext(const CliOptions& options, const fs::path& programFolder, CliStreams streams,
                       std::unique_ptr<Clock> clock)
    : options_(options),
      programFolder_(programFolder),
      streams_(streams),
      ui_(options.sjis, options.yes, streams.err, streams.in),
      platform_(ui_),
      clock_(clock ? std::move(clock) : std::make_unique<SystemClock>()),
      steerable_(*clock_) {}

// Settings come from sorvane.ini in the folder root. On a bad --link it returns false and leaves
// link_ and shell_ null.
bool CliContext::Open() {
    ProgramFolder folder(programFolder_);
    SettingsFile settings(folder.Root() / "sorvane.ini");
    auto choice = ChooseLink(options_.link, settings, folder);
    if (!choice) {
        std::fprintf(streams_.err,
                     "unknown link kind in --link %s (use feed:DIR or host:feed:DIR)\n",
                     options_.link.c_str());
        return false;
    }
    // The link is built before the shell because ShellPorts binds *link_, and both get steerable_,
    // so driving the clock moves them together.
    link_ = MakeLink(choice->kind, choice->feedDir, steerable_, ReadHostLinkTimeouts(settings));
    shell_ = std::make_unique<AppShell>(folder, ShellPorts{ui_, steerable_, platform_, *link_});
    return true;
}

// Only valid after Open returned true; shell_ is null before that.
bool CliContext::StartShell() { return shell_->Start(); }

void CliContext::Print(const std::string& sjis) {
    // Converts once and writes the bytes unchanged with fwrite; no newline is added here.
    std::string out = ui_.ForTerminal(sjis);
    std::fwrite(out.data(), 1, out.size(), streams_.out);
}

std::string CliContext::FromTerminal(const std::string& arg) const {
    return options_.sjis ? arg : SjisFromUtf8(arg);
}

// Cells are read as Text(column, row), row 0 first. A 2×2 grid a,b / c,d becomes "a\tb\nc\td\n",
// and the whole text goes through a single Print.
void CliContext::PrintGrid(const Grid& grid) {
    std::string text;
    for (int r = 0; r < grid.RowCount(); ++r) {
        for (int c = 0; c < grid.ColCount(); ++c) {
            if (c > 0) text += '\t';
            text += grid.Text(c, r);
        }
        text += '\n';
    }
    Print(text);
}

namespace {

void PrintUsage(std::FILE* f) {
    std::fprintf(
        f,
        "usage: sorvane-cli [--home DIR] [--link feed:DIR] [--sjis] [--yes] [--clock TIME] "
        "COMMAND ...\n"
        "\n"
        "  --home DIR       the program folder (default: $SORVANE_HOME, else the folder\n"
        "                   of the executable)\n"
        "  --link KIND:DIR  the NV-Link to use: feed:DIR serves a feed folder, host:feed:DIR\n"
        "                   the same through the sorvane-linkhost process (default: the\n"
        "                   settings [Link] Kind/FeedDir, else feed:<home>/feed)\n"
        "  --sjis           write raw Shift-JIS instead of UTF-8\n"
        "  --yes            answer every confirmation with Yes\n"
        "  --clock TIME     run as if started at TIME (\"yyyy-mm-dd hh:nn:ss\")\n"
        "\n"
        "Messages go to standard error, one line each; tables to standard output as\n"
        "tab-separated rows, heading row first. Exit status: 0 success, 1 the operation\n"
        "ended with an error message, 2 bad usage.\n"
        "\n"
        "commands:\n");
    // Usage texts are left-aligned in 34 columns so the summaries line up.
    for (const CliCommand& c : CliCommands()) std::fprintf(f, "  %-34s %s\n", c.usage, c.summary);
}

}  // namespace

int CliMain(const std::vector<std::string>& argv, CliStreams streams, const char* envHome,
            const fs::path& executableDir, std::unique_ptr<Clock> clock) {
    CliOptions options;
    std::string error;
    if (!ParseCliOptions(argv, options, error)) {
        std::fprintf(streams.err, "sorvane-cli: %s\n", error.c_str());
        PrintUsage(streams.err);
        return kExitUsage;
    }
    // The --help flag or a "help" command prints usage to standard output and exits 0; no command
    // at all prints it to standard error and exits 2.
    if (options.help || options.args.empty() || options.args[0] == "help") {
        PrintUsage(options.help || !options.args.empty() ? streams.out : streams.err);
        return options.help || !options.args.empty() ? kExitOk : kExitUsage;
    }
    const CliCommand* command = nullptr;
    // The scan does not stop at a match, so if two entries share a name the later one wins.
    for (const CliCommand& c : CliCommands())
        if (options.args[0] == c.name) command = &c;
    if (command == nullptr) {
        std::fprintf(streams.err, "sorvane-cli: unknown command %s\n", options.args[0].c_str());
        PrintUsage(streams.err);
        return kExitUsage;
    }
    if (!options.clock.empty()) {
        // "yyyy-mm-dd hh:nn:ss" or with slashes; the run's clock starts there and goes on.
        std::string text = options.clock;
        // Dashes become slashes so both date forms reach ParseDateTime alike: "2024-01-05
        // 10:00:00" becomes "2024/01/05 10:00:00".
        for (char& c : text)
            if (c == '-') c = '/';
        LocalTime start;
        // The parse alone is not enough: the date must pass IsCalendarDate and each time field
        // must stay in range, hour 0–23 and minute and second 0–59.
        if (!ParseDateTime(text, start) || !IsCalendarDate(start.year, start.month, start.day) ||
            start.hour > 23 || start.minute > 59 || start.second > 59) {
            std::fprintf(streams.err,
                         "sorvane-cli: --clock takes a time as \"yyyy-mm-dd hh:nn:ss\": %s\n",
                         options.clock.c_str());
            return kExitUsage;
        }
        // A valid --clock replaces any clock the caller passed in.
        clock = std::make_unique<ShiftedClock>(start);
    }
    fs::path home = ChooseProgramFolder(options.home, envHome, executableDir);
    std::error_code ec;
    // The error_code overload makes a failed check return false instead of throwing.
    if (!fs::is_directory(home, ec)) {
        std::fprintf(streams.err, "sorvane-cli: the program folder %s does not exist\n",
                     home.string().c_str());
        return kExitUsage;
    }
    CliContext ctx(options, home, streams, std::move(clock));
    if (!ctx.Open()) return kExitUsage;
    // The command gets its arguments without its own name.
    std::vector<std::string> args(options.args.begin() + 1, options.args.end());
    try {
        int status = command->run(ctx, args);
        // A command that returned 0 but put an error message on screen still ends with status 1.
        if (status == kExitOk && ctx.ui().errorShown()) status = kExitError;
        return status;
    } catch (const FileError& e) {
        ctx.ui().ShowError(SjisFromUtf8(std::string(e.what()) + ": " + e.path().string()));
        return kExitError;
    }
}

}  // namespace sorvane
