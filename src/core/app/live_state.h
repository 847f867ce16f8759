// The live race day's state, kept for the whole run: which races the odds schedule has queued,
// its work list and busy flag, the hours in which the automatic requests act, the timers' next
// due times on the Clock port, and where the events of the day are reported.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "odds/live_hours.h"
#include "raceday/race_day_bounds.h"

namespace sorvane {

// The main window's timers, in the order a tick looks at them.
enum class LiveTimer { Timer1, Timer4, Timer3, HenkoJoho };
inline constexpr int kLiveTimers = 4;

// What the live day has cost, for the CLI's summary and the benchmark: ticks of the timers
// (their own work), link requests with their stores, and the imports that follow them.
struct LiveStats {
    int64_t ticks = 0;
    double tickSeconds = 0;
    int fetches = 0;
    double fetchSeconds = 0;
    int imports = 0;
    double importSeconds = 0;
};

struct LiveDayState {
    // OzGetDone: 1 once the schedule has queued the race slot; never cleared while the
    // program runs, so a race is fetched by the schedule once.
    std::array<uint8_t, kMaxRaces> ozGetDone{};
    bool ozGetBusy = false;  // OzGetBusy: the automatic loop runs
    // The work list: per queued race its 16-character key and Format("%2d", slot).
    std::vector<std::string> workList;
    LiveHours hours;                 // read at each day load
    bool kekkaGetBtnEnabled = true;  // "結果情報", off while its request runs
    // Next due time of each timer, LocalMilliseconds of the Clock port; -1 before its first
    // tick is planned. intervalMs remembers the interval planned with, so that a new interval
    // (the result timer at a day load) starts the timer afresh, as setting it does.
    std::array<int64_t, kLiveTimers> dueMs{-1, -1, -1, -1};
    std::array<int, kLiveTimers> plannedIntervalMs{};
    int timerDepth = 0;  // RunDueTimers calls in progress (events pumped inside a tick)
    LiveStats stats;
    // Called with each event of the day (Shift-JIS): a status-label text, a fetch, an import.
    std::function<void(const std::string&)> onEvent;
};

}  // namespace sorvane
