/*
 * Builds printable documents and hands them to the platform port. DaySheets and ComparisonPrintout
 * produce PageSource documents, returning null when there is nothing to print. PrintAnalysis
 * stores the sheets, zoom and window place in the shell's PrintPreviewState, and the preview
 * commands print or export whatever document that state holds. The Print and ExportPdf helpers
 * check for a printer or ask for a file name and report failures. ClosePrintPreview writes the
 * preview's place and zoom back to the same settings keys PrintAnalysis reads.
 */
#include "app/print_chain.h"

#include <numeric>

#include "app/app_shell.h"
#include "base/fields.h"
#include "base/sjis.h"
#include "output/analysis_sheet.h"
#include "output/grid_printout.h"
#include "raceday/race_select.h"

namespace sorvane {
namespace {

// A function-local static, so the text is converted once, on first use.
const std::string& NoPrinter() {
    static const std::string m = Sj("プリンタが登録されていません");
    return m;
}

// Shows the no-printer message itself, so callers only need to return on false.
bool HavePrinter(AppShell& shell) {
    if (!shell.platform().Printers().empty()) return true;
    shell.ui().Inform(NoPrinter());
    return false;
}

// Checks for a printer before each print; a false result from PrintPages becomes an error message.
void Print(AppShell& shell, const PageSource& doc, std::vector<int> pages) {
    static const std::string kFailed = Sj("印刷できませんでした。");
    if (!HavePrinter(shell)) return;
    if (!shell.platform().PrintPages(doc, pages)) shell.ui().ShowError(kFailed);
}

// The proposed name is the folder CSV plus baseName plus ".pdf". A cancelled or empty choice
// writes nothing.
void ExportPdf(AppShell& shell, const PageSource& doc, const std::string& baseName) {
    static const std::string kFilter = Sj("PDFファイル|.pdf");
    static const std::string kFailed = Sj("PDFファイルを書き込めませんでした。");
    const std::string proposed =
        SjisFromPath(shell.folder().Path("CSV") / NativeName(baseName + ".pdf"));
    std::optional<std::string> chosen = shell.ui().ChooseSaveFile(proposed, kFilter, ".pdf");
    if (!chosen || chosen->empty()) return;
    std::string path = *chosen;
    // A chosen name without an extension gets ".pdf"; a name with another extension is kept as
    // typed.
    if (!NativeName(path).has_extension()) path += ".pdf";
    if (!shell.platform().ExportPdf(doc, path)) shell.ui().ShowError(kFailed + "\n" + path);
}

}  // namespace

// Lines without a race slot are skipped, so the sheets can be fewer than the lines. With onlyLine
// set, only that line is considered.
std::shared_ptr<const PageSource> DaySheets(AppShell& shell, std::optional<int> onlyLine) {
    const MainFormState& m = shell.main();
    std::vector<int> slots;
    for (int line = 0; line < static_cast<int>(m.datListItems.size()); ++line) {
        if (onlyLine && line != *onlyLine) continue;
        const int slot = RaceSlotOfLine(shell.day(), line);
        if (slot >= 0) slots.push_back(slot);
    }
    if (slots.empty()) return nullptr;
    return std::make_shared<AnalysisSheets>(shell.day(), std::move(slots));
}

bool PrintAnalysis(AppShell& shell) {
    static const std::string kNoData = Sj("ﾃﾞｰﾀを読み込んでください。");
    static const std::string kCaption = Sj("Sorvane　分析結果　印刷");
    std::shared_ptr<const PageSource> sheets = DaySheets(shell);
    if (!sheets) {
        shell.ui().Beep();
        shell.ui().Inform(kNoData);
        return false;
    }
    PrintPreviewState& p = shell.printPreview();
    p.document = std::move(sheets);
    p.caption = kCaption;
    p.pageIndex = 0;
    const SettingsFile& s = shell.settings();
    // A stored zoom outside the kPrintZooms table falls back to kDefaultPrintZoom.
    p.zoomIndex = s.ReadInteger("PrintZoom", "ratio", kDefaultPrintZoom);
    if (p.zoomIndex < 0 || p.zoomIndex >= static_cast<int>(std::size(kPrintZooms)))
        p.zoomIndex = kDefaultPrintZoom;
    // The place defaults to 10, 10, 630 by 450 when the settings lack it.
    p.place.top = s.ReadInteger("Printlocate", "top", 10);
    p.place.left = s.ReadInteger("Printlocate", "left", 10);
    p.place.width = s.ReadInteger("Printlocate", "width", 630);
    p.place.height = s.ReadInteger("Printlocate", "height", 450);
    p.visible = true;
    return true;
}

void PrintShownPage(AppShell& shell) {
    const PrintPreviewState& p = shell.printPreview();
    if (!p.document) return;
    Print(shell, *p.document, {p.pageIndex});
}

void PrintAllPages(AppShell& shell) {
    const PrintPreviewState& p = shell.printPreview();
    if (!p.document) return;
    // Every page from 0 to PageCount() - 1; a document with zero pages gives an empty list.
    std::vector<int> pages(static_cast<size_t>(p.PageCount()));
    std::iota(pages.begin(), pages.end(), 0);
    Print(shell, *p.document, std::move(pages));
}

void SetupPrinter(AppShell& shell) {
    if (HavePrinter(shell)) shell.platform().SetupPrinter();
}

// The settings are written on every close, so the next PrintAnalysis reopens at this place and
// zoom.
void ClosePrintPreview(AppShell& shell, const WindowPlace& place) {
    PrintPreviewState& p = shell.printPreview();
    p.place = place;
    p.visible = false;
    SettingsFile& s = shell.settings();
    s.WriteInteger("Printlocate", "top", place.top);
    s.WriteInteger("Printlocate", "left", place.left);
    s.WriteInteger("Printlocate", "width", place.width);
    s.WriteInteger("Printlocate", "height", place.height);
    s.WriteInteger("PrintZoom", "ratio", p.zoomIndex);
}

void ExportPreviewPdf(AppShell& shell) {
    const PrintPreviewState& p = shell.printPreview();
    // The PDF name is proposed from the day chosen in the date box.
    if (p.document) ExportPdf(shell, *p.document, ChosenDay(shell.main()));
}

void ExportDayPdf(AppShell& shell) {
    static const std::string kNoData = Sj("ﾃﾞｰﾀを読み込んでください。");
    std::shared_ptr<const PageSource> sheets = DaySheets(shell);
    if (!sheets) {
        shell.ui().Beep();
        shell.ui().Inform(kNoData);
        return;
    }
    ExportPdf(shell, *sheets, ChosenDay(shell.main()));
}

std::shared_ptr<const PageSource> ComparisonPrintout(AppShell& shell) {
    const MainFormState& m = shell.main();
    const Grid& g = m.stringGrid6;
    // Nothing was compared unless the grid has at least two rows and cell (0, 1) is not blank.
    if (g.RowCount() < 2 || IsBlank(g.Text(0, 1))) return nullptr;
    const std::string heading =
        ComparisonHeading(std::string(TrimBlanks(m.edit1)), std::string(TrimBlanks(m.edit2)));
    // The heading is passed twice.
    return std::make_shared<GridPrintout>(g, heading, heading);
}

void PrintComparison(AppShell& shell) {
    static const std::string kFirst = Sj("２頭比較を行ってください。");
    std::shared_ptr<const PageSource> doc = ComparisonPrintout(shell);
    if (!doc) {
        shell.ui().Beep();
        shell.ui().Inform(kFirst);
        return;
    }
    std::vector<int> pages(static_cast<size_t>(doc->PageCount()));
    std::iota(pages.begin(), pages.end(), 0);
    Print(shell, *doc, std::move(pages));
}

}  // namespace sorvane
