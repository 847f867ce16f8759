// The hit-list buttons of the top bar: "的中" on a loaded day writes the files of HPupload,
// opens the day's page and fills the clipboard; "穴的中" with one long shot writes nothing.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

#include "gui_session.h"
#include "hit_day.h"
#include "shell/settings_file.h"
#include "temp_dir.h"

namespace sorvane::testing {
namespace {

TEST(HitListGui, ButtonsWriteOpenAndCopyTheHits) {
    TempDir home;
    DayWriter day(home.path(), "20240105");
    std::string hr1 = AddHitRace(day, 1, "ハヤブサ特別");
    PutPayout(hr1, BetKind::Sanpuku, 0, " 1- 5-12", 12340, 40);
    PutPayout(hr1, BetKind::Tan, 0, " 3", 480, 3);
    day.AddPayout(hr1);
    std::string hr2 = AddHitRace(day, 2);
    PutPayout(hr2, BetKind::Fuku, 0, " 2", 130, 2);
    day.AddPayout(hr2);
    day.Write();
    WriteEveryHorseSetFile(home.path());
    SettingsFile(home.path() / "sorvane.ini").WriteBool("AllRace", "ExecComp", false);

    GuiSession s(home.path());
    ASSERT_TRUE(s.Start());
    auto* combo = s.Widget<QComboBox>("DateCombo");
    combo->setCurrentIndex(0);
    emit combo->activated(0);
    QCoreApplication::processEvents();

    // "穴的中": only the ３連複 is a long shot, and one hit writes nothing.
    s.Widget<QPushButton>("TekiAnaBtn2")->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(fs::exists(home.path() / "HPupload"));
    EXPECT_TRUE(s.platform.clipboard.empty());

    s.Widget<QPushButton>("TekiAnaBtn")->click();
    QCoreApplication::processEvents();
    const fs::path page = home.path() / "HPupload" / "TK20240105.txt";
    std::string written;
    ASSERT_TRUE(ReadWholeFile(page, written));
    // The page is the clipboard's text with CR LF after its last line too: heading and three.
    EXPECT_EQ(written, s.platform.clipboard + "\r\n");
    EXPECT_EQ(SplitLines(written).size(), 4u);
    EXPECT_NE(s.platform.clipboard.find(Sj("大井 1R[３連複]: 1- 5-12/配当   12340円")),
              std::string::npos);
    EXPECT_EQ(s.platform.opened, std::vector<std::string>{SjisFromPath(page)});
    EXPECT_TRUE(fs::exists(home.path() / "HPupload" / "Manbaken.txt"));
    // The window shows the last race, which the walk left selected.
    EXPECT_EQ(s.Widget<QListWidget>("DatList")->currentRow(), 1);
    EXPECT_TRUE(s.Shown().empty());
}

}  // namespace
}  // namespace sorvane::testing
