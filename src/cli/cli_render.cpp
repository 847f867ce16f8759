// The command line's page exports: the renderer needs a Qt application for its fonts, made on
// the first export on the offscreen platform (no display is needed).
#include <cstdlib>
#include <memory>

#include "cli_platform.h"

#ifdef SORVANE_CLI_RENDER
#include <QGuiApplication>

#include "page_export.h"
#include "qt_text.h"
#endif

namespace sorvane {

#ifdef SORVANE_CLI_RENDER
namespace {

void EnsureGuiApplication() {
    if (QCoreApplication::instance() != nullptr) return;
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "sorvane-cli";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<QGuiApplication> app = std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace

bool CliPlatform::ExportPdf(const PageSource& doc, const std::string& sjisPath) {
    EnsureGuiApplication();
    return WritePdf(doc, QtFromSjis(sjisPath));
}

bool CliPlatform::ExportPng(const PageSource& doc, int page, const std::string& sjisPath,
                            int dotsPerInch) {
    EnsureGuiApplication();
    return WritePng(doc, page, QtFromSjis(sjisPath), dotsPerInch);
}
#else
bool CliPlatform::ExportPdf(const PageSource&, const std::string&) { return false; }
bool CliPlatform::ExportPng(const PageSource&, int, const std::string&, int) { return false; }
#endif

}  // namespace sorvane
