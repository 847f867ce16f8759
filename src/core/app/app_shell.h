// The application shell: the start-up sequence, the main window's life cycle and its general
// commands (option toggles, day-list panel, manual, web pages). Front ends call these and show
// the resulting state; all dialogs go through the Ui port.
#pragma once

#include <optional>
#include <string>

#include "app/backtest_form.h"
#include "app/live_state.h"
#include "betting/kaime_form.h"
#include "betting/rakuten_account.h"
#include "betting/user_kaime_form.h"
#include "output/print_preview.h"
#include "output/unprocessed_days.h"
#include "raceday/day_context.h"
#include "store/store_run_state.h"

namespace sorvane {

// The folders made beside the program at start-up.
inline constexpr const char* kProgramFolders[] = {"DATA", "SEI", "kaime", "CSV", "CHG"};

// The identifier and version the program gives the link at NVInit.
inline constexpr const char* kSoftwareId = "SA104729/SD310517/Krnwhl/";
inline constexpr const char* kVersionText = "Ver.1.03";

// Where the data service offers the control for download, and the betting service's member
// page. Stand-ins until the service's addresses are known.
inline constexpr const char* kLinkDownloadUrl = "https://nv-link.example.jp/download/";
inline constexpr const char* kBettingMemberUrl = "https://bet.example.jp/mypage/";

// The year field of the unprocessed-days window, opened by N21.
struct UnprocessedDaysRequest {
    int year = 0;
    int minYear = 1990;
    int maxYear = 0;
};

// The program's shell: the context every subsystem works with (folder, ports, settings, error
// log, main window state and the race day), and the commands of the main window's frame.
class AppShell : public DayContext {
  public:
    AppShell(ProgramFolder folder, ShellPorts ports) : DayContext(std::move(folder), ports) {}

    // Program start up to the message loop: presence test of the link control (false means
    // the program must end: the message was shown and the download page opened), the title,
    // and the creation of the main window.
    bool Start();
    // The main window's first show: NVInit.
    void Show();
    // The main window is closing at this place: remember it.
    void Close(const WindowPlace& place);

    void ToggleIgnoreDates();  // N9
    void ToggleCompareAll();   // N19
    // N21: the preconditions; the window to open, or nothing when a message was shown.
    std::optional<UnprocessedDaysRequest> RequestUnprocessedDays();
    void ToggleDayPanel();  // SpeedButton8
    // HelpContentsItem, SpeedButton5; false when the manual is missing (after the message).
    bool OpenManual();
    // Opens a URL with the desktop's browser, falling back to the registered .htm handler.
    bool OpenWebPage(const std::string& url, ShowMode mode);

    // Lists the race days of the DATA folder into the date box (filled by the race-day loader).
    void RebuildDateList();

    // The window "未処理データリスト" of N21.
    UnprocessedListState& unprocessedList() { return unprocessedList_; }

    // The balance window TZandakaForm of the betting account.
    ZandakaFormState& zandakaForm() { return zandakaForm_; }

    // The print preview TAllPrintForm.
    PrintPreviewState& printPreview() { return printPreview_; }

    // The bet window TKaimeForm, made at start-up and kept for the run.
    KaimeFormState& kaimeForm() { return kaimeForm_; }

    // The user-set window, created at start-up; its current set drives the race's marks.
    UserKaimeFormState& userKaimeForm() { return userKaimeForm_; }

    // The live race day: the schedule's flags, the timers, the event sink.
    LiveDayState& live() { return live_; }

    // The one run state of the program, shared by the acquisition window and the live day's
    // real-time requests (a cancel in the window also stops their read loops).
    StoreRunState& runState() { return runState_; }

    // The backtest window "バックテスト", kept for the run so its fields and result stay.
    BacktestFormState& backtestForm() { return backtestForm_; }

  private:
    void CreateMainWindow();
    void FindSiblingFolders();

    UnprocessedListState unprocessedList_;
    PrintPreviewState printPreview_;
    ZandakaFormState zandakaForm_;
    KaimeFormState kaimeForm_;
    UserKaimeFormState userKaimeForm_;
    LiveDayState live_;
    StoreRunState runState_;
    BacktestFormState backtestForm_;
};

// The program folder: --home when given, else SORVANE_HOME when set, else the executable's.
fs::path ChooseProgramFolder(const std::string& homeArg, const char* envHome,
                             const fs::path& executableDir);

// The browser command line built from a registered open command: the first "%1" in double
// quotes goes with both quotes and the one character before them, or else the first %1 with
// the one character before it; then a blank and the URL.
std::string BrowserCommandLine(const std::string& openCommand, const std::string& url);

}  // namespace sorvane
