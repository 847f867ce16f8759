/*
 * Runs the live race day from the terminal against a clock the command can steer. LoadLive strips
 * the load options, loads the day, shows the shell so that the link is initialised, and hooks the
 * live events so that each prints with the clock time. CmdLive moves the clock from now to the end
 * time in steps. Each step stops at the next whole minute, the end time or the next live event,
 * whichever comes first, then sleeps in proportion to the speed (or not at all with max) and runs
 * the due timers. The other commands each press one real-time button after the load.
 */
#include "cmd_live.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "app/app_shell.h"
#include "app/live_chain.h"
#include "app/main_timers.h"
#include "app/race_select.h"
#include "app/realtime_odds_chain.h"
#include "base/fields.h"
#include "base/text_format.h"
#include "cmd_raceday.h"
#include "raceday/race_select.h"
#include "shell/code_tables.h"
#include "shell/code_tables_format.h"
#include "store/records.h"

namespace sorvane {
namespace {

// Prints each event of the day as the clock time, a TAB and its text.
void PrintEvents(CliContext& ctx) {
    // Replaces the event handler. Each line is stamped with the steerable clock, so under CmdLive
    // it shows the simulated time, not the wall time.
    ctx.shell().live().onEvent = [&ctx](const std::string& text) {
        ctx.PrintLine(FormatTime(ctx.clock().Now()) + "\t" + text);
    };
}

// Loads the day of the DATE argument with the load options among args, then initialises the
// link as the main window's first show does. The exit status.
int LoadLive(CliContext& ctx, std::vector<std::string>& args, size_t positional,
             const char* usage) {
    DayLoadOptions options;
    // positional is the number of bare arguments the command needs, and args[0] is always the
    // date.
    if (!TakeLoadOptions(args, options) || args.size() != positional) {
        std::fprintf(ctx.err(), "usage: sorvane-cli %s\n", usage);
        return kExitUsage;
    }
    const int status = LoadFromArg(ctx, args[0], options);
    if (status != kExitOk) return status;
    ctx.shell().Show();
    // The handler is hooked after the load and the first show, so the lines printed come from what
    // runs afterwards.
    PrintEvents(ctx);
    return kExitOk;
}

// Builds the track name, the right-aligned race number and "R".
std::string RaceNameOf(const RaceDay& day, int slot) {
    const RaRecord ra(day.raceTable.At(slot));
    return TrackName(ra.TrackCode()) + RightAlignNumber(ra.RaceNumberText()) + "R";
}

// Per race of the day list: its name, post time and the announcement time of its odds.
void PrintOddsTimes(CliContext& ctx) {
    AppShell& sh = ctx.shell();
    const int lines = static_cast<int>(sh.main().datListItems.size());
    for (int line = 0; line < lines; ++line) {
        const int slot = RaceSlotOfLine(sh.day(), line);
        // Day-list lines without a race slot are skipped, and a blank announcement time is printed
        // as "-".
        if (slot < 0) continue;
        const std::string& happyo = sh.day().oddsValues[slot].happyoTime;
        ctx.PrintLine(RaceNameOf(sh.day(), slot) + "\t" +
                      std::string(RaRecord(sh.day().raceTable.At(slot)).PostTime()) + "\t" +
                      (IsBlank(happyo) ? std::string("-") : happyo));
    }
}

// The timing figures go to the error stream, so stdout holds only the day's lines.
void PrintStats(CliContext& ctx) {
    const LiveStats& s = ctx.shell().live().stats;
    std::fprintf(ctx.err(), "live: %lld ticks %.3f s, %d fetches %.3f s, %d imports %.3f s\n",
                 static_cast<long long>(s.ticks), s.tickSeconds, s.fetches, s.fetchSeconds,
                 s.imports, s.importSeconds);
}

// "hh:nn" or "hhnn" as minutes after midnight; -1 when malformed.
int MinutesOfArg(const std::string& text) {
    // Colons are dropped wherever they stand, then exactly four digits must remain. For example,
    // "09:30" becomes "0930", which is 9 * 60 + 30 = 570, while "9:30" has three digits and gives
    // -1.
    std::string digits;
    for (char c : text)
        if (c != ':') digits += c;
    if (digits.size() != 4 || !IsAllDigits(digits)) return -1;
    const int h = ToInt(digits.substr(0, 2)), n = ToInt(digits.substr(2, 2));
    if (h > 23 || n > 59) return -1;
    return h * 60 + n;
}

}  // namespace

int CmdLive(CliContext& ctx, const std::vector<std::string>& argsIn) {
    static const char* kUsage =
        "live DATE [--until hh:nn] [--speed N|max] [--compare | --no-compare]";
    std::vector<std::string> args;
    int untilMinutes = -1;
    double speed = 1;
    bool jump = false;
    // An --until or --speed at the very end, with no value, stays among args. TakeLoadOptions then
    // rejects it as an unknown option.
    for (size_t i = 0; i < argsIn.size(); ++i) {
        const std::string& a = argsIn[i];
        if ((a == "--until" || a == "--speed") && i + 1 < argsIn.size()) {
            const std::string& v = argsIn[++i];
            if (a == "--until") {
                untilMinutes = MinutesOfArg(v);
                if (untilMinutes < 0) {
                    std::fprintf(ctx.err(), "sorvane-cli: --until takes hh:nn: %s\n", v.c_str());
                    return kExitUsage;
                }
            } else if (v == "max") {
                jump = true;
            } else {
                char* end = nullptr;
                speed = std::strtod(v.c_str(), &end);
                // Rejects an empty parse, trailing characters, and any value not above zero, which
                // includes NaN.
                if (end == v.c_str() || *end != '\0' || !(speed > 0)) {
                    std::fprintf(ctx.err(), "sorvane-cli: --speed takes a number or max: %s\n",
                                 v.c_str());
                    return kExitUsage;
                }
            }
        } else {
            args.push_back(a);
        }
    }
    const int status = LoadLive(ctx, args, 1, kUsage);
    if (status != kExitOk) return status;

    AppShell& sh = ctx.shell();
    SteerableClock& clock = ctx.clock();
    clock.Hold();
    int64_t now = clock.NowMs();
    // Rounds now down to a multiple of 86 400 000 ms, the start of the clock's day. For example,
    // now = 1 day + 10 h gives a dayStart of 1 day.
    const int64_t dayStart = now - now % 86400000;
    if (untilMinutes < 0) {
        const std::string& end = sh.live().hours.end;
        // The default end comes from the live hours' "hhnn" end. For example, "2045" gives 20 * 60
        // + 45 = 1245 minutes.
        untilMinutes = ToInt(end.substr(0, 2)) * 60 + ToInt(end.substr(2, 2));
    }
    const int64_t until = dayStart + int64_t{untilMinutes} * 60000;
    RunDueTimers(sh);  // plans the timers from now
    std::string shownCountdown;
    // If the end time is not later than now, no step is taken and only the odds times and the
    // stats are printed.
    while (now < until) {
        // This is the next whole minute strictly after now, even when now already sits on a minute
        // boundary.
        const int64_t nextMinute = (now / 60000 + 1) * 60000;
        int64_t next = std::min(nextMinute, until);
        // The search starts 1 ms after now, so an event at the current time does not stop the
        // clock from advancing. A negative result means no event is left.
        const int64_t event = NextLiveEventMs(sh, now + 1);
        if (event >= 0) next = std::min(next, event);
        if (!jump) {
            // The real wait is the simulated gap divided by the speed. For example, 60 000 ms to
            // the next minute at speed 60 sleeps 1 s.
            const auto wait = std::chrono::duration<double, std::milli>((next - now) / speed);
            std::this_thread::sleep_for(wait);
        }
        clock.Set(next);
        now = next;
        RunDueTimers(sh);
        // The countdown label is printed only on steps that land on a minute boundary, and only
        // when the label is not empty.
        if (now == nextMinute && !sh.main().restTimeLabel.empty()) {
            ctx.PrintLine(FormatTime(clock.Now()) + "\t" + sh.main().restTimeLabel);
        }
    }
    PrintOddsTimes(ctx);
    PrintStats(ctx);
    return kExitOk;
}

// The race is looked up only after the load, because the day list it is matched against comes from
// the load. What the request fetches shows up through the event lines.
int CmdOddsNow(CliContext& ctx, const std::vector<std::string>& argsIn) {
    std::vector<std::string> args = argsIn;
    const int status = LoadLive(ctx, args, 2, "odds-now DATE RACE");
    if (status != kExitOk) return status;
    const int line = LineOfArg(ctx, args[1]);
    if (line < 0) {
        std::fprintf(ctx.err(), "sorvane-cli: the day has no race %s\n", args[1].c_str());
        return kExitUsage;
    }
    SelectRace(ctx.shell(), line);
    SokuhoOddsBtn(ctx.shell());
    return kExitOk;
}

int CmdResultsNow(CliContext& ctx, const std::vector<std::string>& argsIn) {
    std::vector<std::string> args = argsIn;
    const int status = LoadLive(ctx, args, 1, "results DATE");
    if (status != kExitOk) return status;
    KekkaGetBtn(ctx.shell());
    return kExitOk;
}

int CmdChanges(CliContext& ctx, const std::vector<std::string>& argsIn) {
    std::vector<std::string> args = argsIn;
    const int status = LoadLive(ctx, args, 1, "changes DATE");
    if (status != kExitOk) return status;
    GetKaisaiBtn(ctx.shell());
    // The post times and odds times after the changes.
    AppShell& sh = ctx.shell();
    const int lines = static_cast<int>(sh.main().datListItems.size());
    for (int line = 0; line < lines; ++line) {
        const int slot = RaceSlotOfLine(sh.day(), line);
        if (slot < 0) continue;
        // Prints the odds get time as stored, with no "-" for a blank one, unlike PrintOddsTimes.
        ctx.PrintLine(RaceNameOf(sh.day(), slot) + "\t" +
                      std::string(RaRecord(sh.day().raceTable.At(slot)).PostTime()) + "\t" +
                      sh.day().oddsValues[slot].ozGetTime);
    }
    return kExitOk;
}

int CmdNextRace(CliContext& ctx, const std::vector<std::string>& argsIn) {
    std::vector<std::string> args = argsIn;
    const int status = LoadLive(ctx, args, 1, "next DATE");
    if (status != kExitOk) return status;
    AppShell& sh = ctx.shell();
    // A false return means no race of the day is left to start. The line selected by the button is
    // then printed with its 1-based number.
    if (!NextRaceBtn(sh)) {
        std::fprintf(ctx.err(), "sorvane-cli: no race of today is still to start\n");
        return kExitError;
    }
    // The line's number, the race and its post time.
    const int line = sh.main().datListIndex;
    const int slot = RaceSlotOfLine(sh.day(), line);
    ctx.PrintLine(std::to_string(line + 1) + "\t" + RaceNameOf(sh.day(), slot) + "\t" +
                  std::string(RaRecord(sh.day().raceTable.At(slot)).PostTime()));
    return kExitOk;
}

int CmdOddsAll(CliContext& ctx, const std::vector<std::string>& argsIn) {
    std::vector<std::string> args = argsIn;
    const int status = LoadLive(ctx, args, 1, "odds-all DATE");
    if (status != kExitOk) return status;
    AllOddsBtn(ctx.shell());
    PrintOddsTimes(ctx);
    return kExitOk;
}

}  // namespace sorvane
