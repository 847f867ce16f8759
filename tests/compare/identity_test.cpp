// The engine and the literal reference give the same pair arrays and tallies for every pair
// of every race of generated days, faults included; and races compared on workers give what
// one engine gives taking them in turn.
#include <gtest/gtest.h>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/app_shell.h"
#include "compare/race_comparer.h"
#include "compare_fixture.h"
#include "compare_reference.h"
#include "fake_clock.h"
#include "fake_ports.h"
#include "raceday/race_day.h"
#include "store/past_run_file.h"
#include "temp_dir.h"

namespace sorvane::testing {
namespace {

// The fields the comparisons write, per race.
struct Written {
    PerHorse<int32_t> wins, losses, winPt, lossPt;
    std::array<PerPair<int32_t>, 10> pairs;
    bool operator==(const Written&) const = default;
};

Written Capture(const RaceAnalysis& a) {
    return {a.wins,
            a.losses,
            a.winPt,
            a.lossPt,
            {a.pairCount, a.pairWinA, a.pairWinB, a.pairPtA, a.pairPtB, a.pairDokuPtA,
             a.pairDokuPtB, a.pairSoPtA, a.pairSoPtB, a.pairDirect}};
}

const char* const kArrays[] = {"wins", "losses", "winPt", "lossPt", "count", "winA", "winB",
                               "ptA",  "ptB",    "dokuA", "dokuB",  "soA",   "soB",  "direct"};

// Where two captures first differ, for a readable failure.
std::string FirstDifference(const Written& x, const Written& y) {
    auto check = [](const auto& p, const auto& q, int name) -> std::string {
        for (size_t i = 0; i < p.size(); ++i)
            if (p[i] != q[i])
                return std::string(kArrays[name]) + "[" + std::to_string(i) +
                       "]: " + std::to_string(p[i]) + " against " + std::to_string(q[i]);
        return {};
    };
    std::string d;
    if (d.empty()) d = check(x.wins, y.wins, 0);
    if (d.empty()) d = check(x.losses, y.losses, 1);
    if (d.empty()) d = check(x.winPt, y.winPt, 2);
    if (d.empty()) d = check(x.lossPt, y.lossPt, 3);
    for (size_t i = 0; d.empty() && i < x.pairs.size(); ++i)
        d = check(x.pairs[i], y.pairs[i], static_cast<int>(4 + i));
    return d;
}

struct Day {
    TempDir dir;
    FakeUi ui;
    FakePlatform platform;
    FakeLink link;
    FixedClock clock{2026, 6, 1, 9, 0, 0};
    std::unique_ptr<AppShell> shell;

    explicit Day(const CompareDayOptions& o) {
        shell = std::make_unique<AppShell>(ProgramFolder(dir.path()),
                                           ShellPorts{ui, clock, platform, link});
        GenerateCompareDay(dir.path(), shell->day(), o);
    }
};

TEST(CompareIdentity, EngineMatchesTheReferenceOnGeneratedDays) {
    CompareDayOptions small;
    small.races = 6;
    small.runners = 12;
    small.runsPerHorse = 25;
    small.classSize = 20;
    CompareDayOptions faults = small;
    faults.faults = true;
    faults.seed = 7;
    CompareDayOptions tight = faults;  // small classes: many shared opponents and meetings
    tight.races = 4;
    tight.runners = 10;
    tight.classSize = 12;
    tight.runsPerHorse = 30;
    tight.seed = 23;
    CompareDayOptions full = faults;
    full.races = 3;
    full.runners = 18;
    full.seed = 5;

    CompareDayOptions sparse = faults;  // large classes, many missing times: carried margins
    sparse.classSize = 60;
    sparse.runsPerHorse = 15;
    sparse.zeroTimePercent = 20;
    sparse.seed = 31;

    CompareDayOptions longLists = faults;  // opponents met so often that lists run to 60 and more
    longLists.races = 1;
    longLists.runners = 6;
    longLists.classSize = 7;
    longLists.runsPerHorse = 90;
    longLists.seed = 41;

    int instances = 0;
    int decided = 0;
    for (const CompareDayOptions& o : {small, faults, tight, full, sparse, longLists}) {
        Day day(o);
        RaceDay& d = day.shell->day();
        // Ours with the timed opponents counted in one call and with every opponent through
        // the pool (what a processor without AVX-512 runs).
        std::vector<Written> ours[2];
        for (bool oneCall : {true, false}) {
            CompareEngine engine(*day.shell);
            engine.SetOneCallCounting(oneCall);
            for (int r = 0; r < o.races; ++r) {
                for (const PairArgs& p : PairsOfRace(d, r)) {
                    engine.Search2Ba(p);
                    engine.Search2BaDirect(p);
                }
                ours[oneCall].push_back(Capture(d.raceAnalysis[static_cast<size_t>(r)]));
            }
            for (int r = 0; r < o.races; ++r) ResetTallies(d.raceAnalysis[static_cast<size_t>(r)]);
        }
        ProgramFolder folder(day.dir.path());
        for (int r = 0; r < o.races; ++r) {
            for (const PairArgs& p : PairsOfRace(d, r)) {
                ReferenceSearch2Ba(folder, d, p);
                ReferenceSearch2BaDirect(folder, d, p);
            }
            Written ref = Capture(d.raceAnalysis[static_cast<size_t>(r)]);
            for (bool oneCall : {true, false}) {
                const Written& got = ours[oneCall][static_cast<size_t>(r)];
                EXPECT_TRUE(got == ref) << "seed " << o.seed << " race " << r << " one call "
                                        << oneCall << ": " << FirstDifference(got, ref);
            }
            for (int c : ref.pairs[0]) instances += c;
            for (int w : ref.wins) decided += w;
        }
    }
    // The days are worth comparing: many instances, and pairs decided both ways.
    EXPECT_GT(instances, 1000);
    EXPECT_GT(decided, 50);
}

// A slot far from the day's races, for race 0's runners on another date.
constexpr int kOtherDate = 50;

struct Outcome {
    std::vector<Written> races;  // slots 0.., then kOtherDate
    std::string lastLabel;
    bool failed = false;
};

void ExpectSameRuns(const Outcome& want, const Outcome& got, const std::string& what) {
    ASSERT_EQ(got.races.size(), want.races.size());
    for (size_t r = 0; r < want.races.size(); ++r)
        EXPECT_TRUE(got.races[r] == want.races[r])
            << what << " race " << r << ": " << FirstDifference(got.races[r], want.races[r]);
    EXPECT_EQ(got.lastLabel, want.lastLabel) << what;
    EXPECT_EQ(got.failed, want.failed) << what;
}

// The races of the day, then race 0's runners again in slot kOtherDate a year earlier (the
// same horses with other groups, on another worker), then race 0 once more.
std::vector<int> RacesWithRepeats(RaceDay& d, int races) {
    std::string ra(d.raceTable.At(0));
    ra.replace(11, 8, "20250601");
    d.raceTable.Put(kOtherDate, ra);
    for (int i = 0; i < d.RegisteredRunners(0); ++i)
        d.runnerTable.Put(kOtherDate, i, d.runnerTable.At(0, i));
    std::vector<int> list;
    for (int r = 0; r < races; ++r) list.push_back(r);
    list.push_back(kOtherDate);
    list.push_back(0);
    return list;
}

// The races of the list one after the other through one engine (workers 0), or through a
// RaceComparer on `workers`; stops at a failure, as the all-race comparison does.
Outcome CompareRaces(Day& day, const std::vector<int>& list, int races, int workers) {
    RaceDay& d = day.shell->day();
    for (int r = 0; r < races; ++r) ResetTallies(d.raceAnalysis[static_cast<size_t>(r)]);
    ResetTallies(d.raceAnalysis[kOtherDate]);
    Outcome run;
    auto sink = [&](const std::string& s) { run.lastLabel = s; };
    try {
        if (workers == 0) {
            CompareEngine engine(*day.shell);
            engine.SetPairLabelSink(sink);
            for (int race : list) engine.ComparePairs(PairsOfRace(d, race));
        } else {
            RaceComparer comparer(*day.shell, workers);
            comparer.SetPairLabelSink(sink);
            comparer.Start(list);
            for (size_t i = 0; i < list.size(); ++i) comparer.Apply(i);
        }
    } catch (const FileError&) {
        run.failed = true;
    }
    for (int r = 0; r < races; ++r)
        run.races.push_back(Capture(d.raceAnalysis[static_cast<size_t>(r)]));
    run.races.push_back(Capture(d.raceAnalysis[kOtherDate]));
    return run;
}

TEST(CompareIdentity, RacesOnWorkersGiveWhatOneEngineGivesRaceAfterRace) {
    CompareDayOptions o;
    o.races = 8;
    o.runners = 12;
    o.runsPerHorse = 25;
    o.classSize = 20;
    o.faults = true;
    o.seed = 13;
    Day day(o);
    RaceDay& d = day.shell->day();
    const std::vector<int> list = RacesWithRepeats(d, o.races);
    const Outcome one = CompareRaces(day, list, o.races, 0);
    int instances = 0;
    for (const Written& w : one.races)
        for (int c : w.pairs[0]) instances += c;
    EXPECT_GT(instances, 1000);
    EXPECT_FALSE(one.failed);
    for (int workers : {1, 2, 3})
        for (int rep = 0; rep < 3; ++rep)
            ExpectSameRuns(one, CompareRaces(day, list, o.races, workers),
                           std::to_string(workers) + " workers, run " + std::to_string(rep));

    // A horse of race 2 whose file exists but cannot be read: the run stops at the same pair,
    // with the same writes before it, though later races were compared meanwhile.
    const std::string blood(SeRecord(d.runnerTable.At(2, 4)).BloodNumber());
    const std::filesystem::path file =
        day.dir.path() / kPastRunFolder / PastRunFolderName(blood) / PastRunFileName(blood);
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    const Outcome broken = CompareRaces(day, list, o.races, 0);
    EXPECT_TRUE(broken.failed);
    for (int workers : {1, 2, 3})
        ExpectSameRuns(broken, CompareRaces(day, list, o.races, workers),
                       std::to_string(workers) + " workers, unreadable file");
}

// A runner's weight that changes while the workers compare (a change of the day coming in
// through a timer) is taken as if the race had been compared after it.
TEST(CompareIdentity, ARaceChangedAfterTheStartIsComparedAsItIsThen) {
    CompareDayOptions o;
    o.races = 5;
    o.runners = 10;
    o.runsPerHorse = 20;
    o.classSize = 20;
    o.seed = 17;
    Day day(o);
    RaceDay& d = day.shell->day();
    std::vector<int> list;
    for (int r = 0; r < o.races; ++r) list.push_back(r);
    std::string changed(d.runnerTable.At(3, 2));
    const std::string before = changed;
    changed.replace(288, 3, SeRecord(before).CarriedWeight() == 570 ? "540" : "570");

    d.runnerTable.Put(3, 2, changed);
    const Outcome want = CompareRaces(day, list, o.races, 0);
    d.runnerTable.Put(3, 2, before);
    const Outcome unchanged = CompareRaces(day, list, o.races, 0);
    ASSERT_FALSE(want.races[3] == unchanged.races[3]);

    for (int r = 0; r < o.races; ++r) ResetTallies(d.raceAnalysis[static_cast<size_t>(r)]);
    RaceComparer comparer(*day.shell, 2);
    comparer.Start(list);
    d.runnerTable.Put(3, 2, changed);
    for (size_t i = 0; i < list.size(); ++i) comparer.Apply(i);
    for (int r = 0; r < o.races; ++r)
        EXPECT_TRUE(Capture(d.raceAnalysis[static_cast<size_t>(r)]) ==
                    want.races[static_cast<size_t>(r)])
            << "race " << r;
}

}  // namespace
}  // namespace sorvane::testing
