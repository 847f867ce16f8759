// The backtest: what a user set would have won over past race days. Every race day of a
// date range is read and compared as the day list would (writing nothing), the set's marks
// put on every race as KaimePut does, the chosen kinds' tables made, staked and scored
// against the race's payouts, and the results tallied. Odds are the stored final odds, or
// where asked and stored, the time-series snapshot nearest to the race's odds time.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/files.h"
#include "betting/kaime_haibun.h"
#include "betting/kaime_make.h"
#include "betting/user_kaime_set.h"
#include "results/backtest_tally.h"

namespace sorvane {

class AppShell;

struct BacktestOptions {
    int from = 0;  // first day, yyyymmdd, inclusive
    int to = 0;    // last day, yyyymmdd, inclusive
    UserKaimeSet set;
    std::array<bool, kBetKinds> kinds{true, true, true, true, true, true, true, true};
    HaibunMode mode = HaibunMode::Kinto;
    int64_t amount = 3000;  // yen, as the bet window's amount field (below 100 buys nothing)
    KaimeMulti multi;
    // Per race and odds file, the time-series snapshot nearest to the race's odds time where
    // the snapshot folder (Dir/jikeiretu) holds one, as "時系列オッズより取得" takes it but
    // without writing it into the day's files; else the final odds.
    bool snapshots = false;
    int workers = 1;  // days replayed at once; 0 means one per processor
    // Set from any thread to stop: no day is begun after it is seen.
    const std::atomic<bool>* cancel = nullptr;
    // Called as each day is begun, with its day stamp, the days begun so far and the days of
    // the range; from the worker's thread, one call at a time.
    std::function<void(const std::string& dayStamp, int begun, int days)> progress;
};

struct BacktestResult {
    std::vector<std::string> dayStamps;  // the race days of the range, in date order
    std::vector<BacktestDay> days;       // the days replayed to their end, in date order
    bool cancelled = false;
    BacktestTally tally;  // of `days`
};

// The race days (day stamps) from `from` to `to` (yyyymmdd) of the program folder's Data.
std::vector<std::string> BacktestDayStamps(const ProgramFolder& folder, int from, int to);

// The backtest over the days of the range in the shell's program folder. Each worker reads
// and compares its own day in a shell of its own with the caller's clock, platform and link
// and a Ui that keeps the messages; the days are put together in date order, so the result
// is the same on any number of workers. Nothing is written, whatever the settings.
BacktestResult RunBacktest(AppShell& shell, const BacktestOptions& options);

}  // namespace sorvane
