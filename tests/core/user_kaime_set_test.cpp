// The axis/partner user sets: the set file's lines and defaults, picking, adding and deleting
// sets with their messages, the pop-up commands, and the reading of damaged files.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/app_shell.h"
#include "base/files.h"
#include "base/sjis.h"
#include "betting/user_kaime_commands.h"
#include "betting/user_kaime_file.h"
#include "fake_clock.h"
#include "fake_ports.h"
#include "temp_dir.h"

namespace sorvane {
namespace {

using testing::FakeLink;
using testing::FakePlatform;
using testing::FakeUi;
using testing::TempDir;

// The bounds of the default sets: 単勝, 複勝 and 枠連 to 1000, 馬連 to 100000, ワイド to 10000,
// 馬単 and ３連複 to 100000, ３連単 to 1000000.
const std::string kDefaultBounds =
    "      0   1000      0   1000      0   1000      0 100000"
    "      0  10000      0 100000      0 100000      01000000";

// Sets on a temporary program folder with fake ports, without the rest of the start-up.
struct SetRig {
    // Members are built in declaration order: the folder and the fake ports must come before
    // shell, which is made from them, and form, a reference into shell, after it.
    TempDir dir;
    FakeUi ui;
    // A fixed time keeps the rig independent of the real clock.
    FixedClock clock{2024, 2, 1, 10, 0, 0};
    FakePlatform platform;
    FakeLink link;
    AppShell shell{ProgramFolder(dir.path()), ShellPorts{ui, clock, platform, link}};
    UserKaimeFormState& form = shell.userKaimeForm();

    fs::path File() const { return dir.path() / kUserKaimeFile; }
    std::string FileText() const {
        std::string s;
        ReadWholeFile(File(), s);
        return s;
    }
    void WriteFile(const std::string& text) const { WriteFileAtomic(File(), text); }
    // Reads the set file into the form; with no file it first writes the two default sets, as the
    // first test shows.
    void Load() { LoadUserKaimeForm(shell, form); }
    // -1 tells an unwritten SetIndex apart from 0.
    int SetIndex() { return shell.settings().ReadInteger("Kaime", "SetIndex", -1); }
    // Names are given in UTF-8 and stored as the bytes Sj gives, and the 20-byte cut counts those
    // bytes.
    void Add(const std::string& utf8Name) {
        form.addName = Sj(utf8Name);
        AddSet(shell, form);
    }
};

// A flag group is 18 characters: 16 ticks for positions 1–16, then 00.
std::string Flags(const std::string& ticked16) { return ticked16 + "00"; }
std::string Zeros() { return Flags(std::string(16, '0')); }
std::string Repeat(const std::string& s, int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += s;
    return r;
}

TEST(UserKaimeSetTest, MissingFileGetsTheTwoDefaultSetsAndTheFirstApplies) {
    SetRig r;
    r.Load();
    // Each role has six groups, Jiku1's then Jiku2's then Himo's, and the first group of each is
    // Ptv. So by default Jiku1 ticks 1–2, Jiku2 1–3 and Himo 1–10.
    const std::string jiku = Flags("1100000000000000") + Repeat(Zeros(), 5) +
                             Flags("1110000000000000") + Repeat(Zeros(), 5);
    const std::string first = jiku + Flags("1111111111000000") + Repeat(Zeros(), 5) +
                              kDefaultBounds + Sj("基本設定１") + std::string(10, ' ');
    const std::string second = jiku + Flags("0011111111110000") + Zeros() +
                               Flags("1100000000000000") + Repeat(Zeros(), 3) + kDefaultBounds +
                               Sj("基本設定２") + std::string(10, ' ');
    // 18 groups × 18 = 324 flag characters, 16 bounds × 7 = 112, and a 20-byte name make 456.
    ASSERT_EQ(first.size(), 456u);
    EXPECT_EQ(r.FileText(), first + "\r\n" + second + "\r\n");
    ASSERT_EQ(r.form.setList.size(), 2u);
    EXPECT_EQ(r.form.setList[1], Sj("基本設定２") + std::string(10, ' '));
    EXPECT_EQ(r.form.setListIndex, 0);
    EXPECT_EQ(r.SetIndex(), 0);
    const UserKaimeSet& s = r.form.current;
    EXPECT_TRUE(s.Ticked(KaimeRole::Jiku1, PositionGroup::Ptv, 2));
    EXPECT_FALSE(s.Ticked(KaimeRole::Jiku1, PositionGroup::Ptv, 3));
    EXPECT_TRUE(s.Ticked(KaimeRole::Himo, PositionGroup::Ptv, 10));
    EXPECT_EQ(s.Upper(BetKind::Waku), 1000);
    EXPECT_EQ(s.Upper(BetKind::Santan), 1000000);
    EXPECT_EQ(SetLine(s, r.form.setList[0]), first);

    // A set saved from the window reads back the same.
    UserKaimeSet edited = s;
    edited.SetTick(KaimeRole::Jiku2, PositionGroup::Vct, 16, true);
    // bounds[5] is the sixth of the sixteen seven-character fields.
    edited.bounds[5] = 42;
    // SetLine followed by ParseSetLine gives back the ticks and bounds unchanged.
    EXPECT_EQ(ParseSetLine(SetLine(edited, PadSetName("x"))), edited);
}

TEST(UserKaimeSetTest, AddingUnderAnExistingNameAsksFirst) {
    SetRig r;
    r.Load();
    const std::string before = r.FileText();
    r.form.current.SetTick(KaimeRole::Himo, PositionGroup::Vct, 16, true);

    // answers queues the fake's replies to confirm. false declines the overwrite, so the file, the
    // list and the selection stay as they were.
    r.ui.answers = {false};
    r.Add("基本設定２");
    EXPECT_EQ(r.ui.calls.back(), "confirm:[基本設定２]はすでに存在しています。上書きしますか?");
    EXPECT_EQ(r.FileText(), before);
    EXPECT_EQ(r.form.setList.size(), 2u);
    EXPECT_EQ(r.form.setListIndex, 0);

    r.ui.answers = {true};
    r.Add("基本設定２");
    std::vector<std::string> lines = SplitLines(r.FileText());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(ParseSetLine(lines[1]), r.form.current);
    EXPECT_EQ(r.form.setListIndex, 1);
    EXPECT_EQ(r.SetIndex(), 1);

    // A new name is appended and selected; a blank one is refused.
    r.Add("mine");
    ASSERT_EQ(r.form.setList.size(), 3u);
    EXPECT_EQ(r.form.setList[2], "mine" + std::string(16, ' '));
    EXPECT_EQ(r.SetIndex(), 2);
    r.ui.calls.clear();
    // A name of blanks is refused before any question, and nothing is written.
    r.Add("   ");
    EXPECT_EQ(r.ui.calls, std::vector<std::string>{"inform:設定名を入力してください。"});
    EXPECT_EQ(SplitLines(r.FileText()).size(), 3u);
}

TEST(UserKaimeSetTest, NamesAreCutAtByteTwenty) {
    SetRig r;
    r.Load();
    r.Add("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_EQ(r.form.setList.back(), "ABCDEFGHIJKLMNOPQRST");
    // Equal in the first 20 bytes is the same set; the question names the cut name.
    r.ui.answers = {false};
    r.Add("ABCDEFGHIJKLMNOPQRST-other");
    EXPECT_EQ(r.ui.calls.back(),
              "confirm:[ABCDEFGHIJKLMNOPQRST]はすでに存在しています。上書きしますか?");
    EXPECT_EQ(r.form.setList.size(), 3u);
    // A two-byte character across byte 20 is split, and every line keeps 456 bytes.
    r.Add("0123456789012345678あ");
    EXPECT_EQ(r.form.setList.back(), "0123456789012345678" + Sj("あ").substr(0, 1));
    for (const std::string& line : SplitLines(r.FileText())) EXPECT_EQ(line.size(), 456u);
    // A line break typed into the name cannot split the line in the file.
    r.Add("two\r\nlines");
    EXPECT_EQ(r.form.setList.back(), "two  lines" + std::string(10, ' '));
    EXPECT_EQ(SplitLines(r.FileText()).size(), 5u);
}

TEST(UserKaimeSetTest, DeletingKeepsTheLastSet) {
    SetRig r;
    r.Load();
    // Set 1 is selected, so it is the one deleted; shown keeps its contents for the check
    // afterwards.
    SelectSet(r.shell, r.form, 1);
    const UserKaimeSet shown = r.form.current;

    r.ui.answers = {false};
    DeleteSet(r.shell, r.form);
    EXPECT_EQ(r.ui.calls.back(), "confirm:[基本設定２]を削除します。よろしいですか?");
    EXPECT_EQ(r.form.setList.size(), 2u);

    r.ui.answers = {true};
    DeleteSet(r.shell, r.form);
    // Only the first default line is left, and the selection falls back to it in the list and in
    // SetIndex.
    EXPECT_EQ(SplitLines(r.FileText()), std::vector<std::string>{DefaultSetLines()[0]});
    EXPECT_EQ(r.form.setList.size(), 1u);
    EXPECT_EQ(r.form.setListIndex, 0);
    EXPECT_EQ(r.SetIndex(), 0);
    EXPECT_EQ(r.form.current, shown);  // the window keeps what it showed

    // With one set left, the deletion is refused with a message only; no question is asked even
    // though a true answer is waiting.
    r.ui.calls.clear();
    r.ui.answers = {true};
    DeleteSet(r.shell, r.form);
    EXPECT_EQ(r.ui.calls, std::vector<std::string>{"inform:選択中の設定を削除できません。"
                                                   "設定名は最低ひとつは残す必要があります。"});
    EXPECT_EQ(SplitLines(r.FileText()).size(), 1u);
}

TEST(UserKaimeSetTest, PopUpTicksOrClearsTheLastPressedList) {
    SetRig r;
    r.Load();
    const UserKaimeSet before = r.form.current;
    CheckAll(r.form);  // no list pressed yet
    EXPECT_EQ(r.form.current, before);

    PressCheckList(r.form, {KaimeRole::Jiku2, PositionGroup::PtRv});
    // Only the pressed list (Jiku2, PtRv) gets all 16 ticks; Jiku1's same group stays unticked.
    CheckAll(r.form);
    for (int p = 1; p <= 16; ++p)
        EXPECT_TRUE(r.form.current.Ticked(KaimeRole::Jiku2, PositionGroup::PtRv, p));
    EXPECT_FALSE(r.form.current.Ticked(KaimeRole::Jiku1, PositionGroup::PtRv, 1));
    PressCheckList(r.form, {KaimeRole::Jiku1, PositionGroup::Ptv});
    // ClearAll clears only Jiku1's Ptv. Jiku2's Ptv keeps its tick on 1 from the default set.
    ClearAll(r.form);
    EXPECT_FALSE(r.form.current.Ticked(KaimeRole::Jiku1, PositionGroup::Ptv, 1));
    EXPECT_TRUE(r.form.current.Ticked(KaimeRole::Jiku2, PositionGroup::Ptv, 1));

    // Bound fields hold their ranges.
    SetBound(r.form, 1, 0);
    SetBound(r.form, 15, 5000000);
    EXPECT_EQ(r.form.current.Upper(BetKind::Tan), 1);
    EXPECT_EQ(r.form.current.Upper(BetKind::Santan), 1000000);
}

TEST(UserKaimeSetTest, DamagedFilesAreReadAsFarAsTheyGo) {
    const std::string good = DefaultSetLines()[0];
    struct Case {
        const char* what;
        std::string file;
        int setIndex;
        size_t sets;
    };
    // Files with no set are replaced by the defaults, and an index out of range falls to 0. A
    // short, long or unreadable line still yields one set.
    const std::vector<Case> cases = {
        {"empty file", "", 0, 2},
        {"only line breaks", "\r\n\r\n", 0, 2},
        {"index past the end", good + "\r\n", 5, 1},
        {"negative index", good + "\r\n", -3, 1},
        {"short line", good.substr(0, 20) + "\r\n", 0, 1},
        {"long line", good + "EXTRA-BYTES-AFTER-THE-NAME\r\n", 0, 1},
        {"bad bytes", std::string(400, '\xFF') + "\x81\r\n", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetRig r;
        r.WriteFile(c.file);
        r.shell.settings().WriteInteger("Kaime", "SetIndex", c.setIndex);
        r.Load();
        EXPECT_EQ(r.form.setList.size(), c.sets);
        EXPECT_EQ(r.form.setListIndex, 0);
        EXPECT_EQ(r.SetIndex(), 0);
        // Whatever the line, every name in the list is 20 bytes.
        for (const std::string& name : r.form.setList) EXPECT_EQ(name.size(), 20u);
        if (c.sets == 2) {
            EXPECT_EQ(SplitLines(r.FileText()), DefaultSetLines());
        }
    }

    // A short line: its flags as far as they go, the missing ones unticked, the bounds 0.
    UserKaimeSet s = ParseSetLine("1011");
    EXPECT_TRUE(s.Ticked(KaimeRole::Jiku1, PositionGroup::Ptv, 1));
    EXPECT_FALSE(s.Ticked(KaimeRole::Jiku1, PositionGroup::Ptv, 2));
    EXPECT_TRUE(s.Ticked(KaimeRole::Jiku1, PositionGroup::Ptv, 4));
    EXPECT_FALSE(s.Ticked(KaimeRole::Jiku1, PositionGroup::Ptv, 5));
    EXPECT_EQ(s.bounds, (std::array<int, kOddsBounds>{}));
    // A bound that is no number reads as 0; the others keep their values.
    std::string line = good;
    // The second seven-character field, Tan's upper bound, becomes 1x00.
    line.replace(kBoundsOffset + 7, 7, "  1x00 ");
    s = ParseSetLine(line);
    EXPECT_EQ(s.Upper(BetKind::Tan), 0);
    EXPECT_EQ(s.Upper(BetKind::Fuku), 1000);
    // The name starts at kNameOffset. A line that ends early gives what is there, padded with
    // blanks; a line shorter than the offset gives 20 blanks.
    EXPECT_EQ(SetNameOf(std::string(kNameOffset, '0') + "short"), "short" + std::string(15, ' '));
    EXPECT_EQ(SetNameOf("1011"), std::string(20, ' '));
}

TEST(UserKaimeSetTest, AFailedWriteLeavesFileAndWindowAsTheyWere) {
    SetRig r;
    // A folder in the file's place can be neither read nor replaced.
    fs::create_directories(r.File() / "keep");
    r.Load();
    // Loading reports one error, yet the window keeps the default sets in memory.
    ASSERT_EQ(r.ui.calls.size(), 1u);
    EXPECT_TRUE(r.ui.calls[0].starts_with("error:"));
    EXPECT_EQ(r.form.lines, DefaultSetLines());  // the window still has the default sets
    EXPECT_EQ(r.form.setListIndex, 0);

    r.ui.calls.clear();
    // The lambda sets the name and returns AddSet's result, so the failure can be checked in one
    // expression.
    EXPECT_FALSE([&] {
        r.form.addName = "mine";
        return AddSet(r.shell, r.form);
    }());
    ASSERT_EQ(r.ui.calls.size(), 1u);
    EXPECT_TRUE(r.ui.calls[0].starts_with("error:"));
    EXPECT_EQ(r.form.setList.size(), 2u);
    r.ui.answers = {true};
    // Even with the deletion confirmed, the failed write keeps both sets and the selection on 1,
    // and the folder in the file's place is untouched.
    SelectSet(r.shell, r.form, 1);
    EXPECT_FALSE(DeleteSet(r.shell, r.form));
    EXPECT_EQ(r.form.setList.size(), 2u);
    EXPECT_EQ(r.form.setListIndex, 1);
    EXPECT_TRUE(fs::is_directory(r.File() / "keep"));
}

TEST(UserKaimeSetTest, PlaceIsKeptInItsSection) {
    SetRig r;
    ActivateUserKaimeForm(r.shell, r.form);
    // With no saved place, the window opens at top 100 and left 500.
    EXPECT_EQ(r.form.top, 100);
    EXPECT_EQ(r.form.left, 500);
    // Deactivating stores the given top and left under the UserKaimeForm section, and the next
    // activation restores them.
    DeactivateUserKaimeForm(r.shell, r.form, 120, 640);
    r.form.top = r.form.left = 0;
    ActivateUserKaimeForm(r.shell, r.form);
    EXPECT_EQ(r.form.top, 120);
    EXPECT_EQ(r.form.left, 640);
    EXPECT_EQ(r.shell.settings().ReadInteger("UserKaimeForm", "left", 0), 640);
}

}  // namespace
}  // namespace sorvane
