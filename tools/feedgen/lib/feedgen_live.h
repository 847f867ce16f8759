// The live race day as the service announces it through the day: each race's odds snapshots
// up to the confirmed odds at its post, its result a few minutes after the post, and the
// post-time changes announced during the day. Times are minutes after midnight of that day.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "feedgen_season.h"

namespace sorvane::feedgen {

// The morning snapshot's time, when the day's sales open; nothing is announced before it.
inline constexpr int kSalesOpen = 9 * 60;

struct LiveRace {
    const Race* race = nullptr;
    int trackIndex = 0;  // the race's TrackDay in the day
    int postTime = 0;    // after any announced delay
    int resultTime = 0;  // when its result is announced
};

struct LiveChange {
    const Race* race = nullptr;
    int announced = 0;
    int newPostTime = 0;
};

struct LiveSchedule {
    std::vector<LiveRace> races;  // in the day's order: track, then race number
    std::vector<LiveChange> changes;
};

// The day's schedule, the same for the same seed and day. A track holds up two or three of its
// races by 5 to 15 minutes with a chance of one half, and when the draw gives no track a delay
// one track gets it anyway; the change is announced after kSalesOpen and at least 25 minutes
// before the first held race's original post time.
LiveSchedule PlanLiveDay(const std::vector<TrackDay>& day, uint64_t seed, int64_t date);

// When a race's odds are announced: at kSalesOpen, then 60, 50, 40, 30, 20, 15, 10 and 5
// minutes before the post (those after kSalesOpen), and the confirmed odds at the post.
std::vector<int> OddsTimes(int postTime);

// How far a snapshot at `minute` has come from the early pools to the final ones (0 .. 1).
double DriftWeight(int minute, int postTime);

// A file's name in a real-time series folder: its announcement time, "hhmmss.nvd".
std::string SeriesFileName(int minute);

// Writes the day's real-time files under `out` through `write` (folders are made first):
//   0B30/<race key>/<hhmmss>.nvd   O1 … O6 of the race announced then
//   0B12/<yyyymmdd>/<hhmmss>.nvd   RA, SE and HR of the races whose results come then
//   0B14/<yyyymmdd>/<hhmmss>.nvd   TC of the post-time changes announced then
using FeedWrite = std::function<void(const std::filesystem::path&, const std::string&)>;
void WriteLiveDay(const Season& season, const std::vector<TrackDay>& day, uint64_t seed,
                  int64_t date, const std::filesystem::path& out, const FeedWrite& write);

}  // namespace sorvane::feedgen
