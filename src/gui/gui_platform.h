// The platform port on a Qt desktop: no registry, documents and URLs through the desktop's
// handlers, detached processes, the system clipboard and the installed printers.
#pragma once

#include <QPrinter>
#include <memory>

#include "ports/platform.h"

class GuiPlatform : public sorvane::Platform {
  public:
    std::string ReadRegistry(sorvane::RegistryRoot root, const std::string& key,
                             const std::string& valueName) override;
    bool OpenDocument(const std::string& sjisPathOrUrl, sorvane::ShowMode mode) override;
    bool StartCommand(const std::string& sjisCommandLine, sorvane::ShowMode mode) override;
    void SetClipboardText(const std::string& sjisText) override;
    std::vector<std::string> Printers() override;
    bool PrintPages(const sorvane::PageSource& doc, const std::vector<int>& pages) override;
    bool SetupPrinter() override;
    bool ExportPdf(const sorvane::PageSource& doc, const std::string& sjisPath) override;
    bool ExportPng(const sorvane::PageSource& doc, int page, const std::string& sjisPath,
                   int dotsPerInch) override;

  private:
    // The printer chosen in the setup, kept for the run; the default printer until then.
    std::unique_ptr<QPrinter> printer_;
};
