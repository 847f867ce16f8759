// The race-day commands: the date list, loading a day with its options, and the tables of a
// selected race.
#include <gtest/gtest.h>

#include <algorithm>

#include "cli_run.h"
#include "day_fixture.h"
#include "fake_clock.h"
#include "shell/settings_file.h"
#include "temp_dir.h"

namespace sorvane {
namespace {

using testing::Cli;
using testing::CliRun;

// The fixture writes two days so the days command has an order to check; the 5th holds three races
// over two tracks, one payout record for 大井11R and a 単勝 odds file for that race alone.
class CliRaceDay : public ::testing::Test {
  protected:
    void SetUp() override {
        // The older day has one race with default settings and is there only to be listed after
        // the newer date.
        testing::DayWriter older(home.path(), "20240104");
        older.AddRace({});
        older.Write();
        testing::DayWriter day(home.path(), "20240105");
        day.AddRace({.race = 1});
        // Eleven's five runners are what the entry table counts below its heading.
        day.AddRace({.race = 11, .runners = 5, .surface = "17"});
        // A second track's first race; the day list prints it after both 大井 races, as 川崎 1R.
        day.AddRace({.track = "45", .race = 1});
        // Track 44, race 11 ties this payout to the day's second line, 大井11R.
        std::string hr = testing::MakeRaceRecord(RecordType::HR, "20240105", "44", 11);
        Put(hr, 21, "0302");  // the meeting and its day, as in the race's RA record
        // The show result and payouts tests expect this payout back as 単勝 horse 4, popularity 2,
        // 310.
        Put(hr, 102,
            "04000000310"
            "02");
        day.AddPayout(hr);
        day.Write();
        // The 単勝 odds of 大井11R: horse 1 at 2.5, horse 2 scratched.
        std::string o1 = testing::MakeRaceRecord(RecordType::O1, "20240105", "44", 11);
        Put(o1, 27, "01051932");
        Put(o1, 43,
            "01002501"
            "02----  ");
        // The odds file goes straight into the day's data folder under the O1 name for this day's
        // stamp, after the day itself is written.
        testing::WriteTextLines(day.DataPath(DayFileName(DayFileKind::O1, day.Stamp())), {o1});
    }
    CliRun Run(std::vector<std::string> args) {
        args.insert(args.begin(), {"--home", home.path().string()});
        // Every run gets the same fixed clock, 2024-02-01 09:00, so nothing here depends on the
        // machine's date.
        return Cli(args, nullptr, std::make_unique<FixedClock>(2024, 2, 1, 9, 0, 0));
    }
    testing::TempDir home;
};

TEST_F(CliRaceDay, DaysNewestFirstAndLoadPrintsTheDayList) {
    CliRun days = Run({"days"});
    ASSERT_EQ(days.status, 0) << days.err;
    // Newest first, each date in 年月日 form.
    EXPECT_EQ(days.out, "2024年01月05日\n2024年01月04日\n");

    // Race numbers take two places, so race 1 reads " 1R" beside "11R".
    const std::string list = "大井 1R\n大井11R\n川崎 1R\n";
    // The ISO form and the 年月日 form name the same day and give the same list.
    for (const char* date : {"2024-01-05", "2024年01月05日"}) {
        CliRun load = Run({"load", date, "--no-compare"});
        EXPECT_EQ(load.status, 0) << load.err;
        EXPECT_EQ(load.out, list) << date;
    }
    // These two options override the stored settings for this run only, as the ini checks below
    // confirm.
    CliRun ignoring = Run({"load", "2024-01-05", "--ignore-dates", "--compare"});
    EXPECT_EQ(ignoring.status, 0) << ignoring.err;
    EXPECT_EQ(ignoring.out, list);
    // The options were for the run only.
    SettingsFile ini(home.path() / "sorvane.ini");
    // The defaults passed equal the expected values, so these checks hold whether the key is
    // absent or kept its old value.
    EXPECT_FALSE(ini.ReadBool("ReadKako", "IgnoDate", false));
    EXPECT_TRUE(ini.ReadBool("AllRace", "ExecComp", true));

    // A date without day files is a failure, status 1, with nothing on stdout and the message on
    // stderr.
    CliRun missing = Run({"load", "2024-01-06"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.out, "");
    EXPECT_NE(missing.err.find("2024年01月06日のデータ作成は未完了のようです。"),
              std::string::npos);
    // An unreadable date and an unknown option are usage errors, status 2.
    EXPECT_EQ(Run({"load", "yesterday"}).status, 2);
    EXPECT_EQ(Run({"load", "2024-01-05", "--fast"}).status, 2);
}

TEST_F(CliRaceDay, ShowTablesOfARace) {
    // Label1 carries the date with weekday, the meeting and its day, the race and its start time.
    CliRun header = Run({"show", "2024-01-05", "大井11R", "header", "--no-compare"});
    ASSERT_EQ(header.status, 0) << header.err;
    EXPECT_NE(header.out.find("Label1\t2024年01月05日(金)大井03回02日11R   15.40発走\n"),
              std::string::npos)
        << header.out;
    EXPECT_NE(header.out.find("BashoLabel\t大井\nRaceLabel\t11\nTFWtimeLabel\t19:32\n"),
              std::string::npos)
        << header.out;
    // The same race by its line number and without the R.
    EXPECT_EQ(Run({"show", "2024-01-05", "2", "header", "--no-compare"}).out, header.out);
    // The track name with the race number but no R finds the same race.
    EXPECT_EQ(Run({"show", "2024-01-05", "大井11", "header", "--no-compare"}).out, header.out);

    CliRun entry = Run({"show", "2024-01-05", "2", "entry", "--no-compare"});
    ASSERT_EQ(entry.status, 0) << entry.err;
    EXPECT_EQ(std::count(entry.out.begin(), entry.out.end(), '\n'), 6);  // heading + 5 runners

    CliRun result = Run({"show", "2024-01-05", "2", "result", "--no-compare"});
    ASSERT_EQ(result.status, 0) << result.err;
    // The heading and the single 単勝 row from the payout record, popularity and payout
    // right-aligned.
    EXPECT_EQ(result.out, "券種\t組番\t人気\t払戻金\n単勝\t 4\t 2\t     310\n");

    CliRun odds = Run({"show", "2024-01-05", "2", "odds", "単勝", "--no-compare"});
    ASSERT_EQ(odds.status, 0) << odds.err;
    // Odds as stored: a value, scratched (-1.0), no such horse (-2.0).
    for (const char* row : {"\n1\t 1\t2.5\t", "\n2\t 2\t-1.0\t", "\n3\t 3\t-2.0\t"})
        EXPECT_NE(odds.out.find(row), std::string::npos) << odds.out;
    // Nineteen line ends: the heading and eighteen rows, more than the five runners; horse 3,
    // absent from the odds file, shows -2.0.
    EXPECT_EQ(std::count(odds.out.begin(), odds.out.end(), '\n'), 19);
    // The kind may also be given by number; "1" gives the table with lowest and highest odds.
    CliRun fuku = Run({"show", "2024-01-05", "2", "odds", "1", "--no-compare"});
    ASSERT_EQ(fuku.status, 0) << fuku.err;
    EXPECT_EQ(fuku.out.substr(0, fuku.out.find('\n')),
              "No\t組番\t最低ｵｯｽﾞ\t最高ｵｯｽﾞ\t人気(最低)\t人気(最高)");

    // An unknown race, a line past the three, a bad odds kind, odds without a kind and an unknown
    // table are all usage errors.
    EXPECT_EQ(Run({"show", "2024-01-05", "大井12R", "header"}).status, 2);
    EXPECT_EQ(Run({"show", "2024-01-05", "9", "header"}).status, 2);
    EXPECT_EQ(Run({"show", "2024-01-05", "1", "odds", "9"}).status, 2);
    EXPECT_EQ(Run({"show", "2024-01-05", "1", "odds"}).status, 2);
    EXPECT_EQ(Run({"show", "2024-01-05", "1", "nothing"}).status, 2);
}

TEST_F(CliRaceDay, PayoutsImportsTheDaysResultsAgain) {
    // The payouts command prints the same table as show result for the race named.
    CliRun race11 = Run({"payouts", "2024-01-05", "大井11R", "--no-compare"});
    ASSERT_EQ(race11.status, 0) << race11.err;
    EXPECT_EQ(race11.out, "券種\t組番\t人気\t払戻金\n単勝\t 4\t 2\t     310\n");
    // The first race by default, which has no payouts.
    CliRun first = Run({"payouts", "2024-01-05", "--no-compare"});
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.out, "券種\t組番\t人気\t払戻金\n");
    EXPECT_EQ(Run({"payouts", "2024-01-05", "大井12R"}).status, 2);
    // Without a date the command is a usage error.
    EXPECT_EQ(Run({"payouts"}).status, 2);
}

TEST_F(CliRaceDay, TallyPrintsTheGridAndWritesTheCsv) {
    const fs::path csv = home.path() / "tally.csv";
    CliRun tally = Run({"tally", "2024-01-05", "--no-compare", "--csv", csv.string()});
    ASSERT_EQ(tally.status, 0) << tally.err;
    // Only 大井11R has a 単勝 payout; nobody has a confirmed position yet.
    const std::string row = "2024/01/05\t大井\t11R\t 5\t";
    // Two line ends: the heading and 大井11R's one row.
    ASSERT_EQ(std::count(tally.out.begin(), tally.out.end(), '\n'), 2) << tally.out;
    EXPECT_EQ(tally.out.rfind("開催日\t場所\tﾚｰｽ\t頭\t", 0), 0u);
    const std::string second = tally.out.substr(tally.out.find('\n') + 1);
    EXPECT_EQ(second.rfind(row, 0), 0u) << second;
    EXPECT_NE(second.find("\t310\t"), std::string::npos);
    std::string written;
    ASSERT_TRUE(ReadWholeFile(csv, written));
    // The CSV is Shift_JIS, so it is converted before the check; every field is quoted and
    // comma-separated.
    EXPECT_EQ(Utf8FromSjis(written).rfind("\"2024/01/05\",\"大井\",\"11R\",\" 5\",", 0), 0u);
    // The last field is empty and the line ends in CRLF.
    EXPECT_EQ(written.substr(written.size() - 4), "\"\"\r\n");
    EXPECT_EQ(Run({"tally"}).status, 2);
    // A CSV path in a folder that does not exist fails the write: status 1, not a usage error.
    EXPECT_EQ(Run({"tally", "2024-01-05", "--no-compare", "--csv",
                   (home.path() / "missing" / "t.csv").string()})
                  .status,
              1);
}

TEST_F(CliRaceDay, UnprocessedListsAndProcessesTheYearsDays) {
    CliRun list = Run({"unprocessed", "2024"});
    ASSERT_EQ(list.status, 0) << list.err;
    EXPECT_EQ(list.out, "2024年01月05日\n2024年01月04日\n");
    CliRun run = Run({"unprocessed", "2024", "--run"});
    ASSERT_EQ(run.status, 0) << run.err;
    // With --run the finish message goes to stderr.
    EXPECT_NE(run.err.find("処理が終了しました。"), std::string::npos);
    // Days of three races or fewer are compared but never counted as processed.
    EXPECT_EQ(Run({"unprocessed", "2024"}).out, list.out);
    CliRun none = Run({"unprocessed", "2023"});
    EXPECT_EQ(none.status, 0);
    EXPECT_EQ(none.out, "");
    EXPECT_NE(none.err.find("2023年の未処理データはありません。"), std::string::npos);
    // 1989 and 2025 are refused as years, 2025 being after the fixed clock's year; an unknown flag
    // is refused too.
    EXPECT_EQ(Run({"unprocessed", "1989"}).status, 2);
    EXPECT_EQ(Run({"unprocessed", "2025"}).status, 2);
    EXPECT_EQ(Run({"unprocessed", "2024", "--now"}).status, 2);
}

}  // namespace
}  // namespace sorvane
