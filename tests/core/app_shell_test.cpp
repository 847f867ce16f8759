// Start-up, the main window's place and option marks, N21's preconditions, the manual and the
// web-page fallback.
#include <gtest/gtest.h>

#include "app/app_shell.h"
#include "base/sjis.h"
#include "fake_ports.h"
#include "temp_dir.h"

namespace sorvane {
namespace {

using testing::FakeLink;
using testing::FakePlatform;
using testing::FakeUi;
using testing::TempDir;

class NoonClock : public Clock {
  public:
    // The fixed year 2026 is what RequestUnprocessedDays later offers as both year and maxYear.
    LocalTime Now() const override { return LocalTime{2026, 12, 10, 12, 0, 0, 0}; }
};

struct Rig {
    TempDir dir;
    FakeUi ui;
    NoonClock clock;
    FakePlatform platform;
    FakeLink link;
    std::unique_ptr<AppShell> shell;
    // The shell is built only when Start is called, so a test can change the fakes first.
    AppShell& Start() {
        shell = std::make_unique<AppShell>(ProgramFolder(dir.path()),
                                           ShellPorts{ui, clock, platform, link});
        EXPECT_TRUE(shell->Start());
        return *shell;
    }
};

TEST(AppShell, FirstStartMakesFoldersAndDefaults) {
    Rig r;
    AppShell& sh = r.Start();
    // The first start creates these five folders under the program folder.
    for (const char* f : {"DATA", "SEI", "kaime", "CSV", "CHG"})
        EXPECT_TRUE(fs::is_directory(r.dir.path() / f)) << f;
    // With no settings file yet, the window takes its default place, N9 starts off and N19 starts
    // on.
    EXPECT_EQ(sh.main().place, (WindowPlace{10, 10, 1000, 900}));
    EXPECT_FALSE(sh.main().n9Checked);
    EXPECT_TRUE(sh.main().n19Checked);
    EXPECT_EQ(Utf8FromSjis(sh.main().caption), "Sorvane 地方競馬");
    EXPECT_TRUE(fs::exists(r.dir.path() / "ErrorLog.txt"));
    EXPECT_TRUE(r.ui.calls.empty());
    // The link is initialised in Show, not in Start; before Show, initIds stays empty.
    sh.Show();
    ASSERT_EQ(r.link.initIds.size(), 1u);
    EXPECT_EQ(r.link.initIds[0], "SA104729/SD310517/Krnwhl/Ver.1.03");
}

TEST(AppShell, PlaceAndMarksSurviveARestart) {
    Rig r;
    AppShell& sh = r.Start();
    // Each toggle flips its mark, and Close stores the place; a second shell on the same folder
    // reads all three back.
    sh.ToggleIgnoreDates();
    sh.ToggleCompareAll();
    sh.Close(WindowPlace{120, 80, 1100, 700});
    // Fresh fakes keep the second start's calls apart from the first start's; only the clock is
    // shared.
    FakeUi ui;
    FakePlatform platform;
    FakeLink link;
    AppShell second(ProgramFolder(r.dir.path()), ShellPorts{ui, r.clock, platform, link});
    ASSERT_TRUE(second.Start());
    EXPECT_EQ(second.main().place, (WindowPlace{120, 80, 1100, 700}));
    EXPECT_TRUE(second.main().n9Checked);
    EXPECT_FALSE(second.main().n19Checked);
}

TEST(AppShell, MissingControlEndsWithMessageAndDownloadPage) {
    Rig r;
    r.link.installed = false;
    AppShell sh(ProgramFolder(r.dir.path()), ShellPorts{r.ui, r.clock, r.platform, r.link});
    // Start checks for the link control before anything else: it fails, beeps, shows the message,
    // opens the download page, and creates no folders.
    EXPECT_FALSE(sh.Start());
    ASSERT_EQ(r.ui.calls.size(), 2u);
    EXPECT_EQ(r.ui.calls[0], "beep");
    EXPECT_EQ(
        r.ui.calls[1],
        "inform:地方競馬VANのホームページより【UmaConn】を入手し、インストールしてください。");
    EXPECT_EQ(r.platform.opened, (std::vector<std::string>{kLinkDownloadUrl}));
    EXPECT_FALSE(fs::exists(r.dir.path() / "DATA"));
    EXPECT_TRUE(r.link.initIds.empty());
}

TEST(AppShell, NvInitFailureIsReportedAndTheProgramGoesOn) {
    Rig r;
    r.link.initResult = -301;
    // An init failure only shows a message with the code after the colon; Start has still returned
    // true.
    r.Start().Show();
    EXPECT_EQ(r.ui.calls, (std::vector<std::string>{"message:NVInitエラーが発生しました。：-301"}));
}

TEST(AppShell, SiblingFoldersComeFromTheRegistryOnlyWhenUnset) {
    // Both keys are an uninstall key path plus a Shift JIS program name and "_is1"; the value read
    // is the install path.
    const std::string ferrowKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" +
                                  Sj("Ferrow 南関東版") + "_is1";
    const std::string tallowinKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" +
                                    Sj("Tallowin for 地方競馬") + "_is1";
    {
        Rig r;
        r.platform.registry[FakePlatform::Key(RegistryRoot::LocalMachine, ferrowKey,
                                              "Inno Setup: App Path")] = "C:\\Ferrow";
        r.platform.registry[FakePlatform::Key(RegistryRoot::LocalMachine, tallowinKey,
                                              "Inno Setup: App Path")] = "D:\\Tw";
        AppShell& sh = r.Start();
        EXPECT_EQ(sh.settings().ReadString("Dir", "ferrowis", ""), "C:\\Ferrow");
        // The second folder gets "\\Data" appended, while the first is taken as read.
        EXPECT_EQ(sh.settings().ReadString("Dir", "jikeiretu", ""), "D:\\Tw\\Data");
    }
    {
        // Already set: no registry lookup at all for ferrowis.
        Rig r;
        // The settings file is written before Start, so the first folder is already set.
        SettingsFile(r.dir.path() / "sorvane.ini").WriteString("Dir", "ferrowis", "E:\\F");
        r.Start();
        // platform.reads records each registry lookup; none names the first program, so a set
        // value causes no lookup at all.
        for (const auto& read : r.platform.reads)
            EXPECT_EQ(read.find("Ferrow"), std::string::npos) << read;
        EXPECT_EQ(r.shell->settings().ReadString("Dir", "ferrowis", ""), "E:\\F");
    }
}

TEST(AppShell, UnprocessedDaysPreconditions) {
    Rig r;
    AppShell& sh = r.Start();
    // The default marks are N19 on and N9 off, the only combination that opens the window.
    auto req = sh.RequestUnprocessedDays();  // N19 on, N9 off: the window opens
    ASSERT_TRUE(req.has_value());
    EXPECT_EQ(req->year, 2026);
    EXPECT_EQ(req->maxYear, 2026);

    sh.ToggleIgnoreDates();  // both marks on: the second message, nothing opens
    EXPECT_FALSE(sh.RequestUnprocessedDays().has_value());
    EXPECT_EQ(r.ui.calls.back(),
              "inform:メニューの「ｵﾌﾟｼｮﾝ」－「データ読込時過去走の日付を無視する」のﾁｪｯｸを"
              "はずしてから実行してください。");
    // With N19 off, its message is given even though N9 is still on, so N19 is checked first.
    sh.ToggleCompareAll();  // N19 off: the first message wins
    EXPECT_FALSE(sh.RequestUnprocessedDays().has_value());
    EXPECT_EQ(r.ui.calls.back(),
              "inform:メニューの「ｵﾌﾟｼｮﾝ」－「データ読込後直ちに全レース比較を行う」のﾁｪｯｸを"
              "してから実行してください。");
    // Each refusal beeps before its message.
    EXPECT_EQ(r.ui.calls[r.ui.calls.size() - 2], "beep");
}

TEST(AppShell, ManualAndWebPage) {
    Rig r;
    AppShell& sh = r.Start();
    sh.OpenManual();
    EXPECT_EQ(r.ui.calls, (std::vector<std::string>{
                              "beep", "inform:使用解説書[SorvaneNV.pdf]が見つかりません。"}));
    // Once the file exists in the program folder, OpenManual opens it instead of complaining.
    WriteFileAtomic(r.dir.path() / "SorvaneNV.pdf", "%PDF");
    sh.OpenManual();
    ASSERT_EQ(r.platform.opened.size(), 1u);
    EXPECT_NE(r.platform.opened[0].find("SorvaneNV.pdf"), std::string::npos);

    // The browser fails: fall back to the .htm handler's open command.
    r.platform.openSucceeds = false;
    EXPECT_FALSE(sh.OpenWebPage("http://x/", ShowMode::Normal));  // no handler registered
    // Registry lookup chain: ".htm" names the handler class, and the class's open command gives
    // the browser command line.
    r.platform.registry[FakePlatform::Key(RegistryRoot::ClassesRoot, ".htm", "")] = "htmlfile";
    r.platform.registry[FakePlatform::Key(RegistryRoot::ClassesRoot,
                                          "htmlfile\\shell\\open\\command", "")] =
        "\"C:\\b.exe\" -nohome \"%1\"";
    EXPECT_TRUE(sh.OpenWebPage("http://x/", ShowMode::Normal));
    // The quoted "%1" is replaced by the bare URL.
    EXPECT_EQ(r.platform.started.back(), "\"C:\\b.exe\" -nohome http://x/");
}

TEST(BrowserCommandLine, RemovesThePlaceholder) {
    // In each of the four cases the URL ends up after one space and the placeholder, quoted or
    // not, disappears; a command that is only the placeholder therefore gives a leading space.
    EXPECT_EQ(BrowserCommandLine("b.exe \"%1\"", "u"), "b.exe u");
    EXPECT_EQ(BrowserCommandLine("b.exe -url %1", "u"), "b.exe -url u");
    EXPECT_EQ(BrowserCommandLine("b.exe", "u"), "b.exe u");
    EXPECT_EQ(BrowserCommandLine("\"%1\"", "u"), " u");
}

TEST(ChooseProgramFolder, HomeThenEnvironmentThenExecutable) {
    EXPECT_EQ(ChooseProgramFolder("/h", "/e", "/x"), fs::path("/h"));
    // An empty or null environment value is skipped just as an empty home is.
    EXPECT_EQ(ChooseProgramFolder("", "/e", "/x"), fs::path("/e"));
    EXPECT_EQ(ChooseProgramFolder("", "", "/x"), fs::path("/x"));
    EXPECT_EQ(ChooseProgramFolder("", nullptr, "/x"), fs::path("/x"));
}

}  // namespace
}  // namespace sorvane
