// "印刷(&P)..." in the main window: the preview opens on the day's sheets with its page count,
// zoom and page selection, draws only the pages shown, keeps its zoom; without a printer the
// print buttons report it while the PDF export still writes the sheets.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include "all_print_form.h"
#include "day_fixture.h"
#include "gui_session.h"
#include "page_export.h"
#include "qt_text.h"
#include "temp_dir.h"

namespace sorvane::testing {
namespace {

QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

TEST(PrintPreviewGui, PagesZoomNoPrinterAndPdf) {
    TempDir home;
    DayWriter day(home.path(), "20240105");
    for (int r = 1; r <= 12; ++r) day.AddRace({.race = r, .runners = 8});
    day.Write();
    SettingsFile(home.path() / "sorvane.ini").WriteBool("AllRace", "ExecComp", false);

    GuiSession s(home.path());
    ASSERT_TRUE(s.Start());
    // Without a day: the message, no preview.
    s.Action("PrintItem")->trigger();
    EXPECT_EQ(s.Shown(), (std::vector<std::string>{"beep", "inform:ﾃﾞｰﾀを読み込んでください。"}));
    s.ui.clearShown();

    auto* combo = s.Widget<QComboBox>("DateCombo");
    combo->setCurrentIndex(0);
    emit combo->activated(0);
    QCoreApplication::processEvents();

    const fs::path pdf = home.path() / "day.pdf";
    s.ui.queueSavePath(SjisFromPath(pdf));
    s.platform.exportPdf = [](const PageSource& doc, const std::string& path) {
        return WritePdf(doc, QtFromSjis(path));
    };
    bool checked = false;
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<AllPrintForm*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->windowTitle(), Q("Sorvane　分析結果　印刷"));
        EXPECT_EQ(form->pageSelector()->minimum(), 1);
        EXPECT_EQ(form->pageSelector()->maximum(), 12);
        EXPECT_EQ(form->zoomBox()->currentText(), Q("50%"));
        EXPECT_EQ(form->preview()->drawnPages(), 1);  // the first page only
        const int width50 = form->preview()->image().width();
        form->zoomBox()->setCurrentIndex(3);
        EXPECT_NEAR(form->preview()->image().width(), 2 * width50, 2);
        form->pageSelector()->setValue(7);
        EXPECT_EQ(form->preview()->shownPage(), 6);
        EXPECT_EQ(form->preview()->drawnPages(), 3);
        // A look at the window: the sheet at 100 % in its scroll area.
        form->resize(900, 700);
        QCoreApplication::processEvents();
        EXPECT_TRUE(form->grab().save(QStringLiteral(SORVANE_SHOT_DIR "/print_preview.png")));

        form->findChild<QPushButton*>(Q("PrintPageBtn"))->click();
        form->findChild<QPushButton*>(Q("PdfBtn"))->click();
        checked = true;
        form->reject();
    });
    s.Action("PrintItem")->trigger();
    ASSERT_TRUE(checked);
    EXPECT_EQ(s.Shown(), (std::vector<std::string>{"inform:プリンタが登録されていません"}));
    EXPECT_TRUE(s.platform.printed.empty());
    ASSERT_EQ(s.ui.saveProposals().size(), 1u);
    EXPECT_EQ(s.ui.saveProposals()[0],
              SjisFromPath(home.path() / "CSV" / NativeName(day.Stamp() + ".pdf")));
    EXPECT_TRUE(fs::file_size(pdf) > 1000);
    // The zoom is kept for the next preview.
    EXPECT_EQ(SettingsFile(home.path() / "sorvane.ini").ReadInteger("PrintZoom", "ratio", -1), 3);

    // With a printer, the shown page goes to it.
    s.platform.printers = {"office"};
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<AllPrintForm*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        form->pageSelector()->setValue(2);
        form->findChild<QPushButton*>(Q("PrintPageBtn"))->click();
        form->findChild<QPushButton*>(Q("PrintAllBtn"))->click();
        form->reject();
    });
    s.Action("PrintItem")->trigger();
    ASSERT_EQ(s.platform.printed.size(), 2u);
    EXPECT_EQ(s.platform.printed[0], std::vector<int>{1});
    EXPECT_EQ(s.platform.printed[1].size(), 12u);
}

}  // namespace
}  // namespace sorvane::testing
