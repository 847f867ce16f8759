// Selecting a race: the header labels and panel colour, the shapes of the grids, the
// tally label, the result tab, the bet amount and the line-to-slot mapping.
#include <gtest/gtest.h>

#include "app/day_load.h"
#include "app/race_select.h"
#include "base/sjis.h"
#include "day_rig.h"
#include "raceday/race_header.h"
#include "raceday/race_select.h"

namespace sorvane {
namespace {

using testing::DayRig;
using testing::MakeRa;
using testing::RaceSpec;

// Builds one RA record from the rig's spec, then patches single fields by offset with Put, so each
// header label can be checked against the exact fixed-width text it should produce.
TEST(RaceHeaderTest, LabelsOfARace) {
    RaceSpec spec{.date = "20240105",
                  .track = "44",
                  .race = 11,
                  .runners = 9,
                  .surface = "24",
                  .distance = 1600,
                  .postTime = "2010",
                  .name = "東京記念"};
    std::string ra = MakeRa(spec);
    Put(ra, 611, "012");  // the 12th edition
    Put(ra, 614, "B");
    // Offset 622 is where the four age-group condition codes begin (they sit at 622, 625, 628 and
    // 631, as RaFieldPositions reads them), so these twelve characters fill all four at once;
    // label4 is the text built from them.
    Put(ra, 622, "   010  5999");
    std::string o1 = BlankRecord(RecordType::O1);
    // Offset 27 of an O1 record holds its eight-digit announcement time; the header's tfwTimeLabel
    // takes its last four digits, "1932", and shows them as "19:32".
    Put(o1, 27, "01051932");
    RaceHeader h = MakeRaceHeader(ra, o1);
    // The post time "2010" from the spec appears here as "20.10", after the date with its weekday,
    // the track name, the meeting and day, and the race number.
    EXPECT_EQ(Utf8FromSjis(h.label1), "2024年01月05日(金)大井03回02日11R   20.10発走");
    EXPECT_TRUE(Utf8FromSjis(h.label2).starts_with("第12回 東京記念　")) << Utf8FromSjis(h.label2);
    EXPECT_EQ(Utf8FromSjis(h.label3),
              " 9頭  1600ﾒｰﾄﾙ ﾀﾞｰﾄ 右回り G2    サラ系３歳上 　　　　　　　　　　　　");
    EXPECT_EQ(Utf8FromSjis(h.label4), "馬齢  3歳:1000万下 4歳: 500万下 5歳以上:オープン");
    EXPECT_EQ(Utf8FromSjis(h.bashoLabel), "大井");
    EXPECT_EQ(h.raceLabel, "11");
    EXPECT_EQ(h.tfwTimeLabel, "19:32");
    // With the spec's surface code "24", the panel colour is khaki.
    EXPECT_EQ(h.panel14Color, kColorKhaki);

    // Without an edition the name stands alone; without odds the time is blank.
    Put(ra, 611, "000");
    // An empty string is accepted in place of the O1 record; with no odds record the time label is
    // left with only its colon.
    EXPECT_TRUE(Utf8FromSjis(MakeRaceHeader(ra, "").label2).starts_with("東京記念　"));
    EXPECT_EQ(MakeRaceHeader(ra, "").tfwTimeLabel, ":");

    struct Case {
        const char* surface;
        uint32_t color;
    };
    // Each case rewrites the surface code at offset 705 of the same record; of these codes only
    // "10" and "22" give the turf colour, and a blank code falls back to khaki.
    for (Case c : {Case{"09", kColorKhaki}, Case{"10", kColorTurf}, Case{"22", kColorTurf},
                   Case{"23", kColorKhaki}, Case{"  ", kColorKhaki}}) {
        Put(ra, 705, c.surface);
        EXPECT_EQ(MakeRaceHeader(ra, o1).panel14Color, c.color) << c.surface;
    }
}

TEST(RaceSelect, GridsLabelsResultAndAmount) {
    DayRig r;
    // Race 1 has 12 runners and race 2 has 9 runners with surface "17"; only race 2 gets an HR
    // payout record, and that record fills the result grid.
    r.writer.AddRace({.race = 1, .runners = 12});
    r.writer.AddRace({.race = 2, .runners = 9, .surface = "17"});
    std::string hr = testing::MakeRaceRecord(RecordType::HR, "20240105", "44", 2);
    // Offset 102 is the first win entry, made of a 2-digit combination, a 9-digit payout and a
    // 2-digit popularity: horse 03, payout 150, popularity 01.
    Put(hr, 102,
        "03000000150"
        "01");
    // Offset 245 is the first quinella entry, made of a 4-digit combination, a 9-digit payout and
    // a 3-digit popularity; the grid shows it as " 3- 9", "    1230" and " 4".
    Put(hr, 245,
        "0309000001230"
        "004");
    r.writer.AddPayout(hr);
    ASSERT_TRUE(r.Load());
    MainFormState& m = r.main();
    EXPECT_EQ(r.day().currentRace, 0);
    // Loading selects slot 0, and its 12 runners give 13 rows: one heading row plus one row per
    // runner.
    EXPECT_EQ(m.stringGrid4.RowCount(), 13);

    // Leftovers of the last race and of the two-horse comparison.
    m.stringGrid4.SetText(3, 12, "old");
    m.stringGrid9.SetRowCount(7);
    m.stringGrid9.SetText(0, 5, "old");
    m.stringGrid7.SetText(1, 1, "old");
    m.edit1 = "A";
    m.edit2 = "B";
    // The amount stored for slot 1 comes back in kaimeAmount once that slot is selected.
    m.raceAmount[1] = "1200";
    r.day().raceAnalysis[1].compared = 1;

    SelectRace(*r.shell, 1);
    EXPECT_EQ(r.day().currentRace, 1);
    EXPECT_EQ(m.upDown1Position, 1);
    EXPECT_EQ(m.datListIndex, 1);
    EXPECT_EQ(m.stringGrid4.RowCount(), 10);
    EXPECT_EQ(m.stringGrid5.RowCount(), 10);
    EXPECT_EQ(m.stringGrid7.RowCount(), 37);  // a row for each of the 36 pairs of 9 runners
    EXPECT_EQ(m.stringGrid9.RowCount(), 2);
    // The cell that held "old" is rewritten with the first pair's horse number, so the pair grid
    // is rebuilt and not just resized.
    EXPECT_EQ(m.stringGrid7.Text(1, 1), " 1");
    EXPECT_EQ(m.stringGrid8.RowCount(), 10);
    EXPECT_EQ(m.stringGrid8.ColCount(), 10);
    // stringGrid10 is a square table with the horse numbers across its first row and down its
    // first column, one more than the 9 runners in each direction.
    EXPECT_EQ(m.stringGrid10.ColCount(), 10);
    EXPECT_EQ(m.stringGrid10.Text(1, 0), " 1");
    EXPECT_EQ(m.stringGrid10.Text(0, 9), " 9");
    // Headings stay.
    EXPECT_EQ(Utf8FromSjis(m.stringGrid4.Text(2, 0)), "馬名");
    EXPECT_EQ(m.edit1, "");
    EXPECT_EQ(m.edit2, "");
    EXPECT_EQ(m.panel14Color, kColorTurf);
    EXPECT_EQ(Utf8FromSjis(m.bashoLabel), "大井");
    // The race label is padded to two characters, " 2", whereas MakeRaceHeader returned "11" as it
    // stands.
    EXPECT_EQ(m.raceLabel, " 2");
    EXPECT_EQ(Utf8FromSjis(m.label1), "2024年01月05日(金)大井03回02日02R   15.40発走");
    // Race slot 1 was flagged as compared, so the tally label points to the results; slot 0 was
    // not, so at 132 the label asks for the all-race comparison to be run.
    EXPECT_EQ(Utf8FromSjis(m.shukeiLabel), "当レースの集計結果は下記の通りです。");
    EXPECT_TRUE(m.pageControl5Visible);
    EXPECT_TRUE(m.stringGrid4Visible);
    EXPECT_TRUE(m.stringGrid5Visible);
    EXPECT_EQ(m.kaimeAmount, "1200");

    const Grid& g = m.resultGrid;
    // Column 0 names the bet, column 1 holds the combination, column 2 the popularity and column 3
    // the payout; rows 1 and 2 are the win entries, row 12 is the first quinella entry and row 36
    // is the last row, the trifecta.
    ASSERT_EQ(g.RowCount(), 37);
    EXPECT_EQ(Utf8FromSjis(g.Text(0, 1)), "単勝");
    EXPECT_EQ(g.Text(1, 1), " 3");
    EXPECT_EQ(g.Text(2, 1), " 1");
    EXPECT_EQ(g.Text(3, 1), "     150");
    EXPECT_EQ(g.Text(1, 2), "");  // no second winner
    // The second win entry is blank, so its combination shows empty, while its popularity reads as
    // 0 and is shown as " 0".
    EXPECT_EQ(g.Text(2, 2), " 0");
    EXPECT_EQ(Utf8FromSjis(g.Text(0, 12)), "馬連");
    EXPECT_EQ(g.Text(1, 12), " 3- 9");
    EXPECT_EQ(g.Text(2, 12), " 4");
    EXPECT_EQ(g.Text(3, 12), "    1230");
    EXPECT_EQ(Utf8FromSjis(g.Text(0, 36)), "３連単");

    SelectRace(*r.shell, 0);
    EXPECT_EQ(Utf8FromSjis(m.shukeiLabel),
              "集計が未実行です。「全レース比較」ボタンをクリックして集計してください。");
    EXPECT_EQ(m.panel14Color, kColorKhaki);
    EXPECT_EQ(m.resultGrid.Text(1, 1), "");
    // Slot 0 has no stored amount, and the amount shown for it is "3000".
    EXPECT_EQ(m.kaimeAmount, "3000");

    // Lines the day list does not have change nothing.
    SelectRace(*r.shell, 2);
    SelectRace(*r.shell, -1);
    EXPECT_EQ(r.day().currentRace, 0);
}

TEST(RaceSelect, LinesSkipASlotNotInUse) {
    DayRig r;
    r.writer.AddRace({.race = 1});
    r.writer.AddRace({.race = 2});
    r.writer.AddRace({.race = 3});
    r.writer.Write();
    // The middle race's record has lost its year.
    auto ra = r.writer.DataPath(DayFileName(DayFileKind::RA, r.writer.Stamp()));
    std::vector<std::string> lines;
    ReadLines(ra, lines);
    // Offset 11 starts the race key with its four-digit year; zeroing the year in the middle line
    // makes the loader drop that race, which leaves the day list with two lines.
    Put(lines[1], 11, "0000");
    testing::WriteTextLines(ra, lines);
    r.Start();
    ASSERT_TRUE(
        LoadDay(*r.shell, r.writer.Stamp(), {.ignoreDates = std::nullopt, .compareAll = false}));
    ASSERT_EQ(r.main().datListItems.size(), 2u);
    EXPECT_EQ(RaceSlotOfLine(r.day(), 1), 2);
    SelectRace(*r.shell, 1);
    EXPECT_EQ(r.day().currentRace, 2);
    EXPECT_EQ(r.main().raceLabel, " 3");
}

}  // namespace
}  // namespace sorvane
