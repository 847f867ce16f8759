/*
 * Implements the shell's start-up and frame commands. Start checks for the link control and then
 * builds the main window. Building it looks up sibling programs' folders in the registry, makes
 * the program folders, reads the saved window place and option flags, and fills the date list. The
 * option toggles keep the main-window flags and the settings file in step, and Close saves the
 * window place. Opening a web page tries the platform's document opener first and then the
 * registered .htm open command.
 */
#include "app/app_shell.h"

#include "base/sjis.h"
#include "betting/user_kaime_commands.h"
#include "raceday/date_list.h"
#include "results/day_tally.h"

namespace sorvane {
namespace {

// Each installed program's uninstall entry sits under this key, named by the product name plus
// "_is1".
constexpr const char* kUninstallKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";

const std::string& MsgInstallControl() {
    static const std::string m =
        Sj("地方競馬VANのホームページより【UmaConn】を入手し、インストールしてください。");
    return m;
}

}  // namespace

// The first non-empty choice wins, so an empty --home argument or an empty environment value is
// passed over. For example, homeArg "" with envHome "/data" gives /data.
fs::path ChooseProgramFolder(const std::string& homeArg, const char* envHome,
                             const fs::path& executableDir) {
    if (!homeArg.empty()) return fs::path(homeArg);
    if (envHome != nullptr && *envHome != '\0') return fs::path(envHome);
    return executableDir;
}

bool AppShell::Start() {
    // Without the control, start-up ends here, before any window state is made.
    if (!ports_.link.ControlInstalled()) {
        ports_.ui.Beep();
        ports_.ui.Inform(MsgInstallControl());
        ports_.platform.OpenDocument(kLinkDownloadUrl, ShowMode::Normal);
        return false;
    }
    main_.caption = Sj("Sorvane 地方競馬");
    CreateMainWindow();
    LoadUserKaimeForm(*this, userKaimeForm_);
    return true;
}

void AppShell::FindSiblingFolders() {
    // These lookups ran before the program folder was known, so their defaults are empty.
    auto readPath = [&](const std::string& product) {
        return ports_.platform.ReadRegistry(
            RegistryRoot::LocalMachine, kUninstallKey + product + "_is1", "Inno Setup: App Path");
    };
    // Each setting is filled only while it is empty, so a folder already set is kept. The second
    // product is tried only when the first gave no path.
    if (settings_.ReadString("Dir", "ferrowis", "").empty()) {
        std::string p = readPath(Sj("Ferrow 地方競馬版"));
        if (!p.empty()) settings_.WriteString("Dir", "ferrowis", p);
    }
    if (settings_.ReadString("Dir", "ferrowis", "").empty()) {
        std::string p = readPath(Sj("Ferrow 南関東版"));
        if (!p.empty()) settings_.WriteString("Dir", "ferrowis", p);
    }
    if (settings_.ReadString("Dir", "jikeiretu", "").empty()) {
        std::string p = readPath(Sj("Tallowin for 地方競馬"));
        // For this product the stored folder is the Data subfolder of its install path.
        if (!p.empty()) settings_.WriteString("Dir", "jikeiretu", p + "\\Data");
    }
}

void AppShell::CreateMainWindow() {
    FindSiblingFolders();
    // A folder that cannot be made is reported, and start-up goes on.
    for (const char* name : kProgramFolders) {
        if (!folder_.EnsureFolder(name))
            ports_.ui.ShowError(Sj("フォルダを作成できません。") + name);
    }
    WindowPlace& p = main_.place;
    // Missing settings give a window at 10,10, sized 1000 by 900.
    p.top = settings_.ReadInteger("locate", "top", 10);
    p.left = settings_.ReadInteger("locate", "left", 10);
    p.width = settings_.ReadInteger("locate", "width", 1000);
    p.height = settings_.ReadInteger("locate", "height", 900);
    // Ignore-dates (n9) defaults off and compare-all (n19) defaults on.
    main_.n9Checked = settings_.ReadBool("ReadKako", "IgnoDate", false);
    main_.n19Checked = settings_.ReadBool("AllRace", "ExecComp", true);
    SetupMainGrids(main_);
    PaintTallyHeading(main_.stringGrid3);
    CreateKaimeForm(*this, kaimeForm_);
    main_.tekiAnaBtnVisible = true;
    main_.tekiAnaBtn2Visible = true;
    main_.tabSheet6Visible = true;
    RebuildDateList();
    // A FileError from starting the error log is shown but does not stop window creation.
    try {
        errorLog_.Start();
    } catch (const FileError& e) {
        ports_.ui.ShowError(SjisFromUtf8(e.what()));
    }
}

void AppShell::Show() {
    // The software id and version text are joined into one string for NVInit. Any nonzero return
    // is shown with its code.
    int r = ports_.link.NVInit(std::string(kSoftwareId) + kVersionText);
    if (r != 0) ports_.ui.Message(Sj("NVInitエラーが発生しました。：") + std::to_string(r));
}

void AppShell::Close(const WindowPlace& place) {
    main_.place = place;
    settings_.WriteInteger("locate", "top", place.top);
    settings_.WriteInteger("locate", "left", place.left);
    settings_.WriteInteger("locate", "width", place.width);
    settings_.WriteInteger("locate", "height", place.height);
}

void AppShell::ToggleIgnoreDates() {
    // Each toggle writes its new value at once, so it holds at the next start.
    main_.n9Checked = !main_.n9Checked;
    settings_.WriteBool("ReadKako", "IgnoDate", main_.n9Checked);
}

void AppShell::ToggleCompareAll() {
    main_.n19Checked = !main_.n19Checked;
    settings_.WriteBool("AllRace", "ExecComp", main_.n19Checked);
}

std::optional<UnprocessedDaysRequest> AppShell::RequestUnprocessedDays() {
    // The unprocessed-days window needs compare-all on and ignore-dates off. If either is wrong, a
    // message is shown and no request is returned.
    if (!main_.n19Checked) {
        ports_.ui.Beep();
        ports_.ui.Inform(
            Sj("メニューの「ｵﾌﾟｼｮﾝ」－「データ読込後直ちに全レース比較を行う」のﾁｪｯｸをしてから"
               "実行してください。"));
        return std::nullopt;
    }
    if (main_.n9Checked) {
        ports_.ui.Beep();
        ports_.ui.Inform(
            Sj("メニューの「ｵﾌﾟｼｮﾝ」－「データ読込時過去走の日付を無視する」のﾁｪｯｸをはずしてから"
               "実行してください。"));
        return std::nullopt;
    }
    UnprocessedDaysRequest req;
    // Both the year and its upper limit are the clock's current year.
    req.year = ports_.clock.Now().year;
    req.maxYear = req.year;
    return req;
}

void AppShell::ToggleDayPanel() { main_.panel4Visible = !main_.panel4Visible; }

bool AppShell::OpenManual() {
    auto path = folder_.Resolve("SorvaneNV.pdf");
    std::error_code ec;
    // A path that cannot be resolved and one that is not a regular file both count as missing. The
    // error_code overload keeps is_regular_file from throwing.
    if (!path || !fs::is_regular_file(*path, ec)) {
        ports_.ui.Beep();
        ports_.ui.Inform(Sj("使用解説書[SorvaneNV.pdf]が見つかりません。"));
        return false;
    }
    ports_.platform.OpenDocument(SjisFromPath(*path), ShowMode::Normal);
    return true;
}

// Example: for app.exe "%1", the quoted placeholder is found at 8, so erasing starts at 7 (the
// blank) and removes 5 characters. That leaves app.exe, and the result is app.exe followed by a
// blank and the URL.
std::string BrowserCommandLine(const std::string& command, const std::string& url) {
    std::string cmd = command;
    size_t quoted = cmd.find("\"%1\"");
    if (quoted != std::string::npos) {
        // At position 0 nothing comes before the placeholder, so only the placeholder itself is
        // removed.
        size_t from = quoted > 0 ? quoted - 1 : 0;
        cmd.erase(from, quoted + 4 - from);
    } else {
        size_t plain = cmd.find("%1");
        if (plain != std::string::npos) {
            size_t from = plain > 0 ? plain - 1 : 0;
            cmd.erase(from, plain + 2 - from);
        }
    }
    return cmd + " " + url;
}

bool AppShell::OpenWebPage(const std::string& url, ShowMode mode) {
    // The .htm class and then its open command are looked up only when the direct open fails. An
    // empty value at either step gives false.
    if (ports_.platform.OpenDocument(url, mode)) return true;
    std::string cls = ports_.platform.ReadRegistry(RegistryRoot::ClassesRoot, ".htm", "");
    if (cls.empty()) return false;
    std::string command =
        ports_.platform.ReadRegistry(RegistryRoot::ClassesRoot, cls + "\\shell\\open\\command", "");
    if (command.empty()) return false;
    return ports_.platform.StartCommand(BrowserCommandLine(command, url), mode);
}

void AppShell::RebuildDateList() { MakeDataListBtn(*this); }

}  // namespace sorvane
