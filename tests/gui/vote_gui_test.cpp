// "投票" in the bet window on a race of today: the confirmation, the lines sent and the vote
// file; and the balance window opened from the menu with the account's four figures.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "betting/tohyo_line.h"
#include "grid_view.h"
#include "gui_session.h"
#include "kaime_fixture.h"
#include "kaime_window.h"
#include "temp_dir.h"
#include "zandaka_form.h"

namespace sorvane::testing {
namespace {

QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

TEST(VoteGui, VoteThePageAndShowTheBalance) {
    TempDir home;
    DayWriter day(home.path(), "20240512");  // the session's clock: 2024-05-12 09:30
    AddKaimeRace(day);
    day.Write();
    // Written before the session starts, so the session finds the setting already in place when it
    // starts up.
    SettingsFile(home.path() / "sorvane.ini").WriteBool("AllRace", "ExecComp", false);

    GuiSession s(home.path());
    ASSERT_TRUE(s.Start());
    auto* combo = s.Widget<QComboBox>("DateCombo");
    combo->setCurrentIndex(0);
    // The signal is emitted by hand: setCurrentIndex does not emit activated, which Qt sends only
    // for user choices.
    emit combo->activated(0);
    auto* entry = s.Widget<GridView>("StringGrid4");
    // These presses on the entry grid mark the runners, and the 馬連 page then holds the two lines
    // expected below.
    for (auto [col, row] : {std::pair{24, 1}, {25, 2}, {26, 3}, {26, 4}})
        emit entry->cellPressed(col, row);
    s.Widget<QPushButton>("KaimeGamenBtn")->click();
    auto* kaime = s.window->findChild<KaimeWindow*>(QStringLiteral("KaimeForm"));
    ASSERT_NE(kaime, nullptr);
    kaime->findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(3);  // 馬連
    // Processing events lets the page switch take effect before TohyoBtn reads the page.
    QCoreApplication::processEvents();

    s.ui.clearShown();
    // The queued yes answers the confirmation that the click shows.
    s.ui.queueAnswer(true);
    auto* tohyo = kaime->findChild<QPushButton*>(QStringLiteral("TohyoBtn"));
    ASSERT_NE(tohyo, nullptr);
    EXPECT_EQ(tohyo->toolTip(), Q("投票を実行します"));
    tohyo->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(tohyo->isEnabled());
    const std::string key = "2024051244030201";
    // Both lines go out together in one bet call, each for 1500.
    const std::string lines = *TohyoLine(key, BetKind::Umaren, " 1- 3", 1500) +
                              *TohyoLine(key, BetKind::Umaren, " 1- 4", 1500);
    // The link must see a login, then one bet call with both lines, then a logout, in that order.
    EXPECT_EQ(s.link.rakutenCalls, (std::vector<std::string>{"login:,", "bet:" + lines, "logout"}));
    EXPECT_TRUE(fs::exists(home.path() / "kaime" / "240512.nbet"));
    ASSERT_FALSE(s.Shown().empty());
    EXPECT_EQ(s.Shown().front(), "confirm:[大井 1R]に投票します。実行してよろしいですか？");

    s.link.balance = {50000, 3000, 1200, 997};
    s.Action("ZandakaItem")->trigger();
    auto* balance = s.window->findChild<ZandakaForm*>(QStringLiteral("ZandakaForm"));
    ASSERT_NE(balance, nullptr);
    EXPECT_TRUE(balance->isVisible());
    EXPECT_EQ(balance->windowTitle(), Q("楽天競馬残高情報"));
    // Each figure is right-aligned in seven characters: 50000 shows as "  50000".
    EXPECT_EQ(balance->figure(0)->text(), Q("  50000"));
    EXPECT_EQ(balance->figure(3)->text(), Q("    997"));
    EXPECT_TRUE(balance->windowFlags() & Qt::WindowStaysOnTopHint);
}

}  // namespace
}  // namespace sorvane::testing
