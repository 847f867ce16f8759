// The backtest window on a generated season of two tracks: opened from the File menu, a run
// off the window's thread whose progress shows the day being replayed, its table equal to the
// core's RunBacktest and its balance chart with the largest drawdown; a wrong field refused;
// cancel and close during a run keep the days done. A screenshot is saved for a look.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QChart>
#include <QChartView>
#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QTableView>
#include <QThread>
#include <cstdio>
#include <functional>
#include <memory>

#include "app/backtest.h"
#include "backtest_form.h"
#include "gui_season.h"
#include "gui_session.h"
#include "kaime_fixture.h"
#include "output/backtest_table.h"
#include "raceday/date_list.h"
#include "temp_dir.h"

namespace sorvane::testing {
namespace {

QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

// Lets events run until `done` or the time runs out; false then.
bool WaitUntil(const std::function<bool()>& done, int ms = 120000) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return true;
}

// The cells of a view's model row, as shown.
QStringList RowOf(const QTableView* view, int row) {
    QStringList cells;
    const QAbstractItemModel* m = view->model();
    for (int c = 0; c < m->columnCount(); ++c) cells << m->index(row, c).data().toString();
    return cells;
}

QStringList Cells(const std::vector<std::string>& sjis) {
    QStringList cells;
    for (const std::string& s : sjis) cells << QString::fromStdString(Utf8FromSjis(s));
    return cells;
}

class BacktestGui : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        dir_ = new TempDir;
        AcquireSeason(dir_->path() / "feed", dir_->path() / "home", 24);
        raceDays_ = static_cast<int>(ListRaceDays(ProgramFolder(dir_->path() / "home")).size());
    }
    static void TearDownTestSuite() { delete dir_; }

    void SetUp() override {
        s = std::make_unique<GuiSession>(dir_->path() / "home");
        ASSERT_TRUE(s->Start());
        s->shell.userKaimeForm().current = PopularitySet();  // "現在の設定"
    }

    BacktestForm* Open() {
        s->Action("BacktestItem")->trigger();
        QCoreApplication::processEvents();
        return s->window->findChild<BacktestForm*>();
    }
    template <class W>
    W* In(BacktestForm* f, const char* name) {
        return f->findChild<W*>(QString::fromUtf8(name));
    }

    // The core's run of the same days with the window's defaults and the current set.
    BacktestResult CoreRun(int from, int to) {
        BacktestOptions o;
        o.from = from;
        o.to = to;
        o.set = PopularitySet();
        o.workers = 1;
        return RunBacktest(s->shell, o);
    }

    // What the table shows equals the core's table of `core`, row by row.
    void ExpectTableOf(BacktestForm* f, const BacktestResult& core) {
        const BacktestTable table =
            MakeBacktestTable(core.days, core.tally, BacktestOptions{}.kinds, false);
        auto* figures = In<QTableView>(f, "BacktestGrid");
        auto* summary = In<QTableView>(f, "BacktestSummaryGrid");
        ASSERT_EQ(figures->model()->rowCount(), table.figureRows - 1);
        for (int c = 0; c < 8; ++c)
            EXPECT_EQ(figures->model()->headerData(c, Qt::Horizontal).toString(),
                      Cells(table.rows[0])[c]);
        for (int r = 1; r < table.figureRows; ++r)
            EXPECT_EQ(RowOf(figures, r - 1), Cells(table.rows[static_cast<size_t>(r)])) << r;
        const int lines = static_cast<int>(table.rows.size()) - table.figureRows;
        ASSERT_EQ(summary->model()->rowCount(), lines);
        for (int r = 0; r < lines; ++r)
            EXPECT_EQ(RowOf(summary, r),
                      Cells(table.rows[static_cast<size_t>(table.figureRows + r)]))
                << r;
    }

    static TempDir* dir_;
    static int raceDays_;  // the race days stored
    std::unique_ptr<GuiSession> s;
};
TempDir* BacktestGui::dir_ = nullptr;
int BacktestGui::raceDays_ = 0;

TEST_F(BacktestGui, ARunShowsTheCoresTableAndTheBalanceChart) {
    BacktestForm* f = Open();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->windowTitle(), Q("バックテスト"));
    const QDate first = In<QDateEdit>(f, "FromDate")->date();
    const QDate last = In<QDateEdit>(f, "ToDate")->date();
    EXPECT_EQ(first, QDate(2026, 4, 1));
    ASSERT_GE(raceDays_, 8);

    // The whole season; the label names each day as it is begun.
    QStringList seen;
    auto* label = In<QLabel>(f, "ProgressLabel");
    In<QPushButton>(f, "StartBtn")->click();
    EXPECT_TRUE(f->running());
    EXPECT_FALSE(In<QPushButton>(f, "StartBtn")->isEnabled());
    ASSERT_TRUE(WaitUntil([&] {
        if (seen.isEmpty() || seen.back() != label->text()) seen << label->text();
        return !f->running();
    }));
    ASSERT_TRUE(std::any_of(seen.begin(), seen.end(), [](const QString& t) {
        return t.contains(Q("を検証中"));
    })) << seen.join(Q(" | ")).toStdString();
    EXPECT_EQ(label->text(), Q("%1日を検証しました").arg(raceDays_));

    const int from = first.year() * 10000 + first.month() * 100 + first.day();
    const int to = last.year() * 10000 + last.month() * 100 + last.day();
    const BacktestResult core = CoreRun(from, to);
    ASSERT_GT(core.tally.total.stake, 0);
    ExpectTableOf(f, core);

    // The copy is the table as TSV, through the platform's clipboard.
    In<QPushButton>(f, "CopyBtn")->click();
    EXPECT_EQ(s->platform.clipboard, BacktestTableTsv(MakeBacktestTable(
                                         core.days, core.tally, BacktestOptions{}.kinds, false)));

    // The chart: the balance from the start through every day, and the drawdown's path from
    // its peak to its trough, as deep as the core's.
    QChart* chart = f->chartView()->chart();
    ASSERT_EQ(chart->series().size(), 3);
    auto* balance = qobject_cast<QLineSeries*>(chart->series()[0]);
    auto* drawdown = qobject_cast<QLineSeries*>(chart->series()[1]);
    ASSERT_TRUE(balance && drawdown);
    ASSERT_EQ(balance->count(), raceDays_ + 1);
    EXPECT_EQ(balance->at(0), QPointF(0, 0));
    EXPECT_EQ(balance->at(raceDays_).y(),
              static_cast<double>(core.tally.total.payback - core.tally.total.stake));
    if (core.tally.run.largestDrawdown > 0) {
        ASSERT_GE(drawdown->count(), 2);
        EXPECT_EQ(drawdown->at(0).y() - drawdown->at(drawdown->count() - 1).y(),
                  static_cast<double>(core.tally.run.largestDrawdown));
    }
    EXPECT_TRUE(drawdown->name().startsWith(
        Q("最大ドローダウン %1円").arg(core.tally.run.largestDrawdown)));

    const QString dir = QString::fromUtf8(SORVANE_GUI_SHOT_DIR);
    QDir().mkpath(dir);
    const QString path = dir + Q("/backtest_window.png");
    EXPECT_TRUE(f->grab().save(path, "PNG"));
    std::printf("screenshot: %s\n", path.toStdString().c_str());
}

TEST_F(BacktestGui, AWrongFieldCancelAndCloseDuringARun) {
    BacktestForm* f = Open();
    ASSERT_NE(f, nullptr);
    In<QLineEdit>(f, "AmountEdit")->setText(Q("50"));
    In<QPushButton>(f, "StartBtn")->click();
    EXPECT_FALSE(f->running());
    EXPECT_EQ(s->Shown(), (std::vector<std::string>{"warning-beep",
                                                    "inform:投資金額は100円以上にしてください。"}));
    In<QLineEdit>(f, "AmountEdit")->setText(Q("3000"));

    // Cancel once the first day is begun: the days begun are finished and shown, and they are
    // the core's first days.
    auto* progress = In<QLabel>(f, "ProgressLabel");
    In<QPushButton>(f, "StartBtn")->click();
    ASSERT_TRUE(WaitUntil([&] { return progress->text().contains(Q("を検証中")); }));
    In<QPushButton>(f, "CancelBtn")->click();
    EXPECT_FALSE(In<QPushButton>(f, "CancelBtn")->isEnabled());
    ASSERT_TRUE(WaitUntil([&] { return !f->running(); }));
    EXPECT_TRUE(progress->text().startsWith(Q("中止しました: "))) << progress->text().toStdString();
    const BacktestFormState& state = s->shell.backtestForm();
    const int done = state.progressValue;
    ASSERT_GE(done, 1);
    ASSERT_LT(done, raceDays_);
    EXPECT_EQ(progress->text(), Q("中止しました: %1/%2日の結果").arg(done).arg(raceDays_));
    ASSERT_EQ(static_cast<int>(state.balance.size()), done + 1);
    ExpectTableOf(f, CoreRun(20260401, state.balance.back().date));

    // Closing the window during a run cancels it and waits for the days begun.
    In<QPushButton>(f, "StartBtn")->click();
    ASSERT_TRUE(WaitUntil([&] { return progress->text().contains(Q("を検証中")); }));
    f->close();
    EXPECT_FALSE(f->running());
    EXPECT_FALSE(state.running);
    EXPECT_TRUE(state.hasResult);
    EXPECT_TRUE(progress->text().startsWith(Q("中止しました: ")));

    // Opened again, it shows the fields and the last result as they were.
    EXPECT_EQ(Open(), f);
    EXPECT_EQ(In<QLineEdit>(f, "AmountEdit")->text(), Q("3000"));
    EXPECT_TRUE(In<QPushButton>(f, "StartBtn")->isEnabled());
}

}  // namespace
}  // namespace sorvane::testing
