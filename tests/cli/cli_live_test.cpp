// A generated live day run on a simulated clock from 09:00 past its last race: every race's
// odds are those announced at its odds time, the post-time changes move the post times and
// the schedule, every race's payouts arrive, and a vote placed at 11:00 on a later race
// reaches the feed's account with the exact lines. Also the single requests of the day.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "base/files.h"
#include "base/sjis.h"
#include "cli_run.h"
#include "feedgen.h"
#include "shell/time_text.h"
#include "temp_dir.h"

namespace sorvane {
namespace {

using testing::Cli;
using testing::CliRun;
using testing::TempDir;

constexpr const char* kLiveDay = "2026-10-03";

class CliLive : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        feed_ = new TempDir;
        feedgen::FeedOptions o;
        std::string error;
        ASSERT_TRUE(feedgen::ParseFeedArgs({"--out", feed_->path().string(), "--seed", "7",
                                            "--start", "2026-10-01", "--days", "3", "--live"},
                                           o, error))
            << error;
        feedgen::GenerateFeed(o);
    }
    static void TearDownTestSuite() {
        delete feed_;
        feed_ = nullptr;
    }
    void SetUp() override {
        ASSERT_EQ(Run("08:00:00", {"acquire"}).status, 0);
        ASSERT_EQ(Run("08:00:00", {"settings", "set", "Time", "AutoEnd", "2359"}).status, 0);
    }
    CliRun Run(const std::string& time, std::vector<std::string> args) {
        args.insert(args.begin(),
                    {"--home", home_.path().string(), "--link", "feed:" + feed_->path().string(),
                     "--clock", std::string(kLiveDay) + " " + time});
        return Cli(args);
    }
    // The race day file's post time (hhmm) per race key (bytes 11..26).
    std::map<std::string, std::string> PostTimes() {
        std::vector<std::string> lines;
        ReadLines(home_.path() / "DATA" / (Utf8FromSjis(Sj("2026年10月03日")) + ".nvRA"), lines);
        std::map<std::string, std::string> posts;
        for (const std::string& l : lines)
            if (l.size() > 877) posts[l.substr(11, 16)] = l.substr(873, 4);
        return posts;
    }

    static TempDir* feed_;
    TempDir home_;
};
TempDir* CliLive::feed_ = nullptr;

std::vector<std::vector<std::string>> Rows(const std::string& out) {
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : SplitLines(out)) {
        std::vector<std::string> cells;
        size_t start = 0;
        for (size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
            cells.push_back(line.substr(start, tab - start));
        cells.push_back(line.substr(start));
        rows.push_back(cells);
    }
    return rows;
}

TEST_F(CliLive, AWholeDayOnASimulatedClock) {
    const std::map<std::string, std::string> published = PostTimes();
    ASSERT_GT(published.size(), 10u);

    // The morning up to 11:00, then a vote at 11:00 on the last race of the list.
    CliRun morning =
        Run("09:00:00", {"live", kLiveDay, "--speed", "max", "--until", "11:00", "--no-compare"});
    ASSERT_EQ(morning.status, 0) << morning.err;
    const std::string race = std::to_string(published.size());
    ASSERT_EQ(Run("11:00:00", {"odds-now", kLiveDay, race, "--no-compare"}).status, 0);
    CliRun vote =
        Run("11:00:00", {"--yes", "vote", kLiveDay, race, "--kind", "馬連", "--no-compare",
                         "--mark", "1:◎", "--mark", "2:〇", "--mark", "3:▲", "--mark", "4:▲"});
    ASSERT_EQ(vote.status, 0) << vote.err;
    std::string votes, file;
    ASSERT_TRUE(ReadWholeFile(feed_->path() / "rakuten" / "votes.log", votes));
    ASSERT_TRUE(ReadWholeFile(home_.path() / "kaime" / "261003.nbet", file));
    ASSERT_FALSE(SplitLines(file).empty());
    for (const std::string& line : SplitLines(file))
        if (!line.empty()) {
            EXPECT_NE(votes.find(line), std::string::npos) << line;
        }

    // The rest of the day, past the last race's results.
    CliRun day =
        Run("11:00:00", {"live", kLiveDay, "--speed", "max", "--until", "23:30", "--no-compare"});
    ASSERT_EQ(day.status, 0) << day.err;
    const std::map<std::string, std::string> posts = PostTimes();
    int moved = 0;
    for (const auto& [key, post] : posts)
        if (published.at(key) != post) ++moved;
    EXPECT_GT(moved, 0) << "the feed's delays moved no post time";
    EXPECT_NE(day.out.find(Utf8FromSjis(Sj("発走時刻変更"))), std::string::npos);

    // The closing table: every race's odds were announced at its odds time, ten minutes
    // before its post time as it stands after the changes.
    int races = 0;
    for (const auto& row : Rows(day.out)) {
        if (row.size() != 3) continue;
        ++races;
        EXPECT_EQ(row[2], AddMinutes(row[1], -10)) << row[0];
    }
    EXPECT_EQ(races, static_cast<int>(posts.size()));

    // Every race's payouts were imported by the last result request.
    const std::string imported = Utf8FromSjis(Sj("結果情報取込 払戻"));
    const size_t last = day.out.rfind(imported);
    ASSERT_NE(last, std::string::npos);
    EXPECT_EQ(std::atoi(day.out.c_str() + last + imported.size()), races);
    EXPECT_NE(day.err.find("fetches"), std::string::npos);
}

TEST_F(CliLive, TheSingleRequestsOfTheDay) {
    // 直前ﾚｰｽ at 09:00: the first race of the day (every post time is later).
    CliRun next = Run("09:00:00", {"next", kLiveDay, "--no-compare"});
    ASSERT_EQ(next.status, 0) << next.err;
    const std::map<std::string, std::string> posts = PostTimes();
    std::string first = "9999";
    for (const auto& [key, post] : posts) first = std::min(first, post);
    const auto rows = Rows(next.out);
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_EQ(rows[0].size(), 3u);
    EXPECT_EQ(rows[0][2], first);

    // Every race's odds at 09:05: the morning snapshot, the only one announced by then.
    CliRun all = Run("09:05:00", {"odds-all", kLiveDay, "--no-compare"});
    ASSERT_EQ(all.status, 0) << all.err;
    for (const auto& row : Rows(all.out))
        if (row.size() == 3) {
            EXPECT_EQ(row[2], "0900") << row[0];
        }

    // The changes and results asked for by hand at 23:00: everything announced by then.
    CliRun changes = Run("23:00:00", {"changes", kLiveDay, "--no-compare"});
    ASSERT_EQ(changes.status, 0) << changes.err;
    int moved = 0;
    for (const auto& row : Rows(changes.out))
        if (row.size() == 3 && row[2] != AddSeconds(row[1] + "00", -600)) ++moved;
    EXPECT_EQ(moved, 0) << changes.out;
    CliRun results = Run("23:00:00", {"results", kLiveDay, "--no-compare"});
    ASSERT_EQ(results.status, 0) << results.err;
    EXPECT_NE(
        results.out.find(Utf8FromSjis(Sj("結果情報取込 払戻")) + std::to_string(posts.size())),
        std::string::npos)
        << results.out;
}

}  // namespace
}  // namespace sorvane
