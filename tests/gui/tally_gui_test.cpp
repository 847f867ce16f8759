// The tab "検証資料" in the main window: "集計" fills the tally grid of the loaded day with its
// colours, the copy button puts the grid on the clipboard and "CSVファイル" writes the export
// where the save dialog says.
#include <gtest/gtest.h>

#include <QBrush>
#include <QComboBox>
#include <QFont>
#include <QPushButton>
#include <QTableView>

#include "day_fixture.h"
#include "gui_session.h"
#include "output/tally_csv.h"
#include "record_fixtures.h"
#include "store/day_files.h"
#include "temp_dir.h"

namespace sorvane::testing {
namespace {

QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

// Two races are loaded, but a payout record exists only for race 1, so the tally grid has one row.
TEST(TallyGui, TallyGridCopyAndCsv) {
    TempDir home;
    DayWriter day(home.path(), "20240105");
    day.AddRace({.race = 1, .runners = 6});
    day.AddRace({.race = 2, .runners = 5});
    for (int h = 1; h <= 3; ++h) {
        // For runners 1 to 3 of race 1, h is written as two digits at two fixed offsets of the
        // runner's line.
        std::string& se = day.RunnerLines("44")[RunnerSlot(1, h)];
        Put(se, 334, Format("%02d", h));
        Put(se, 363, Format("%02d", h));
    }
    std::string hr = MakeRaceRecord(RecordType::HR, "20240105", "44", 1);
    Put(hr, 21, "0302");
    Put(hr, 104, "000000270");
    day.AddPayout(hr);
    day.Write();
    // Writing AllRace/ExecComp false before the session starts turns off the option behind N19 for
    // this load.
    SettingsFile(home.path() / "sorvane.ini").WriteBool("AllRace", "ExecComp", false);

    GuiSession s(home.path());
    ASSERT_TRUE(s.Start());
    auto* combo = s.Widget<QComboBox>("DateCombo");
    combo->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, so the signal is emitted by hand to load the day.
    emit combo->activated(0);
    QCoreApplication::processEvents();

    s.Widget<QPushButton>("ShukeiDayBtn")->click();
    QCoreApplication::processEvents();
    // The button is enabled again once the tally has finished.
    EXPECT_TRUE(s.Widget<QPushButton>("ShukeiDayBtn")->isEnabled());
    auto* view = s.Widget<QTableView>("StringGrid3");
    ASSERT_NE(view, nullptr);
    QAbstractItemModel* m = view->model();
    ASSERT_EQ(m->rowCount(), 1);  // race 2 has no payout
    EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), Q("開催日"));
    EXPECT_EQ(m->headerData(0, Qt::Horizontal, Qt::BackgroundRole).value<QBrush>().color(),
              QColor(228, 224, 63));
    EXPECT_EQ(m->index(0, 0).data().toString(), Q("2024/01/05"));
    // The payout field "000000270" appears in column 11 without its leading zeros.
    EXPECT_EQ(m->index(0, 11).data().toString(), Q("270"));
    EXPECT_EQ(m->index(0, 11).data(Qt::BackgroundRole).value<QBrush>().color(),
              QColor(255, 193, 255));
    // The winner's popularity: bold and red; the second's blue.
    const QModelIndex first = m->index(0, 24);
    EXPECT_EQ(first.data().toString(), Q(" 1"));
    EXPECT_TRUE(first.data(Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(first.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(255, 0, 0));
    EXPECT_EQ(m->index(0, 37).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(0, 0, 255));
    EXPECT_EQ(m->index(0, 38).data(Qt::BackgroundRole).value<QBrush>().color(),
              QColor(208, 255, 208));

    s.Widget<QPushButton>("ClipBtn2")->click();
    // The clipboard must hold exactly the core grid's clipboard text. rfind at position 0 checks
    // that it starts with the first heading.
    EXPECT_EQ(s.platform.clipboard, ClipboardText(s.shell.main().stringGrid3));
    EXPECT_EQ(s.platform.clipboard.rfind(Sj("開催日"), 0), 0u);

    const fs::path out = home.path() / "tally.csv";
    // The queued path is what the save dialog returns. The proposal it was offered is the day
    // stamp with ".csv" in the home's CSV folder.
    s.ui.queueSavePath(SjisFromPath(out));
    s.Widget<QPushButton>("TallyCsvBtn")->click();
    ASSERT_EQ(s.ui.saveProposals().size(), 1u);
    EXPECT_EQ(s.ui.saveProposals()[0],
              SjisFromPath(home.path() / "CSV" / NativeName(day.Stamp() + ".csv")));
    std::string written;
    ASSERT_TRUE(ReadWholeFile(out, written));
    // The file must match the export text built from the same core grid, and the export shows no
    // message.
    EXPECT_EQ(written, TallyCsvText(s.shell.main().stringGrid3));
    EXPECT_TRUE(s.Shown().empty());
}

}  // namespace
}  // namespace sorvane::testing
