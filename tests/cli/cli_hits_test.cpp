// sorvane-cli hits: the day loaded, the hit list run as the buttons run it, the HTML list
// printed and the files of HPupload written; "--ana" keeps only the long shots.
#include <gtest/gtest.h>

#include "base/files.h"
#include "base/sjis.h"
#include "cli_run.h"
#include "fake_clock.h"
#include "hit_day.h"
#include "temp_dir.h"

namespace sorvane {
namespace {

using testing::Cli;
using testing::CliRun;

// The fixture writes 2024-01-05 with two hit races. Race 1 carries a 3連複 and a 単勝 payout, race 2 a
// ワイド, and a set file for every horse is written alongside.
class CliHits : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::DayWriter day(home.path(), "20240105");
        std::string hr1 = testing::AddHitRace(day, 1, "ハヤブサ特別");
        testing::PutPayout(hr1, BetKind::Sanpuku, 0, " 1- 5-12", 12340, 40);
        testing::PutPayout(hr1, BetKind::Tan, 0, " 3", 480, 3);
        day.AddPayout(hr1);
        std::string hr2 = testing::AddHitRace(day, 2, "ツバメ記念　");
        testing::PutPayout(hr2, BetKind::Wide, 0, " 2- 7", 5000, 11);
        day.AddPayout(hr2);
        day.Write();
        testing::WriteEveryHorseSetFile(home.path());
    }
    CliRun Run(std::vector<std::string> args) {
        args.insert(args.begin(), {"--home", home.path().string(), "hits"});
        return Cli(args, nullptr, std::make_unique<FixedClock>(2024, 2, 1, 9, 0, 0));
    }
    // Reads a file under HPupload, and a missing file fails the test without stopping it.
    std::string Read(const char* name) {
        std::string s;
        EXPECT_TRUE(ReadWholeFile(home.path() / "HPupload" / name, s)) << name;
        return s;
    }
    testing::TempDir home;
};

const char* const kHeading =
    "<br /><img src=\"./image/balist.gif\"><font color=\"black\">【Sorvane】</font>\n";
// The long-shot hits are drawn in red with lis1.gif; the 単勝 line in the test body is blue with
// lis2.gif.
const char* const kTrio =
    "<img src=\"./image/lis1.gif\"><font color=\"red\">大井 1R[３連複]: 1- 5-12/配当   12340円"
    "　ハヤブサ特別</font>\n";
const char* const kWide =
    "<img src=\"./image/lis1.gif\"><font color=\"red\">大井 2R[ワイド]：　 2- 7/配当    5000円"
    "　ツバメ記念　</font>\n";

TEST_F(CliHits, PrintsTheHtmlListAndWritesTheFiles) {
    CliRun all = Run({"2024-01-05", "--no-compare"});
    ASSERT_EQ(all.status, 0) << all.err;
    const std::string win =
        "<img src=\"./image/lis2.gif\"><font color=\"blue\">大井 1R[単勝　]：　　  3/配当     "
        "480円　ハヤブサ特別</font>\n";
    // The expected order is the heading, race 1's 3連複, race 1's 単勝, then race 2's ワイド.
    EXPECT_EQ(all.out, std::string(kHeading) + kTrio + win + kWide);
    // The files hold the same lines in Shift-JIS with CR LF; the page was "opened".
    std::string page = SjisFromUtf8(all.out);
    // Each "\n" becomes "\r\n", and the step of 2 moves past the inserted pair so the same "\n" is
    // not found again.
    for (size_t at = 0; (at = page.find('\n', at)) != std::string::npos; at += 2)
        page.replace(at, 1, "\r\n");
    EXPECT_EQ(Read("TK20240105.txt"), page);
    // The running list holds a title line, then one line per hit that begins with the date and a
    // race prefix before the race number.
    const std::string running = Read("Manbaken.txt");
    EXPECT_EQ(running, Sj(" Sorvane\r\n"
                          "202401054401R[３連複]: 1- 5-12/配当   12340円\r\n"
                          "202401054401R[単勝　]：　　  3/配当     480円\r\n"
                          "202401054402R[ワイド]：　 2- 7/配当    5000円\r\n"));
    EXPECT_NE(all.err.find("TK20240105.txt"), std::string::npos) << all.err;

    // "穴的中": 単勝 480 is no long shot; the running list keeps what it had.
    CliRun ana = Run({"2024年01月05日", "--ana", "--no-compare"});
    ASSERT_EQ(ana.status, 0) << ana.err;
    EXPECT_EQ(ana.out, std::string(kHeading) + kTrio + kWide);
    EXPECT_EQ(Read("Manbaken.txt"), running);
}

// No date, an unknown flag or an extra positional argument is bad usage (2). A day the store lacks
// gives 1 and prints nothing.
TEST_F(CliHits, WrongArgumentsAndAMissingDay) {
    EXPECT_EQ(Run({}).status, 2);
    EXPECT_EQ(Run({"2024-01-05", "--fast"}).status, 2);
    EXPECT_EQ(Run({"2024-01-05", "1"}).status, 2);
    CliRun missing = Run({"2024-01-06", "--no-compare"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.out, "");
}

}  // namespace
}  // namespace sorvane
