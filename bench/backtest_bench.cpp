// The backtest's cost on a generated season, in one process: every day read and compared one
// after another as the day list would (the floor the backtest cannot go under), then the
// backtest of the same days on one worker and on two. Prints backtest / (read + compare) and
// two workers / one worker, and exits 1 unless both backtests give the same tally.
// Usage: backtest_bench [--days N] [--tracks LIST] [--reps N] [--work DIR]
// Each figure is the best of the repetitions (default 3), taken alternately; the machine is
// shared.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/all_race_chain.h"
#include "app/app_shell.h"
#include "app/backtest.h"
#include "app/day_load.h"
#include "base/task_pool.h"
#include "cli_app.h"
#include "fake_clock.h"
#include "fake_ports.h"
#include "feedgen.h"
#include "temp_dir.h"

namespace fs = std::filesystem;
using namespace sorvane;

namespace {

struct Options {
    int days = 60;
    std::string tracks = "44,45";
    int reps = 3;
    fs::path work;
};

double Seconds(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

template <class F>
double BestOf(int reps, F&& step) {
    double best = 1e9;
    for (int r = 0; r < reps; ++r) {
        auto t0 = std::chrono::steady_clock::now();
        step();
        best = std::min(best, Seconds(t0));
    }
    return best;
}

bool MakeSeason(const Options& o, const fs::path& feed, const fs::path& home) {
    feedgen::FeedOptions f;
    std::string error;
    const std::vector<std::string> args = {
        "--out",  feed.string(),          "--seed",   "11",    "--start", "2026-04-01",
        "--days", std::to_string(o.days), "--tracks", o.tracks};
    if (!feedgen::ParseFeedArgs(args, f, error)) {
        std::fprintf(stderr, "backtest_bench: %s\n", error.c_str());
        return false;
    }
    feedgen::GenerateFeed(f);
    fs::create_directories(home);
    CliStreams quiet{std::tmpfile(), std::tmpfile(), nullptr};
    std::string link = "feed:";
    link += feed.string();
    const int status =
        CliMain({"--home", home.string(), "--link", link, "acquire"}, quiet, nullptr, home);
    std::fclose(quiet.out);
    std::fclose(quiet.err);
    return status == 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--days")
            o.days = std::atoi(argv[i + 1]);
        else if (a == "--tracks")
            o.tracks = argv[i + 1];
        else if (a == "--reps")
            o.reps = std::max(1, std::atoi(argv[i + 1]));
        else if (a == "--work")
            o.work = argv[i + 1];
    }
    testing::TempDir scratch;
    const fs::path work = o.work.empty() ? scratch.path() : o.work;
    const fs::path feed = work / "feed";
    const fs::path home = work / "home";
    if (!MakeSeason(o, feed, home)) return 1;

    testing::FakeUi ui;
    FixedClock clock{2027, 1, 1, 10, 0, 0};
    testing::FakePlatform platform;
    testing::FakeLink link;
    AppShell shell(ProgramFolder(home), ShellPorts{ui, clock, platform, link});
    BacktestOptions bt;
    bt.from = 20260101;
    bt.to = 20271231;
    bt.set = ParseSetLine(DefaultSetLines()[0]);
    const std::vector<std::string> stamps = BacktestDayStamps(shell.folder(), bt.from, bt.to);
    std::printf("season: %d days generated on %s, %zu race days, %d processors\n", o.days,
                o.tracks.c_str(), stamps.size(), TaskPool::Processors());

    // The floor: each day read and compared, one after another, as the day list does it.
    auto readAndCompare = [&] {
        auto dayShell =
            std::make_unique<AppShell>(ProgramFolder(home), ShellPorts{ui, clock, platform, link});
        for (const std::string& s : stamps)
            if (ReadDayForReplay(*dayShell, s))
                CompareAllRacesForReplay(*dayShell, TaskPool::Processors());
    };
    BacktestResult one;
    BacktestResult two;
    double floor = 1e9, oneWorker = 1e9, twoWorkers = 1e9;
    for (int r = 0; r < o.reps; ++r) {
        floor = std::min(floor, BestOf(1, readAndCompare));
        bt.workers = 1;
        oneWorker = std::min(oneWorker, BestOf(1, [&] { one = RunBacktest(shell, bt); }));
        bt.workers = 2;
        twoWorkers = std::min(twoWorkers, BestOf(1, [&] { two = RunBacktest(shell, bt); }));
    }
    std::printf("read + compare, one day after another  %8.3f s\n", floor);
    std::printf("backtest, 1 worker                     %8.3f s\n", oneWorker);
    std::printf("backtest, 2 workers                    %8.3f s\n", twoWorkers);
    std::printf("backtest / (read + compare)            %8.2f (target at most 1.5)\n",
                oneWorker / floor);
    std::printf("2 workers / 1 worker                   %8.2f (target at most 0.65)\n",
                twoWorkers / oneWorker);
    std::printf("races bought %lld, stake %lld yen, return %lld yen\n",
                static_cast<long long>(one.tally.total.races),
                static_cast<long long>(one.tally.total.stake),
                static_cast<long long>(one.tally.total.payback));
    if (!(one.tally == two.tally)) {
        std::fprintf(stderr, "backtest_bench: 1 and 2 workers differ\n");
        return 1;
    }
    return 0;
}
