// "未処理データの読込": the days of a year never processed, and their processing, which loads
// each with the all-race comparison so that its predictions are written.
#include <gtest/gtest.h>

#include "app/unprocessed_chain.h"
#include "base/sjis.h"
#include "day_rig.h"
#include "output/yoso_write.h"

namespace sorvane {
namespace {

using testing::DayRig;
using testing::DayWriter;

struct UnprocessedRig : DayRig {
    UnprocessedRig() {
        // Seven races on 5 January (enough to count as processed), three on the 6th, and a
        // day of the year before.
        for (const auto& [date, races] :
             {std::pair{"20240105", 7}, std::pair{"20240106", 3}, std::pair{"20231228", 7}}) {
            DayWriter w(dir.path(), date);
            for (int n = 1; n <= races; ++n) w.AddRace({.race = n, .runners = 5});
            w.Write();
        }
        Start();
    }
    std::vector<std::string> Listed() {
        std::vector<std::string> out;
        for (const std::string& d : shell->unprocessedList().days) out.push_back(Utf8FromSjis(d));
        return out;
    }
};

TEST(UnprocessedDays, ListsTheYearsDaysNotProcessedAndProcessesThemLastFirst) {
    UnprocessedRig r;
    ASSERT_TRUE(FindUnprocessedDaysOk(*r.shell, 2024));
    EXPECT_EQ(r.Listed(), (std::vector<std::string>{"2024年01月06日", "2024年01月05日"}));
    const UnprocessedListState& list = r.shell->unprocessedList();
    EXPECT_TRUE(list.visible);
    EXPECT_EQ(Utf8FromSjis(list.title), "2024年の未処理開催日データ");
    EXPECT_EQ(Utf8FromSjis(list.text), "下記の開催日データを読み込み処理します。");

    ProcessUnprocessedDays(*r.shell);
    // The last listed day first: the 6th is the day left loaded.
    EXPECT_EQ(Utf8FromSjis(r.main().dateComboItems[static_cast<size_t>(r.main().dateComboIndex)]),
              "2024年01月06日");
    EXPECT_TRUE(list.startEnabled);
    ASSERT_FALSE(r.ui.calls.empty());
    EXPECT_EQ(r.ui.calls.back(), "inform:処理が終了しました。");
    // The 5th is processed now; the 6th, with three races, is offered again.
    EXPECT_EQ(ReadProcessedDays(r.shell->folder(), 2024),
              std::vector<std::string>{Sj("2024年01月05日")});
    ASSERT_TRUE(FindUnprocessedDaysOk(*r.shell, 2024));
    EXPECT_EQ(r.Listed(), std::vector<std::string>{"2024年01月06日"});
}

TEST(UnprocessedDays, AYearWithNothingLeftSaysSo) {
    UnprocessedRig r;
    testing::WriteTextLines(r.dir.path() / "yosowriten2023.txt", {Sj("2023年12月28日")});
    EXPECT_FALSE(FindUnprocessedDaysOk(*r.shell, 2023));
    EXPECT_FALSE(FindUnprocessedDaysOk(*r.shell, 2022));
    EXPECT_EQ(r.ui.calls,
              (std::vector<std::string>{"beep", "inform:2023年の未処理データはありません。", "beep",
                                        "inform:2022年の未処理データはありません。"}));
    EXPECT_FALSE(r.shell->unprocessedList().visible);
}

}  // namespace
}  // namespace sorvane
