/*
 * Runs the main window's timers from one polling call. Each call reads the clock, asks PlanOf
 * whether each timer is on and at what interval, then either plans the timer afresh or fires it
 * through Fire. Due times and planned intervals sit in the shell's LiveDayState arrays, indexed by
 * the LiveTimer value, together with a nesting depth and the tick statistics. NextLiveEventMs
 * reads the same due times plus each waiting race's odds times, so a simulated clock can jump to
 * the next moment a tick could act.
 */
#include "app/main_timers.h"

#include <chrono>

#include "app/app_shell.h"
#include "app/live_chain.h"
#include "app/realtime_odds_chain.h"
#include "base/fields.h"

namespace sorvane {
namespace {

// A timer's plan for this call. usesLink lets RunDueTimers hold the timer back while the link is
// busy.
struct TimerPlan {
    bool enabled;
    int intervalMs;
    bool usesLink;
};

// Timer1 and Timer3 are always on. Timer4 is on only for a positive interval, and HenkoJoho
// follows its flag.
TimerPlan PlanOf(AppShell& shell, LiveTimer timer) {
    const MainFormState& m = shell.main();
    switch (timer) {
        case LiveTimer::Timer1:
            return {true, kScheduleIntervalMs, true};
        case LiveTimer::Timer4:
            return {m.timer4IntervalMs > 0, m.timer4IntervalMs, true};
        case LiveTimer::Timer3:
            return {true, kScheduleIntervalMs, false};
        case LiveTimer::HenkoJoho:
            return {m.henkoJohoTimerEnabled, kChangeTimerIntervalMs, true};
    }
    // A value outside the listed cases counts as disabled.
    return {false, 0, false};
}

void Fire(AppShell& shell, LiveTimer timer) {
    switch (timer) {
        case LiveTimer::Timer1:
            OddsScheduleTick(shell);
            break;
        case LiveTimer::Timer4:
            ResultTimerTick(shell);
            break;
        case LiveTimer::Timer3:
            CountdownTick(shell);
            break;
        case LiveTimer::HenkoJoho:
            ChangeTimerTick(shell);
            break;
    }
}

// "hhmmss" as milliseconds of the clock's day; -1 when it is not six digits.
int64_t TimeOfDayMs(std::string_view hhmmss, int64_t dayStartMs) {
    // For "093015" this gives dayStartMs + (9*3600 + 30*60 + 15)*1000 = dayStartMs + 34215000.
    hhmmss = TrimBlanks(hhmmss);
    if (hhmmss.size() != 6 || !IsAllDigits(hhmmss)) return -1;
    const int64_t h = ToInt(hhmmss.substr(0, 2)), n = ToInt(hhmmss.substr(2, 2)),
                  s = ToInt(hhmmss.substr(4, 2));
    return dayStartMs + ((h * 60 + n) * 60 + s) * 1000;
}

}  // namespace

void RunDueTimers(AppShell& shell) {
    LiveDayState& live = shell.live();
    const int64_t now = LocalMilliseconds(shell.clock().Now());
    // Read before the increment, so nested is true only while an outer call is still running, for
    // example one that pumped events inside a tick.
    const bool nested = live.timerDepth > 0;
    ++live.timerDepth;
    // The guard restores the depth on every exit, including a tick that throws.
    struct Depth {
        LiveDayState& live;
        ~Depth() { --live.timerDepth; }
    } depth{live};

    for (int i = 0; i < kLiveTimers; ++i) {
        const auto timer = static_cast<LiveTimer>(i);
        const TimerPlan plan = PlanOf(shell, timer);
        if (!plan.enabled) {
            // Clearing the due time makes a re-enabled timer take the fresh-start branch below.
            live.dueMs[i] = -1;
            continue;
        }
        // A new interval, or a timer just enabled, starts afresh from now.
        if (live.dueMs[i] < 0 || live.plannedIntervalMs[i] != plan.intervalMs) {
            // The first tick comes one interval after now, not at once.
            live.dueMs[i] = now + plan.intervalMs;
            live.plannedIntervalMs[i] = plan.intervalMs;
            continue;
        }
        if (now < live.dueMs[i]) continue;
        // A held-back timer keeps its due time and fires on a later call; the countdown is never
        // held.
        if (timer != LiveTimer::Timer3 && (nested || (plan.usesLink && shell.LinkBusy()))) continue;
        // With due 10000, interval 1000 and now 10300, the next due time is 11000. With now 13500,
        // 11000 is already past, so it becomes 14500 and the missed ticks are dropped.
        live.dueMs[i] += plan.intervalMs;
        if (live.dueMs[i] <= now) live.dueMs[i] = now + plan.intervalMs;
        const auto t0 = std::chrono::steady_clock::now();
        // tickSeconds gets only the time the tick did not already book as fetch or import time.
        const double before =
            live.stats.fetchSeconds + live.stats.importSeconds;  // their own share
        Fire(shell, timer);
        const double spent =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        live.stats.ticks++;
        live.stats.tickSeconds +=
            spent - (live.stats.fetchSeconds + live.stats.importSeconds - before);
    }
}

int64_t NextLiveEventMs(AppShell& shell, int64_t nowMs) {
    const LiveDayState& live = shell.live();
    int64_t next = -1;
    auto consider = [&](int64_t t) {
        // Keeps the earliest time not before nowMs; the result stays -1 when nothing qualifies.
        if (t >= nowMs && (next < 0 || t < next)) next = t;
    };
    for (int i = 0; i < kLiveTimers; ++i) {
        const auto timer = static_cast<LiveTimer>(i);
        // These two act every second, so their due times would make every second an event.
        if (timer == LiveTimer::Timer1 || timer == LiveTimer::Timer3) continue;
        if (live.dueMs[i] >= 0) consider(live.dueMs[i]);
    }
    // Timer1 acts only in a second that equals a waiting race's odds time or second trigger.
    const int64_t dayStart = nowMs - nowMs % 86400000;
    const RaceDay& day = shell.day();
    for (int s = 0; s < kMaxRaces; ++s) {
        // Already-queued races are skipped. A malformed time gives -1, which consider drops for
        // any nonnegative nowMs.
        if (live.ozGetDone[s] != 0) continue;
        for (const std::string* t : {&day.oddsValues[s].ozGetTime, &day.oddsValues[s].tohyoTime})
            consider(TimeOfDayMs(*t, dayStart));
    }
    return next;
}

}  // namespace sorvane
