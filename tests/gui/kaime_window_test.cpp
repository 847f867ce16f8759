// The bet window over a loaded race: marks in the entry table, the "買い目画面" button, the
// cells of two pages and the summary, the sort by heading, a cancel mark and the mode. Saves a
// screenshot of the bet window over the main window into the build folder.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "grid_view.h"
#include "gui_session.h"
#include "kaime_fixture.h"
#include "kaime_window.h"
#include "temp_dir.h"

namespace sorvane::testing {
namespace {

QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

QStringList Texts(std::initializer_list<const char*> utf8) {
    QStringList out;
    for (const char* t : utf8) out << Q(t);
    return out;
}

QString Cell(GridView* v, int row, int col) {
    return v->model()->index(row, col).data().toString();
}

QStringList Row(GridView* v, int row) {
    QStringList cells;
    for (int c = 0; c < v->model()->columnCount(); ++c) cells << Cell(v, row, c);
    return cells;
}

TEST(KaimeWindowGui, PagesSummarySortCancelAndMode) {
    TempDir home;
    DayWriter day(home.path(), "20240105");
    AddKaimeRace(day);
    day.Write();
    SettingsFile(home.path() / "sorvane.ini").WriteBool("AllRace", "ExecComp", false);

    GuiSession s(home.path());
    ASSERT_TRUE(s.Start());
    s.window->resize(1100, 700);
    auto* combo = s.Widget<QComboBox>("DateCombo");
    combo->setCurrentIndex(0);
    emit combo->activated(0);
    ASSERT_EQ(s.shell.day().currentRace, 0);

    // ◎ horse 1, 〇 horse 2, ▲ horses 3 and 4, pressed in the entry table.
    auto* entry = s.Widget<GridView>("StringGrid4");
    for (auto [col, row] : {std::pair{24, 1}, {25, 2}, {26, 3}, {26, 4}})
        emit entry->cellPressed(col, row);
    auto* kaime = s.window->findChild<KaimeWindow*>(QStringLiteral("KaimeForm"));
    ASSERT_NE(kaime, nullptr);
    EXPECT_FALSE(kaime->isVisible());
    s.Widget<QPushButton>("KaimeGamenBtn")->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(kaime->isVisible());
    EXPECT_EQ(kaime->windowTitle(), Q("買い目表"));
    EXPECT_TRUE(kaime->windowFlags() & Qt::WindowStaysOnTopHint);

    auto* pages = kaime->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    ASSERT_EQ(pages->count(), 8);
    EXPECT_EQ(pages->tabText(6), Q("三連複"));
    pages->setCurrentIndex(3);  // 馬連
    GridView* umaren = kaime->pageView(BetKind::Umaren);
    EXPECT_EQ(umaren->model()->headerData(7, Qt::Horizontal).toString(), Q("結果配当"));
    EXPECT_EQ(Row(umaren, 0), (Texts({"", "  1", " 1- 3", "    7.0", "  1500", "  10500", "  350.0",
                                      "    700", "  10500", "  2"})));
    EXPECT_EQ(Row(umaren, 1),
              (Texts({"", "  2", " 1- 4", "    8.0", "  1500", "  12000", "  400.0", "", "", ""})));
    EXPECT_EQ(umaren->model()->index(0, 2).data(Qt::BackgroundRole).value<QColor>(),
              QColor(0xFF00FF));
    GridView* summary = kaime->summaryView();
    EXPECT_EQ(summary->model()->headerData(4, Qt::Horizontal).toString(), Q("馬連"));
    EXPECT_EQ(Cell(summary, 3, 0), Q("回収金額"));
    EXPECT_EQ(Cell(summary, 0, 4), Q("  2"));
    EXPECT_EQ(Cell(summary, 2, 4), Q("  375.0"));
    EXPECT_EQ(Cell(summary, 3, 5), Q("    2700"));  // ワイド: below its 3000, red
    EXPECT_EQ(summary->model()->index(3, 5).data(Qt::ForegroundRole).value<QColor>(),
              QColor(0xFF0000));
    EXPECT_EQ(summary->model()->index(3, 4).data(Qt::BackgroundRole).value<QColor>(),
              QColor(0xACB5FF));
    EXPECT_EQ(s.shell.settings().ReadInteger("KaimeSet", "Bakenshu", 0), 3);

    // 三連単: 12 rows; the オッズ heading sorts descending, then ascending.
    pages->setCurrentIndex(7);
    GridView* santan = kaime->pageView(BetKind::Santan);
    ASSERT_EQ(santan->model()->rowCount(), 12);
    EXPECT_EQ(Cell(santan, 0, 2), Q(" 1- 2- 3"));
    emit santan->horizontalHeader()->sectionClicked(3);
    EXPECT_EQ(Cell(santan, 0, 2), Q(" 4- 2- 1"));
    EXPECT_EQ(Cell(santan, 0, 3), Q("   838.0"));
    emit santan->horizontalHeader()->sectionClicked(3);
    EXPECT_EQ(Cell(santan, 0, 2), Q(" 1- 2- 3"));
    EXPECT_EQ(Cell(santan, 11, 2), Q(" 4- 2- 1"));

    // The "消" of 馬連's first row: the second takes the whole 3000.
    pages->setCurrentIndex(3);
    emit umaren->cellPressed(0, 1);
    EXPECT_EQ(Cell(umaren, 0, 0), Q("消"));
    EXPECT_EQ(Cell(umaren, 0, 4), Q(""));
    EXPECT_EQ(Cell(umaren, 1, 4), Q("  3000"));

    // 均一: every row the amount; then an amount of 10000 typed into the field.
    kaime->findChildren<QRadioButton*>()[2]->click();
    EXPECT_EQ(s.shell.kaimeForm().mode, HaibunMode::Kinitsu);
    EXPECT_EQ(Cell(summary, 1, 6), Q(" 12000"));  // 馬単: four rows of 3000
    auto* amount = kaime->findChild<QLineEdit*>(QStringLiteral("KaimeAmount"));
    EXPECT_EQ(amount->text(), Q("3000"));
    amount->selectAll();
    QTest::keyClicks(amount, QStringLiteral("10000"));
    EXPECT_EQ(s.shell.main().raceAmount[0], "10000");
    EXPECT_EQ(Cell(umaren, 1, 4), Q(" 10000"));

    // Every cell's text fits its column at the window's font.
    for (GridView* v : {umaren, summary}) {
        const QFontMetrics fm = v->fontMetrics();
        for (int c = 0; c < v->model()->columnCount(); ++c)
            for (int r = 0; r < v->model()->rowCount(); ++r)
                EXPECT_LE(fm.horizontalAdvance(Cell(v, r, c)), v->columnWidth(c)) << r << "," << c;
    }

    // The bet window over the main window, as a user sees them.
    kaime->move(s.window->geometry().topLeft() + QPoint(120, 160));
    QCoreApplication::processEvents();
    QPixmap shot = s.window->grab();
    {
        QPainter p(&shot);
        p.drawPixmap(kaime->geometry().topLeft() - s.window->geometry().topLeft(), kaime->grab());
    }
    EXPECT_TRUE(shot.save(QStringLiteral(SORVANE_SHOT_DIR "/kaime_window.png")));
}

}  // namespace
}  // namespace sorvane::testing
