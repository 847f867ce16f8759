// Printing: the analysis sheets of the day in the preview ("印刷(&P)..."), the preview's print
// and PDF commands, the PDF of the whole day from the File menu, and the print-out of the
// two-horse comparison.
#pragma once

#include <optional>
#include <string>

#include <memory>

#include "ports/page_model.h"

namespace sorvane {

class AppShell;
struct WindowPlace;

// PrintAnalysis: with no race in the day list, the beep and "ﾃﾞｰﾀを読み込んでください。"
// (false); otherwise the preview's state is set up on the day's sheets, page 1 shown, its zoom
// and place from the settings (true). The front end then shows the preview modally.
bool PrintAnalysis(AppShell& shell);
// "表示ﾍﾟｰｼﾞ印刷(&P)" and "全ﾍﾟｰｼﾞ印刷(&P)": with no printer, "プリンタが登録されていません".
void PrintShownPage(AppShell& shell);
void PrintAllPages(AppShell& shell);
// "ﾌﾟﾘﾝﾀ設定(&S)": the printer setup, or the message when there is no printer.
void SetupPrinter(AppShell& shell);
// The preview closes: its place and zoom are kept in the settings (Printlocate, PrintZoom).
void ClosePrintPreview(AppShell& shell, const WindowPlace& place);

// "PDF出力(&F)...": the document into a PDF file chosen in the save dialog (proposed as the
// folder CSV + the day + ".pdf"). The preview's document, or the day's sheets from the File
// menu. A failed export is reported; nothing is written when the dialog is cancelled.
void ExportPreviewPdf(AppShell& shell);
void ExportDayPdf(AppShell& shell);

// The day's sheets as a document, one page per race of the day list; none without races.
std::shared_ptr<const PageSource> DaySheets(AppShell& shell, std::optional<int> onlyLine = {});

// The two-horse comparison print-out of StringGrid6 (SpeedButton13 "印刷" and the grid's
// "比較結果を印刷(&P)"); "２頭比較を行ってください。" when nothing was compared.
void PrintComparison(AppShell& shell);
// The same print-out as a document, none when nothing was compared.
std::shared_ptr<const PageSource> ComparisonPrintout(AppShell& shell);

}  // namespace sorvane
