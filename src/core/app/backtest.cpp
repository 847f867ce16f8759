#include "app/backtest.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "app/all_race_chain.h"
#include "app/app_shell.h"
#include "app/day_load.h"
#include "app/odds_chain.h"
#include "base/fields.h"
#include "base/sjis.h"
#include "base/task_pool.h"
#include "betting/jiku_himo.h"
#include "betting/kaime_kekka.h"
#include "odds/odds_day_index.h"
#include "odds/time_series_odds.h"
#include "raceday/date_list.h"
#include "raceday/day_schedule.h"
#include "raceday/race_select.h"
#include "store/day_stamp.h"

namespace sorvane {
namespace {

constexpr int64_t kMinStake = 100;  // yen; a smaller amount buys nothing, as in the bet window

// A replay's Ui: nobody is there to answer, so the first message is kept for the day's result
// and every question is answered No.
class ReplayUi : public Ui {
  public:
    void Beep() override {}
    void WarningBeep() override {}
    void Inform(const std::string& text) override { Keep(text); }
    bool Confirm(const std::string& text) override {
        Keep(text);
        return false;
    }
    void ShowError(const std::string& text) override { Keep(text); }
    void SetCursor(CursorShape) override {}
    void ProcessEvents() override {}

    std::string Take() { return std::exchange(message_, std::string()); }

  private:
    void Keep(const std::string& text) {
        if (message_.empty()) message_ = text;
    }
    std::string message_;
};

int DateNumberOf(const std::string& stamp) { return ToInt(DateOfDayStamp(stamp)); }

// A race whose payouts are known: an HR record with some payout in it. A race without one
// (not run yet, or called off) cannot be scored.
bool HasPayouts(const RaceDay& day, int slot) {
    if (!day.payoutTable.Filled(slot)) return false;
    const RaceAnalysis& a = day.raceAnalysis[static_cast<size_t>(slot)];
    return std::any_of(a.resultPay.begin(), a.resultPay.end(), [](int32_t p) { return p > 0; });
}

// The stakes and results of one kind as the bet window's KaimeCalcKind makes them, summed.
BacktestRaceKind ScoreKind(const RaceAnalysis& analysis, const BacktestOptions& options,
                           KaimeTable& table) {
    table.summary = {};
    if (options.amount >= kMinStake) KaimeHaibun(options.mode, options.amount, table);
    KaimeKekka(analysis, table);
    BacktestRaceKind out;
    out.kind = table.kind;
    for (const KaimeRow& r : table.rows) {
        if (!r.stake || *r.stake <= 0) continue;
        ++out.bets;
        out.stake += *r.stake;
        out.largestReturn = std::max(out.largestReturn, r.resultReturn.value_or(0));
        out.hit = out.hit || KaimeRowHit(r);
    }
    out.payback = table.summary.resultReturn.value_or(0);
    return out;
}

// The odds file (0 = O1 .. 5 = O6) that holds a kind's odds: O1 holds 単勝, 複勝 and 枠連.
size_t OddsFileOf(BetKind kind) {
    return static_cast<size_t>(std::max(0, BetKindNumber(kind) - 2));
}

// Per race slot, which odds files were taken from a snapshot: every race's nearest snapshot
// put before the day's files in an index, then the odds of every race imported again from it.
using SnapshotFiles = std::array<std::array<bool, 6>, kMaxRaces>;
SnapshotFiles TakeSnapshotOdds(AppShell& sh) {
    SnapshotFiles taken{};
    const std::optional<fs::path> base = TimeSeriesBase(sh);
    if (!base) return taken;
    RaceDay& day = sh.day();
    // The odds time of each race, as the day load sets it after reading the files.
    SetScheduleTimes(day, ReadScheduleLeads(sh.settings()));
    OddsDayIndex index(sh.folder());
    bool any = false;
    for (int s = 0; s < kMaxRaces; ++s) {
        std::array<std::optional<std::string>, 6> lines = NearestSnapshots(day, s, *base);
        for (size_t k = 0; k < lines.size(); ++k) {
            if (!lines[k]) continue;
            index.Prefer(static_cast<int>(k) + 1, std::move(*lines[k]));
            taken[static_cast<size_t>(s)][k] = true;
            any = true;
        }
    }
    if (!any) return taken;
    for (int s = 0; s < kMaxRaces; ++s) {
        day.ozRaceSlot = s;
        OzReadBtn(sh, index);
    }
    return taken;
}

BacktestDay ReplayDay(AppShell& sh, ReplayUi& ui, const std::string& stamp,
                      const BacktestOptions& options, int comparers) {
    BacktestDay out;
    out.date = DateNumberOf(stamp);
    if (!ReadDayForReplay(sh, stamp)) {
        out.message = ui.Take();
        return out;
    }
    SnapshotFiles snapshots{};
    try {
        if (options.snapshots) snapshots = TakeSnapshotOdds(sh);
        CompareAllRacesForReplay(sh, comparers);
    } catch (const FileError& e) {
        // A snapshot, odds or past-run file that could not be read: the day's odds or
        // comparison are incomplete, so the day is not scored, as one not read at all.
        out.message = SjisFromUtf8(e.what()) + ": " + SjisFromPath(e.path());
        return out;
    }
    out.loaded = true;

    RaceDay& day = sh.day();
    const std::vector<std::string>& lines = sh.main().datListItems;
    const KaimeOddsBounds bounds = OddsBoundsOf(options.set);
    KaimeTables tables;
    const int count = std::min(static_cast<int>(lines.size()), kMaxRaces);
    for (int line = 0; line < count; ++line) {
        const int slot = RaceSlotOfLine(day, line);
        if (slot < 0) continue;
        const int runners = day.RegisteredRunners(slot);
        if (runners <= 0) continue;
        if (!HasPayouts(day, slot)) {
            ++out.racesWithoutPayouts;
            continue;
        }
        // KaimePut on the race: its role flags from the set, and the marks they give.
        day.currentRace = slot;
        JikuHimo(day, options.set);
        const KaimeMarks marks =
            KaimeMarksFromRoleFlags(day.oddsValues[static_cast<size_t>(slot)], runners);
        KaimeMake(day, slot, marks, options.multi, bounds, tables);
        for (int k = 0; k < kBetKinds; ++k) {
            if (!options.kinds[static_cast<size_t>(k)]) continue;
            BacktestRaceKind row = ScoreKind(day.raceAnalysis[static_cast<size_t>(slot)], options,
                                             tables[static_cast<size_t>(k)]);
            if (row.stake <= 0) continue;
            row.date = out.date;
            row.race = lines[static_cast<size_t>(line)];
            row.snapshotOdds = snapshots[static_cast<size_t>(slot)][OddsFileOf(row.kind)];
            out.rows.push_back(std::move(row));
        }
    }
    return out;
}

}  // namespace

std::vector<std::string> BacktestDayStamps(const ProgramFolder& folder, int from, int to) {
    std::vector<std::string> stamps;
    for (std::string& s : ListRaceDays(folder)) {
        const int date = DateNumberOf(s);
        if (date >= from && date <= to) stamps.push_back(std::move(s));
    }
    return stamps;
}

BacktestResult RunBacktest(AppShell& shell, const BacktestOptions& options) {
    BacktestResult result;
    result.dayStamps = BacktestDayStamps(shell.folder(), options.from, options.to);
    const std::vector<std::string>& stamps = result.dayStamps;
    const int days = static_cast<int>(stamps.size());
    const int processors = TaskPool::Processors();
    const int workers =
        std::clamp(options.workers > 0 ? options.workers : processors, 1, std::max(days, 1));
    // The processors are shared between the days at once and each day's comparison.
    const int comparers = std::max(1, processors / workers);

    std::vector<std::optional<BacktestDay>> done(stamps.size());
    std::atomic<size_t> next{0};
    std::mutex progressMutex;
    int begun = 0;
    auto cancelled = [&] { return options.cancel != nullptr && options.cancel->load(); };
    auto work = [&] {
        // A race day is about 9 MB: one per worker, reused from day to day.
        ReplayUi ui;
        auto dayShell = std::make_unique<AppShell>(
            shell.folder(), ShellPorts{ui, shell.clock(), shell.platform(), shell.link()});
        while (!cancelled()) {
            const size_t i = next.fetch_add(1);
            if (i >= stamps.size()) return;
            if (options.progress) {
                std::lock_guard lock(progressMutex);
                options.progress(stamps[i], ++begun, days);
            }
            done[i] = ReplayDay(*dayShell, ui, stamps[i], options, comparers);
        }
    };
    {
        TaskPool pool(workers);
        for (int w = 0; w < workers; ++w) pool.Submit(work);
        pool.Wait();
    }

    for (std::optional<BacktestDay>& d : done)
        if (d) result.days.push_back(std::move(*d));
    result.cancelled = result.days.size() < stamps.size();
    result.tally = TallyBacktest(result.days);
    return result;
}

}  // namespace sorvane
