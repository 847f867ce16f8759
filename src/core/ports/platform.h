// The platform port: what the program needs of the desktop beyond windows. On Linux there is
// no registry, so registry reads are blank; the GUI opens documents with the desktop's handler.
#pragma once

#include <string>
#include <vector>

#include "ports/page_model.h"

namespace sorvane {

enum class RegistryRoot { LocalMachine, ClassesRoot, CurrentUser };
enum class ShowMode { Normal, Hidden, Maximized, Minimized };

class Platform {
  public:
    virtual ~Platform() = default;
    // A registry value as Shift-JIS; blank when the key or value does not exist or cannot be
    // read. An empty value name reads the key's default value.
    virtual std::string ReadRegistry(RegistryRoot root, const std::string& key,
                                     const std::string& valueName) = 0;
    // Opens a document or URL with its associated program; true when a program started.
    virtual bool OpenDocument(const std::string& sjisPathOrUrl, ShowMode mode) = 0;
    // Starts a command line; true when a program started.
    virtual bool StartCommand(const std::string& sjisCommandLine, ShowMode mode) = 0;
    virtual void SetClipboardText(const std::string& sjisText) = 0;
    virtual std::vector<std::string> Printers() = 0;

    // Printing and page export. Pages are drawn as the page model places them; a front end
    // without a renderer does none of it and answers false.
    // Sends the pages (indices into doc) to the current printer as one job, in order.
    virtual bool PrintPages(const PageSource& /*doc*/, const std::vector<int>& /*pages*/) {
        return false;
    }
    // The printer setup dialog; false when it was cancelled or there is none.
    virtual bool SetupPrinter() { return false; }
    // Every page of doc into one PDF file at sjisPath, text kept as text, the document's
    // title in its properties.
    virtual bool ExportPdf(const PageSource& /*doc*/, const std::string& /*sjisPath*/) {
        return false;
    }
    // One page of doc as a PNG image at dotsPerInch.
    virtual bool ExportPng(const PageSource& /*doc*/, int /*page*/, const std::string& /*sjisPath*/,
                           int /*dotsPerInch*/) {
        return false;
    }
};

}  // namespace sorvane
