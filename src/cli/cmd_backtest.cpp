/*
 * Runs a backtest over a date range. TakeArgs reads the options as name/value pairs, the dates
 * become day numbers, and each setting not given falls back to the settings file or the shell's
 * current user set. RunBacktest runs with a temporary SIGINT handler that only raises
 * gInterrupted, the flag it receives as options.cancel. Afterwards the command reports the days
 * that failed to load, prints the tally table, reports an interruption and can write the per-race
 * CSV.
 */
#include "cmd_backtest.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <optional>

#include "app/backtest.h"
#include "base/fields.h"
#include "betting/user_kaime_commands.h"
#include "cmd_sets.h"
#include "date_arg.h"
#include "kaime_args.h"
#include "odds/time_series_odds.h"
#include "output/backtest_csv.h"
#include "output/backtest_table.h"
#include "store/day_stamp.h"

namespace sorvane {
namespace {

constexpr const char* kUsage =
    "backtest --from DATE --to DATE [--set NAME|INDEX] [--kinds K,...] [--mode M] [--amount A] "
    "[--multi LIST] [--odds final|snapshot] [--csv FILE] [--workers N]";

// Unset optionals mean "not given", which lets CmdBacktest take the settings default for each one.
struct BacktestArgs {
    std::string from;
    std::string to;
    std::optional<std::string> set;
    std::optional<std::array<bool, kBetKinds>> kinds;
    std::optional<HaibunMode> mode;
    std::optional<int64_t> amount;
    std::optional<KaimeMulti> multi;
    bool snapshots = false;
    std::string csv;
    int workers = 0;
};

// Set by Ctrl-C during the run: the days begun are finished, no other is begun.
std::atomic<bool> gInterrupted{false};
// The handler only stores into an atomic flag; RunBacktest polls that flag through options.cancel.
void OnBacktestInterrupt(int) { gInterrupted.store(true); }

// Returns kExitUsage so callers can return its result directly.
int Usage(CliContext& ctx, const std::string& why = {}) {
    if (!why.empty()) std::fprintf(ctx.err(), "sorvane-cli: %s\n", why.c_str());
    std::fprintf(ctx.err(), "usage: sorvane-cli %s\n", kUsage);
    return kExitUsage;
}

// Splits on commas. "a,b" looks up "a" (start 0, comma 1), then "b" (comma npos becomes 3), and
// start 4 ends the loop. An empty list looks up one empty item, and a trailing comma looks up an
// empty last item. A repeated kind sets the same flag again.
std::optional<std::array<bool, kBetKinds>> KindsOf(CliContext& ctx, const std::string& list) {
    std::array<bool, kBetKinds> kinds{};
    size_t start = 0;
    while (start <= list.size()) {
        size_t comma = list.find(',', start);
        if (comma == std::string::npos) comma = list.size();
        const std::optional<BetKind> kind = KindOf(ctx, list.substr(start, comma - start));
        if (!kind) return std::nullopt;
        kinds[static_cast<size_t>(BetKindNumber(*kind))] = true;
        start = comma + 1;
    }
    return kinds;
}

// The options; the message of the first wrong one otherwise.
std::optional<std::string> TakeArgs(CliContext& ctx, const std::vector<std::string>& args,
                                    BacktestArgs& out) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Every option takes a value. A last word without one gives "--x needs a value" when it
        // starts with "--" and "no x" otherwise, even before its name is checked.
        if (i + 1 >= args.size()) return a.rfind("--", 0) == 0 ? a + " needs a value" : "no " + a;
        const std::string& v = args[++i];
        if (a == "--from") {
            out.from = v;
        } else if (a == "--to") {
            out.to = v;
        } else if (a == "--set") {
            out.set = v;
        } else if (a == "--kinds") {
            if (!(out.kinds = KindsOf(ctx, v))) return "no bet kinds " + v;
        } else if (a == "--mode") {
            if (!(out.mode = ModeOf(ctx, v))) return "no allocation mode " + v;
        } else if (a == "--amount") {
            // At most 8 digits, so an amount never exceeds 99999999.
            if (v.size() > 8 || !IsAllDigits(v)) return "the amount is up to 8 digits: " + v;
            out.amount = ToInt64(v);
        } else if (a == "--multi") {
            if (!(out.multi = MultiOf(ctx, v))) return "no multi list " + v;
        } else if (a == "--odds") {
            if (v != "final" && v != "snapshot") return "--odds takes final or snapshot";
            out.snapshots = v == "snapshot";
        } else if (a == "--csv") {
            out.csv = v;
        } else if (a == "--workers") {
            // At most 3 digits, so at most 999 workers.
            if (v.empty() || v.size() > 3 || !IsAllDigits(v)) return "bad worker count " + v;
            out.workers = ToInt(v);
        } else {
            return "unknown option " + a;
        }
    }
    // Checked after the loop, so option order is free; a repeated option keeps its last value.
    if (out.from.empty() || out.to.empty()) return std::string("--from and --to are needed");
    return std::nullopt;
}

// Converts the argument to Shift-JIS, parses it into a day stamp and keeps the stamp's date as a
// number.
std::optional<int> DateOf(CliContext& ctx, const std::string& arg) {
    std::string stamp;
    if (ParseDateArg(ctx.FromTerminal(arg), stamp) != DateArgStatus::Ok) return std::nullopt;
    return ToInt(DateOfDayStamp(stamp));
}

void PrintTally(CliContext& ctx, const BacktestResult& result, const BacktestOptions& options) {
    const BacktestTable table =
        MakeBacktestTable(result.days, result.tally, options.kinds, options.snapshots);
    for (const std::vector<std::string>& row : table.rows) ctx.PrintLine(BacktestTableLine(row));
}

}  // namespace

int CmdBacktest(CliContext& ctx, const std::vector<std::string>& args) {
    BacktestArgs b;
    if (auto why = TakeArgs(ctx, args, b)) return Usage(ctx, *why);
    BacktestOptions options;
    const std::optional<int> from = DateOf(ctx, b.from);
    const std::optional<int> to = DateOf(ctx, b.to);
    // Both dates are parsed before either is reported, and a bad --from is reported first.
    if (!from) return Usage(ctx, b.from + " is no date (use 2024-01-05 or 2024年01月05日)");
    if (!to) return Usage(ctx, b.to + " is no date (use 2024-01-05 or 2024年01月05日)");
    options.from = *from;
    options.to = *to;

    // The shell is not started: start-up writes the error log, the settings and the set file,
    // and a backtest writes nothing. The window's defaults are read from the settings.
    AppShell& sh = ctx.shell();
    const SettingsFile& settings = sh.settings();
    UserKaimeFormState& sets = sh.userKaimeForm();
    // Reads the set list and the current set without starting the shell; the current set is used
    // unless --set names another.
    PeekUserKaimeForm(sh, sets);
    options.set = sets.current;
    if (b.set) {
        const std::optional<int> i = FindSet(ctx, *b.set);
        if (!i) return Usage(ctx, "no user set " + *b.set);
        // FindSet gives an index into sets.lines, whose line is parsed into the set.
        options.set = ParseSetLine(sets.lines[static_cast<size_t>(*i)]);
    }
    if (b.kinds) options.kinds = *b.kinds;
    // The mode comes from --mode, else from the settings number HaibunSet, else Kinto when that
    // number maps to no mode.
    options.mode =
        b.mode.value_or(HaibunModeFromNumber(settings.ReadInteger("KaimeSet", "HaibunSet", 0))
                            .value_or(HaibunMode::Kinto));
    // Only the settings value is raised to at least 100, so a setting of 50 gives 100, while an
    // --amount argument is used as given.
    options.amount =
        b.amount.value_or(std::max(100, settings.ReadInteger("KaimeSet", "DefaultAmount", 3000)));
    options.multi =
        b.multi.value_or(KaimeMulti{settings.ReadBool("KaimeSet", "CheckMulti", true),
                                    settings.ReadBool("KaimeSet", "CheckMulti12", false),
                                    settings.ReadBool("KaimeSet", "CheckMulti23", false),
                                    settings.ReadBool("KaimeSet", "CheckMulti13", false)});
    options.snapshots = b.snapshots;
    if (b.snapshots && !TimeSeriesBase(sh))
        return Usage(ctx, "--odds snapshot needs the snapshot folder (settings Dir/jikeiretu)");
    options.workers = b.workers;
    options.cancel = &gInterrupted;
    // Each progress line is flushed so it shows up while the run is still going.
    options.progress = [&ctx](const std::string& stamp, int begun, int days) {
        std::fprintf(ctx.err(), "backtest: %s (%d/%d)\n", ctx.ui().ForTerminal(stamp).c_str(),
                     begun, days);
        std::fflush(ctx.err());
    };

    // The flag is cleared before the handler goes in, so an interrupt from an earlier run in the
    // same process cannot cancel this one.
    gInterrupted.store(false);
    auto previous = std::signal(SIGINT, OnBacktestInterrupt);
    BacktestResult result = RunBacktest(sh, options);
    // The previous SIGINT handler is restored as soon as the run returns.
    std::signal(SIGINT, previous);

    // Days that failed to load are listed by date with their message before the table.
    for (const BacktestDay& d : result.days)
        if (!d.loaded)
            std::fprintf(ctx.err(), "sorvane-cli: %d: %s\n", d.date,
                         ctx.ui().ForTerminal(d.message).c_str());
    PrintTally(ctx, result, options);
    if (result.cancelled)
        std::fprintf(ctx.err(), "sorvane-cli: interrupted after %zu of %zu days\n",
                     result.days.size(), result.dayStamps.size());
    // An empty range is an error, but only after the (empty) table has been printed.
    if (result.dayStamps.empty()) {
        std::fprintf(ctx.err(), "sorvane-cli: no race days from %s to %s\n", b.from.c_str(),
                     b.to.c_str());
        return kExitError;
    }
    if (!b.csv.empty()) {
        try {
            // A CSV write failure is reported here with its path and returns 1, so it never
            // reaches CliMain's handler.
            WriteBacktestCsv(result.days, fs::path(b.csv));
        } catch (const FileError& e) {
            std::fprintf(ctx.err(), "sorvane-cli: %s (%s)\n", e.what(), e.path().string().c_str());
            return kExitError;
        }
    }
    // An interrupted run ends with status 1 even though its partial table, and any CSV, were
    // written.
    return result.cancelled ? kExitError : kExitOk;
}

}  // namespace sorvane
