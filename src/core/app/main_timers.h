// The main window's timers on the Clock port: Timer1 (the odds schedule, every second),
// Timer4 (the result requests, AutoRdataGet minutes), Timer3 (the countdown, every second) and
// HenkoJohoTimer (the change requests, five minutes, on once today's day is loaded). A front
// end calls RunDueTimers often (the GUI from a Qt timer); a simulated day moves its clock to
// NextLiveEventMs and calls it there, skipping the seconds in which no timer would act.
#pragma once

#include <cstdint>

namespace sorvane {

class AppShell;

inline constexpr int kScheduleIntervalMs = 1000;       // Timer1, Timer3
inline constexpr int kChangeTimerIntervalMs = 300000;  // HenkoJohoTimer

// Runs each enabled timer whose due time has come, once, and plans its next tick one interval
// later (or one interval from now when ticks were missed, as a late window timer does). The
// first call plans every timer from now. While the link is busy the timers that use it wait,
// still due, for the next call; so does everything while a call is in progress further up
// (events pumped inside a tick), except the countdown.
void RunDueTimers(AppShell& shell);

// The clock time (LocalMilliseconds) at or after nowMs of the next tick that can do more than
// move the countdown: the next second that is a race's odds time or second trigger not yet
// queued, the result timer's and the change timer's next ticks. -1 when none is planned.
int64_t NextLiveEventMs(AppShell& shell, int64_t nowMs);

}  // namespace sorvane
