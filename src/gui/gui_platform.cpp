// Desktop services behind the platform port.
#include "gui_platform.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QUrl>

#include "page_export.h"
#include "qt_text.h"

std::string GuiPlatform::ReadRegistry(sorvane::RegistryRoot, const std::string&,
                                      const std::string&) {
    return {};  // there is no registry on this desktop: every key reads blank
}

bool GuiPlatform::OpenDocument(const std::string& sjisPathOrUrl, sorvane::ShowMode) {
    const QString text = QtFromSjis(sjisPathOrUrl);
    if (text.isEmpty()) return false;
    // "scheme:" with a scheme of two or more letters is a URL; anything else (a drive letter
    // included) is a file path.
    static const QRegularExpression urlLike(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    const QUrl url = urlLike.match(text).hasMatch() ? QUrl(text) : QUrl::fromLocalFile(text);
    return QDesktopServices::openUrl(url);
}

bool GuiPlatform::StartCommand(const std::string& sjisCommandLine, sorvane::ShowMode) {
    // Qt's quoting rules split the line; the first word is the program and the rest are its
    // arguments. A blank line starts nothing and returns false.
    QStringList parts = QProcess::splitCommand(QtFromSjis(sjisCommandLine));
    if (parts.isEmpty()) return false;
    const QString program = parts.takeFirst();
    // The result says only whether the process started; the show mode is not used.
    return QProcess::startDetached(program, parts);
}

void GuiPlatform::SetClipboardText(const std::string& sjisText) {
    // Does nothing when the application has no clipboard.
    if (QClipboard* clip = QGuiApplication::clipboard()) clip->setText(QtFromSjis(sjisText));
}

std::vector<std::string> GuiPlatform::Printers() {
    std::vector<std::string> names;
    for (const QString& name : QPrinterInfo::availablePrinterNames())
        names.push_back(SjisFromQt(name));
    return names;
}

// The printer is made on first use and then kept, so a printer chosen in SetupPrinter is the one
// that prints; without a setup it is a high-resolution default. An invalid printer returns false
// before any page is painted.
bool GuiPlatform::PrintPages(const sorvane::PageSource& doc, const std::vector<int>& pages) {
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!printer_->isValid()) return false;
    // The page model places everything from the paper's corner.
    printer_->setFullPage(true);
    printer_->setDocName(QtFromSjis(doc.Title()));
    // Pages are painted at the printer's own resolution, so the page model's layout scales to its
    // dots.
    return PaintDocument(*printer_, doc, pages, printer_->resolution());
}

// The dialog works on the kept printer, so the choices it takes are used by later PrintPages
// calls; the result is true only when the user accepts.
bool GuiPlatform::SetupPrinter() {
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer_.get(), QApplication::activeWindow());
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    return dialog.exec() == QDialog::Accepted;
}

bool GuiPlatform::ExportPdf(const sorvane::PageSource& doc, const std::string& sjisPath) {
    return WritePdf(doc, QtFromSjis(sjisPath));
}

bool GuiPlatform::ExportPng(const sorvane::PageSource& doc, int page, const std::string& sjisPath,
                            int dotsPerInch) {
    return WritePng(doc, page, QtFromSjis(sjisPath), dotsPerInch);
}
