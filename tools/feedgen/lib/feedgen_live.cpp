/*
 * Plans and writes the live day from the seed and date alone. PlanLiveDay draws which tracks hold
 * up races and by how much, then gives each race its final post and result minute. WriteLiveDay
 * writes, for each race, odds snapshots drifting from early to final pools, then results and
 * post-time changes with one file per announcement minute. The plan holds pointers into the day's
 * races, so the day must outlive it. Times are minutes from midnight.
 */
#include "feedgen_live.h"

#include <algorithm>
#include <map>

#include "base/text_format.h"
#include "feedgen_records.h"

namespace sorvane::feedgen {

namespace fs = std::filesystem;

namespace {

// Minutes before the post of the snapshots between the morning one and the confirmed one.
constexpr int kSnapshotLead[] = {60, 50, 40, 30, 20, 15, 10, 5};
// Minutes over which the public's money drifts from the early pools to the final ones.
constexpr double kDriftMinutes = 75.0;

}  // namespace

LiveSchedule PlanLiveDay(const std::vector<TrackDay>& day, uint64_t seed, int64_t date) {
    LiveSchedule s;
    // All draws come from this one generator in a fixed order, so the same seed and date give the
    // same plan; a new draw would shift every later one.
    Rng rng(MixSeed(seed, static_cast<uint64_t>(date) * 7919 + 17));
    const int tracks = static_cast<int>(day.size());
    // Which tracks hold up races: one half each, one at least.
    std::vector<char> delayed(day.size(), 0);
    bool any = false;
    for (auto& d : delayed) {
        d = rng.Chance(0.5) ? 1 : 0;
        any = any || d;
    }
    // If no coin picks a track, one is forced, so a day with any track has at least one track
    // picked.
    if (!any && tracks > 0) delayed[static_cast<size_t>(rng.Range(0, tracks - 1))] = 1;

    std::map<const Race*, int> delayOf;
    for (int t = 0; t < tracks; ++t) {
        const auto& races = day[static_cast<size_t>(t)].races;
        if (!delayed[static_cast<size_t>(t)] || races.empty()) continue;
        const int n = static_cast<int>(races.size());
        // Two or three consecutive races from index first move back by 5, 10 or 15 minutes,
        // clipped at the last race; later races keep their post times.
        const int first = rng.Range(0, std::max(0, n - 2));
        const int count = rng.Range(2, 3);
        const int by = 5 * rng.Range(1, 3);
        const int original = races[static_cast<size_t>(first)].postTime;
        // The change is announced 90 to 25 minutes before the first held race's post, and at least
        // five minutes after sales open: a post at minute 720 gives 630 to 695.
        const int latest = original - 25;
        const int earliest = std::max(kSalesOpen + 5, original - 90);
        if (latest < earliest) continue;  // a race too early in the morning to hold up
        const int announced = rng.Range(earliest, latest);
        for (int i = first; i < std::min(n, first + count); ++i) {
            const Race& r = races[static_cast<size_t>(i)];
            delayOf[&r] = by;
            s.changes.push_back({&r, announced, r.postTime + by});
        }
    }
    // Every race gets an entry, in track then race order, with its result 3 to 5 minutes after its
    // possibly moved post.
    for (int t = 0; t < tracks; ++t)
        for (const auto& race : day[static_cast<size_t>(t)].races) {
            auto d = delayOf.find(&race);
            int post = race.postTime + (d == delayOf.end() ? 0 : d->second);
            s.races.push_back({&race, t, post, post + rng.Range(3, 5)});
        }
    return s;
}

// Sales open first, then each lead still after it, then the post; the leads shrink, so the list
// rises: a post at 720 gives 660, 670, ..., 715, 720.
std::vector<int> OddsTimes(int postTime) {
    std::vector<int> times = {kSalesOpen};
    for (int lead : kSnapshotLead)
        if (postTime - lead > kSalesOpen) times.push_back(postTime - lead);
    if (postTime > times.back()) times.push_back(postTime);
    return times;
}

// A snapshot 75 or more minutes before the post gets 0, one 30 minutes before gets 1 - 30/75 =
// 0.6, and the post gets 1.
double DriftWeight(int minute, int postTime) {
    double w = 1.0 - static_cast<double>(postTime - minute) / kDriftMinutes;
    return std::clamp(w, 0.0, 1.0);
}

// Minute 605 gives "100500.nvd".
std::string SeriesFileName(int minute) {
    return Format("%02d%02d00.nvd", minute / 60, minute % 60);
}

void WriteLiveDay(const Season& season, const std::vector<TrackDay>& day, uint64_t seed,
                  int64_t date, const fs::path& out, const FeedWrite& write) {
    const LiveSchedule plan = PlanLiveDay(day, seed, date);
    const std::string ymd = Ymd(date);

    for (const LiveRace& lr : plan.races) {
        const Race& race = *lr.race;
        const fs::path dir = out / "0B30" / RaceKey(race);
        fs::create_directories(dir);
        const RacePools early = season.EarlyPools(race);
        const std::vector<int> times = OddsTimes(lr.postTime);
        for (size_t i = 0; i < times.size(); ++i) {
            const int t = times[i];
            const bool confirmed = t == lr.postTime;
            // The morning snapshot is the early pools themselves, the confirmed one the final.
            const RacePools pools =
                confirmed ? race.pools
                : i == 0  ? early
                          : BlendPools(race.field, early, race.pools, DriftWeight(t, lr.postTime));
            std::string snapshot;
            for (int w = 1; w <= 6; ++w)
                snapshot += MakeOdds(w, race, pools, confirmed ? '4' : '1', date, t);
            write(dir / SeriesFileName(t), snapshot);
        }
    }

    // Results and changes announced at the same minute share one file, in the day's order.
    std::map<int, std::string> results, changes;
    // The map keys are minutes, so files come out in time order, and races finishing at the same
    // minute append to one string in plan order.
    for (const LiveRace& lr : plan.races) {
        const Race& race = *lr.race;
        std::string& flash = results[lr.resultTime];
        flash += MakeRA(race, '6', date, true);
        for (const auto& u : race.runners)
            flash += MakeSE(season, day[static_cast<size_t>(lr.trackIndex)].track, race, u, '6',
                            date, true);
        flash += MakeHR(race, '1', date);
    }
    for (const LiveChange& c : plan.changes)
        changes[c.announced] += MakeTC(*c.race, date, c.announced, c.newPostTime);
    // Results go under 0B12/ymd and changes under 0B14/ymd, one file per minute.
    for (const auto& [spec, files] : {std::pair{"0B12", &results}, std::pair{"0B14", &changes}}) {
        const fs::path dir = out / spec / ymd;
        fs::create_directories(dir);
        for (const auto& [minute, data] : *files) write(dir / SeriesFileName(minute), data);
    }
}

}  // namespace sorvane::feedgen
