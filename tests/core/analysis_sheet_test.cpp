// The analysis sheet's page model against the printed layout: where the heading, payouts and
// runner rows stand, in which font, with which text; the frame marks of a shared frame; the
// placeholders of a race not yet run; one page per race of the day list.
#include <gtest/gtest.h>

#include <memory>

#include "app/print_chain.h"
#include "base/sjis.h"
#include "base/text_format.h"
#include "day_rig.h"
#include "odds_fixture.h"
#include "output/analysis_sheet.h"
#include "output/grid_printout.h"
#include "raceday/race_day.h"
#include "record_fixtures.h"

namespace sorvane {
namespace {

using testing::MakeRa;
using testing::MakeSe;
using testing::RaceSpec;

// The texts of a page equal to utf8.
std::vector<PageText> TextsOf(const Page& page, const std::string& utf8) {
    std::vector<PageText> found;
    // The page stores its text in Shift JIS, so the wanted text is converted once and compared
    // byte for byte; a text that merely contains it does not match.
    const std::string sjis = Sj(utf8);
    for (const PageOp& op : page.ops)
        if (const auto* t = std::get_if<PageText>(&op); t && t->text == sjis) found.push_back(*t);
    return found;
}

// Race 7 of 大井 on 2024-01-05 with 12 runners, horses 1 and 2 both in frame 1, its prizes,
// its payouts and horse 1's result; race 11 of 6 runners, not yet run.
struct SheetDay {
    std::unique_ptr<RaceDay> day = std::make_unique<RaceDay>();
    SheetDay() {
        // Initialise comes before any table is filled, so the race, runner and analysis slots
        // start empty.
        day->Initialise();
        RaceSpec seven{.race = 7, .runners = 12, .distance = 1600, .postTime = "1540"};
        seven.name = "東京記念";
        std::string ra = MakeRa(seven);
        // The edition field "012" comes out in the heading case below as "第12回".
        Put(ra, 611, "012");  // the 12th edition
        // These three prize fields print as "①   25000", "②   10000" and, in the second column, "①
        // 1500"; a prize left unfilled, such as the seventh, prints as 0.
        Put(ra, 713, "00025000");
        Put(ra, 721, "00010000");
        Put(ra, 769, "00001500");
        day->raceTable.Put(0, ra);
        for (int h = 1; h <= 12; ++h) {
            std::string se = MakeSe(seven, h, testing::BloodOf(seven, h));
            // Horses 1 and 2 share frame 1, and every later pair shares a frame: 3 and 4 take
            // frame 2, 5 and 6 frame 3, up to 11 and 12 in frame 6. The cap of 8 is never reached
            // with 12 runners.
            Put(se, 27, std::to_string(h <= 2 ? 1 : (h + 1) / 2 <= 8 ? (h + 1) / 2 : 8));
            if (h == 1) {
                // Only horse 1 gets a result: position "01" prints " 1着", time "1392" prints
                // "1.39.2", and "0035" with "02" print "  3.5( 2人)".
                Put(se, 334, "01");
                Put(se, 338, "1392");
                Put(se, 359, "0035");
                Put(se, 363, "02");
            }
            day->runnerTable.Put(0, h - 1, se);
            // Every runner's line goes through SetRunnerResult, so horse 1's result reaches the
            // analysis that the sheet reads.
            SetRunnerResult(day->raceAnalysis[0], h - 1, se);
        }
        std::string hr = testing::MakeRaceRecord(RecordType::HR, "20240105", "44", 7);
        testing::PutPayout(hr, BetKind::Tan, 0, " 1", 350, 2);
        testing::PutPayout(hr, BetKind::Sanpuku, 0, " 1- 5-12", 12340, 41);
        SetPayoutResults(day->raceAnalysis[0], hr);
        RaceAnalysis& a = day->raceAnalysis[0];
        a.wins[0] = 5;
        a.losses[0] = 2;
        // 5 / 7 = 0.714..., which the sheet rounds to " 71.4 %". Rank 1 with reverse rank 3 prints
        // " 1位( 3位)".
        a.winRate[0] = 5.0 / 7;
        a.winRateRank[0] = 1;
        a.winsRevRank[0] = 3;
        a.winPt[0] = 120;
        a.lossPt[0] = 0;
        day->oddsValues[0].tanOz[0] = 3.5;
        day->oddsValues[0].tanNinki[0] = 2;

        RaceSpec eleven{.race = 11, .runners = 6, .postTime = "2010"};
        day->raceTable.Put(1, MakeRa(eleven));
        // Race 11 gets no runner results, no payouts and no tallies, so its page shows only
        // placeholders.
        for (int h = 1; h <= 6; ++h)
            day->runnerTable.Put(1, h - 1, MakeSe(eleven, h, testing::BloodOf(eleven, h)));
    }
};

TEST(AnalysisSheet, HeadingPayoutsAndRowsStandWhereTheLayoutPutsThem) {
    SheetDay d;
    const Page page = AnalysisSheet(*d.day, 0);
    // The page is portrait: its height is greater than its width.
    EXPECT_EQ(page.width, 2100);
    EXPECT_EQ(page.height, 2970);
    struct Case {
        const char* text;
        int x, y, points;
        bool bold;
        // Gothic is the default; only the caption line and the horse name use the proportional
        // face.
        PageFace face = PageFace::Gothic;
    };
    // The runner rows start below a heading band at 600 and are 105 high each, so horse n's row
    // starts at 600 + 105 * n: 705 for horse 1 and 810 for horse 2.
    const int row1 = 600 + 105;  // horse 1's row top
    const Case cases[] = {
        {"大井", 50, 165, 20, true},
        {"7", 70, 245, 20, true},
        {"ﾚｰｽ", 160, 290, 10, true},
        {"2024年01月05日(金)大井 03回02日07R", 250, 160, 11, true},
        {"15時40分発走　", 980, 160, 11, true},
        {"第12回 東京記念", 250, 215, 10, false},
        {"①   25000", 1650, 190, 6, false},
        {"②   10000", 1650, 210, 6, false},
        {"⑦       0", 1650, 310, 6, false},
        {"①    1500", 1800, 190, 6, false},
        {"【３連複】", 50, 530, 8, false},
        {"　① [     350]", 190, 350, 8, false},
        {"①-⑤-⑫[   12340]", 190, 530, 8, false},
        {"馬名", 155, 605, 10, false},
        {"性齢・賞金・ﾌﾞﾘﾝｶ", 155, 635, 6, false, PageFace::PGothic},
        {"①", 107, row1 + 30, 11, false},
        {"テストホース01", 155, row1 + 5, 9, false, PageFace::PGothic},
        {"  5 －   2", 435, row1 + 5, 8, false},
        {" 71.4 %", 490, row1 + 40, 8, false},
        {" 1位( 3位)", 460, row1 + 75, 8, false},
        {"<=", 620, row1 + 40, 8, false},
        {" 120 － 　　", 745, row1 + 5, 8, false},
        {"   3.5", 950, row1 + 10, 8, false},
        {" 2位", 970, row1 + 60, 8, false},
        {"=>", 1250, row1 + 5, 8, false},
        {" 1着", 1360, row1 + 5, 8, false},
        {"1.39.2", 1320, row1 + 40, 8, false},
        {"  3.5( 2人)", 1280, row1 + 75, 8, false},
        {"白", 60, row1 + 10, 9, false},
    };
    for (const Case& c : cases) {
        const std::vector<PageText> found = TextsOf(page, c.text);
        // Each text must occur exactly once, so a stray duplicate elsewhere on the page fails the
        // case as well as a wrong place.
        ASSERT_EQ(found.size(), 1u) << c.text;
        const PageText& t = found[0];
        EXPECT_EQ(t.x, c.x) << c.text;
        EXPECT_EQ(t.y, c.y) << c.text;
        EXPECT_EQ(t.points, c.points) << c.text;
        EXPECT_EQ(t.bold, c.bold) << c.text;
        EXPECT_EQ(t.face, c.face) << c.text;
    }
    // The race number stands white in a black box.
    EXPECT_EQ(TextsOf(page, "7")[0].color, kPageWhite);
    // The filled box from (50,240) to (130,320) encloses the "7" drawn at (70,245).
    EXPECT_NE(std::find(page.ops.begin(), page.ops.end(),
                        PageOp(PageBox{50, 240, 130, 320, true, kPageBlack, 0})),
              page.ops.end());
}

TEST(AnalysisSheet, AFrameSharedByTwoHorsesIsMarkedOnceWithAThinLineBetween) {
    SheetDay d;
    const Page page = AnalysisSheet(*d.day, 0);
    const int row1 = 705, row2 = 810;
    EXPECT_EQ(TextsOf(page, "白").size(), 1u);
    // Frame 1 is drawn once for horses 1 and 2, so its number and its colour each appear only
    // once.
    EXPECT_EQ(TextsOf(page, "1").size(), 1u);  // frame 1's number, on horse 1's row only
    const auto has = [&page](const PageLine& l) {
        return std::find(page.ops.begin(), page.ops.end(), PageOp(l)) != page.ops.end();
    };
    EXPECT_TRUE(has(PageLine{50, row1, 1450, row1, kThickLine}));
    // The line between two horses of one frame starts at x 100, which leaves the frame column from
    // 50 to 100 unbroken.
    EXPECT_TRUE(has(PageLine{100, row2, 1450, row2, kThinLine}));
    EXPECT_FALSE(has(PageLine{50, row2, 1450, row2, kThickLine}));
    EXPECT_EQ(TextsOf(page, "黒").size(), 1u);  // horses 3 and 4
    // Horse 3 opens frame 2, so a full thick line stands again at 915.
    EXPECT_TRUE(has(PageLine{50, row2 + 105, 1450, row2 + 105, kThickLine}));
}

TEST(AnalysisSheet, ARaceNotYetRunPrintsItsPlaceholders) {
    SheetDay d;
    const Page page = AnalysisSheet(*d.day, 1);
    // Race 7's number stands at x 70.
    EXPECT_EQ(TextsOf(page, "11")[0].x, 55);  // two digits start further left
    const int row1 = 705;
    struct Case {
        const char* text;
        int x, y;
    };
    const Case cases[] = {
        {"　  － 　 ", 435, row1 + 5},    {"　－　 ", 490, row1 + 40},
        {" － ( － )", 460, row1 + 75},   {"　　 － 　　", 745, row1 + 5},
        {"　－　", 950, row1 + 10},       {" － ", 970, row1 + 60},
        {" － ", 1360, row1 + 5},         {"　－　", 1320, row1 + 40},
        {"　－ ( － )", 1280, row1 + 75},
    };
    for (const Case& c : cases) {
        // Several placeholders, such as " － ", recur on other lines, so any match at the wanted
        // place is enough.
        bool found = false;
        for (const PageText& t : TextsOf(page, c.text)) found |= t.x == c.x && t.y == c.y;
        EXPECT_TRUE(found) << c.text << " at " << c.x << "," << c.y;
    }
    // No payout entries: only the eight captions stand on the payout lines.
    int payoutTexts = 0;
    // The band from y 350 to 560 holds the payout lines; in the first race, for example, the trio
    // caption stands at 530.
    for (const PageOp& op : page.ops)
        if (const auto* t = std::get_if<PageText>(&op); t && t->y >= 350 && t->y <= 560)
            ++payoutTexts;
    EXPECT_EQ(payoutTexts, 8);
}

TEST(AnalysisSheet, OnePagePerRaceOfTheDayList) {
    testing::DayRig rig;
    for (int r = 1; r <= 12; ++r) rig.writer.AddRace({.race = r, .runners = 5});
    ASSERT_TRUE(rig.Load());
    // The rig's day list holds all twelve races, so the preview is built and PrintAnalysis returns
    // true.
    ASSERT_TRUE(PrintAnalysis(*rig.shell));
    const PrintPreviewState& p = rig.shell->printPreview();
    EXPECT_EQ(p.PageCount(), 12);
    EXPECT_EQ(p.caption, Sj("Sorvane　分析結果　印刷"));
    EXPECT_EQ(p.ZoomPercent(), 50);
    EXPECT_EQ(p.document->Title(), Sj("2024年01月05日 大井"));
    // Page index 11 is the twelfth page, and it carries race number 12.
    EXPECT_EQ(TextsOf(p.document->MakePage(11), "12").size(), 1u);

    // No printer: the message, and nothing printed.
    PrintAllPages(*rig.shell);
    EXPECT_EQ(rig.ui.calls.back(), "inform:プリンタが登録されていません");

    // The day list empty: the message and no preview.
    rig.main().datListItems.clear();
    rig.ui.calls.clear();
    EXPECT_FALSE(PrintAnalysis(*rig.shell));
    EXPECT_EQ(rig.ui.calls,
              (std::vector<std::string>{"beep", "inform:ﾃﾞｰﾀを読み込んでください。"}));
}

TEST(GridPrintout, HeadingOnEveryPageAndRowsSplitAcrossPages) {
    // Row 0 is the heading row and rows 1 to 99 are data rows.
    Grid g("StringGrid6", 3, 100);
    g.SetColWidth(0, 80);
    g.SetColWidth(1, 40);
    g.SetColWidth(2, 40);
    g.SetText(0, 0, "head");
    for (int r = 1; r < 100; ++r) g.SetText(0, r, Format("row%d", r));
    const std::string heading = ComparisonHeading(Sj("ハヤテ"), Sj("イナズマ"));
    // ComparisonHeading joins the two names with " vs ".
    EXPECT_EQ(heading, Sj("ハヤテ vs イナズマ"));
    GridPrintout out(g, heading, heading);
    ASSERT_GE(out.PageCount(), 2);
    int rows = 0;
    for (int p = 0; p < out.PageCount(); ++p) {
        const Page page = out.MakePage(p);
        EXPECT_GT(page.width, page.height);  // landscape
        const std::vector<PageText> h = TextsOf(page, "ハヤテ vs イナズマ");
        ASSERT_EQ(h.size(), 1u);
        EXPECT_EQ(h[0].x, 50);
        EXPECT_EQ(h[0].y, 40);
        EXPECT_EQ(TextsOf(page, "head").size(), 1u);
        // rfind with position 0 is a starts-with test; "head" does not start with "row" and is not
        // counted.
        for (const PageOp& op : page.ops)
            if (const auto* t = std::get_if<PageText>(&op); t && t->text.rfind("row", 0) == 0)
                ++rows;
    }
    // A total of 99 across pages means no row is dropped or repeated at a page break.
    EXPECT_EQ(rows, 99);  // every row once
}

}  // namespace
}  // namespace sorvane
