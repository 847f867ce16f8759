// The live race day's cost. First a timer tick with nothing due (the odds schedule and the
// countdown, as every second of the day runs them) on a loaded day of 96 races; then a whole
// generated live day run by `sorvane-cli live --speed max` from 09:00 to 21:00, split into
// the ticks, the link's requests with their stores, and the imports after them.
// Usage: live_bench [--ticks N] [--tracks LIST] [--seed N] [--no-day] [--work DIR]
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/app_shell.h"
#include "app/day_load.h"
#include "app/main_timers.h"
#include "app/realtime_odds_chain.h"
#include "base/text_format.h"
#include "cli_app.h"
#include "day_fixture.h"
#include "fake_clock.h"
#include "fake_ports.h"
#include "feedgen.h"
#include "temp_dir.h"

namespace fs = std::filesystem;
using namespace sorvane;

namespace {

struct Options {
    int ticks = 20000;
    // Every track races on the live day: 96 races with this seed.
    std::string tracks = "30,35,36,42,43,44,45,50,54";
    std::string seed = "12";
    bool day = true;
    fs::path work;
};

double CpuNow() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

double Seconds(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

const char* const kTracks[] = {"30", "35", "42", "43", "44", "45", "50", "54"};

// Seconds of processor time per tick with nothing due: a loaded day of 96 races (8 tracks of
// 12, posts from 16:00 to 21:10), today, the clock moving a second per tick from 09:00.
double TickSeconds(const Options& o, const fs::path& home) {
    testing::DayWriter w(home, "20240105");
    for (int n = 0; n < 96; ++n) {
        const int minutes = 16 * 60 + (n % 12) * 25 + (n / 12) * 5;
        w.AddRace({.track = kTracks[n / 12],
                   .race = n % 12 + 1,
                   .runners = 4,
                   .postTime = Format("%02d%02d", minutes / 60, minutes % 60)});
    }
    w.Write();
    testing::FakeUi ui;
    FixedClock clock(2024, 1, 5, 9, 0, 0);
    testing::FakePlatform platform;
    testing::FakeLink link;
    AppShell shell(ProgramFolder(home), ShellPorts{ui, clock, platform, link});
    shell.Start();
    shell.RebuildDateList();
    const auto& items = shell.main().dateComboItems;
    const int index =
        static_cast<int>(std::find(items.begin(), items.end(), w.Stamp()) - items.begin());
    if (!DateComboChange(shell, index, DayLoadOptions{.ignoreDates = false, .compareAll = false})) {
        std::fprintf(stderr, "live_bench: the day did not load\n");
        std::exit(1);
    }
    RunDueTimers(shell);  // plans the timers
    const int64_t start = LocalMilliseconds(clock.Now());
    const double c0 = CpuNow();
    for (int i = 1; i <= o.ticks; ++i) {
        clock.Set(LocalTimeFromMilliseconds(start + int64_t{i} * 1000));
        RunDueTimers(shell);
    }
    const double cpu = (CpuNow() - c0) / o.ticks;
    if (link.initIds.size() > 1 || shell.live().stats.fetches != 0) {
        std::fprintf(stderr, "live_bench: a tick fetched where nothing was due\n");
        std::exit(1);
    }
    return cpu;
}

int RunCli(std::vector<std::string> args, std::string* err = nullptr) {
    CliStreams s{std::tmpfile(), std::tmpfile(), nullptr};
    const int status = CliMain(args, s, nullptr, "/nonexistent");
    std::fclose(s.out);
    if (err) {
        std::fflush(s.err);
        std::rewind(s.err);
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, s.err)) > 0) err->append(buf, n);
    }
    std::fclose(s.err);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--ticks" && i + 1 < argc) {
            o.ticks = std::clamp(std::atoi(argv[++i]), 1, 24000);  // before the first odds time
        } else if (a == "--seed" && i + 1 < argc) {
            o.seed = argv[++i];
        } else if (a == "--tracks" && i + 1 < argc) {
            o.tracks = argv[++i];
        } else if (a == "--no-day") {
            o.day = false;
        } else if (a == "--work" && i + 1 < argc) {
            o.work = argv[++i];
        } else {
            std::fprintf(stderr,
                         "usage: live_bench [--ticks N] [--tracks LIST] [--seed N] [--no-day] "
                         "[--work DIR]\n");
            return 2;
        }
    }
    testing::TempDir temp;
    const fs::path work = o.work.empty() ? temp.path() : o.work;

    const double tick = TickSeconds(o, work / "ticks");
    std::printf("tick with nothing due (96 races): %.1f us of processor time (target < 50)\n",
                tick * 1e6);
    if (!o.day) return tick < 50e-6 ? 0 : 1;

    // A generated live day in which every track of the feed races.
    const fs::path feed = work / "feed", home = work / "home";
    feedgen::FeedOptions fo;
    std::string error;
    if (!feedgen::ParseFeedArgs({"--out", feed.string(), "--seed", o.seed, "--start", "2026-10-01",
                                 "--days", "3", "--tracks", o.tracks, "--live", "--live-all"},
                                fo, error)) {
        std::fprintf(stderr, "live_bench: %s\n", error.c_str());
        return 2;
    }
    feedgen::GenerateFeed(fo);
    int races = 0;
    for (const auto& e : fs::directory_iterator(feed / "0B30")) races += e.is_directory() ? 1 : 0;
    fs::create_directories(home);
    const std::string link = "feed:" + feed.string();
    const std::string day = "2026-10-03";
    RunCli({"--home", home.string(), "--link", link, "--clock", day + " 08:00:00", "acquire"});
    RunCli({"--home", home.string(), "--link", link, "settings", "set", "Time", "AutoEnd", "2100"});

    std::string err;
    const auto t0 = std::chrono::steady_clock::now();
    const double c0 = CpuNow();
    const int status =
        RunCli({"--home", home.string(), "--link", link, "--clock", day + " 09:00:00", "live", day,
                "--speed", "max", "--until", "21:00", "--no-compare"},
               &err);
    const double wall = Seconds(t0), cpu = CpuNow() - c0;
    std::printf(
        "live day 09:00-21:00, %d races (%s): %.2f s wall, %.2f s processor (target < "
        "10 s)\n",
        races, o.tracks.c_str(), wall, cpu);
    const size_t at = err.find("live:");
    if (at != std::string::npos)
        std::printf("  %s\n", err.substr(at, err.find('\n', at) - at).c_str());
    return status == 0 && tick < 50e-6 && wall < 10 ? 0 : 1;
}
