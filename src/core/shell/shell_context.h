// What every subsystem works with: the program folder, the ports, the settings, the error log
// and the main window's state. The application's shell (above every subsystem) is one; a
// subsystem below it takes a ShellContext& and so never sees the layers above it.
#pragma once

#include "base/files.h"
#include "ports/clock.h"
#include "ports/nv_link.h"
#include "ports/platform.h"
#include "ports/ui.h"
#include "shell/error_log.h"
#include "shell/main_form.h"
#include "shell/settings_file.h"

namespace sorvane {

struct ShellPorts {
    Ui& ui;
    const Clock& clock;
    Platform& platform;
    NvLink& link;
};

class ShellContext {
  public:
    ShellContext(ProgramFolder folder, ShellPorts ports);
    ShellContext(const ShellContext&) = delete;
    ShellContext& operator=(const ShellContext&) = delete;

    const ProgramFolder& folder() const { return folder_; }
    SettingsFile& settings() { return settings_; }
    MainFormState& main() { return main_; }
    ErrorLog& errorLog() { return errorLog_; }
    Ui& ui() { return ports_.ui; }
    NvLink& link() { return ports_.link; }
    const Clock& clock() const { return ports_.clock; }
    Platform& platform() { return ports_.platform; }

    // True while a request of the link runs (an acquisition window, a real-time request): the
    // live day's timers then leave the link alone, since the link carries one request at a
    // time and a second open or a close would end the first.
    bool LinkBusy() const { return linkHolds_ > 0; }

  protected:
    ~ShellContext() = default;

    ProgramFolder folder_;
    ShellPorts ports_;
    SettingsFile settings_;
    ErrorLog errorLog_;
    MainFormState main_;

  private:
    friend class LinkHold;
    int linkHolds_ = 0;
};

// Marks the link busy for its lifetime (see ShellContext::LinkBusy); holds nest.
class LinkHold {
  public:
    explicit LinkHold(ShellContext& shell) : shell_(shell) { ++shell_.linkHolds_; }
    ~LinkHold() { --shell_.linkHolds_; }
    LinkHold(const LinkHold&) = delete;
    LinkHold& operator=(const LinkHold&) = delete;

  private:
    ShellContext& shell_;
};

}  // namespace sorvane
