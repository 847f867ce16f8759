// sorvane-cli vote killed while it votes a page of two chunks on a generated live day (the
// feed's betting service answers each chunk slowly): killed once the vote file is there, and
// once the account has recorded the first chunk. The vote file stays whole, the audit stays
// whole, and it names every chunk the account recorded as sent and answers none it did not.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "base/files.h"
#include "cli_runner.h"
#include "feedgen.h"
#include "temp_dir.h"

namespace sorvane {
namespace {

constexpr const char* kDay = "2026-10-03";

struct VoteKill : ::testing::Test {
    static void SetUpTestSuite() {
        dirs_ = new Dirs;
        feedgen::FeedOptions o;
        std::string error;
        ASSERT_TRUE(feedgen::ParseFeedArgs({"--out", Feed().string(), "--seed", "7", "--start",
                                            "2026-10-01", "--days", "3", "--live"},
                                           o, error));
        feedgen::GenerateFeed(o);
        ASSERT_EQ(testing::RunCli(Args("08:00:00", {"acquire"})), 0);
        // The first race of nine runners or more (the entry table: a heading row, a row each).
        for (int race = 1; race <= 60 && race_.empty(); ++race) {
            std::string out;
            if (testing::RunCli(
                    Args("11:00:00", {"show", kDay, std::to_string(race), "entry", "--no-compare"}),
                    &out) != 0)
                break;
            if (SplitLines(out).size() >= 10) race_ = std::to_string(race);
        }
        ASSERT_FALSE(race_.empty());
        ASSERT_EQ(testing::RunCli(Args("11:00:00", {"odds-now", kDay, race_, "--no-compare"})), 0);
    }
    static void TearDownTestSuite() {
        delete dirs_;
        dirs_ = nullptr;
    }
    struct Dirs {
        testing::TempDir feed, home;
    };
    static fs::path Feed() { return dirs_->feed.path(); }
    static fs::path Home() { return dirs_->home.path(); }
    static std::vector<std::string> Args(const std::string& time, std::vector<std::string> rest) {
        rest.insert(rest.begin(), {"--home", Home().string(), "--link", "feed:" + Feed().string(),
                                   "--clock", std::string(kDay) + " " + time});
        return rest;
    }
    // The 3連単 page of the race with nine marked runners: more than one chunk of 120 lines.
    static std::vector<std::string> VoteArgs() {
        return Args("11:00:00",
                    {"--yes",  "vote",   kDay,     race_,    "--kind", "３連単", "--no-compare",
                     "--mark", "1:◎",    "--mark", "2:◎",    "--mark", "3:◎",    "--mark",
                     "4:〇",   "--mark", "5:〇",   "--mark", "6:〇",   "--mark", "7:▲",
                     "--mark", "8:▲",    "--mark", "9:▲"});
    }
    // A fresh account and no vote of ours yet; the service answering each chunk after delayMs.
    static void Reset(int delayMs) {
        WriteFileAtomic(Feed() / "rakuten" / "account.ini",
                        "[Account]\r\nLimit=1000000\r\nVotesLeft=1000\r\n");
        fs::remove(Feed() / "rakuten" / "votes.log");
        WriteFileAtomic(Feed() / "link.ini",
                        "[Service]\r\nBetDelayMs=" + std::to_string(delayMs) + "\r\n");
        fs::remove(VoteFile());
        fs::remove(AuditFile());
    }
    static fs::path VoteFile() { return Home() / "kaime" / "261003.nbet"; }
    static fs::path AuditFile() { return Home() / "kaime" / "261003.log"; }
    static std::string Read(const fs::path& p) {
        std::string s;
        ReadWholeFile(p, s);
        return s;
    }
    static int Count(const std::string& text, const std::string& what) {
        int n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    }

    static Dirs* dirs_;
    static std::string race_;
};
VoteKill::Dirs* VoteKill::dirs_ = nullptr;
std::string VoteKill::race_;

TEST_F(VoteKill, TheVoteFileAndTheAuditTellWhatWentOut) {
    // The whole vote, for the files a killed one must match.
    Reset(0);
    std::string out, err;
    ASSERT_EQ(testing::RunCli(VoteArgs(), &out, &err), 0) << err;
    const std::string voteFile = Read(VoteFile());
    const std::vector<std::string> lines = SplitLines(voteFile);
    ASSERT_GT(lines.size(), 121u) << "the page must make two chunks";
    const std::string fullAudit = Read(AuditFile());
    EXPECT_EQ(Count(fullAudit, "send chunk "), 2);
    EXPECT_EQ(Count(Read(Feed() / "rakuten" / "votes.log"), "\r\n"),
              static_cast<int>(lines.size()) - (lines.back().empty() ? 1 : 0));

    struct Point {
        const char* name;
        fs::path waitFor;
    };
    for (const Point& p : {Point{"after the vote file", VoteFile()},
                           Point{"after the first chunk", Feed() / "rakuten" / "votes.log"}}) {
        SCOPED_TRACE(p.name);
        Reset(600);
        const pid_t pid = testing::SpawnCli(VoteArgs());
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!fs::exists(p.waitFor) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        kill(pid, SIGKILL);
        EXPECT_EQ(testing::WaitCli(pid), -1) << "the vote ended before it was killed";

        // Whole files: the vote file as the finished vote wrote it; the audit ending in a
        // whole line and listing every line of the page.
        EXPECT_EQ(Read(VoteFile()), voteFile);
        const std::string audit = Read(AuditFile());
        ASSERT_FALSE(audit.empty());
        EXPECT_EQ(audit.substr(audit.size() - 2), "\r\n");
        for (const std::string& l : lines) {
            if (!l.empty()) {
                ASSERT_NE(audit.find(l), std::string::npos);
            }
        }

        // The chunks the account recorded (120 lines each, the rest in the last) against the
        // audit: each recorded chunk was logged as sent, each answered chunk was recorded.
        const int recordedLines = Count(Read(Feed() / "rakuten" / "votes.log"), "\r\n");
        const int recorded = (recordedLines + 119) / 120;
        const int sent = Count(audit, "send chunk ");
        const int answered = Count(audit, " result ");
        EXPECT_LE(answered, recorded);
        EXPECT_LE(recorded, sent);
        if (p.waitFor != VoteFile()) {
            EXPECT_GE(recorded, 1);
        }
    }
}

}  // namespace
}  // namespace sorvane
