// The figures of a backtest: what a user set bought and returned per race and kind, put
// together per kind, per day and in total, with the running balance over the days, its
// largest drawdown and the longest run of betting days without a hit. Pure arithmetic on
// 64-bit yen; the replay of the days is the app's.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "shell/bet_kind.h"

namespace sorvane {

// One kind of one race: what its table bought (rows with a stake) and what they returned.
struct BacktestRaceKind {
    int date = 0;      // yyyymmdd
    std::string race;  // the day list's text of the race ("大井11R", Shift-JIS)
    BetKind kind = BetKind::Tan;
    int bets = 0;               // rows with a stake
    int64_t stake = 0;          // yen
    int64_t payback = 0;        // yen returned (結果回収 summed: 回収金額)
    int64_t largestReturn = 0;  // the largest return of one row, yen
    bool hit = false;           // a row with a stake matched a payout
    bool snapshotOdds = false;  // staked on a time-series snapshot, not on the final odds
};

// One replayed day: its rows (races in the day list's order, kinds in BetKind order; only
// kinds that bought something) and the races passed over for want of payouts.
struct BacktestDay {
    int date = 0;  // yyyymmdd
    std::vector<BacktestRaceKind> rows;
    int racesWithoutPayouts = 0;
    bool loaded = false;  // false: the day could not be read (message in `message`)
    std::string message;  // Shift-JIS
};

// The figures of a set of rows. A race counts once however many rows or kinds it bought.
struct BacktestFigures {
    int64_t races = 0;  // races with a stake
    int64_t bets = 0;
    int64_t stake = 0;     // yen
    int64_t payback = 0;   // yen
    int64_t hitRaces = 0;  // races with a hit
    int64_t largestReturn = 0;

    // Return as a percentage of the stake; 0 without a stake.
    double ReturnRate() const;
    // Races with a hit as a percentage of the races bought; 0 without one.
    double HitRate() const;
    bool operator==(const BacktestFigures&) const = default;
};

// A day's result for the running balance: its stake, its return, and whether a hit came.
struct BacktestDayFigures {
    int date = 0;
    BacktestFigures figures;
    int64_t balance = 0;  // return minus stake of every day up to this one, yen
    bool operator==(const BacktestDayFigures&) const = default;
};

// What the balance did over the days.
struct BalanceRun {
    // The largest fall of the balance from an earlier peak (the start, 0, counts as one), yen.
    int64_t largestDrawdown = 0;
    // The most days in a row that bought something and hit nothing; days that bought nothing
    // neither lengthen nor end a run.
    int longestDaysWithoutHit = 0;
    bool operator==(const BalanceRun&) const = default;
};

struct BacktestTally {
    std::array<BacktestFigures, kBetKinds> kinds;  // by BetKind number
    BacktestFigures total;
    std::vector<BacktestDayFigures> days;  // in date order, with the running balance
    BalanceRun run;
    int daysReplayed = 0;  // days read and compared
    int daysFailed = 0;    // days that could not be read
    int64_t racesWithoutPayouts = 0;
    bool operator==(const BacktestTally&) const = default;
};

// Figures of the rows of one day (or of any rows of one date).
BacktestFigures FiguresOf(const std::vector<BacktestRaceKind>& rows);
// The balance run of days in date order, from their stake, return and hit.
BalanceRun RunOfDays(const std::vector<BacktestDayFigures>& days);
// Everything from the days, which must be in date order.
BacktestTally TallyBacktest(const std::vector<BacktestDay>& days);

// The texts of the printed table: amounts in whole yen, rates in percent with one decimal.
std::string BacktestYenText(int64_t yen);   // "%lld"
std::string BacktestRateText(double rate);  // "%.1f"

}  // namespace sorvane
