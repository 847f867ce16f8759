// The backtest on generated seasons: the same result on 1, 2 and 3 workers, the same result
// for a day whether later days are stored or not, a cancel that leaves the days done and
// nothing written, and sorvane-cli backtest's table, CSV and options.
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <memory>

#include "app/backtest.h"
#include "base/sjis.h"
#include "cli_run.h"
#include "e2e_support.h"
#include "fake_clock.h"
#include "fake_ports.h"
#include "folder_files.h"
#include "temp_dir.h"

namespace sorvane {
namespace {

using testing::Cli;
using testing::CliRun;
using testing::TempDir;

// A home with a season of `days` days from 2026-04-01 on one track, acquired. The horses meet
// common opponents only after some weeks, so the days tested are those of June.
struct Season {
    TempDir feed;
    TempDir home;
    explicit Season(int days) {
        testing::MakeFeed(feed.path(), days, "44");
        std::string link = "feed:";
        link += feed.path().string();
        const CliRun r = Cli({"--home", home.path().string(), "--link", link, "acquire"});
        EXPECT_EQ(r.status, 0) << r.err;
    }
};

using testing::FolderFiles;

class BacktestSeason : public ::testing::Test {
  protected:
    // 66 days end on 2026-06-05; 72 days go on to 2026-06-11.
    static void SetUpTestSuite() {
        shortSeason = new Season(66);
        longSeason = new Season(72);
    }
    static void TearDownTestSuite() {
        delete shortSeason;
        delete longSeason;
    }

    BacktestResult Run(const Season& s, int from, int to, int workers,
                       const std::atomic<bool>* cancel = nullptr,
                       std::function<void(const std::string&, int, int)> progress = {}) {
        AppShell shell(ProgramFolder(s.home.path()), ShellPorts{ui, clock, platform, link});
        BacktestOptions o;
        o.from = from;
        o.to = to;
        o.set = ParseSetLine(DefaultSetLines()[0]);
        o.workers = workers;
        o.cancel = cancel;
        o.progress = std::move(progress);
        return RunBacktest(shell, o);
    }

    static Season* shortSeason;
    static Season* longSeason;
    testing::FakeUi ui;
    FixedClock clock{2026, 12, 1, 10, 0, 0};
    testing::FakePlatform platform;
    testing::FakeLink link;
};
Season* BacktestSeason::shortSeason = nullptr;
Season* BacktestSeason::longSeason = nullptr;

void ExpectSameDays(const std::vector<BacktestDay>& a, const std::vector<BacktestDay>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (size_t d = 0; d < a.size(); ++d) {
        EXPECT_EQ(a[d].date, b[d].date);
        EXPECT_EQ(a[d].racesWithoutPayouts, b[d].racesWithoutPayouts);
        ASSERT_EQ(a[d].rows.size(), b[d].rows.size()) << a[d].date;
        for (size_t r = 0; r < a[d].rows.size(); ++r) {
            const BacktestRaceKind& x = a[d].rows[r];
            const BacktestRaceKind& y = b[d].rows[r];
            EXPECT_TRUE(x.race == y.race && x.kind == y.kind && x.bets == y.bets &&
                        x.stake == y.stake && x.payback == y.payback &&
                        x.largestReturn == y.largestReturn && x.hit == y.hit)
                << a[d].date << " " << Utf8FromSjis(x.race) << " " << BetKindNumber(x.kind);
        }
    }
}

TEST_F(BacktestSeason, SameResultOnOneTwoAndThreeWorkers) {
    const auto before = FolderFiles(longSeason->home.path());
    const BacktestResult one = Run(*longSeason, 20260601, 20260611, 1);
    ASSERT_GE(one.days.size(), 8u);
    // The set bought and hit something, or the comparison proves little.
    EXPECT_GT(one.tally.total.stake, 0);
    EXPECT_GT(one.tally.total.hitRaces, 0);
    EXPECT_EQ(one.tally.daysFailed, 0);
    for (int workers : {2, 3}) {
        const BacktestResult many = Run(*longSeason, 20260601, 20260611, workers);
        EXPECT_EQ(many.tally, one.tally) << workers;
        ExpectSameDays(many.days, one.days);
    }
    EXPECT_EQ(FolderFiles(longSeason->home.path()), before);
}

TEST_F(BacktestSeason, ADayGivesTheSameWhetherLaterDaysAreStoredOrNot) {
    // The short season's last days against the same days in the long one, whose past-run files
    // hold the runs of six later days.
    const BacktestResult alone = Run(*shortSeason, 20260601, 20260605, 2);
    const BacktestResult withLater = Run(*longSeason, 20260601, 20260605, 2);
    ASSERT_GE(alone.days.size(), 3u);
    EXPECT_GT(alone.tally.total.stake, 0);
    EXPECT_EQ(alone.tally, withLater.tally);
    ExpectSameDays(alone.days, withLater.days);
}

TEST_F(BacktestSeason, CancelKeepsTheDaysDoneAndWritesNothing) {
    const auto before = FolderFiles(longSeason->home.path());
    std::atomic<bool> cancel{false};
    std::vector<std::string> begun;
    const BacktestResult cut =
        Run(*longSeason, 20260601, 20260611, 1, &cancel, [&](const std::string& stamp, int n, int) {
            begun.push_back(stamp);
            if (n == 3) cancel.store(true);
        });
    EXPECT_TRUE(cut.cancelled);
    ASSERT_EQ(cut.days.size(), 3u);
    EXPECT_EQ(begun.size(), 3u);
    EXPECT_GT(cut.dayStamps.size(), 3u);
    EXPECT_EQ(FolderFiles(longSeason->home.path()), before);
    // The days done are those of a run over them alone.
    const BacktestResult firstThree = Run(*longSeason, cut.days[0].date, cut.days[2].date, 1);
    EXPECT_FALSE(firstThree.cancelled);
    EXPECT_EQ(cut.tally, firstThree.tally);
}

TEST_F(BacktestSeason, CliPrintsTheTableWritesTheCsvAndNothingElse) {
    const fs::path home = longSeason->home.path();
    const auto before = FolderFiles(home);
    TempDir out;
    const fs::path csv = out.path() / "rows.csv";
    const CliRun r = Cli({"--home", home.string(), "backtest", "--from", "2026-06-01", "--to",
                          "2026-06-05", "--workers", "2", "--csv", csv.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(FolderFiles(home), before);
    EXPECT_NE(r.err.find("backtest: 2026年06月02日 ("), std::string::npos) << r.err;

    // The same run in the core, with the window's defaults: the first set, 均等 3000, マルチ.
    const BacktestResult core = Run(*longSeason, 20260601, 20260605, 1);
    const BacktestTally& t = core.tally;
    auto line = [](const std::string& name, const BacktestFigures& f) {
        return name + "\t" + std::to_string(f.races) + "\t" + std::to_string(f.bets) + "\t" +
               std::to_string(f.stake) + "\t" + std::to_string(f.payback) + "\t" +
               BacktestRateText(f.ReturnRate()) + "\t" + BacktestRateText(f.HitRate()) + "\t" +
               std::to_string(f.largestReturn) + "\n";
    };
    std::string expected =
        "券種\tレース数\t買い点数\t投票金額\t回収金額\t回収率\t的中率\t最大払戻\n";
    const char* kinds[] = {"単勝", "複勝", "枠連", "馬連", "ワイド", "馬単", "３連複", "３連単"};
    for (int k = 0; k < kBetKinds; ++k) expected += line(kinds[k], t.kinds[static_cast<size_t>(k)]);
    expected += line("合計", t.total);
    expected += "最大ドローダウン\t" + std::to_string(t.run.largestDrawdown) + "\n";
    expected += "最長不的中日数\t" + std::to_string(t.run.longestDaysWithoutHit) + "\n";
    expected += "オッズ\t最終オッズ\n";
    expected += "開催日数\t" + std::to_string(t.daysReplayed) + "\n";
    expected += "払戻のないレース数\t" + std::to_string(t.racesWithoutPayouts) + "\n";
    EXPECT_EQ(r.out, expected);

    // The CSV: Shift-JIS, CR LF, a line per race and kind bought, adding up to the totals.
    std::string text;
    ReadWholeFile(csv, text);
    const std::string utf8 = Utf8FromSjis(text);
    ASSERT_EQ(utf8.rfind("\"日付\",\"レース\",\"券種\",", 0), 0u);
    int64_t stake = 0;
    int64_t payback = 0;
    size_t lines = 0;
    for (size_t at = utf8.find("\r\n") + 2; at < utf8.size(); ++lines) {
        const size_t end = utf8.find("\r\n", at);
        ASSERT_NE(end, std::string::npos);
        std::vector<std::string> cells;
        for (size_t c = at; c < end;) {
            const size_t close = utf8.find('"', c + 1);
            cells.push_back(utf8.substr(c + 1, close - c - 1));
            c = close + 2;
        }
        ASSERT_EQ(cells.size(), 7u);
        stake += std::stoll(cells[4]);
        payback += std::stoll(cells[5]);
        EXPECT_EQ(cells[6], "最終オッズ");
        at = end + 2;
    }
    EXPECT_EQ(stake, t.total.stake);
    EXPECT_EQ(payback, t.total.payback);
    size_t rows = 0;
    for (const BacktestDay& d : core.days) rows += d.rows.size();
    EXPECT_EQ(lines, rows);
}

TEST_F(BacktestSeason, CliOptions) {
    const std::string home = longSeason->home.path().string();
    // A set by name, two kinds, 均一 200, no マルチ: only those rows, each stake a multiple of 200.
    const CliRun r = Cli({"--home", home, "backtest", "--from", "2026-06-01", "--to", "2026-06-02",
                          "--set", "基本設定２", "--kinds", "単勝,馬単", "--mode", "均一",
                          "--amount", "200", "--multi", "none", "--odds", "final"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.find("複勝"), std::string::npos);
    EXPECT_EQ(r.out.rfind("券種\t", 0), 0u);
    EXPECT_NE(r.out.find("\n単勝\t"), std::string::npos);
    EXPECT_NE(r.out.find("\n馬単\t"), std::string::npos);

    struct Bad {
        std::vector<std::string> args;
        int status;
    };
    const Bad bad[] = {
        {{"--from", "2026-06-01"}, 2},
        {{"--from", "2026-06-01", "--to", "2026-02-30"}, 2},
        {{"--from", "2026-06-01", "--to", "2026-06-02", "--kinds", "単勝,4連単"}, 2},
        {{"--from", "2026-06-01", "--to", "2026-06-02", "--mode", "7"}, 2},
        {{"--from", "2026-06-01", "--to", "2026-06-02", "--set", "無い設定"}, 2},
        // No snapshot folder is set.
        {{"--from", "2026-06-01", "--to", "2026-06-02", "--odds", "snapshot"}, 2},
        {{"--from", "2026-06-01", "--to", "2026-06-02", "--odds", "latest"}, 2},
        {{"--from", "2026-06-01", "--to", "2026-06-02", "--amount", "12x"}, 2},
        {{"--from", "2026-06-01", "--to", "2026-06-02", "--workers"}, 2},
        // No race day in the range.
        {{"--from", "2025-01-01", "--to", "2025-01-31"}, 1},
    };
    for (const Bad& b : bad) {
        std::vector<std::string> args = {"--home", home, "backtest"};
        args.insert(args.end(), b.args.begin(), b.args.end());
        EXPECT_EQ(Cli(args).status, b.status) << args.back();
    }
}

}  // namespace
}  // namespace sorvane
