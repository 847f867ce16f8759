// The backtest window's state: its fields checked in order with their messages, the options
// they make, a run on a hand-made day shown as the table, and a hand-made result turned into
// the grids, the TSV copy and the balance chart with its largest drawdown.
#include <gtest/gtest.h>

#include <functional>

#include "app/backtest_form.h"
#include "base/sjis.h"
#include "day_rig.h"
#include "kaime_fixture.h"

namespace sorvane {
namespace {

using testing::DayRig;
using testing::PopularitySet;

// Collects every column of one row through Utf8FromSjis, so whole rows can be compared with the
// UTF-8 literals in the tests.
std::vector<std::string> Row(const Grid& g, int row) {
    std::vector<std::string> cells;
    for (int c = 0; c < g.ColCount(); ++c) cells.push_back(Utf8FromSjis(g.Text(c, row)));
    return cells;
}

class BacktestFormTest : public ::testing::Test {
  protected:
    // The two races are added and written before Start, and the form is opened last, so each test
    // begins from the state OpenBacktestForm fills in on the started shell.
    void SetUp() override {
        testing::AddKaimeRace(rig.writer, 1);
        testing::AddKaimeRace(rig.writer, 2);
        rig.writer.Write();
        rig.Start();
        OpenBacktestForm(*rig.shell, rig.shell->backtestForm());
    }
    DayRig rig;
};

TEST_F(BacktestFormTest, OpensWithTheStoredRangeTheSetsAndTheBetWindowsDefaults) {
    BacktestFormState& f = rig.shell->backtestForm();
    EXPECT_EQ(f.from, 20240105);
    EXPECT_EQ(f.to, 20240105);
    EXPECT_EQ(f.firstDay, 20240105);
    ASSERT_EQ(f.setItems.size(), 3u);
    EXPECT_EQ(Utf8FromSjis(f.setItems[0]), "現在の設定");
    EXPECT_EQ(Utf8FromSjis(f.setItems[1]), "基本設定１");  // trailing blanks dropped
    EXPECT_EQ(f.amount, "3000");
    EXPECT_EQ(f.mode, 0);

    // Fields once set stay when the window is opened again; the lists are read afresh.
    f.amount = "500";
    // 7 is past the three set items. After reopening, the typed amount is expected to survive
    // while the index falls back to 0.
    f.setIndex = 7;
    OpenBacktestForm(*rig.shell, f);
    EXPECT_EQ(f.amount, "500");
    EXPECT_EQ(f.setIndex, 0);
}

TEST_F(BacktestFormTest, WrongFieldsAreRefusedWithTheirMessage) {
    // Each case changes one field of a copy of the opened form, so only that field's check should
    // refuse the start.
    struct Case {
        const char* name;
        std::function<void(BacktestFormState&)> change;
        const char* message;
    };
    const Case cases[] = {
        {"no kind", [](BacktestFormState& f) { f.kinds = {}; }, "券種を１つ以上選んでください。"},
        {"blank amount", [](BacktestFormState& f) { f.amount = ""; },
         "投資金額は８桁までの数字で入力してください。"},
        {"not digits", [](BacktestFormState& f) { f.amount = "12x"; },
         "投資金額は８桁までの数字で入力してください。"},
        {"nine digits", [](BacktestFormState& f) { f.amount = "100000000"; },
         "投資金額は８桁までの数字で入力してください。"},
        {"below 100", [](BacktestFormState& f) { f.amount = "99"; },
         "投資金額は100円以上にしてください。"},
        {"reversed range", [](BacktestFormState& f) { f.from = 20240106; },
         "期間の開始日が終了日より後になっています。"},
        {"snapshots without a folder", [](BacktestFormState& f) { f.snapshots = true; },
         "時系列オッズのフォルダが指定されていません。"},
        {"no race day",
         [](BacktestFormState& f) {
             // A whole month holding no race day of the rig, though the range itself is in order.
             f.from = 20250101;
             f.to = 20250131;
         },
         "期間内に開催日のデータがありません。"},
    };
    for (const Case& c : cases) {
        // A copy, so a change never leaks into the shell's form or into the next case.
        BacktestFormState f = rig.shell->backtestForm();
        c.change(f);
        // Cleared so that only this refusal's calls are compared: a warning beep, then the
        // message.
        rig.ui.calls.clear();
        EXPECT_FALSE(BacktestStartBtn(*rig.shell, f)) << c.name;
        EXPECT_FALSE(f.running) << c.name;
        EXPECT_EQ(rig.ui.calls,
                  (std::vector<std::string>{"warning-beep", std::string("inform:") + c.message}))
            << c.name;
    }
}

TEST_F(BacktestFormTest, ARunOnADayIsShownWithItsProgressAndCancel) {
    AppShell& sh = *rig.shell;
    BacktestFormState& f = sh.backtestForm();
    // Index 0 of the set list, "現在の設定", should give this set back in the options.
    sh.userKaimeForm().current = PopularitySet();
    // Only 単勝 and ３連単 are chosen, so the figures grid should hold a heading, these two rows and
    // the total: 4 rows.
    f.kinds = {};
    f.kinds[static_cast<size_t>(BetKind::Tan)] = true;
    f.kinds[static_cast<size_t>(BetKind::Santan)] = true;
    f.mode = static_cast<int>(HaibunMode::Kinitsu);
    f.amount = "200";
    // A start that passes its checks returns the options and marks the form running. The range
    // covers one day, so progressMax is 1.
    std::optional<BacktestOptions> o = BacktestStartBtn(sh, f);
    ASSERT_TRUE(o);
    EXPECT_TRUE(f.running);
    EXPECT_EQ(f.progressMax, 1);
    EXPECT_EQ(o->set, PopularitySet());  // "現在の設定": the user-set window's current set
    EXPECT_EQ(o->mode, HaibunMode::Kinitsu);
    EXPECT_EQ(o->amount, 200);
    EXPECT_EQ(o->kinds, f.kinds);
    EXPECT_FALSE(BacktestStartBtn(sh, f)) << "a second run while one runs";

    // Day 1 of 1 gives the dated text. After a cancel, the same call shows the cancelling text
    // instead.
    BacktestProgress(f, rig.writer.Stamp(), 1, 1);
    EXPECT_EQ(Utf8FromSjis(f.progressText), "2024年01月05日を検証中 (1/1)");
    BacktestCancelBtn(f);
    BacktestProgress(f, rig.writer.Stamp(), 1, 1);
    EXPECT_EQ(Utf8FromSjis(f.progressText), "中止しています…");

    // The run is made here directly. BacktestDone then clears running and fills the grids from the
    // result.
    const BacktestResult result = RunBacktest(sh, *o);
    BacktestDone(f, result, *o);
    EXPECT_FALSE(f.running);
    EXPECT_EQ(Utf8FromSjis(f.progressText), "1日を検証しました");
    // Heading, 単勝, ３連単, 合計; the totals are the run's.
    ASSERT_EQ(f.figures.RowCount(), 4);
    EXPECT_EQ(Row(f.figures, 1)[0], "単勝");
    EXPECT_EQ(Row(f.figures, 2)[0], "３連単");
    // The totals row is checked against the run's own tally rather than fixed numbers.
    const BacktestFigures& t = result.tally.total;
    EXPECT_GT(t.stake, 0);
    EXPECT_EQ(Row(f.figures, 3),
              (std::vector<std::string>{
                  "合計", std::to_string(t.races), std::to_string(t.bets), std::to_string(t.stake),
                  std::to_string(t.payback), BacktestRateText(t.ReturnRate()),
                  BacktestRateText(t.HitRate()), std::to_string(t.largestReturn)}));
    // The total row's label is bold and its first figure is right-aligned.
    EXPECT_TRUE(f.figures.At(0, 3).style.bold);
    EXPECT_EQ(f.figures.At(1, 3).style.align, Align::Right);
    // One starting point plus one point per day, so a single day gives 2 points. The last balance
    // is payback minus stake.
    ASSERT_EQ(f.balance.size(), 2u);
    EXPECT_EQ(f.balance[1].balance, t.payback - t.stake);
}

// One bet per row, the largest return equal to the payback, and a hit whenever the payback is
// positive.
BacktestRaceKind RowOf(int date, const char* race, BetKind kind, int64_t stake, int64_t payback,
                       bool snapshot = false) {
    return {date, race, kind, 1, stake, payback, payback, payback > 0, snapshot};
}

BacktestDay DayOf(int date, std::vector<BacktestRaceKind> rows) {
    BacktestDay d;
    d.date = date;
    d.loaded = true;
    d.rows = std::move(rows);
    return d;
}

TEST_F(BacktestFormTest, AResultBecomesTheGridsTheTsvAndTheChart) {
    AppShell& sh = *rig.shell;
    BacktestFormState& f = sh.backtestForm();
    // With no result yet, copying only beeps and leaves the clipboard empty.
    BacktestCopyBtn(sh, f);
    EXPECT_EQ(rig.ui.calls, std::vector<std::string>{"beep"}) << "nothing to copy yet";
    EXPECT_EQ(rig.platform.clipboard, "");

    // Balance: +1500, -500 (a fall of 2000 from the peak), +700, then a failed day.
    BacktestResult r;
    // Five stamps against four days, so the progress text reads 4/5.
    r.dayStamps = {"a", "b", "c", "d", "e"};
    r.days = {DayOf(20240105, {RowOf(20240105, "A 1R", BetKind::Tan, 1000, 2500, true),
                               RowOf(20240105, "A 1R", BetKind::Umaren, 1000, 1000, true)}),
              DayOf(20240106, {RowOf(20240106, "A 1R", BetKind::Umaren, 2000, 0)}),
              DayOf(20240107, {RowOf(20240107, "A 2R", BetKind::Tan, 300, 1500)}),
              BacktestDay{20240108, {}, 0, false, Sj("読めません")}};
    // Marked as cancelled, so the text starts "中止しました".
    r.cancelled = true;
    // Worked: day 1 nets +1500 (3500 back on 2000), day 2 −2000 gives −500, day 3 +1200 gives 700.
    // 単勝 1300 staked, 4000 back, 307.7%. Races are 3 because "A 1R" counts once on day 1 and again
    // on day 2.
    r.tally = TallyBacktest(r.days);
    BacktestOptions o;
    o.kinds = {};
    o.kinds[static_cast<size_t>(BetKind::Tan)] = true;
    o.kinds[static_cast<size_t>(BetKind::Umaren)] = true;
    o.snapshots = true;
    f.running = true;
    BacktestDone(f, r, o);

    const std::vector<std::vector<std::string>> figures = {
        {"券種", "レース数", "買い点数", "投票金額", "回収金額", "回収率", "的中率", "最大払戻"},
        {"単勝", "2", "2", "1300", "4000", "307.7", "100.0", "2500"},
        {"馬連", "2", "2", "3000", "1000", "33.3", "50.0", "1000"},
        {"合計", "3", "4", "4300", "5000", "116.3", "66.7", "2500"}};
    ASSERT_EQ(f.figures.RowCount(), 4);
    for (int row = 0; row < 4; ++row) EXPECT_EQ(Row(f.figures, row), figures[row]) << row;
    const std::vector<std::vector<std::string>> summary = {{"最大ドローダウン", "2000"},
                                                           {"最長不的中日数", "1"},
                                                           {"オッズ", "時系列オッズ/最終オッズ"},
                                                           {"時系列オッズのレース数", "1"},
                                                           {"開催日数", "3"},
                                                           {"払戻のないレース数", "0"}};
    // The longest run without a hit is day 2 alone. The one snapshot race is day 1's "A 1R", whose
    // two rows both used snapshots. The three race days exclude the failed one.
    ASSERT_EQ(f.summary.RowCount(), 6);
    for (int row = 0; row < 6; ++row) EXPECT_EQ(Row(f.summary, row), summary[row]) << row;
    // The summary has no fixed heading row, unlike the figures grid.
    EXPECT_EQ(f.summary.FixedRows(), 0);
    EXPECT_EQ(Utf8FromSjis(f.progressText), "中止しました: 4/5日の結果 (読めなかった日: 1)");

    // The expected copy is tab-separated cells with CRLF line ends, the figures first and then the
    // summary.
    std::string tsv;
    for (const auto& rows : {figures, summary})
        for (const std::vector<std::string>& row : rows) {
            for (size_t c = 0; c < row.size(); ++c) tsv += (c ? "\t" : "") + row[c];
            tsv += "\r\n";
        }
    BacktestCopyBtn(sh, f);
    EXPECT_EQ(Utf8FromSjis(rig.platform.clipboard), tsv);

    // The failed day adds no point. The fall runs from 1500 at point 1 to −500 at point 2, which
    // is 2000. The dates run from the first loaded day to the last.
    EXPECT_EQ(f.balance,
              (std::vector<BacktestBalancePoint>{
                  {0, 0, 0}, {1, 20240105, 1500}, {2, 20240106, -500}, {3, 20240107, 700}}));
    EXPECT_EQ(f.peak, 1);
    EXPECT_EQ(f.trough, 2);
    EXPECT_EQ(Utf8FromSjis(f.drawdownLegend), "最大ドローダウン 2000円 (01/05～01/06)");
    EXPECT_EQ(Utf8FromSjis(f.chartTitle), "収支の推移 2024/01/05～2024/01/07");
}

TEST_F(BacktestFormTest, TheMarkedDrawdownIsTheTallysLargest) {
    struct Case {
        const char* name;
        std::vector<int64_t> balances;  // at the end of each day
        int peak;                       // -1: no fall, nothing marked
        int trough;
        const char* legend;
    };
    const Case cases[] = {
        {"only gains", {100, 300}, -1, -1, "最大ドローダウン 0円"},
        {"losses from the start", {-100, -300, 200}, 0, 2, "最大ドローダウン 300円 (開始～01/02)"},
        {"a later, deeper fall",
         {500, 300, 900, 100, 400},
         3,
         4,
         "最大ドローダウン 800円 (01/03～01/04)"},
        {"two falls alike: the first",
         {500, 0, 500, 0},
         1,
         2,
         "最大ドローダウン 500円 (01/01～01/02)"},
    };
    BacktestFormState& f = rig.shell->backtestForm();
    for (const Case& c : cases) {
        BacktestResult r;
        for (size_t i = 0; i < c.balances.size(); ++i) {
            BacktestDayFigures d;
            // Day i is January 1 + i, which matches the dates in the legends.
            d.date = 20240101 + static_cast<int>(i);
            d.balance = c.balances[i];
            // Each day's change from the previous balance, starting from 0, becomes a payback when
            // it rises and a stake when it falls. Example: 500 then 300 gives a stake of 200 on
            // day 2.
            const int64_t change = d.balance - (i ? c.balances[i - 1] : 0);
            if (change > 0)
                d.figures.payback = change;
            else
                d.figures.stake = -change;
            r.tally.days.push_back(d);
        }
        // The tally is filled by hand here, so its run is computed directly rather than by
        // TallyBacktest.
        r.tally.run = RunOfDays(r.tally.days);
        BacktestDone(f, r, BacktestOptions{});
        EXPECT_EQ(f.peak, c.peak) << c.name;
        EXPECT_EQ(f.trough, c.trough) << c.name;
        // Point 0 of balance is the start, so a peak of 0 reads "開始". Example:
        // {500,300,900,100,400} marks 900 at point 3 against 100 at point 4, which is 800.
        const int64_t marked = f.peak < 0 ? 0
                                          : f.balance[static_cast<size_t>(f.peak)].balance -
                                                f.balance[static_cast<size_t>(f.trough)].balance;
        // The marked pair must equal the tally's largest drawdown. With two equal falls, the
        // earlier one is the one marked.
        EXPECT_EQ(marked, r.tally.run.largestDrawdown) << c.name;
        EXPECT_EQ(Utf8FromSjis(f.drawdownLegend), c.legend) << c.name;
    }
}

}  // namespace
}  // namespace sorvane
