// sorvane: the desktop front end. Chooses the program folder and the link, starts the shell and
// runs the main window.
#include <unistd.h>
#include <QApplication>
#include <QMessageBox>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/app_shell.h"
#include "gui_options.h"
#include "gui_platform.h"
#include "gui_ui.h"
#include "link/link_factory.h"
#include "main_window.h"
#include "qt_text.h"
#include "shell/link_choice.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("sorvane"));
    // Read from Qt's argument list after QApplication has taken the options it handles itself.
    const GuiOptions options = ParseGuiArgs(QCoreApplication::arguments());

    const fs::path exeDir = QCoreApplication::applicationDirPath().toStdString();
    // getenv returns null when the variable is unset, and ChooseProgramFolder receives that null
    // together with the option and the executable's folder.
    const fs::path home =
        sorvane::ChooseProgramFolder(options.home, std::getenv("SORVANE_HOME"), exeDir);
    std::error_code ec;
    // The error_code overload turns a missing or unreadable path into false instead of an
    // exception.
    if (!fs::is_directory(home, ec)) {
        QMessageBox::critical(nullptr, QStringLiteral("sorvane"),
                              QStringLiteral("The program folder %1 does not exist.")
                                  .arg(QString::fromStdString(home.string())));
        // Every startup failure in main returns 2 after showing its message.
        return 2;
    }
    // The folder and the link are chosen before the folder becomes current: relative names on
    // the command line mean the user's current folder.
    const sorvane::ProgramFolder folder(home);
    const sorvane::SettingsFile settings(folder.Root() / "sorvane.ini");
    const auto choice = sorvane::ChooseLink(options.link, settings, folder);
    if (!choice) {
        QMessageBox::critical(nullptr, QStringLiteral("sorvane"),
                              QStringLiteral("Unknown link kind in --link %1 (use feed:DIR).")
                                  .arg(QString::fromStdString(options.link)));
        return 2;
    }
    // Entered only after the link is chosen, so the relative paths in the options have already
    // been resolved.
    if (::chdir(folder.Root().c_str()) != 0) {
        QMessageBox::critical(nullptr, QStringLiteral("sorvane"),
                              QStringLiteral("Cannot enter the program folder %1.")
                                  .arg(QString::fromStdString(folder.Root().string())));
        return 2;
    }

    sorvane::SystemClock systemClock;
    std::unique_ptr<sorvane::ShiftedClock> shifted;
    if (!options.clock.empty()) {
        std::string text = options.clock;
        // Dashes become slashes, so "yyyy-mm-dd hh:nn:ss" on the command line reaches
        // ParseDateTime with slash separators.
        for (char& c : text)
            if (c == '-') c = '/';
        sorvane::LocalTime start;
        if (!sorvane::ParseDateTime(text, start)) {
            QMessageBox::critical(
                nullptr, QStringLiteral("sorvane"),
                QStringLiteral("--clock takes a time as \"yyyy-mm-dd hh:nn:ss\": %1")
                    .arg(QString::fromStdString(options.clock)));
            return 2;
        }
        // Only a valid --clock replaces the system clock; without the option, `shifted` stays
        // null.
        shifted = std::make_unique<sorvane::ShiftedClock>(start);
    }
    // Both clocks are declared before the shell, so whichever one is chosen outlives it.
    const sorvane::Clock& clock = shifted ? static_cast<const sorvane::Clock&>(*shifted)
                                          : static_cast<const sorvane::Clock&>(systemClock);
    GuiUi ui;
    ui.setTitle(QStringLiteral("sorvane"));
    GuiPlatform platform;
    std::unique_ptr<sorvane::NvLink> link = sorvane::MakeLink(
        choice->kind, choice->feedDir, clock, sorvane::ReadHostLinkTimeouts(settings));
    // The shell holds references to ui, clock, platform and the link; all of them are declared
    // earlier in main and destroyed after it.
    sorvane::AppShell shell(folder, sorvane::ShellPorts{ui, clock, platform, *link});
    // A failed start exits with 0, not the error code 2.
    if (!shell.Start()) return 0;  // the control is missing: the message was shown

    // The title is replaced with the shell's caption once Start has run.
    ui.setTitle(QtFromSjis(shell.main().caption));
    MainWindow window(shell);
    // From here on, the ui parents its messages to the main window.
    ui.setParentWidget(&window);
    window.show();
    // Called after window.show(), so the window is on screen when the shell shows its state.
    shell.Show();
    return QApplication::exec();
}
