// vote, balance, deposit and switch-account against the feed's betting account: the lines
// reach the account's log, the figures follow, and a vote not confirmed sends nothing.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/files.h"
#include "cli_run.h"
#include "fake_clock.h"
#include "kaime_fixture.h"
#include "temp_dir.h"

namespace sorvane {
namespace {

using testing::Cli;
using testing::CliRun;

// The feed folder holds the betting account's file with a limit of 100000 and 1000 votes left.
class CliVote : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::DayWriter day(home.path(), "20240105");
        testing::AddKaimeRace(day);
        day.Write();
        fs::create_directories(feed.path() / "rakuten");
        WriteFileAtomic(feed.path() / "rakuten" / "account.ini",
                        "[Account]\r\nLimit=100000\r\nVotesLeft=1000\r\n");
    }
    CliRun Run(std::vector<std::string> args) {
        args.insert(args.begin(),
                    {"--home", home.path().string(), "--link", "feed:" + feed.path().string()});
        // The feed link points at the test's folder, and the clock stands at 11:00 on the race
        // day.
        return Cli(args, nullptr, std::make_unique<FixedClock>(2024, 1, 5, 11, 0, 0));
    }
    std::vector<std::string> VoteArgs() {
        // A 馬連 vote on race 1 with marks on horses 1 to 4.
        return {"vote", "2024-01-05", "1",    "--kind", "馬連", "--no-compare", "--mark",
                "1:◎",  "--mark",     "2:〇", "--mark", "3:▲",  "--mark",       "4:▲"};
    }
    testing::TempDir home, feed;
};

TEST_F(CliVote, TheConfirmedVoteReachesTheAccount) {
    // Without --yes the confirmation is answered No: nothing is written or sent.
    CliRun no = Run(VoteArgs());
    EXPECT_EQ(no.status, 1) << no.err;
    // Neither the account's log nor the day's vote file exists after a declined vote.
    EXPECT_FALSE(fs::exists(feed.path() / "rakuten" / "votes.log"));
    EXPECT_FALSE(fs::exists(home.path() / "kaime" / "240105.nbet"));

    std::vector<std::string> yes = VoteArgs();
    yes.insert(yes.begin(), "--yes");
    CliRun run = Run(yes);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find(" 1- 3"), std::string::npos);  // the page voted
    EXPECT_NE(run.err.find("投票しました。"), std::string::npos);
    std::string votes, file;
    ASSERT_TRUE(ReadWholeFile(feed.path() / "rakuten" / "votes.log", votes));
    ASSERT_TRUE(ReadWholeFile(home.path() / "kaime" / "240105.nbet", file));
    // Two lines in the vote file, each of which must appear in the account's log.
    EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 2);
    for (const std::string& line : SplitLines(file))
        EXPECT_NE(votes.find(line), std::string::npos) << line;

    // The limit is what may still be bought today.
    CliRun balance = Run({"balance"});
    ASSERT_EQ(balance.status, 0) << balance.err;
    // 100000 less the 3000 bought gives 97000; the two vote lines take 1000 down to 998.
    EXPECT_EQ(balance.out,
              "購入限度額\t  97000\n本日購入金額\t   3000\n本日払戻金額\t      0\n"
              "残り投票件数\t    998\n");
    EXPECT_EQ(Run({"deposit"}).status, 0);
    EXPECT_EQ(Run({"switch-account"}).status, 0);
}

TEST_F(CliVote, TheRunsClockDecidesTheDay) {
    // The clock comes from --clock here, so Cli gets no clock of its own.
    const auto at = [&](const std::string& clock) {
        std::vector<std::string> args = VoteArgs();
        args.insert(args.begin(), {"--clock", clock, "--yes"});
        args.insert(args.begin(),
                    {"--home", home.path().string(), "--link", "feed:" + feed.path().string()});
        return Cli(args);
    };
    CliRun early = at("2024-01-03 09:00:00");  // the day after tomorrow's race
    EXPECT_EQ(early.status, 1);
    EXPECT_NE(early.err.find("本日(または翌日)のデータが読み込まれていません。"), std::string::npos)
        << early.err;
    // 15:41 is past the start time; slashes are accepted as date separators.
    CliRun late = at("2024/01/05 15:41:00");
    EXPECT_NE(late.err.find("発走時刻を過ぎました。"), std::string::npos) << late.err;
    EXPECT_EQ(at("2024-01-05 10:00:00").status, 0);
    // 30 February and a word instead of a time are usage errors.
    EXPECT_EQ(at("2024-02-30 10:00:00").status, 2);
    EXPECT_EQ(at("noon").status, 2);
}

TEST_F(CliVote, AClosedAccountRefusesTheLogin) {
    // Without the account file the login fails with code -102.
    fs::remove(feed.path() / "rakuten" / "account.ini");
    std::vector<std::string> yes = VoteArgs();
    yes.insert(yes.begin(), "--yes");
    CliRun run = Run(yes);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("楽天競馬にログインできませんでした。(エラーコード:-102)"),
              std::string::npos)
        << run.err;
    // The vote file was written before the login, as a record of what was meant.
    EXPECT_TRUE(fs::exists(home.path() / "kaime" / "240105.nbet"));
    // The balance needs the same login and fails too.
    EXPECT_EQ(Run({"balance"}).status, 1);
}

}  // namespace
}  // namespace sorvane
