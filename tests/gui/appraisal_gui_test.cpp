// The appraisal on the verification tab: KanteBtn fills the adopted-data grid and the matrix,
// their cells painted, and the two pop-up menus copy them.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAction>
#include <QBrush>
#include <QTableView>

#include "app/day_load.h"
#include "app/race_select.h"
#include "compare_fixtures.h"
#include "day_fixture.h"
#include "gui_session.h"

namespace sorvane::testing {
namespace {

QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

// Reads the cell's BackgroundRole as a QBrush and returns its colour, so each check compares the
// painted fill rather than the text.
QColor Background(QTableView* grid, int row, int col) {
    return grid->model()->index(row, col).data(Qt::BackgroundRole).value<QBrush>().color();
}

TEST(AppraisalWindow, AppraiseThenCopyBothGrids) {
    TempDir home;
    DayWriter day(home.path(), "20240105");
    RaceSpec race = day.AddRace({.race = 1, .runners = 3});
    // Blank runner lines are skipped, so only the three filled runner slots get "550" written at
    // offset 288.
    for (std::string& line : day.RunnerLines(race.track))
        if (!IsBlank(line)) Put(line, 288, "550");
    day.Write();
    // Each horse h gets one past run dated 20231101 + h with 600 + h against a rival at 610; for
    // example, horse 2 gets 20231103 and 602.
    for (int h = 1; h <= 3; ++h) {
        const std::string name = Format("テストホース%02d", h);
        day.WritePastRuns(
            BloodOf(race, h),
            {PastRunLine({20231101 + h, {{name, 600 + h}, {"エックス", 610}}}, name)});
    }
    GuiSession s(home.path());
    ASSERT_TRUE(s.Start());
    ASSERT_TRUE(
        LoadDay(s.shell, DayStamp("20240105"), {.ignoreDates = false, .compareAll = false}));
    SelectRace(s.shell, 0);
    // The load and the selection were made on the shell directly, so the window has to be synced
    // before its widgets show them.
    s.window->syncFromState();

    auto* kante = s.Widget<QAbstractButton>("KanteBtn");
    ASSERT_NE(kante, nullptr);
    // The click runs the appraisal synchronously: no message is shown, the button is enabled again
    // and the shell's active tab becomes 検証.
    kante->click();
    EXPECT_TRUE(s.Shown().empty());
    EXPECT_TRUE(kante->isEnabled());
    EXPECT_EQ(Utf8FromSjis(s.shell.main().activeTab), "検証");

    auto* adopted = s.Widget<QTableView>("StringGrid9");
    auto* matrix = s.Widget<QTableView>("StringGrid10");
    ASSERT_NE(adopted, nullptr);
    ASSERT_NE(matrix, nullptr);
    // Three runners give three pairs, 1x2, 1x3 and 2x3, so the last row holds " 2x 3".
    ASSERT_EQ(adopted->model()->rowCount(), 3);  // the three pairs under the headings
    EXPECT_EQ(adopted->model()->index(0, 31).data().toString(), Q(" 1x 2"));
    EXPECT_EQ(adopted->model()->index(2, 31).data().toString(), Q(" 2x 3"));
    EXPECT_EQ(Background(adopted, 0, 32), QColor(255, 193, 255));
    EXPECT_EQ(Background(adopted, 0, 1), QColor(128, 0, 0));  // dirt
    ASSERT_EQ(matrix->model()->rowCount(), 3);
    EXPECT_EQ(matrix->model()->index(0, 2).data().toString(), Q("  0.1"));  // row 1, column 2
    EXPECT_EQ(Background(matrix, 0, 2), QColor(255, 193, 255));
    EXPECT_EQ(Background(matrix, 1, 1), QColor(198, 255, 255));  // row 2, column 1: -0.1
    EXPECT_EQ(Background(matrix, 0, 1), QColor(0, 0, 0));        // the diagonal
    EXPECT_EQ(Background(matrix, 0, 0), QColor(192, 192, 192));  // the horse numbers

    QAction* n16 = adopted->findChild<QAction*>(Q("N16"));
    QAction* n18 = matrix->findChild<QAction*>(Q("N18"));
    ASSERT_NE(n16, nullptr);
    ASSERT_NE(n18, nullptr);
    EXPECT_EQ(n16->text(), Q("採用データ表をコピー"));
    EXPECT_EQ(n18->text(), Q("マトリクス表をコピー"));
    n16->trigger();
    // The clipboard holds Shift-JIS bytes, so the Japanese headings are converted before
    // comparing; the ASCII rows below are matched as raw bytes.
    EXPECT_EQ(Utf8FromSjis(s.platform.clipboard).rfind("開催日\tﾄﾗｯｸ\t", 0), 0u);
    EXPECT_NE(s.platform.clipboard.find("\t 1x 2\t -0.1\t  0.1\r\n"), std::string::npos);
    n18->trigger();
    EXPECT_EQ(s.platform.clipboard.rfind("\t 1\t 2\t 3\r\n 1\t\t  0.1\t  0.2\r\n", 0), 0u);
}

}  // namespace
}  // namespace sorvane::testing
