// The user-set commands: the list, one set shown, adding with changes and the overwrite
// question, selecting and deleting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/files.h"
#include "base/sjis.h"
#include "cli_run.h"
#include "shell/settings_file.h"
#include "temp_dir.h"

namespace sorvane {
namespace {

using testing::Cli;
using testing::CliRun;
using testing::TempDir;

// A program folder whose set file holds the two default sets.
struct SetsHome {
    // Each SetsHome has its own folder; the first listing already finds two lines, so the defaults
    // exist without any add.
    TempDir dir;
    CliRun Run(std::vector<std::string> args) {
        args.insert(args.begin(), {"--home", dir.path().string()});
        return Cli(args);
    }
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        ReadLines(dir.path() / "userkaimeset2.dat", lines);
        return lines;
    }
};

// Names are padded to twenty half-width places: the five full-width characters of 基本設定１ take ten,
// plus these ten blanks; "mine" takes four plus sixteen.
const std::string kPad10(10, ' ');

TEST(CliSets, ListsTheSetsWithTheSelectedOne) {
    SetsHome h;
    CliRun r = h.Run({"sets"});
    ASSERT_EQ(r.status, 0) << r.err;
    // Index, padded name and a * on the selected set, which starts as index 0.
    EXPECT_EQ(r.out, "0\t基本設定１" + kPad10 + "\t*\n1\t基本設定２" + kPad10 + "\t\n");
    EXPECT_EQ(h.Lines().size(), 2u);
}

TEST(CliSets, ShowsTheTickedPositionsAndBounds) {
    SetsHome h;
    CliRun r = h.Run({"sets", "show", "基本設定２"});
    ASSERT_EQ(r.status, 0) << r.err;
    // Each mark's columns with their ticked positions, then each bet kind's lower and upper bound.
    EXPECT_EQ(r.out,
              "◎ Ptv 1,2\n◎ VR\n◎ TN\n◎ VctRv\n◎ PtRv\n◎ Vct\n"
              "〇 Ptv 1,2,3\n〇 VR\n〇 TN\n〇 VctRv\n〇 PtRv\n〇 Vct\n"
              "▲ Ptv 3,4,5,6,7,8,9,10,11,12\n▲ VR\n▲ TN 1,2\n▲ VctRv\n▲ PtRv\n▲ Vct\n"
              "単勝 0 1000\n複勝 0 1000\n枠連 0 1000\n馬連 0 100000\nワイド 0 10000\n"
              "馬単 0 100000\n３連複 0 100000\n３連単 0 1000000\n");
    // Without a name the selected set is shown.
    EXPECT_TRUE(h.Run({"sets", "show"}).out.starts_with("◎ Ptv 1,2\n"));
    EXPECT_EQ(h.Run({"sets", "show", "nosuch"}).status, 2);
}

TEST(CliSets, AddsFromTheSelectedSetWithTheChanges) {
    SetsHome h;
    // The new set copies the selected one, then applies the changes: "1-3,16" ticks 1, 2, 3 and
    // 16, and mark 1 stands for ◎, leaving ◎ Ptv with only 1.
    CliRun r = h.Run({"sets", "add", "mine", "--tick", "▲", "Vct", "1-3,16", "--untick", "1", "Ptv",
                      "2", "--range", "３連単", "100", "5000"});
    ASSERT_EQ(r.status, 0) << r.err;
    // The added set takes the next index, 2, and becomes the selected one.
    EXPECT_EQ(r.out.substr(r.out.rfind("2\t")), "2\tmine" + std::string(16, ' ') + "\t*\n");
    CliRun shown = h.Run({"sets", "show", "2"});
    EXPECT_NE(shown.out.find("◎ Ptv 1\n"), std::string::npos) << shown.out;
    EXPECT_NE(shown.out.find("▲ Vct 1,2,3,16\n"), std::string::npos);
    EXPECT_NE(shown.out.find("３連単 100 5000\n"), std::string::npos);

    // The same name again: without --yes the question is answered No and nothing changes.
    const std::vector<std::string> before = h.Lines();
    CliRun no = h.Run({"sets", "add", "mine", "--range", "単勝", "0", "7"});
    EXPECT_EQ(no.status, 1);
    EXPECT_EQ(no.err, "[mine]はすでに存在しています。上書きしますか?\n");
    EXPECT_EQ(h.Lines(), before);
    // --yes comes before the command and answers the question Yes.
    CliRun yes = Cli({"--home", h.dir.path().string(), "--yes", "sets", "add", "mine", "--range",
                      "単勝", "0", "7"});
    EXPECT_EQ(yes.status, 0) << yes.err;
    // Still three lines: the set was overwritten in place, not added again.
    EXPECT_EQ(h.Lines().size(), 3u);
    EXPECT_NE(h.Run({"sets", "show"}).out.find("単勝 0 7\n"), std::string::npos);

    // Position 17 and an unknown column name are both usage errors.
    EXPECT_EQ(h.Run({"sets", "add", "x", "--tick", "◎", "Ptv", "17"}).status, 2);
    EXPECT_EQ(h.Run({"sets", "add", "x", "--tick", "◎", "Nope", "1"}).status, 2);
}

TEST(CliSets, SelectsAndDeletesByNameOrIndex) {
    SetsHome h;
    CliRun sel = h.Run({"sets", "select", "1"});
    ASSERT_EQ(sel.status, 0) << sel.err;
    EXPECT_EQ(sel.out, "0\t基本設定１" + kPad10 + "\t\n1\t基本設定２" + kPad10 + "\t*\n");
    // The selection is stored in the ini under Kaime, SetIndex.
    EXPECT_EQ(SettingsFile(h.dir.path() / "sorvane.ini").ReadInteger("Kaime", "SetIndex", -1), 1);
    EXPECT_EQ(h.Run({"sets", "select", "nosuch"}).status, 2);

    CliRun no = h.Run({"sets", "delete", "基本設定１"});
    EXPECT_EQ(no.status, 1);
    EXPECT_EQ(no.err, "[基本設定１]を削除します。よろしいですか?\n");
    EXPECT_EQ(h.Lines().size(), 2u);
    CliRun yes = Cli({"--home", h.dir.path().string(), "--yes", "sets", "delete", "基本設定１"});
    EXPECT_EQ(yes.status, 0) << yes.err;
    // Indices are renumbered after a delete; the remaining set is now index 0 and selected.
    EXPECT_EQ(yes.out, "0\t基本設定２" + kPad10 + "\t*\n");
    // Even with --yes the only remaining, selected set is not deleted.
    CliRun last = Cli({"--home", h.dir.path().string(), "--yes", "sets", "delete", "0"});
    EXPECT_EQ(last.status, 1);
    EXPECT_EQ(last.err, "選択中の設定を削除できません。設定名は最低ひとつは残す必要があります。\n");
}

}  // namespace
}  // namespace sorvane
