// The payout import of a loaded day: payouts matched to races by key, labels and numbers of
// each entry, runners' results, the selection shown again, and what a missing file leaves.
#include <gtest/gtest.h>

#include "app/payout_chain.h"
#include "app/race_select.h"
#include "base/sjis.h"
#include "day_rig.h"
#include "record_fixtures.h"

namespace sorvane {
namespace {

using testing::DayRig;
using testing::MakeRaceRecord;

// An HR record of race `race` of the rig's day at track 44, with the whole race key of the
// day's races (meeting 03, day 02), by which the import matches it.
std::string Hr(int race) {
    std::string rec = MakeRaceRecord(RecordType::HR, "20240105", "44", race);
    Put(rec, 21, "0302");
    return rec;
}

struct PayoutRig : DayRig {
    PayoutRig() {
        for (int n = 1; n <= 3; ++n) writer.AddRace({.race = n, .runners = 6});
        // The day is loaded before any result: no HR file yet.
        const bool loaded = Load();
        EXPECT_TRUE(loaded);
        // The date box names the day, as after a choice in it.
        main().dateComboItems = {writer.Stamp()};
        main().dateComboIndex = 0;
    }
    // Writes the day's HR file (and the day's other files again).
    void Results(std::vector<std::string> records) {
        for (std::string& r : records) writer.AddPayout(std::move(r));
        writer.Write();
    }
    RaceAnalysis& Race(int slot) { return day().raceAnalysis[static_cast<size_t>(slot)]; }
};

TEST(PayoutImport, EntriesOfEveryKindBecomeNumbersAndLabels) {
    PayoutRig r;
    SelectRace(*r.shell, 1);
    std::string race2 = Hr(2);
    // 単勝 dead heat: horses 3 and 5, each with its payout and popularity.
    Put(race2, 102,
        "03000000150"
        "01");
    Put(race2, 115,
        "05000000180"
        "02");
    // 馬連: "0312" is " 3-12"; "0005" holds a 0, so no label, but its numbers are kept.
    Put(race2, 245,
        "0312000001230"
        "005");
    Put(race2, 261,
        "0005000000560"
        "007");
    // 枠連 "35" and ３連単 "030512".
    Put(race2, 206,
        "35000000990"
        "04");
    Put(race2, 603,
        "030512000004567"
        "0021");
    r.Results({race2});
    // A runner's final result arrives with the runner file.
    std::string& se = r.writer.RunnerLines("44")[RunnerSlot(2, 3)];
    Put(se, 334, "01");
    Put(se, 338, "1123");
    Put(se, 359, "0034");
    Put(se, 363, "02");
    r.writer.Write();
    r.ui.calls.clear();
    r.ui.pumped = 0;

    HrReadBtn(*r.shell);

    const RaceAnalysis& a = r.Race(1);
    EXPECT_EQ(a.resultCombo.tan[0], 3);
    EXPECT_EQ(a.resultCombo.tan[1], 5);
    EXPECT_EQ(a.resultPay[0], 150);
    EXPECT_EQ(a.resultPay[1], 180);
    EXPECT_EQ(a.resultNinki[1], 2);
    EXPECT_EQ(a.resultCombo.umaren[0], " 3-12");
    EXPECT_EQ(a.resultCombo.umaren[1], "");
    EXPECT_EQ(a.resultPay[12], 560);
    EXPECT_EQ(a.resultNinki[12], 7);
    EXPECT_EQ(a.resultCombo.waku[0], " 3- 5");
    EXPECT_EQ(a.resultCombo.santan[0], " 3- 5-12");
    EXPECT_EQ(a.resultPay[30], 4567);
    EXPECT_EQ(a.resultNinki[30], 21);
    const RunnerResult& third = a.runnerResult[2];
    EXPECT_EQ(third.finishPosition, "01");
    EXPECT_EQ(third.finishTime, "1123");
    EXPECT_EQ(third.winOdds, "0034");
    EXPECT_EQ(third.winPopularity, "02");
    // The selected race received its payouts: it was selected again, so its result tab shows
    // them (the selection lets window messages run once). The import itself says nothing.
    EXPECT_EQ(r.ui.pumped, 1);
    EXPECT_TRUE(r.ui.calls.empty());
    bool shown = false;
    for (int row = 1; row < r.main().resultGrid.RowCount(); ++row)
        shown = shown || r.main().resultGrid.Text(1, row) == " 3-12";
    EXPECT_TRUE(shown);
}

TEST(PayoutImport, LaterImportsReplaceEveryLabelAndMissingFilesKeepTheLast) {
    PayoutRig r;
    SelectRace(*r.shell, 0);
    // No HR file: nothing changes, and the selection does not run again.
    r.ui.pumped = 0;
    HrReadBtn(*r.shell);
    EXPECT_EQ(r.ui.pumped, 0);

    std::string race3 = Hr(3);
    Put(race3, 293,
        "0102000000250"
        "003");  // ワイド " 1- 2"
    Put(race3, 453,
        "0201000000870"
        "009");  // 馬単 " 2- 1"
    r.Results({race3});
    HrReadBtn(*r.shell);
    EXPECT_EQ(r.Race(2).resultCombo.wide[0], " 1- 2");
    EXPECT_EQ(r.Race(2).resultCombo.umatan[0], " 2- 1");
    // Race 1, selected, received nothing: no new selection.
    EXPECT_EQ(r.ui.pumped, 0);

    // A corrected record without those entries: the old labels must not stay as hits.
    std::filesystem::remove(r.writer.DataPath(DayFileName(DayFileKind::HR, r.writer.Stamp())));
    testing::WriteTextLines(r.writer.DataPath(DayFileName(DayFileKind::HR, r.writer.Stamp())),
                            {Hr(3)});
    HrReadBtn(*r.shell);
    EXPECT_EQ(r.Race(2).resultCombo.wide[0], "");
    EXPECT_EQ(r.Race(2).resultCombo.umatan[0], "");
    EXPECT_EQ(r.Race(2).resultPay[14], 0);

    // The file gone again: the last import's results stay.
    std::filesystem::remove(r.writer.DataPath(DayFileName(DayFileKind::HR, r.writer.Stamp())));
    r.Race(2).resultPay[14] = 777;
    HrReadBtn(*r.shell);
    EXPECT_EQ(r.Race(2).resultPay[14], 777);
}

TEST(PayoutImport, OnlyTheFirst96RecordsAreMatched) {
    PayoutRig r;
    std::vector<std::string> records;
    // 96 records of another day, then race 3's: past the 96th, it is not read.
    for (int i = 0; i < 96; ++i)
        records.push_back(MakeRaceRecord(RecordType::HR, "20231231", "44", 1));
    std::string race3 = Hr(3);
    Put(race3, 102,
        "01000000330"
        "01");
    records.push_back(race3);
    testing::WriteTextLines(r.writer.DataPath(DayFileName(DayFileKind::HR, r.writer.Stamp())),
                            records);
    HrReadBtn(*r.shell);
    EXPECT_EQ(r.Race(2).resultCombo.tan[0], 0);
    EXPECT_EQ(r.Race(2).resultPay[0], 0);

    records.erase(records.begin());
    testing::WriteTextLines(r.writer.DataPath(DayFileName(DayFileKind::HR, r.writer.Stamp())),
                            records);
    HrReadBtn(*r.shell);
    EXPECT_EQ(r.Race(2).resultCombo.tan[0], 1);
    EXPECT_EQ(r.Race(2).resultPay[0], 330);
}

}  // namespace
}  // namespace sorvane
