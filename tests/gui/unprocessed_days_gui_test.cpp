// "未処理データの読込(&R)" in the main window: the year window lists the year's days never
// processed in "未処理データリスト", whose "Start" compares each and records those with more
// than six races; a year without such days gets the message instead.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include "day_fixture.h"
#include "gui_session.h"
#include "output/yoso_write.h"
#include "temp_dir.h"
#include "unprocessed_days_form.h"

namespace sorvane::testing {
namespace {

QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

// Runs `step` on the modal window of type W once it is up (the menu command's exec() blocks).
template <class W>
void WhenModal(std::function<void(W&)> step) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, step] {
        if (auto* w = qobject_cast<W*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            step(*w);
        }
    });
    timer->start();
}

TEST(UnprocessedDaysGui, ListStartAndNothingLeft) {
    TempDir home;
    DayWriter big(home.path(), "20240105");
    for (int r = 1; r <= 7; ++r) big.AddRace({.race = r, .runners = 5});
    big.Write();
    DayWriter small(home.path(), "20240106");
    small.AddRace({.race = 1, .runners = 5});
    small.Write();

    GuiSession s(home.path());
    ASSERT_TRUE(s.Start());

    QStringList listed;
    QString title;
    WhenModal<UnprocessedDaysForm>([&](UnprocessedDaysForm& f) {
        EXPECT_EQ(f.windowTitle(), Q("未読込データ処理"));
        EXPECT_EQ(f.yearField()->value(), 2024);  // the clock's year
        EXPECT_EQ(f.yearField()->minimum(), 1990);
        EXPECT_EQ(f.yearField()->maximum(), 2024);
        WhenModal<UnprocessedListForm>([&](UnprocessedListForm& list) {
            title = list.findChild<QLabel*>()->text();
            for (int i = 0; i < list.dayList()->count(); ++i)
                listed << list.dayList()->item(i)->text();
            list.startButton()->click();
            EXPECT_TRUE(list.startButton()->isEnabled());
            list.reject();
        });
        f.accept();
    });
    s.Action("N21")->trigger();
    EXPECT_EQ(title, Q("2024年の未処理開催日データ"));
    EXPECT_EQ(listed, (QStringList{Q("2024年01月06日"), Q("2024年01月05日")}));
    EXPECT_EQ(s.Shown(), (std::vector<std::string>{"beep", "inform:処理が終了しました。"}));
    EXPECT_EQ(ReadProcessedDays(s.shell.folder(), 2024), std::vector<std::string>{big.Stamp()});

    // The day of one race is compared but never recorded: it is offered again.
    s.ui.clearShown();
    listed.clear();
    WhenModal<UnprocessedDaysForm>([&](UnprocessedDaysForm& f) {
        WhenModal<UnprocessedListForm>([&](UnprocessedListForm& list) {
            for (int i = 0; i < list.dayList()->count(); ++i)
                listed << list.dayList()->item(i)->text();
            list.reject();
        });
        f.accept();
    });
    s.Action("N21")->trigger();
    EXPECT_EQ(listed, (QStringList{Q("2024年01月06日")}));

    // A year without race days: the message, no list.
    s.ui.clearShown();
    WhenModal<UnprocessedDaysForm>([&](UnprocessedDaysForm& f) {
        f.yearField()->setValue(2023);
        f.accept();
        EXPECT_TRUE(f.isVisible());  // the year window stays for another year
        f.reject();
    });
    s.Action("N21")->trigger();
    EXPECT_EQ(s.Shown(),
              (std::vector<std::string>{"beep", "inform:2023年の未処理データはありません。"}));
}

}  // namespace
}  // namespace sorvane::testing
