// The backtest's cost on a generated season of several years, in one process: the last race
// days of the season read and compared one after another as the day list would (the floor the
// backtest cannot go under), then the backtest of the same days on one worker and on two.
// The years before them give the horses the past runs (and the retirements and new crops) of
// a store in use. Prints backtest / (read + compare) and two workers / one worker, and exits 1
// unless both backtests give the same tally.
// Usage: backtest_bench [--days N] [--years N] [--tracks LIST] [--reps N] [--work DIR]
// --days: the race days backtested (60); --years: the years generated before them (2). Each
// figure is the best of the repetitions (default 3), taken alternately; the machine is shared.
// The feed is removed once acquired (some 2.5 MB a track-day).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "app/all_race_chain.h"
#include "app/app_shell.h"
#include "app/backtest.h"
#include "app/day_load.h"
#include "base/fields.h"
#include "base/task_pool.h"
#include "base/text_format.h"
#include "cli_app.h"
#include "fake_clock.h"
#include "fake_ports.h"
#include "feedgen.h"
#include "ports/clock.h"
#include "store/day_stamp.h"
#include "store/past_run_file.h"
#include "temp_dir.h"

namespace fs = std::filesystem;
using namespace sorvane;

namespace {

struct Options {
    int days = 60;
    int years = 2;
    std::string tracks = "44,45";
    int reps = 3;
    fs::path work;
};

double Seconds(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The best wall-clock time of the runs, with the processor time (all threads) of that run:
// on a shared machine, two workers whose processor time is near twice their wall time had
// both processors.
struct Timing {
    double wall = 1e9, cpu = 0;
    template <class F>
    void Take(F&& step) {
        const auto t0 = std::chrono::steady_clock::now();
        const std::clock_t c0 = std::clock();
        step();
        const double w = Seconds(t0);
        if (w < wall) {
            wall = w;
            cpu = static_cast<double>(std::clock() - c0) / CLOCKS_PER_SEC;
        }
    }
};

// The season ends on 2027-05-31: its last `days` days (all race days on two tracks or fewer)
// after `years` years, acquired whole from its first day.
bool MakeSeason(const Options& o, const fs::path& feed, const fs::path& home) {
    const int64_t end = DaysFromCivil(2027, 5, 31);
    const int64_t start = DaysFromCivil(2027 - o.years, 6, 1) - o.days;
    int y = 0, m = 0, d = 0;
    CivilFromDays(start, y, m, d);
    feedgen::FeedOptions f;
    std::string error;
    const std::vector<std::string> args = {"--out",    feed.string(),
                                           "--seed",   "11",
                                           "--start",  Format("%04d-%02d-%02d", y, m, d),
                                           "--days",   std::to_string(end - start + 1),
                                           "--tracks", o.tracks};
    if (!feedgen::ParseFeedArgs(args, f, error)) {
        std::fprintf(stderr, "backtest_bench: %s\n", error.c_str());
        return false;
    }
    auto t0 = std::chrono::steady_clock::now();
    const feedgen::FeedSummary made = feedgen::GenerateFeed(f);
    std::printf(
        "feed: %s .. 2027-05-31 on %s, %d days, %d meeting days, %d races, %d files, "
        "%.2f GB (%.1f s)\n",
        args[5].c_str(), o.tracks.c_str(), made.days, made.trackDays, made.races, made.files,
        static_cast<double>(made.bytes) / 1e9, Seconds(t0));
    t0 = std::chrono::steady_clock::now();
    fs::create_directories(home);
    CliStreams quiet{std::tmpfile(), std::tmpfile(), nullptr};
    std::string link = "feed:";
    link += feed.string();
    const int status = CliMain({"--home", home.string(), "--link", link, "acquire", "--from",
                                Format("%04d/%02d/%02d 00:00:00", y, m, d)},
                               quiet, nullptr, home);
    std::fclose(quiet.out);
    std::fclose(quiet.err);
    std::error_code ec;
    fs::remove_all(feed, ec);
    // Horses by their past-run files: every horse that ran, and how many runs the files hold.
    size_t horses = 0, runs = 0, most = 0;
    for (const auto& e : fs::recursive_directory_iterator(home / kPastRunFolder, ec))
        if (e.is_regular_file() && e.path().extension() == kPastRunExtension) {
            const size_t n = static_cast<size_t>(e.file_size()) / kPastRunRecordSize;
            ++horses;
            runs += n;
            most = std::max(most, n);
        }
    std::printf("acquired in %.1f s: %zu horses' past-run files, %.1f runs a horse, at most %zu\n",
                Seconds(t0), horses,
                horses ? static_cast<double>(runs) / static_cast<double>(horses) : 0.0, most);
    return status == 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each figure as it comes, also into a file
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--days")
            o.days = std::max(1, std::atoi(argv[i + 1]));
        else if (a == "--years")
            o.years = std::clamp(std::atoi(argv[i + 1]), 0, 10);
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
    bt.set = ParseSetLine(DefaultSetLines()[0]);
    // The last `days` race days of the season.
    std::vector<std::string> stamps = BacktestDayStamps(shell.folder(), 19900101, 22001231);
    const size_t raceDays = stamps.size();
    if (stamps.size() > static_cast<size_t>(o.days))
        stamps.erase(stamps.begin(), stamps.end() - o.days);
    if (stamps.empty()) {
        std::fprintf(stderr, "backtest_bench: no race days acquired\n");
        return 1;
    }
    bt.from = ToInt(DateOfDayStamp(stamps.front()));
    bt.to = ToInt(DateOfDayStamp(stamps.back()));
    if (BacktestDayStamps(shell.folder(), bt.from, bt.to) != stamps) {
        std::fprintf(stderr, "backtest_bench: the range %d..%d is not the last days\n", bt.from,
                     bt.to);
        return 1;
    }
    std::printf("backtest of %zu race days %d..%d of %zu, %d processors\n", stamps.size(), bt.from,
                bt.to, raceDays, TaskPool::Processors());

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
    Timing floor, oneWorker, twoWorkers;
    for (int r = 0; r < o.reps; ++r) {
        floor.Take(readAndCompare);
        bt.workers = 1;
        oneWorker.Take([&] { one = RunBacktest(shell, bt); });
        bt.workers = 2;
        twoWorkers.Take([&] { two = RunBacktest(shell, bt); });
    }
    std::printf("read + compare, one day after another  %8.3f s (processors %.3f s)\n", floor.wall,
                floor.cpu);
    std::printf("backtest, 1 worker                     %8.3f s (processors %.3f s)\n",
                oneWorker.wall, oneWorker.cpu);
    std::printf("backtest, 2 workers                    %8.3f s (processors %.3f s)\n",
                twoWorkers.wall, twoWorkers.cpu);
    std::printf("backtest / (read + compare)            %8.2f (target at most 1.5)\n",
                oneWorker.wall / floor.wall);
    std::printf("2 workers / 1 worker                   %8.2f (target at most 0.65)\n",
                twoWorkers.wall / oneWorker.wall);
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
