// The backtest on a hand-made day against the bet window as it shows each race after the
// race (a dead heat, a race without 馬連 odds, a race without payouts), and its tallies: the
// running balance's drawdown and dry runs on hand-made days, and the CSV rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "app/backtest.h"
#include "app/race_select.h"
#include "betting/kaime_kekka.h"
#include "day_rig.h"
#include "folder_files.h"
#include "kaime_fixture.h"
#include "output/backtest_csv.h"
#include "store/day_files.h"

namespace sorvane {
namespace {

using testing::DayRig;
using testing::DayWriter;
using testing::PopularitySet;

struct Paid {
    BetKind kind;
    int entry;
    const char* label;
    int yen;
};

// A race of six runners with the odds of kaime_fixture.h (単勝 popularity h for horse h),
// without 馬連 odds when asked, and paying `paid` (no payout record when empty).
void AddRace(DayWriter& writer, int raceNumber, bool umarenOdds, const std::vector<Paid>& paid) {
    std::vector<testing::KaimePaid> payouts;
    for (const Paid& p : paid) payouts.push_back({p.kind, p.entry, p.label, p.yen, 1});
    testing::AddKaimeRace(writer, raceNumber, umarenOdds, payouts);
}

using testing::FolderFiles;

class BacktestDayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::vector<Paid> plain = {
            {BetKind::Tan, 0, " 1", 250},        {BetKind::Fuku, 0, " 1", 120},
            {BetKind::Umaren, 0, " 1- 3", 700},  {BetKind::Wide, 0, " 1- 4", 180},
            {BetKind::Umatan, 0, " 3- 1", 4000}, {BetKind::Santan, 0, " 1- 3- 2", 30000}};
        // Horses 1 and 2 dead-heated for first: both orders pay.
        const std::vector<Paid> deadHeat = {{BetKind::Tan, 0, " 1", 150},
                                            {BetKind::Tan, 1, " 2", 200},
                                            {BetKind::Fuku, 0, " 1", 110},
                                            {BetKind::Fuku, 1, " 2", 120},
                                            {BetKind::Fuku, 2, " 3", 130},
                                            {BetKind::Umaren, 0, " 1- 2", 600},
                                            {BetKind::Umatan, 0, " 1- 2", 900},
                                            {BetKind::Umatan, 1, " 2- 1", 1000},
                                            {BetKind::Sanpuku, 0, " 1- 2- 3", 2000},
                                            {BetKind::Santan, 0, " 1- 2- 3", 5000},
                                            {BetKind::Santan, 1, " 2- 1- 3", 6000}};
        AddRace(rig.writer, 1, true, plain);
        AddRace(rig.writer, 2, true, deadHeat);
        AddRace(rig.writer, 3, false, plain);  // 馬連 1-3 paid, but the race has no 馬連 odds
        AddRace(rig.writer, 4, true, {});      // not run: no payouts
        rig.writer.Write();
        rig.Start();
        options.from = options.to = 20240105;
        options.set = PopularitySet();
    }
    const BacktestRaceKind* Row(const BacktestDay& day, int line, BetKind kind) {
        // Line i of the day list is race i + 1 of track 44: "大井 1R".
        const std::string race = TrackName("44") + Format("%2d", line + 1) + "R";
        for (const BacktestRaceKind& r : day.rows)
            if (r.race == race && r.kind == kind) return &r;
        return nullptr;
    }

    DayRig rig;
    BacktestOptions options;
};

TEST_F(BacktestDayTest, AgreesWithTheBetWindowRaceByRaceAndWritesNothing) {
    const auto before = FolderFiles(rig.dir.path());
    const BacktestResult result = RunBacktest(*rig.shell, options);
    EXPECT_EQ(FolderFiles(rig.dir.path()), before);
    ASSERT_EQ(result.days.size(), 1u);
    const BacktestDay& day = result.days[0];
    ASSERT_TRUE(day.loaded) << Utf8FromSjis(day.message);
    EXPECT_EQ(day.racesWithoutPayouts, 1);
    EXPECT_FALSE(result.cancelled);

    // The bet window on each race, with the same set, mode (均等), amount (3000) and multi.
    AppShell& sh = *rig.shell;
    DayLoadOptions withComparison;
    withComparison.compareAll = true;
    ASSERT_TRUE(LoadDay(sh, rig.writer.Stamp(), withComparison));
    sh.userKaimeForm().current = options.set;
    ASSERT_EQ(sh.main().datListItems.size(), 4u);
    for (int line = 0; line < 3; ++line) {
        SelectRace(sh, line);
        const KaimeFormState& form = sh.kaimeForm();
        for (int k = 0; k < kBetKinds; ++k) {
            const auto kind = static_cast<BetKind>(k);
            SCOPED_TRACE(::testing::Message() << "race " << line + 1 << " kind " << k);
            const KaimeTable& t = form.tables[static_cast<size_t>(k)];
            const BacktestRaceKind* row = Row(day, line, kind);
            if (t.summary.totalStake.value_or(0) == 0) {
                EXPECT_EQ(row, nullptr);
                continue;
            }
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->bets, t.summary.betCount.value_or(0));
            EXPECT_EQ(row->stake, *t.summary.totalStake);
            EXPECT_EQ(row->payback, t.summary.resultReturn.value_or(0));  // 回収金額
            int64_t largest = 0;  // the largest 結果回収
            bool hit = false;
            for (const KaimeRow& r : t.rows) {
                largest = std::max(largest, r.resultReturn.value_or(0));
                hit = hit || (r.stake && KaimeRowHit(r));
            }
            EXPECT_EQ(row->largestReturn, largest);
            EXPECT_EQ(row->hit, hit);
        }
    }

    // Hand-checked: 均等 3000 over the kind's rows (３連単: 12 rows of 300).
    struct Case {
        int line;
        BetKind kind;
        int64_t stake;
        int64_t payback;
        int64_t largest;
    };
    const Case cases[] = {
        {0, BetKind::Tan, 3000, 7500, 7500},       // 250 x 30
        {0, BetKind::Umaren, 3000, 10500, 10500},  // 1-3 and 1-4 at 1500; 1-3 pays 700
        {0, BetKind::Wide, 3000, 2700, 2700},      // 1-4 at 1500 pays 180
        {0, BetKind::Santan, 3600, 90000, 90000},  // 1-3-2 at 300 pays 30000
        {1, BetKind::Tan, 3000, 4500, 4500},       // dead heat: ◎ horse 1 pays 150
        {1, BetKind::Fuku, 3000, 3300, 3300},      // 110 x 30
        {1, BetKind::Umatan, 3200, 0, 0},  // four rows at 800; 1-2 and 2-1 paid, neither bought
        {1, BetKind::Sanpuku, 3000, 30000, 30000},  // 1-2-3 at 1500 pays 2000
        {1, BetKind::Santan, 3600, 33000, 18000},   // 1-2-3 (5000) and 2-1-3 (6000) at 300
        {2, BetKind::Tan, 3000, 7500, 7500},
    };
    for (const Case& c : cases) {
        const BacktestRaceKind* row = Row(day, c.line, c.kind);
        ASSERT_NE(row, nullptr) << c.line << " " << BetKindNumber(c.kind);
        EXPECT_EQ(row->stake, c.stake) << c.line << " " << BetKindNumber(c.kind);
        EXPECT_EQ(row->payback, c.payback) << c.line << " " << BetKindNumber(c.kind);
        EXPECT_EQ(row->largestReturn, c.largest) << c.line << " " << BetKindNumber(c.kind);
    }
    // No 馬連 odds in race 3: nothing bought, though 1-3 paid.
    EXPECT_EQ(Row(day, 2, BetKind::Umaren), nullptr);
    // The not-run race bought nothing at all.
    EXPECT_TRUE(std::none_of(day.rows.begin(), day.rows.end(), [&](const BacktestRaceKind& r) {
        return r.race == sh.main().datListItems[3];
    }));
    EXPECT_EQ(result.tally.racesWithoutPayouts, 1);
    EXPECT_EQ(result.tally.total.races, 3);
}

TEST_F(BacktestDayTest, KindsModeAndAmountAreThoseAsked) {
    options.kinds = {};
    options.kinds[static_cast<size_t>(BetKind::Santan)] = true;
    options.mode = HaibunMode::Kinitsu;
    options.amount = 200;
    const BacktestResult result = RunBacktest(*rig.shell, options);
    ASSERT_EQ(result.days.size(), 1u);
    const BacktestTally& t = result.tally;
    for (int k = 0; k < kBetKinds - 1; ++k) EXPECT_EQ(t.kinds[static_cast<size_t>(k)].races, 0);
    // 均一 200 on each of 12 rows in three races; races 1 and 2 hit (2 000 x 300 and 10 000 +
    // 12 000 at 200), race 3 as race 1.
    const BacktestFigures& s = t.kinds[static_cast<size_t>(BetKind::Santan)];
    EXPECT_EQ(s.races, 3);
    EXPECT_EQ(s.bets, 36);
    EXPECT_EQ(s.stake, 7200);
    EXPECT_EQ(s.payback, 60000 + 22000 + 60000);
    EXPECT_EQ(s.hitRaces, 3);
    EXPECT_EQ(s.largestReturn, 60000);
    EXPECT_EQ(t.total, s);
    // An amount below 100 yen buys nothing, as in the bet window.
    options.amount = 99;
    EXPECT_EQ(RunBacktest(*rig.shell, options).tally.total, BacktestFigures{});
}

TEST_F(BacktestDayTest, ADayThatCannotBeReadIsReportedAndCounted) {
    // Runner file of the day removed: the day is incomplete.
    for (const auto& e : fs::directory_iterator(rig.dir.path() / "DATA"))
        if (e.path().string().find("SE") != std::string::npos) fs::remove(e.path());
    const BacktestResult result = RunBacktest(*rig.shell, options);
    ASSERT_EQ(result.days.size(), 1u);
    EXPECT_FALSE(result.days[0].loaded);
    EXPECT_NE(Utf8FromSjis(result.days[0].message).find("未完了"), std::string::npos);
    EXPECT_EQ(result.tally.daysFailed, 1);
    EXPECT_EQ(result.tally.daysReplayed, 0);
}

TEST_F(BacktestDayTest, SnapshotOddsWhereStoredAndTheFinalOddsElsewhere) {
    // A snapshot of race 1's 馬連 odds announced at 15:30 with 1-3 at 99.0 (final 7.0).
    testing::TempDir snapshots;
    rig.shell->settings().WriteString("Dir", "jikeiretu", SjisFromPath(snapshots.path()));
    std::string o2 = testing::MakeRaceRecord(RecordType::O2, "20240105", "44", 1);
    Put(o2, 21, "03");  // meeting and day, as in the race's RA record
    Put(o2, 23, "02");
    Put(o2, 27, "01051530");
    for (int i = 1; i <= CombinationCount(BetKind::Umaren); ++i) {
        const std::string label = KumiLabel(BetKind::Umaren, i);
        testing::PutOdds(o2, BetKind::Umaren, label, label == " 1- 3" ? 990 : 50 + 10 * i, i);
    }
    testing::WriteTextLines(
        snapshots.path() / "20240105" /
            (std::string("44030201") + std::string(DayFileExtension(DayFileKind::O2))),
        {o2});
    // 馬連 up to 50 times: on the snapshot 1-3 is out of range and only 1-4 is bought.
    options.set.bounds[static_cast<size_t>(2 * BetKindNumber(BetKind::Umaren) + 1)] = 50;
    const auto before = FolderFiles(rig.dir.path());

    const BacktestDay final = RunBacktest(*rig.shell, options).days.at(0);
    const BacktestRaceKind* race1 = Row(final, 0, BetKind::Umaren);
    ASSERT_NE(race1, nullptr);
    EXPECT_EQ(race1->bets, 2);
    EXPECT_EQ(race1->payback, 10500);
    EXPECT_FALSE(race1->snapshotOdds);

    options.snapshots = true;
    const BacktestDay snap = RunBacktest(*rig.shell, options).days.at(0);
    race1 = Row(snap, 0, BetKind::Umaren);
    ASSERT_NE(race1, nullptr);
    EXPECT_EQ(race1->bets, 1);
    EXPECT_EQ(race1->stake, 3000);
    EXPECT_EQ(race1->payback, 0);
    EXPECT_TRUE(race1->snapshotOdds);
    // The other files of race 1, and race 2, stay on the final odds.
    EXPECT_FALSE(Row(snap, 0, BetKind::Tan)->snapshotOdds);
    EXPECT_FALSE(Row(snap, 1, BetKind::Umaren)->snapshotOdds);
    EXPECT_EQ(Row(snap, 1, BetKind::Umaren)->stake, Row(final, 1, BetKind::Umaren)->stake);
    EXPECT_NE(Utf8FromSjis(BacktestCsvText({snap}))
                  .find("\"大井 1R\",\"馬連\",\"1\",\"3000\",\"0\",\"時系列オッズ\""),
              std::string::npos);
    // The snapshot was taken without writing it into the day's odds file.
    EXPECT_EQ(FolderFiles(rig.dir.path()), before);
}

BacktestDayFigures DayOf(int64_t stake, int64_t payback, bool hit) {
    BacktestDayFigures d;
    d.figures.stake = stake;
    d.figures.payback = payback;
    d.figures.races = stake > 0 ? 1 : 0;
    d.figures.hitRaces = hit ? 1 : 0;
    return d;
}

TEST(BacktestTallyTest, DrawdownAndLongestRunWithoutAHit) {
    struct Case {
        const char* name;
        std::vector<BacktestDayFigures> days;
        BalanceRun expected;
    };
    const Case cases[] = {
        {"no days", {}, {0, 0}},
        {"only gains", {DayOf(100, 300, true), DayOf(100, 200, true)}, {0, 0}},
        // -100, -200, +200, +100: the start is the first peak.
        {"losses from the start",
         {DayOf(100, 0, false), DayOf(100, 0, false), DayOf(100, 500, true), DayOf(100, 0, false)},
         {200, 2}},
        // +900, -100, -200: from the peak of 900.
        {"fall from a later peak",
         {DayOf(100, 1000, true), DayOf(1000, 0, false), DayOf(100, 0, false)},
         {1100, 2}},
        // A day without bets neither ends nor lengthens the run.
        {"idle day inside a run",
         {DayOf(100, 0, false), DayOf(0, 0, false), DayOf(100, 0, false), DayOf(100, 150, true),
          DayOf(100, 0, false)},
         {250, 2}},
        // A hit that returns less than the stake still ends the run.
        {"losing hit",
         {DayOf(100, 0, false), DayOf(1000, 200, true), DayOf(100, 0, false)},
         {1000, 1}},
    };
    for (const Case& c : cases) EXPECT_EQ(RunOfDays(c.days), c.expected) << c.name;
}

BacktestRaceKind RowOf(int date, const char* race, BetKind kind, int bets, int64_t stake,
                       int64_t payback, int64_t largest) {
    return {date, race, kind, bets, stake, payback, largest, payback > 0, false};
}

TEST(BacktestTallyTest, RacesCountOncePerKindAndInTotal) {
    BacktestDay d1;
    d1.date = 20240105;
    d1.loaded = true;
    d1.racesWithoutPayouts = 2;
    d1.rows = {RowOf(d1.date, "A 1R", BetKind::Tan, 1, 1000, 2500, 2500),
               RowOf(d1.date, "A 1R", BetKind::Umaren, 2, 1000, 0, 0),
               RowOf(d1.date, "A 2R", BetKind::Umaren, 2, 1000, 0, 0)};
    BacktestDay failed;
    failed.date = 20240106;
    BacktestDay d2;
    d2.date = 20240107;
    d2.loaded = true;
    d2.rows = {RowOf(d2.date, "A 1R", BetKind::Umaren, 3, 900, 4000, 4000)};
    const BacktestTally t = TallyBacktest({d1, failed, d2});
    EXPECT_EQ(t.daysReplayed, 2);
    EXPECT_EQ(t.daysFailed, 1);
    EXPECT_EQ(t.racesWithoutPayouts, 2);
    // The same race name on another day is another race.
    EXPECT_EQ(t.total, (BacktestFigures{3, 8, 3900, 6500, 2, 4000}));
    EXPECT_EQ(t.kinds[static_cast<size_t>(BetKind::Umaren)],
              (BacktestFigures{3, 7, 2900, 4000, 1, 4000}));
    EXPECT_EQ(t.kinds[static_cast<size_t>(BetKind::Tan)],
              (BacktestFigures{1, 1, 1000, 2500, 1, 2500}));
    ASSERT_EQ(t.days.size(), 2u);
    EXPECT_EQ(t.days[0].balance, -500);
    EXPECT_EQ(t.days[1].balance, 2600);
    EXPECT_EQ(t.run, (BalanceRun{500, 0}));
    EXPECT_EQ(BacktestRateText(t.total.ReturnRate()), "166.7");
    EXPECT_EQ(BacktestRateText(t.total.HitRate()), "66.7");
    EXPECT_EQ(BacktestRateText(BacktestFigures{}.ReturnRate()), "0.0");
}

TEST(BacktestCsvTest, QuotedCellsCrLfAndTheOddsNamed) {
    BacktestDay d;
    d.date = 20240105;
    d.loaded = true;
    d.rows = {RowOf(d.date, "A\"1R", BetKind::Santan, 12, 3600, 90000, 90000)};
    EXPECT_EQ(Utf8FromSjis(BacktestCsvText({d})),
              "\"日付\",\"レース\",\"券種\",\"買い点数\",\"投票金額\",\"回収金額\",\"オッズ\"\r\n"
              "\"2024/01/05\",\"A\"\"1R\",\"３連単\",\"12\",\"3600\",\"90000\",\"最終オッズ\"\r\n");
}

}  // namespace
}  // namespace sorvane
