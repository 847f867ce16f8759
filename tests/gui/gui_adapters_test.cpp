// The Qt edges: text conversion, the recording Ui, and the GUI's command line.
#include <gtest/gtest.h>

#include <QStringList>

#include "base/sjis.h"
#include "gui_options.h"
#include "gui_ui.h"
#include "qt_text.h"

namespace {

using namespace Qt::StringLiterals;

// Half-width katakana, kanji, the ideographic space and a circled digit all survive the trip from
// Shift JIS to QString and back, and empty input gives an empty QString.
TEST(QtTextTest, RoundTripsShiftJisAndMarksWhatItCannotKeep) {
    const std::string sjis = sorvane::Sj("ﾃﾞｰﾀ取得　①");
    const QString q = QtFromSjis(sjis);
    EXPECT_EQ(q, QString::fromUtf8("ﾃﾞｰﾀ取得　①"));
    EXPECT_EQ(SjisFromQt(q), sjis);
    // A character outside code page 932 becomes '?' rather than being dropped.
    EXPECT_EQ(SjisFromQt(QString::fromUtf8("a€b")), "a?b");
    EXPECT_TRUE(QtFromSjis("").isEmpty());
}

// The first Confirm takes the queued true, and the second falls back to the default of false.
TEST(GuiUiTest, RecordingKeepsEveryCallAndAnswersFromTheQueue) {
    GuiUi ui(/*recording=*/true);
    ui.setDefaultAnswer(false);
    ui.queueAnswer(true);
    ui.Beep();
    ui.Inform(sorvane::Sj("お知らせ"));
    EXPECT_TRUE(ui.Confirm("q1"));
    EXPECT_FALSE(ui.Confirm("q2"));  // queue exhausted: the default
    ui.ShowError("e");
    ui.SetCursor(sorvane::CursorShape::HourGlass);
    ui.SetCursor(sorvane::CursorShape::Default);
    // There are five entries: Beep, Inform, two Confirms and the Error. The two SetCursor calls
    // record nothing, which is why index 4 is the error.
    ASSERT_EQ(ui.shown().size(), 5u);
    EXPECT_EQ(ui.shown()[0].kind, GuiUi::Kind::Beep);
    EXPECT_EQ(ui.shown()[1].kind, GuiUi::Kind::Inform);
    EXPECT_EQ(ui.shown()[1].text, sorvane::Sj("お知らせ"));
    EXPECT_EQ(ui.shown()[2].kind, GuiUi::Kind::Confirm);
    EXPECT_EQ(ui.shown()[4].kind, GuiUi::Kind::Error);
}

TEST(GuiOptionsTest, ParsesHomeLinkAndClockInBothForms) {
    struct Case {
        QStringList args;
        // The clock defaults to an empty string, so the cases that give no --clock expect none.
        std::string home, link, clock = "";
    };
    // The cases cover several behaviours. Options work both as "--name value" and "--name=value".
    // An unknown option and the word after it are skipped without hiding a later --link. A
    // trailing --home with no value leaves home empty. A non-ASCII path comes back as UTF-8, and a
    // clock value containing a space is kept whole.
    const Case cases[] = {
        {{u"sorvane"_s}, "", ""},
        {{u"sorvane"_s, u"--home"_s, u"/tmp/h"_s, u"--link"_s, u"feed:demo"_s},
         "/tmp/h",
         "feed:demo"},
        {{u"sorvane"_s, u"--home=/tmp/h"_s, u"--link=absent"_s}, "/tmp/h", "absent"},
        {{u"sorvane"_s, u"--unknown"_s, u"x"_s, u"--link"_s, u"com"_s}, "", "com"},
        {{u"sorvane"_s, u"--home"_s}, "", ""},  // missing value
        {{u"sorvane"_s, u"--home"_s, QString::fromUtf8("/tmp/競馬")}, "/tmp/競馬", ""},
        {{u"sorvane"_s, u"--clock"_s, u"2026-10-30 14:40:00"_s, u"--link"_s, u"absent"_s},
         "",
         "absent",
         "2026-10-30 14:40:00"},
    };
    // The joined arguments label each failure, so a broken case can be told apart.
    for (const Case& c : cases) {
        const GuiOptions o = ParseGuiArgs(c.args);
        EXPECT_EQ(o.home, c.home) << c.args.join(u' ').toStdString();
        EXPECT_EQ(o.link, c.link) << c.args.join(u' ').toStdString();
        EXPECT_EQ(o.clock, c.clock) << c.args.join(u' ').toStdString();
    }
}

}  // namespace
