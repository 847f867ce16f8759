/*
 * Adds up backtest rows. FiguresOf totals one list of rows and counts a race once, by comparing
 * each row's date and race text with the first row of the current race. TallyBacktest applies it
 * to each day, to each bet kind and to all rows together. RunOfDays walks the day figures to find
 * the drawdown and the dry runs. Only rows with a positive stake add anything, and a day that was
 * not loaded is only counted as failed.
 */
#include "results/backtest_tally.h"

#include <algorithm>

#include "base/text_format.h"

namespace sorvane {

double BacktestFigures::ReturnRate() const {
    // Example: a stake of 1000 and a payback of 1250 give 125.0.
    return stake > 0 ? static_cast<double>(payback) * 100.0 / static_cast<double>(stake) : 0.0;
}

double BacktestFigures::HitRate() const {
    return races > 0 ? static_cast<double>(hitRaces) * 100.0 / static_cast<double>(races) : 0.0;
}

BacktestFigures FiguresOf(const std::vector<BacktestRaceKind>& rows) {
    BacktestFigures f;
    // The rows of one race are next to each other; a race counts once, and hits once.
    const BacktestRaceKind* raceStart = nullptr;
    bool raceBought = false;
    bool raceHit = false;
    // Called whenever a new race starts and once after the loop, so that the last race is counted
    // too.
    auto closeRace = [&] {
        if (raceBought) ++f.races;
        if (raceBought && raceHit) ++f.hitRaces;
        raceBought = raceHit = false;
    };
    for (const BacktestRaceKind& r : rows) {
        if (raceStart == nullptr || r.date != raceStart->date || r.race != raceStart->race) {
            closeRace();
            raceStart = &r;
        }
        // A row without a stake still starts its race, but a race made only of such rows is never
        // counted.
        if (r.stake <= 0) continue;
        raceBought = true;
        raceHit = raceHit || r.hit;
        f.bets += r.bets;
        f.stake += r.stake;
        f.payback += r.payback;
        f.largestReturn = std::max(f.largestReturn, r.largestReturn);
    }
    closeRace();
    return f;
}

BalanceRun RunOfDays(const std::vector<BacktestDayFigures>& days) {
    BalanceRun run;
    int64_t balance = 0;
    int64_t peak = 0;
    int dry = 0;
    for (const BacktestDayFigures& d : days) {
        // The balance moves on every day, staked or not. The peak starts at 0, so a loss from the
        // start counts. Example: days of -300, +100 and -500 give balances of -300, -200 and -700,
        // and a drawdown of 700.
        balance += d.figures.payback - d.figures.stake;
        peak = std::max(peak, balance);
        run.largestDrawdown = std::max(run.largestDrawdown, peak - balance);
        if (d.figures.stake <= 0) continue;
        // Example: hits on days 1 and 4 and none on days 2 and 3 give a run of 2.
        dry = d.figures.hitRaces > 0 ? 0 : dry + 1;
        run.longestDaysWithoutHit = std::max(run.longestDaysWithoutHit, dry);
    }
    return run;
}

BacktestTally TallyBacktest(const std::vector<BacktestDay>& days) {
    BacktestTally t;
    std::vector<BacktestRaceKind> all;
    std::array<std::vector<BacktestRaceKind>, kBetKinds> byKind;
    int64_t balance = 0;
    for (const BacktestDay& day : days) {
        if (!day.loaded) {
            ++t.daysFailed;
            continue;
        }
        ++t.daysReplayed;
        t.racesWithoutPayouts += day.racesWithoutPayouts;
        BacktestDayFigures d;
        d.date = day.date;
        d.figures = FiguresOf(day.rows);
        balance += d.figures.payback - d.figures.stake;
        d.balance = balance;
        t.days.push_back(d);
        all.insert(all.end(), day.rows.begin(), day.rows.end());
        // BetKindNumber must fall within 0..kBetKinds-1 to index byKind.
        for (const BacktestRaceKind& r : day.rows)
            byKind[static_cast<size_t>(BetKindNumber(r.kind))].push_back(r);
    }
    for (int k = 0; k < kBetKinds; ++k)
        t.kinds[static_cast<size_t>(k)] = FiguresOf(byKind[static_cast<size_t>(k)]);
    // The total is taken over all rows joined in day order, so a race bought in several kinds
    // counts once in the total but once in each kind.
    t.total = FiguresOf(all);
    t.run = RunOfDays(t.days);
    return t;
}

// The cast to long long matches %lld whatever type int64_t is.
std::string BacktestYenText(int64_t yen) { return Format("%lld", static_cast<long long>(yen)); }

std::string BacktestRateText(double rate) { return Format("%.1f", rate); }

}  // namespace sorvane
