// The user-set window and the amount dialog opened from the main window's menu: a set added
// and deleted through the window's controls, and an amount below 100 stored as 100.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTest>

#include "base/files.h"
#include "gui_session.h"
#include "shell/settings_file.h"
#include "temp_dir.h"
#include "user_kaime_form.h"

namespace sorvane::testing {
namespace {

QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

// Reads userkaimeset2.dat from the home folder and counts its lines. The test uses it to check
// that each add or delete is written to the file at once, two lines for the default sets and three
// after the add.
size_t SetLines(const fs::path& home) {
    std::vector<std::string> lines;
    ReadLines(home / "userkaimeset2.dat", lines);
    return lines.size();
}

// A fresh home offers the two default sets. A set is then added with a ticked 〇 list and a 5000
// upper bound and read back from the file, then deleted again.
TEST(UserKaimeGuiTest, AddAndDeleteASetInTheWindow) {
    TempDir home;
    GuiSession s(home.path());
    ASSERT_TRUE(s.Start());
    ModalWatcher watcher;
    watcher.inspect = [&](QWidget* w) {
        auto* form = qobject_cast<UserKaimeForm*>(w);
        ASSERT_NE(form, nullptr);
        QListWidget* sets = form->setList();
        ASSERT_EQ(sets->count(), 2);
        EXPECT_EQ(sets->item(0)->text(), Q("基本設定１          "));
        EXPECT_EQ(form->addEdit()->text(), Q("ユーザー設定1"));
        EXPECT_EQ(form->checkList(0, 0)->item(1)->checkState(), Qt::Checked);
        EXPECT_EQ(form->boundField(5)->value(), 1000);  // 枠連 upper in the default sets

        // A press on 〇's 単人気 list, then "全選択"; one item unticked by hand.
        QListWidget* tn = form->checkList(1, 2);
        // The right-button press makes 〇's 単人気 list the one checkAll ticks. The saved set then has
        // position 15 ticked and 16 unticked, so list row 15 is saved as position 16.
        QTest::mousePress(tn->viewport(), Qt::RightButton, {}, QPoint(5, 5));
        form->checkAll();
        tn->item(15)->setCheckState(Qt::Unchecked);
        // Field 15 is the one read back below as the upper bound for BetKind::Santan.
        form->boundField(15)->setValue(5000);

        form->addEdit()->setText(Q("gui"));
        // Adding appends the set named in addEdit, selects it as row 2 and rewrites the file
        // straight away.
        form->findChild<QAbstractButton*>(Q("AddBtn"))->click();
        ASSERT_EQ(sets->count(), 3);
        EXPECT_EQ(sets->currentRow(), 2);
        EXPECT_EQ(SetLines(home.path()), 3u);
        // The lambda is called at once: it reads the file afresh and hands its third line, the new
        // set, to ParseSetLine.
        const UserKaimeSet saved = ParseSetLine([&] {
            std::vector<std::string> lines;
            ReadLines(home.path() / "userkaimeset2.dat", lines);
            return lines[2];
        }());
        EXPECT_TRUE(saved.Ticked(KaimeRole::Jiku2, PositionGroup::TN, 15));
        EXPECT_FALSE(saved.Ticked(KaimeRole::Jiku2, PositionGroup::TN, 16));
        EXPECT_EQ(saved.Upper(BetKind::Santan), 5000);

        // The answer is queued before the click because the delete asks for confirmation during
        // the click; that message is checked after the window has closed.
        s.ui.queueAnswer(true);
        form->findChild<QAbstractButton*>(Q("DeleteBtn"))->click();
        EXPECT_EQ(sets->count(), 2);
        EXPECT_EQ(sets->currentRow(), 0);
        EXPECT_EQ(SetLines(home.path()), 2u);
    };
    s.Action("UserKaimeItem")->trigger();
    ASSERT_EQ(watcher.seen.size(), 1u);
    EXPECT_EQ(watcher.seen[0].name, Q("UserKaimeForm"));
    EXPECT_EQ(watcher.seen[0].title, Q("(軸・ヒモ馬ユーザー設定)"));
    EXPECT_EQ(s.Shown(), std::vector<std::string>{"confirm:[gui]を削除します。よろしいですか?"});
    // The selection falls back to row 0 after the delete, and 0 is what is stored as the chosen
    // set.
    EXPECT_EQ(SettingsFile(home.path() / "sorvane.ini").ReadInteger("Kaime", "SetIndex", -1), 0);
}

TEST(UserKaimeGuiTest, AmountBelowOneHundredIsStoredAsOneHundred) {
    TempDir home;
    GuiSession s(home.path());
    ASSERT_TRUE(s.Start());
    ModalWatcher watcher;
    watcher.inspect = [](QWidget* w) {
        auto* spin = w->findChild<QSpinBox*>(Q("AmountEdit"));
        ASSERT_NE(spin, nullptr);
        EXPECT_EQ(spin->value(), 3000);
        // Whether the spin box itself or the accept step raises 50, the stored default amount must
        // come out as 100.
        spin->setValue(50);
        qobject_cast<QDialog*>(w)->accept();
    };
    s.Action("AmountItem")->trigger();
    ASSERT_EQ(watcher.seen.size(), 1u);
    EXPECT_EQ(watcher.seen[0].title, Q("投資金設定"));
    EXPECT_EQ(SettingsFile(home.path() / "sorvane.ini").ReadInteger("KaimeSet", "DefaultAmount", 0),
              100);
}

}  // namespace
}  // namespace sorvane::testing
