// Prediction files: the 50-character line of a runner, the files of a day's runners with their
// lines replaced by race key and kept in order, the processed-days list, and the all-race
// comparison that writes them.
#include <gtest/gtest.h>

#include "app/all_race_chain.h"
#include "base/files.h"
#include "base/sjis.h"
#include "day_rig.h"
#include "output/yoso_write.h"

namespace sorvane {
namespace {

using testing::BloodOf;
using testing::DayRig;
using testing::RaceSpec;

// A prediction line: its figures, then blanks up to its 50 bytes.
std::string Padded(std::string start) {
    start.resize(kYosoLineLength, ' ');
    return start;
}

TEST(YosoLine, FiguresInTheirFieldsBlanksForNone) {
    RaceAnalysis a;
    a.wins[0] = 7;
    a.losses[0] = 3;
    a.winRate[0] = 0.7;
    a.winRateRank[0] = 2;
    a.winPt[0] = 45;
    a.lossPt[0] = 20;
    a.ptWinRate[0] = 45.0 / 65.0;
    a.ptWinRateRank[0] = 1;
    // Runner 2 took part in nothing decided: blanks everywhere.
    // Runner 3 has figures too wide for their fields: held at the largest shown.
    a.wins[2] = 1234;
    a.winPt[2] = 123456;
    a.winRateRank[2] = 100;
    a.winRate[2] = 1.0;
    const std::string key = "2024010544030211";
    struct Case {
        int runner;
        const char* line;
    } cases[] = {
        {0, "2024010544030211  7  3  0.70 2   45   20  0.69 1  "},
        {1, "2024010544030211                                  "},
        {2, "2024010544030211999     1.009999999               "},
    };
    for (const Case& c : cases) {
        const std::string line = YosoLine(key, a, c.runner);
        EXPECT_EQ(line, c.line) << c.runner;
        EXPECT_EQ(line.size(), kYosoLineLength);
    }
}

struct YosoRig : DayRig {
    // Races 1..races at track 44; race 2 has `secondRunners` runners, the others 5.
    void Day(int races, int secondRunners = 5) {
        for (int n = 1; n <= races; ++n)
            writer.AddRace({.race = n, .runners = n == 2 ? secondRunners : 5});
        ASSERT_TRUE(Load());
    }
    std::vector<std::string> Lines(const RaceSpec& race, int horse) {
        const std::string blood = BloodOf(race, horse);
        std::vector<std::string> lines;
        ReadLines(writer.HorsePath(blood, ".yos"), lines);
        return lines;
    }
    std::vector<std::string> Processed() { return ReadProcessedDays(shell->folder(), 2024); }
};

TEST(YosoWrite, EveryRunnerOfRacesOfFiveToEighteenGetsItsLine) {
    YosoRig r;
    r.Day(7, 4);
    r.day().raceAnalysis[0].wins[4] = 3;
    // An earlier race of horse 1 of race 1 and a line of this race from an earlier run.
    const RaceSpec race1{.race = 1};
    r.writer.WritePredictions(BloodOf(race1, 1),
                              {Padded("2024010544030201  1"), Padded("2024010544030201  9")});
    YosoWrite(*r.shell);

    // Race 1: five runners, five files; horse 5's line carries its wins.
    EXPECT_EQ(r.Lines(race1, 5), std::vector<std::string>{Padded("2024010544030201  3")});
    // The line of the same race key is replaced (its first only) and the file kept in order.
    EXPECT_EQ(r.Lines(race1, 1), (std::vector<std::string>{Padded("2024010544030201"),
                                                           Padded("2024010544030201  9")}));
    // Race 2 has 4 runners: no line.
    EXPECT_TRUE(r.Lines(RaceSpec{.race = 2}, 1).empty());
    // Seven races: the day is processed.
    EXPECT_EQ(r.Processed(), std::vector<std::string>{Sj("2024年01月05日")});

    // A second run replaces the day's lines instead of adding new ones.
    r.day().raceAnalysis[0].wins[4] = 6;
    YosoWrite(*r.shell);
    EXPECT_EQ(r.Lines(race1, 5), std::vector<std::string>{Padded("2024010544030201  6")});
    EXPECT_EQ(r.Processed(), std::vector<std::string>{Sj("2024年01月05日")});
}

TEST(YosoWrite, SixRacesAreWrittenButNotProcessedAndTheListStaysInOrder) {
    YosoRig r;
    testing::WriteTextLines(r.dir.path() / "yosowriten2024.txt",
                            {Sj("2024年01月02日"), Sj("2024年01月09日")});
    r.Day(6);
    YosoWrite(*r.shell);
    EXPECT_EQ(r.Lines(RaceSpec{.race = 6}, 5).size(), 1u);
    EXPECT_EQ(r.Processed(),
              (std::vector<std::string>{Sj("2024年01月02日"), Sj("2024年01月09日")}));

    // One more race listed: the day goes between the two.
    r.main().datListItems.push_back("line");
    YosoWrite(*r.shell);
    EXPECT_EQ(r.Processed(), (std::vector<std::string>{Sj("2024年01月02日"), Sj("2024年01月05日"),
                                                       Sj("2024年01月09日")}));
}

TEST(YosoWrite, ARegistrationNumberThatCannotNameAFileWritesNothing) {
    YosoRig r;
    r.Day(1);
    // Horse 1's number made into a path out of the folder.
    std::string se(r.day().runnerTable.At(0, 0));
    PutField(se, 30, "..\\..\\..\\");
    r.day().runnerTable.Put(0, 0, se);
    YosoWrite(*r.shell);
    EXPECT_TRUE(r.Lines(RaceSpec{.race = 1}, 1).empty());
    EXPECT_EQ(r.Lines(RaceSpec{.race = 1}, 2).size(), 1u);
    size_t files = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(r.dir.path()))
        files += e.path().extension() == ".yos";
    EXPECT_EQ(files, 4u);
}

TEST(YosoWrite, TheAllRaceComparisonWritesThemUnlessDatesAreIgnored) {
    YosoRig r;
    r.Day(7);
    r.main().n9Checked = true;
    CompareAllRaceBtn(*r.shell);
    EXPECT_TRUE(r.Lines(RaceSpec{.race = 1}, 1).empty());
    EXPECT_TRUE(r.Processed().empty());

    r.main().n9Checked = false;
    CompareAllRaceBtn(*r.shell);
    EXPECT_EQ(r.Lines(RaceSpec{.race = 7}, 5).size(), 1u);
    EXPECT_EQ(r.Processed(), std::vector<std::string>{Sj("2024年01月05日")});
}

}  // namespace
}  // namespace sorvane
