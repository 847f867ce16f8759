// The day tally: which races get a row, the cells of a row and of each finisher's block, the
// painting, the dead heat, a second tally over an earlier one, the messages, and the CSV export.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/day_tally_chain.h"
#include "base/sjis.h"
#include "day_rig.h"
#include "output/tally_csv.h"
#include "record_fixtures.h"
#include "results/day_tally.h"
#include "store/day_files.h"

namespace sorvane {
namespace {

using testing::DayRig;
using testing::MakeRaceRecord;

// First columns of the three finisher blocks, 13 apart. Block 1 is the winner, block 2 the second
// and block 3 the third. Within a block, offset 11 holds the odds and offset 12 the popularity, as
// the cases below show for horses 2, 5 and 1 of race 1.
constexpr int kBlock1 = 12, kBlock2 = 25, kBlock3 = 38;

// Payout record of one race on 2024-01-05 at meeting "44". The nine-character win payout at offset
// 104 decides whether the race gets a row: all blanks drop it, and "000000350" is shown as "350"
// in column 11.
std::string Hr(int race, const std::string& winPayout) {
    std::string rec = MakeRaceRecord(RecordType::HR, "20240105", "44", race);
    Put(rec, 21, "0302");
    Put(rec, 104, winPayout);
    return rec;
}

// Four races, each chosen for one case of the tally, loaded through the shell. Race 1 and race 4
// get analysis figures by hand, since no comparison runs here.
struct TallyRig : DayRig {
    TallyRig() {
        // The 1400 given here is what the row shows in column 5.
        writer.AddRace({.race = 1, .runners = 6, .distance = 1400});
        writer.AddRace({.race = 2, .runners = 3});  // too few runners: no row
        writer.AddRace({.race = 3, .runners = 6});  // blank 単勝 payout: no row
        writer.AddRace({.race = 4, .runners = 5});  // a dead heat for first
        // Race 1: horse 2 first at 3.5 (2nd favourite), horse 5 second, horse 1 third; horse
        // 3's confirmed position is blank.
        Result(1, 2, "01", "0035", "02");
        // Odds are four digits in tenths, so "0120" becomes " 12.0" in block 2. Horse 1's "0068"
        // becomes "  6.8" in block 3.
        Result(1, 5, "02", "0120", "05");
        Result(1, 1, "03", "0068", "03");
        // Race 3 has a winner, so only its blank payout keeps it out of the tally.
        Result(3, 1, "01", "0021", "01");
        // Horses 1 and 4 both have position "01". The tally shows only horse 4, the later runner,
        // in block 1, with its odds "0033" as "  3.3".
        Result(4, 1, "01", "0041", "02");
        Result(4, 4, "01", "0033", "01");
        writer.AddPayout(Hr(1, "000000350"));
        writer.AddPayout(Hr(2, "000000120"));
        writer.AddPayout(Hr(3, "         "));
        writer.AddPayout(Hr(4, "000000410"));
        // Load writes the day files first, so every AddRace, Result and AddPayout above must come
        // before it.
        EXPECT_TRUE(Load());
        // The tally needs a selected date. MessagesWithoutADayOrRaces sets the index to -1 to
        // reach the other path.
        main().dateComboItems = {writer.Stamp()};
        main().dateComboIndex = 0;
        // The comparison's figures of the finishers, as the race comparison leaves them.
        RaceAnalysis& a = day().raceAnalysis[0];
        a.wins[1] = 5;
        a.winsRank[1] = 1;
        a.losses[1] = 3;
        // Shown as a percentage with one decimal: 0.625 becomes " 62.5" at kBlock1 + 4.
        a.winRate[1] = 0.625;
        a.winRateRank[1] = 2;
        a.winPt[1] = 12;
        a.ptRevRank[1] = 3;
        a.ptWinRate[1] = 0;  // a rate of 0 is shown, a missing one (negative) is not
        a.ptWinRateRank[1] = 4;
        // Race 4's figures: index 0 is horse 1 and index 3 is horse 4. Only horse 4's, a blank for
        // 0 wins and " 4" for losses, may appear.
        RaceAnalysis& d = day().raceAnalysis[3];
        d.wins[0] = 7;  // the earlier horse of the dead heat
        d.losses[0] = 2;
        d.wins[3] = 0;
        d.losses[3] = 4;
    }
    // Sets the confirmed position (offset 334), odds (359) and popularity (363) on one runner line
    // of meeting "44". A field left untouched stays blank.
    void Result(int race, int horse, const char* position, const char* odds,
                const char* popularity) {
        std::string& se = writer.RunnerLines("44")[RunnerSlot(race, horse)];
        Put(se, 334, position);
        Put(se, 359, odds);
        Put(se, 363, popularity);
    }
    // The grid that ShukeiDayBtn fills. Row 0 is the heading and each kept race takes one row
    // after it.
    const Grid& Tally() { return main().stringGrid3; }
};

// Row cells: date in column 0, race number in 2, runners in 3, distance in 5 and win payout in 11.
// Races 2 and 3 are skipped without leaving an empty row.
TEST(DayTally, RowsOnlyForRacesWithFieldsAndAWinPayout) {
    TallyRig rig;
    ShukeiDayBtn(*rig.shell);
    const Grid& g = rig.Tally();
    ASSERT_EQ(g.RowCount(), 3);  // races 1 and 4
    EXPECT_TRUE(rig.main().shukeiDayBtnEnabled);
    EXPECT_EQ(g.Text(0, 1), "2024/01/05");
    EXPECT_EQ(g.Text(2, 1), " 1R");
    EXPECT_EQ(g.Text(3, 1), " 6");
    EXPECT_EQ(g.Text(5, 1), "1400");
    EXPECT_EQ(g.Text(11, 1), "350");
    EXPECT_EQ(g.Text(2, 2), " 4R");
    EXPECT_EQ(g.Text(11, 2), "410");
}

TEST(DayTally, FinisherBlocksShowQualifyingValuesOnly) {
    TallyRig rig;
    ShukeiDayBtn(*rig.shell);
    const Grid& g = rig.Tally();
    struct Case {
        int col;
        const char* text;
    };
    // Offsets 2 and 8 have no figure set in the rig and stay empty. Offset 9 shows the rate of 0
    // as "  0.0". Block 2 shows no win rate for horse 5, which has none.
    const Case cases[] = {
        {kBlock1 + 0, " 5"},    {kBlock1 + 1, " 1"},     {kBlock1 + 2, ""},
        {kBlock1 + 3, " 3"},    {kBlock1 + 4, " 62.5"},  {kBlock1 + 5, " 2"},
        {kBlock1 + 6, "  12"},  {kBlock1 + 7, " 3"},     {kBlock1 + 8, ""},
        {kBlock1 + 9, "  0.0"}, {kBlock1 + 10, " 4"},    {kBlock1 + 11, "  3.5"},
        {kBlock1 + 12, " 2"},   {kBlock2 + 11, " 12.0"}, {kBlock2 + 12, " 5"},
        {kBlock2 + 4, ""},      {kBlock3 + 11, "  6.8"}, {kBlock3 + 12, " 3"},
    };
    for (const Case& c : cases) EXPECT_EQ(g.Text(c.col, 1), c.text) << "column " << c.col;
}

// Horse 1's figures must not stay in block 1, and neither dead-heat horse moves into block 2,
// whose odds cell stays empty.
TEST(DayTally, ADeadHeatShowsTheLaterRunnerAloneInTheBlock) {
    TallyRig rig;
    ShukeiDayBtn(*rig.shell);
    const Grid& g = rig.Tally();
    EXPECT_EQ(g.Text(kBlock1 + 0, 2), "");  // horse 4 won no pair; horse 1's 7 must not stay
    EXPECT_EQ(g.Text(kBlock1 + 3, 2), " 4");
    EXPECT_EQ(g.Text(kBlock1 + 11, 2), "  3.3");
    EXPECT_EQ(g.Text(kBlock1 + 12, 2), " 1");
    EXPECT_EQ(g.Text(kBlock2 + 11, 2), "");
}

// Backgrounds go by column group: the heading row, the data columns, the payout column and each
// finisher block have their own colour. Colour is independent of the row's values, except for the
// rank text colours checked below.
TEST(DayTally, PaintingByColumnAndRank) {
    TallyRig rig;
    ShukeiDayBtn(*rig.shell);
    const Grid& g = rig.Tally();
    EXPECT_EQ(g.At(20, 0).style.background, 0xE4E03Fu);
    EXPECT_EQ(g.At(1, 1).style.background, 0xFFFBF0u);
    EXPECT_EQ(g.At(7, 1).style.background, 0xFFFFFFu);
    EXPECT_EQ(g.At(11, 1).style.background, 0xFFC1FFu);
    EXPECT_EQ(g.At(kBlock1, 1).style.background, 0xFFACFFu);
    EXPECT_EQ(g.At(kBlock2 + 12, 1).style.background, 0xCADBFDu);
    EXPECT_EQ(g.At(kBlock3, 1).style.background, 0xD0FFD0u);
    EXPECT_EQ(g.At(6, 1).style.align, Align::Left);
    EXPECT_EQ(g.At(5, 1).style.align, Align::Center);
    // Rank columns: bold; 1 red, 2 and 3 blue, others black. Counts are never coloured.
    const CellStyle first = g.At(kBlock1 + 1, 1).style;
    EXPECT_TRUE(first.bold);
    EXPECT_EQ(first.color, 0xFF0000u);
    EXPECT_EQ(g.At(kBlock1 + 5, 1).style.color, 0x0000FFu);
    EXPECT_EQ(g.At(kBlock1 + 7, 1).style.color, 0x0000FFu);
    EXPECT_EQ(g.At(kBlock1 + 10, 1).style.color, 0x000000u);
    EXPECT_TRUE(g.At(kBlock1 + 10, 1).style.bold);
    EXPECT_FALSE(g.At(kBlock1 + 0, 1).style.bold);
    EXPECT_EQ(g.At(kBlock1 + 3, 1).style.color, 0x000000u);
}

// Fills more rows than the tally makes, and every column, with "old". The second tally must both
// shrink the grid to 3 rows and overwrite each cell, including cells a race leaves blank.
TEST(DayTally, ASecondTallyLeavesNothingOfTheFirst) {
    TallyRig rig;
    Grid& g = rig.main().stringGrid3;
    g.SetRowCount(9);
    for (int r = 1; r < 9; ++r)
        for (int c = 0; c < g.ColCount(); ++c) g.SetText(c, r, "old");
    ShukeiDayBtn(*rig.shell);
    ASSERT_EQ(g.RowCount(), 3);
    for (int r = 1; r < g.RowCount(); ++r)
        for (int c = 0; c < g.ColCount(); ++c) EXPECT_NE(g.Text(c, r), "old") << c << "," << r;
}

// Each guard beeps, then informs, and does nothing else. The first guard has no selected date; the
// second has a date but an empty race list.
TEST(DayTally, MessagesWithoutADayOrRaces) {
    TallyRig rig;
    rig.main().dateComboIndex = -1;
    ShukeiDayBtn(*rig.shell);
    EXPECT_EQ(rig.ui.calls, (std::vector<std::string>{
                                "beep", "inform:開催日を選択してﾃﾞｰﾀを読み込んでください。"}));
    rig.ui.calls.clear();
    rig.main().dateComboIndex = 0;
    rig.main().datListItems.clear();
    ShukeiDayBtn(*rig.shell);
    EXPECT_EQ(rig.ui.calls,
              (std::vector<std::string>{"beep", "inform:データが不十分なようです。"}));
}

// Row 0, the heading, is not exported. Every data cell is quoted, including empty ones, and an
// inner quote is doubled. Rows end in CRLF, and Shift-JIS text is written as it is.
TEST(TallyCsv, EveryDataRowQuotedWithQuotesDoubled) {
    Grid g("StringGrid3", 3, 3);
    g.SetText(0, 0, "heading");
    g.SetText(0, 1, "2024/01/05");
    g.SetText(1, 1, Sj("大井"));
    g.SetText(2, 1, "a\"b");
    g.SetText(0, 2, " 9R");
    EXPECT_EQ(TallyCsvText(g),
              "\"2024/01/05\",\"" + Sj("大井") + "\",\"a\"\"b\"\r\n\" 9R\",\"\",\"\"\r\n");
}

// The dialog proposes <stamp>.csv in the program folder's CSV folder. A chosen name without an
// extension gets ".csv" appended. The written text equals TallyCsvText of the grid: two lines, one
// for each of races 1 and 4.
TEST(TallyCsv, ExportProposesTheDayInTheCsvFolderAndWritesTheChoice) {
    TallyRig rig;
    ShukeiDayBtn(*rig.shell);
    const fs::path chosen = rig.dir.path() / "out";  // typed without an extension
    // The first export takes the path; the second answer, nullopt, cancels the next one.
    rig.ui.saveAnswers = {SjisFromPath(chosen), std::nullopt};
    ExportTallyCsv(*rig.shell);
    ASSERT_EQ(rig.ui.saveProposals.size(), 1u);
    EXPECT_EQ(rig.ui.saveProposals[0],
              SjisFromPath(rig.dir.path() / "CSV" / NativeName(rig.writer.Stamp() + ".csv")));
    std::string written;
    ASSERT_TRUE(ReadWholeFile(fs::path(chosen.string() + ".csv"), written));
    EXPECT_EQ(written, TallyCsvText(rig.Tally()));
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 2);

    ExportTallyCsv(*rig.shell);  // cancelled: nothing more is written
    EXPECT_EQ(rig.ui.saveProposals.size(), 2u);
    rig.main().dateComboIndex = -1;  // no day: not even the dialog
    ExportTallyCsv(*rig.shell);
    EXPECT_EQ(rig.ui.saveProposals.size(), 2u);
}

}  // namespace
}  // namespace sorvane
