// appraise DATE RACE: the appraisal of a race, its adopted rows and its matrix.
#include <gtest/gtest.h>

#include "cli_run.h"
#include "compare_fixtures.h"
#include "day_fixture.h"

namespace sorvane {
namespace {

using testing::Cli;
using testing::CliRun;

TEST(CliAppraise, PrintsTheAdoptedRowsThenTheMatrix) {
    testing::TempDir home;
    testing::DayWriter day(home.path(), "20240105");
    testing::RaceSpec race = day.AddRace({.race = 1, .runners = 3});
    // Every non-blank runner line of the race's track gets "550" written at offset 288 before the
    // day file is written.
    for (std::string& line : day.RunnerLines(race.track))
        if (!IsBlank(line)) Put(line, 288, "550");
    day.Write();
    // Each horse won a race against X, X 0.9, 0.8 and 0.7 s behind.
    for (int h = 1; h <= 3; ++h) {
        const std::string name = Format("テストホース%02d", h);
        day.WritePastRuns(
            testing::BloodOf(race, h),
            {testing::PastRunLine({20231101 + h, {{name, 600 + h}, {"エックス", 610}}}, name)});
    }
    // Prepends the home and the command, and runs on a fixed clock of 2024-02-01 09:00.
    auto run = [&](std::vector<std::string> args) {
        args.insert(args.begin(), {"--home", home.path().string(), "appraise"});
        return Cli(args, nullptr, std::make_unique<FixedClock>(2024, 2, 1, 9, 0, 0));
    };

    CliRun c = run({"2024-01-05", "1"});
    ASSERT_EQ(c.status, 0) << c.err;
    std::vector<std::string> lines = SplitLines(c.out);
    // There are 9 lines: a header, one row per pair (3 choose 2 = 3), a blank line, a column
    // header and three matrix rows.
    ASSERT_EQ(lines.size(), 9u) << c.out;
    EXPECT_EQ(lines[0].rfind("開催日\tﾄﾗｯｸ\t比較される馬", 0), 0u);
    EXPECT_NE(lines[0].find("\t対象\t表\t裏"), std::string::npos);
    EXPECT_EQ(lines[1].rfind("2023/11/02\tダ1400\tテストホース01", 0), 0u);
    // Through the common opponent X: (601 − 610) − (602 − 610) = −0.1 for 表, and the reverse, 0.1,
    // for 裏.
    EXPECT_NE(lines[1].find("\t 1x 2\t -0.1\t  0.1"), std::string::npos);
    EXPECT_NE(lines[2].find("\t 1x 3\t -0.2\t  0.2"), std::string::npos);
    EXPECT_NE(lines[3].find("\t 2x 3\t -0.1\t  0.1"), std::string::npos);
    EXPECT_EQ(lines[4], "");
    // Row i, column j holds horse i against horse j. The diagonal is empty, and each cell is the
    // negation of its mirror.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 5, lines.end()),
              (std::vector<std::string>{"\t 1\t 2\t 3", " 1\t\t  0.1\t  0.2", " 2\t -0.1\t\t  0.1",
                                        " 3\t -0.2\t -0.1\t"}));

    // A missing race or an extra argument is bad usage (2). Race 9 does not exist, and only a
    // non-zero status is required.
    EXPECT_EQ(run({"2024-01-05"}).status, 2);
    EXPECT_EQ(run({"2024-01-05", "1", "2"}).status, 2);
    EXPECT_NE(run({"2024-01-05", "9"}).status, 0);
}

}  // namespace
}  // namespace sorvane
