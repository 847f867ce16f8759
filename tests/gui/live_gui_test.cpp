// The live day in the main window on a fixed clock: the countdown that the core's timers keep
// in RestTimeLabel, the status label while "速報ｵｯｽﾞ" fetches, the result button coming back,
// the schedule and threshold windows from the menu, and the balance window.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "app/realtime_odds_chain.h"
#include "day_fixture.h"
#include "gui_session.h"
#include "live_controls.h"
#include "odds_ceil_dialog.h"
#include "schedule_dialog.h"
#include "temp_dir.h"
#include "zandaka_form.h"

namespace sorvane::testing {
namespace {

QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

TEST(LiveGui, CountdownStatusAndWindows) {
    TempDir home;
    DayWriter day(home.path(), "20240512");  // the session's clock: 2024-05-12 09:30
    RaceSpec race;
    race.postTime = "1000";
    day.AddRace(race);
    day.Write();
    SettingsFile(home.path() / "sorvane.ini").WriteBool("AllRace", "ExecComp", false);

    GuiSession s(home.path());
    ASSERT_TRUE(s.Start());
    auto* live = s.window->findChild<LiveControls*>();
    ASSERT_NE(live, nullptr);
    live->timer()->stop();  // the test moves the clock and polls by itself
    auto* combo = s.Widget<QComboBox>("DateCombo");
    combo->setCurrentIndex(0);
    emit combo->activated(0);

    // The countdown, one second after the timers were planned.
    live->poll();
    s.clock.Set(2024, 5, 12, 9, 30, 1);
    live->poll();
    EXPECT_EQ(s.Widget<QLabel>("RestTimeLabel")->text(), Q("発走までの残り時間：00:29:59"));
    s.clock.Set(2024, 5, 12, 10, 0, 2);
    live->poll();
    EXPECT_EQ(s.Widget<QLabel>("RestTimeLabel")->text(), Q("発走済み"));

    // "速報ｵｯｽﾞ": the status label shows the fetch while it pumps events, then the failure of
    // the link (the fake link has no real-time data), which stays to be seen.
    auto* dl = s.Widget<QLabel>("DLlabel");
    std::vector<QString> seen;
    s.ui.setPumpHook([&] {
        live->syncLabels();
        seen.push_back(dl->text());
    });
    s.Widget<QPushButton>("SokuhoOddsBtn")->click();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), Q("大井 1オッズ取得中"));
    EXPECT_TRUE(dl->text().startsWith(Q("大井 1R:ｵｯｽﾞ取得エラー：")));

    // "結果情報" is enabled again once its request ended.
    s.Widget<QPushButton>("KekkaGetBtn")->click();
    EXPECT_TRUE(s.Widget<QPushButton>("KekkaGetBtn")->isEnabled());

    // The two settings windows from the menu, with their fields.
    ModalWatcher watcher;
    watcher.inspect = [](QWidget* w) {
        if (auto* d = qobject_cast<ScheduleDialog*>(w)) {
            EXPECT_EQ(d->minutes()->value(), 10);
            EXPECT_EQ(d->minutes()->minimum(), 1);
            EXPECT_EQ(d->interval()->minimum(), 5);
            EXPECT_EQ(d->end()->text(), Q("1800"));
        }
        if (auto* d = qobject_cast<OddsCeilDialog*>(w)) {
            EXPECT_EQ(d->field()->text(), Q("10.0"));
        }
    };
    s.Action("T2")->trigger();
    s.Action("O1")->trigger();
    ASSERT_EQ(watcher.seen.size(), 2u);
    EXPECT_EQ(watcher.seen[0].title, Q("データﾞ自動取得時刻指定"));
    EXPECT_EQ(watcher.seen[1].title, Q("ｵｯｽﾞｼｷｲ値設定"));

    // The balance window.
    s.link.balance = {50000, 3000, 1200, 997};
    s.Action("ZandakaItem")->trigger();
    auto* balance = s.window->findChild<ZandakaForm*>(QStringLiteral("ZandakaForm"));
    ASSERT_NE(balance, nullptr);
    EXPECT_TRUE(balance->isVisible());
    EXPECT_EQ(balance->figure(2)->text(), Q("   1200"));
}

}  // namespace
}  // namespace sorvane::testing
