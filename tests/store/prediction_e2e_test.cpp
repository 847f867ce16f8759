// The prediction files on generated seasons, through sorvane-cli: `load --compare` killed with
// SIGKILL while it writes them leaves every horse's file and the processed-days list old or
// new, never a part; and the predictions of two compared days come back as 順当 and 裏切
// counts when a later day of the same horses is loaded.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <map>
#include <sstream>
#include <thread>

#include "app/app_shell.h"
#include "app/day_load.h"
#include "base/sjis.h"
#include "cli_runner.h"
#include "e2e_support.h"
#include "fake_clock.h"
#include "fake_ports.h"
#include "store/temp_files.h"

namespace sorvane {
namespace {

namespace fs = std::filesystem;
using Tree = std::map<std::string, std::string>;

// Every prediction file (SEI/*/*.yos), processed-days list and leftover temporary file of a
// home, by relative path.
Tree PredictionTree(const fs::path& home) {
    Tree tree;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(home, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string name = it->path().filename().string();
        const bool yos = it->path().extension() == ".yos";
        const bool list = name.rfind("yosowriten", 0) == 0;
        const bool temp = IsAtomicTempName(name) && (name.find(".yos") != std::string::npos ||
                                                     name.rfind("yosowriten", 0) == 0);
        if (!yos && !list && !temp) continue;
        std::string data;
        ReadWholeFile(it->path(), data);
        tree[fs::relative(it->path(), home).string()] = std::move(data);
    }
    return tree;
}

// Puts the prediction files of a home back to `tree`.
void Restore(const fs::path& home, const Tree& tree) {
    for (const auto& [name, data] : PredictionTree(home)) fs::remove(home / name);
    for (const auto& [name, data] : tree) WriteFileAtomic(home / name, data);
}

std::vector<std::string> Days(const fs::path& home) {
    std::string out;
    EXPECT_EQ(testing::RunCli({"--home", home.string(), "days"}, &out), 0);
    std::vector<std::string> days;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) days.insert(days.begin(), line);  // oldest first
    return days;
}

std::vector<std::string> LoadArgs(const fs::path& home, const std::string& day) {
    return {"--home", home.string(), "load", day, "--compare"};
}

// A home with a generated season acquired; its race days oldest first.
struct Season {
    testing::TempDir feed, home;
    std::vector<std::string> days;
    Season(int dayCount, const std::string& tracks) {
        testing::MakeFeed(feed.path(), dayCount, tracks);
        EXPECT_EQ(testing::RunCli({"--home", home.path().string(), "--link",
                                   "feed:" + feed.path().string(), "acquire"}),
                  0);
        days = Days(home.path());
    }
};

TEST(PredictionKill, EveryFileIsOldOrNewWhereverTheWritesAreCut) {
    Season s(3, "30,35,42,43,44,45,50,54");
    ASSERT_GE(s.days.size(), 2u);
    const fs::path home = s.home.path();
    // Old: the first day compared. New: the second day compared after it.
    ASSERT_EQ(testing::RunCli(LoadArgs(home, s.days[0])), 0);
    const Tree before = PredictionTree(home);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(testing::RunCli(LoadArgs(home, s.days[1])), 0);
    const auto whole = std::chrono::steady_clock::now() - start;
    const Tree after = PredictionTree(home);
    size_t changed = 0;
    for (const auto& [name, data] : after) {
        auto it = before.find(name);
        changed += it == before.end() || it->second != data;
    }
    ASSERT_GT(changed, 200u) << "the second day should write many horses' files";

    // Kills sought where the comparison ends and the files are written: each attempt's moment
    // (a share of the whole run's time) moves later when the kill found nothing written yet and
    // earlier when it found everything written, so a loaded machine that stretches or shrinks
    // the run still gets kills among the writes. Each kill must leave every file as it was
    // before or as after the whole run.
    int cut = 0;
    constexpr int kAttempts = 40;
    double early = 0.2, late = 1.3;
    for (int attempt = 0; attempt < kAttempts && cut < 3; ++attempt) {
        Restore(home, before);
        // Once a kill has fallen among the writes, the next ones spread a little around it.
        const double share = (early + late) / 2 + (cut > 0 ? 0.03 * (attempt % 3 - 1) : 0.0);
        const auto delay =
            std::chrono::duration_cast<std::chrono::steady_clock::duration>(whole * share);
        const pid_t pid = testing::SpawnCli(LoadArgs(home, s.days[1]));
        std::this_thread::sleep_for(delay);
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        const Tree killed = PredictionTree(home);
        int asBefore = 0, asAfter = 0;
        for (const auto& [name, data] : killed) {
            if (IsAtomicTempName(fs::path(name).filename().string())) continue;
            auto b = before.find(name);
            auto a = after.find(name);
            const bool old = b != before.end() && b->second == data;
            const bool fresh = a != after.end() && a->second == data;
            EXPECT_TRUE(old || fresh)
                << name << " is neither old nor new (attempt " << attempt << ")";
            asBefore += old && !fresh;
            asAfter += fresh && !old;
        }
        for (const auto& [name, data] : before)
            EXPECT_TRUE(killed.count(name)) << name << " was lost (attempt " << attempt << ")";
        if (asBefore > 0 && asAfter > 0)
            ++cut;  // the kill fell among the writes
        else if (asAfter == 0)
            early = share;  // nothing written yet: later
        else
            late = share;  // everything written: earlier
    }
    EXPECT_GE(cut, 1) << "no kill fell among the prediction writes";
}

TEST(PredictionSeason, TwoComparedDaysShowAsJuntoAndUragiriLater) {
    Season s(70, "44,45");
    ASSERT_GE(s.days.size(), 60u);
    const fs::path home = s.home.path();
    // Two consecutive days late enough in the season that the horses have met common
    // opponents, so that the comparison ranks them.
    constexpr size_t kFirst = 40;
    ASSERT_EQ(testing::RunCli(LoadArgs(home, s.days[kFirst])), 0);
    ASSERT_EQ(testing::RunCli(LoadArgs(home, s.days[kFirst + 1])), 0);

    testing::FakeUi ui;
    FixedClock clock(2026, 6, 1, 9, 0, 0);
    testing::FakePlatform platform;
    testing::FakeLink link;
    AppShell shell(ProgramFolder(home), ShellPorts{ui, clock, platform, link});
    ASSERT_TRUE(shell.Start());
    auto counts = [&](const std::string& day) {
        EXPECT_TRUE(
            LoadDay(shell, SjisFromUtf8(day), {.ignoreDates = std::nullopt, .compareAll = false}))
            << day;
        std::pair<int, int> c{0, 0};
        for (const RaceAnalysis& a : shell.day().raceAnalysis)
            for (int h = 0; h < kMaxRunners; ++h) {
                c.first += a.juntoCount[h];
                c.second += a.uragiriCount[h];
            }
        return c;
    };
    // Horses come back weeks later: the later days of the season hold runners of the two
    // compared days, some whose prediction held and some whose did not.
    int junto = 0, uragiri = 0;
    for (size_t d = kFirst + 2; d < s.days.size(); ++d) {
        const auto [j, u] = counts(s.days[d]);
        junto += j;
        uragiri += u;
    }
    EXPECT_GT(junto, 0);
    EXPECT_GT(uragiri, 0);
    // The days before them have nothing to count: no prediction precedes them.
    const auto [j, u] = counts(s.days[kFirst]);
    EXPECT_EQ(j + u, 0);
}

}  // namespace
}  // namespace sorvane
