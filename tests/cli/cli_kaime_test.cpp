// sorvane-cli kaime: the bet window's page and summary after marks, options, a cancel mark and
// a sort, on the race of kaime_fixture.h; the options of the run leave the settings alone.
#include <gtest/gtest.h>

#include "cli_run.h"
#include "fake_clock.h"
#include "kaime_fixture.h"
#include "shell/settings_file.h"
#include "temp_dir.h"

namespace sorvane {
namespace {

using testing::Cli;
using testing::CliRun;

class CliKaime : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::DayWriter day(home.path(), "20240105");
        testing::AddKaimeRace(day);
        day.Write();
    }
    CliRun Run(std::vector<std::string> args) {
        args.insert(args.begin(), {"--home", home.path().string(), "kaime", "2024-01-05", "1"});
        args.push_back("--no-compare");
        return Cli(args, nullptr, std::make_unique<FixedClock>(2024, 2, 1, 9, 0, 0));
    }
    testing::TempDir home;
};

const char* const kSummaryHead = "\t単勝\t複勝\t枠連\t馬連\tワイド\t馬単\t３連複\t３連単\n";

TEST_F(CliKaime, PageAndSummaryAfterMarksCancelAndSort) {
    CliRun r = Run({"--kind", "馬単",   "--mode",   "均一",   "--amount", "500",    "--multi",
                    "マルチ", "--mark", "1:◎",      "--mark", "2:〇",     "--mark", "3:▲",
                    "--mark", "4:▲",    "--cancel", "2",      "--sort",   "オッズ"});
    ASSERT_EQ(r.status, 0) << r.err;
    // 馬単 1-3 (7.0), 1-4 (8.0), 3-1 (40.0, paid 4000), 4-1 (57.0); row 2 cancelled; sorted by
    // odds descending. 均一 500 a row: 3-1 returns 4000 x 500 / 100 = 20000.
    const std::string expected =
        std::string(
            "消\tNo.\t買い目\tオッズ\t購入額\t回収額\t回収率\t結果配当\t結果回収\t結果人気\n"
            "\t  4\t 4- 1\t   57.0\t   500\t  28500\t 1900.0\t\t\t\n"
            "\t  3\t 3- 1\t   40.0\t   500\t  20000\t 1333.3\t   4000\t  20000\t 35\n"
            "消\t  2\t 1- 4\t    8.0\t\t\t\t\t\t\n"
            "\t  1\t 1- 3\t    7.0\t   500\t   3500\t  233.3\t\t\t\n") +
        kSummaryHead +
        "買い点数\t  1\t  1\t  2\t  2\t  2\t  3\t  2\t 12\n"
        "投票金額\t   500\t   500\t  1000\t  1000\t  1000\t  1500\t  1000\t  6000\n"
        // 馬単 (28500 + 20000 + 3500) / 3 / 1500; ３連単 500 x the twelve odds (4010 in all)
        // / 12 / 6000.
        "予想回収率\t  250.0\t  120.0\t  425.0\t  375.0\t  375.0\t 1155.6\t  325.0\t 2784.7\n"
        "回収金額\t    1250\t     600\t\t    3500\t     900\t   20000\t\t  150000\n";
    EXPECT_EQ(r.out, expected);
    // The options held for the run only.
    SettingsFile ini(home.path() / "sorvane.ini");
    EXPECT_FALSE(ini.HasKey("KaimeSet", "HaibunSet"));
    EXPECT_FALSE(ini.HasKey("KaimeSet", "CheckMulti"));
    EXPECT_FALSE(ini.HasKey("KaimeSet", "Bakenshu"));
}

TEST_F(CliKaime, AllKindsAndWrongOptions) {
    CliRun r = Run({"--kind", "all", "--multi", "none", "--mark", "1:1", "--mark", "3:3"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("# 単勝\n"), std::string::npos);
    EXPECT_NE(r.out.find("# ３連単\n消\tNo.\t買い目\t"), std::string::npos);
    EXPECT_NE(r.out.find("# 枠連\n消\tNo\t"), std::string::npos);
    // 馬単 without "マルチ": 1-3 alone; no 〇, so the triples are empty.
    EXPECT_NE(
        r.out.find(
            "# "
            "馬単\n消\tNo.\t買い目\tオッズ\t購入額\t回収額\t回収率\t結果配当\t結果回収\t結果人気\n"
            "\t  1\t 1- 3\t    7.0\t  3000\t  21000\t  700.0\t\t\t\n# ３連複\n"),
        std::string::npos)
        << r.out;
    for (auto bad : std::vector<std::vector<std::string>>{{"--kind", "4連単"},
                                                          {"--mode", "9"},
                                                          {"--multi", "12,34"},
                                                          {"--mark", "1:x"},
                                                          {"--amount", "-5"},
                                                          {"--sort", "馬名"}}) {
        CliRun wrong = Run(bad);
        EXPECT_EQ(wrong.status, 2) << bad[0] << " " << bad[1];
    }
    EXPECT_EQ(Run({"--mark", "9:◎"}).status, 2);  // no horse 9
    EXPECT_EQ(Run({"--cancel", "1"}).status, 2);  // no marks, no row 1
}

TEST_F(CliKaime, ASetForThisRunOnly) {
    const std::string home_ = home.path().string();
    auto cli = [&](std::vector<std::string> args) {
        args.insert(args.begin(), {"--home", home_, "--yes"});
        return Cli(args, nullptr, std::make_unique<FixedClock>(2024, 2, 1, 9, 0, 0));
    };
    // A set whose ◎ is the favourite by win popularity, which needs no comparison; then the
    // default set selected again.
    ASSERT_EQ(cli({"sets", "add", "人気", "--tick", "◎", "TN", "1"}).status, 0);
    ASSERT_EQ(cli({"sets", "select", "0"}).status, 0);

    // The default set marks by the comparison's ranks: without a comparison, no 単勝 row.
    CliRun plain = Run({"--kind", "単勝"});
    ASSERT_EQ(plain.status, 0) << plain.err;
    CliRun favourite = Run({"--set", "人気", "--kind", "単勝"});
    ASSERT_EQ(favourite.status, 0) << favourite.err;
    EXPECT_EQ(plain.out.find("\t 1\t"), std::string::npos) << plain.out;
    EXPECT_NE(favourite.out, plain.out);
    EXPECT_EQ(Run({"--set", "2", "--kind", "単勝"}).out, favourite.out);
    // The run left the selection as it was.
    EXPECT_EQ(SettingsFile(home.path() / "sorvane.ini").ReadInteger("Kaime", "SetIndex", -1), 0);
    EXPECT_EQ(Run({"--set", "なし"}).status, 2);
}

}  // namespace
}  // namespace sorvane
