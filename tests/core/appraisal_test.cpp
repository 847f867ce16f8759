// The appraisal (KanteBtn): the instance each pair adopts on hand-worked races, the adopted
// rows and the matrix against the design's text keys on Search2Btn's grid, a 12-runner day
// with its 66 pairs, a second run, a missing file and the reset on reselection.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "app/race_select.h"
#include "base/collate.h"
#include "compare/comparison_grid.h"
#include "compare/two_horse.h"
#include "day_rig.h"
#include "literal_extraction.h"
#include "past_run_gen.h"
#include "raceday/race_select.h"
#include "results/appraisal.h"
#include "results/appraisal_paint.h"
#include "shell/code_tables.h"

namespace sorvane::testing {
namespace {

const char* const kA = "アカイホシ";
const char* const kB = "ブルーウミ";
// The common opponent is not a runner of the race; pairs are compared through it.
const char* const kX = "エックス";
const std::string kIdA = "2020000001";
const std::string kIdB = "2020000002";

// The grids hold Shift JIS text, which is converted back to UTF-8 for comparison with the
// literals.
std::string U(const std::string& sjis) { return Utf8FromSjis(sjis); }

// Race slot 0 on a dirt course of 1400 m with the given runners, the grids as after its
// selection.
struct AppraisalRig : CompareRig {
    explicit AppraisalRig(const std::vector<Entry>& runners) : CompareRig(kGenRaceDate) {
        MainFormState& m = shell->main();
        SetupMainGrids(m);
        SetRace(0, kGenRaceDate, runners);
        std::string ra(day().raceTable.At(0));
        // The race is 1400 m on track code 24; past runs on code 17 count as off the race's
        // surface in the cases below.
        PutField(ra, 697, "1400");
        PutField(ra, 705, "24");
        day().raceTable.Put(0, ra);
        // currentRace must stay 0 while the appraisal runs; changing it stops the run.
        day().currentRace = 0;
        // The race grids are shaped for the runner count and painted empty, as a race selection
        // leaves them.
        ShapeRaceGrids(m, static_cast<int>(runners.size()));
        PaintAppraisalGrids(m);
    }
    MainFormState& m() { return shell->main(); }
    std::vector<std::string> Row(const Grid& g, int r) {
        std::vector<std::string> out;
        for (int c = 0; c < g.ColCount(); ++c) out.push_back(U(g.Text(c, r)));
        return out;
    }
};

std::string BlankPosition(std::string line) {
    // Blanking the confirmed finishing position makes the line no instance for the appraisal.
    PutField(line, pr::kFinishPosition.offset, "  ");
    return line;
}

TEST(Appraisal, AdoptsTheFirstKeyOfAHandWorkedPair) {
    // Each case: A's and B's files, and the dates (A's race, B's race) of the row adopted.
    const std::vector<Runner> fillA = {
        {"イチ", 590}, {"ニイ", 591}, {"サン", 592}, {"ヨン", 593}, {"ゴウ", 594}};
    const std::vector<Runner> fillB = {
        {"ロク", 590}, {"ナナ", 591}, {"ハチ", 592}, {"キュウ", 593}};
    // The filler runners finish ahead of the pair's horse and the opponent, pushing them down the
    // order.
    auto field = [](std::vector<Runner> before, std::vector<Runner> rest) {
        before.insert(before.end(), rest.begin(), rest.end());
        return before;
    };
    struct Case {
        const char* what;
        std::vector<std::string> a, b;
        const char* dateA;
        const char* dateB;
    };
    // Each case differs in one key from the one above it, so the adopted dates show the order in
    // which the keys decide.
    const Case cases[] = {
        {"class Z after every letter: equal raw margins (row 1) lose to J (row 2)",
         {PastRunLine({20260110, field(fillA, {{kA, 600}, {kX, 605}})}, kA)},
         {PastRunLine({20260111, {{kB, 600}, {kX, 605}}}, kB),
          PastRunLine({20260112, field(fillB, {{kX, 600}, {kB, 603}})}, kB)},
         "2026/01/10",
         "2026/01/12"},
        {"the race's surface before a smaller distance difference",
         {PastRunLine({20260110, {{kA, 600}, {kX, 605}}, "17", 1400}, kA),
          PastRunLine({20260120, {{kA, 600}, {kX, 605}}, "24", 2000}, kA)},
         {PastRunLine({20260111, {{kB, 600}, {kX, 603}}}, kB)},
         "2026/01/20",
         "2026/01/11"},
        {"then the smaller distance difference",
         {PastRunLine({20260110, {{kA, 600}, {kX, 605}}, "24", 1800}, kA),
          PastRunLine({20260120, {{kA, 600}, {kX, 605}}, "24", 1200}, kA)},
         {PastRunLine({20260111, {{kB, 600}, {kX, 603}}}, kB)},
         "2026/01/20",
         "2026/01/11"},
        {"then the remaining fields: B's race on the surface",
         {PastRunLine({20260110, {{kA, 600}, {kX, 605}}}, kA)},
         {PastRunLine({20260111, {{kB, 600}, {kX, 603}}, "17", 1400}, kB),
          PastRunLine({20260112, {{kB, 600}, {kX, 603}}}, kB)},
         "2026/01/10",
         "2026/01/12"},
        {"then the earlier date of the race the class is decided in",
         {PastRunLine({20260120, {{kA, 600}, {kX, 605}}}, kA),
          PastRunLine({20260110, {{kA, 600}, {kX, 605}}}, kA)},
         {PastRunLine({20260111, {{kB, 600}, {kX, 603}}}, kB)},
         "2026/01/10",
         "2026/01/11"},
        {"finally the lower row number",
         {PastRunLine({20260110, {{kA, 600}, {kX, 605}}}, kA)},
         {PastRunLine({20260111, {{kB, 600}, {kX, 603}}}, kB),
          PastRunLine({20260112, {{kB, 600}, {kX, 603}}}, kB)},
         "2026/01/10",
         "2026/01/11"},
        {"a blank confirmed position: the run is no instance, though it would lead",
         {BlankPosition(PastRunLine({20260110, {{kA, 600}, {kX, 605}}}, kA)),
          PastRunLine({20260120, field({fillA[0], fillA[1]}, {{kA, 600}, {kX, 605}})}, kA)},
         {PastRunLine({20260111, {{kB, 600}, {kX, 603}}}, kB)},
         "2026/01/20",
         "2026/01/11"},
    };
    for (const Case& c : cases) {
        // A carries 55.0 and B 54.5.
        AppraisalRig rig({{kA, kIdA, 550}, {kB, kIdB, 545}});
        rig.WriteFile(kIdA, c.a);
        rig.WriteFile(kIdB, c.b);
        KanteBtn(*rig.shell);
        const Grid& g = rig.m().stringGrid9;
        ASSERT_EQ(g.RowCount(), 2) << c.what;
        // Column 0 holds the date of A's race and column 16 the date of B's race; column 31 holds
        // the pair label.
        EXPECT_EQ(U(g.Text(0, 1)), c.dateA) << c.what;
        EXPECT_EQ(U(g.Text(16, 1)), c.dateB) << c.what;
        EXPECT_EQ(g.Text(31, 1), " 1x 2") << c.what;
        EXPECT_TRUE(rig.ui.calls.empty()) << c.what;
    }
}

TEST(Appraisal, AdoptedRowMatrixAndDrawing) {
    // A +0.5 against X in its race, B -0.3 in its: the pair's row and its two matrix cells.
    AppraisalRig rig({{kA, kIdA, 550}, {kB, kIdB, 545}, {"シロイクモ", "2020000003", 550}});
    rig.WriteFile(kIdA, {PastRunLine({20260110, {{kA, 600}, {kX, 605}}}, kA)});
    // B's race on code 17 at 1200 m shows as "芝1200", while the default past run shows as "ダ1400".
    rig.WriteFile(kIdB, {PastRunLine({20260111, {{kX, 600}, {kB, 603}}, "17", 1200}, kB)});
    rig.WriteFile("2020000003",
                  {PastRunLine({20260112, {{"ワイ", 600}, {"シロイクモ", 601}}}, "シロイクモ")});
    KanteBtn(*rig.shell);
    MainFormState& m = rig.m();
    const Grid& g = m.stringGrid9;
    ASSERT_EQ(g.RowCount(), 2);  // 1x3 and 2x3 have no common opponent
    const std::vector<std::string> row = rig.Row(g, 1);
    // A beat X by 0.5 and B lost to X by 0.3. The matrix value for A x B is B's margin less A's:
    // -0.3 - 0.5 = -0.8, with the opposite sign for B x A.
    const std::vector<std::string> want = {
        "2026/01/10", "ダ1400",      U(Name18(kA)), "55.0",        " 1",
        "1.00.0",     U(Name18(kX)), "55.0",        " 2",          "1.00.5",
        " 0.5",       " 0.5",        " 0.6",        " ○",          " ○",
        "",           "2026/01/11",  "芝1200",      U(Name18(kX)), "55.0",
        " 1",         "1.00.0",      U(Name18(kB)), "55.0",        " 2",
        "1.00.3",     "-0.3",        "-0.3",        "-0.4",        "",
        "",           " 1x 2",       " -0.8",       "  0.8"};
    EXPECT_EQ(row, want);
    const Grid& x = m.stringGrid10;
    ASSERT_EQ(x.RowCount(), 4);
    EXPECT_EQ(x.Text(1, 2), " -0.8");  // column A, row B: B's margin less A's
    EXPECT_EQ(x.Text(2, 1), "  0.8");
    EXPECT_EQ(x.Text(1, 3), "");

    // The last pair (2x3) stays in the comparison grid and its labels; the appraisal shows.
    EXPECT_EQ(U(m.edit1), kB);
    EXPECT_EQ(U(m.edit2), "シロイクモ");
    EXPECT_EQ(m.kinryoALabel, "54.5");
    EXPECT_EQ(rig.day().horseIdB, "2020000003");
    // Pair 2x3 found nothing: the comparison grid says so and the count is 0.
    EXPECT_EQ(U(m.stringGrid6.Text(0, 1)), "該当ナシ");
    EXPECT_EQ(U(m.ctLabel), "該当数：0");
    EXPECT_EQ(m.pt1Label, "  0");
    EXPECT_EQ(U(m.activeTab), "検証");
    EXPECT_TRUE(m.kanteBtnEnabled);
    // The three pairs let pending messages run at least three times.
    EXPECT_GE(rig.ui.pumped, 3);

    struct Paint {
        const Grid& grid;
        int col, row;
        uint32_t background, color;
        Align align;
    };
    const Paint paints[] = {
        {g, 0, 0, 0xC0C0C0, 0x000000, Align::Center},
        {g, 0, 1, 0x80FFFF, 0x000000, Align::Center},
        {g, 1, 1, 0x800000, 0xFFFFFF, Align::Center},
        {g, 17, 1, 0x008000, 0xFFFFFF, Align::Center},
        {g, 2, 1, 0xFFFF80, 0x000000, Align::Left},
        {g, 3, 1, kInfoBackground, 0, Align::Center},
        {g, 4, 1, kInfoBackground, 0xFF0000, Align::Center},
        {g, 8, 1, kInfoBackground, 0x0000FF, Align::Center},
        {g, 12, 1, 0x80FF80, 0x000000, Align::Center},
        {g, 13, 1, 0xFF00FF, 0x000000, Align::Center},
        {g, 29, 1, 0xFFFFFF, 0x000000, Align::Center},
        {g, 15, 1, 0x000000, 0x000000, Align::Center},
        {g, 32, 1, 0xFFC1FF, 0x000000, Align::Center},
        {x, 0, 2, 0xC0C0C0, 0x000000, Align::Center},
        {x, 2, 2, 0x000000, 0x000000, Align::Center},
        {x, 1, 2, 0xC6FFFF, 0x000000, Align::Center},
        {x, 2, 1, 0xFFC1FF, 0x000000, Align::Center},
        {x, 1, 3, 0x808080, 0x000000, Align::Center},
    };
    for (const Paint& p : paints) {
        // The style is read from each cell after PaintAppraisalGrids.
        const CellStyle& s = p.grid.At(p.col, p.row).style;
        EXPECT_EQ(s.background, p.background) << p.grid.name() << " " << p.col << "," << p.row;
        EXPECT_EQ(s.color, p.color) << p.grid.name() << " " << p.col << "," << p.row;
        EXPECT_EQ(s.align, p.align) << p.grid.name() << " " << p.col << "," << p.row;
    }
    // A difference of 0.0 and one that is not a number.
    Grid& mx = m.stringGrid10;
    // Repainting after the text changes recolours by content: a difference of exactly 0.0 and a
    // non-number each get their own background.
    mx.SetText(3, 1, "  0.0");
    mx.SetText(1, 3, "abc");
    PaintAppraisalGrids(m);
    EXPECT_EQ(mx.At(3, 1).style.background, 0xFFFFACu);
    EXPECT_EQ(mx.At(1, 3).style.background, 0xFFFBF0u);

    // The copies: the whole grid, headings included.
    CopyAdoptedData(*rig.shell);
    // Both copies go through ClipboardText: tab-separated cells, CRLF line ends, and the heading
    // row first.
    EXPECT_EQ(rig.platform.clipboard, ClipboardText(g));
    EXPECT_EQ(U(rig.platform.clipboard).rfind("開催日\tﾄﾗｯｸ\t", 0), 0u);
    EXPECT_NE(rig.platform.clipboard.find("\t 1x 2\t -0.8\t  0.8\r\n"), std::string::npos);
    CopyMatrix(*rig.shell);
    EXPECT_EQ(rig.platform.clipboard, ClipboardText(x));
}

TEST(Appraisal, AdoptsARowNumberedAbove999) {
    // X met by B 1100 times: off the race's surface in the first 999 races, on it after, so
    // the best key is row 1000's, whose number has four digits.
    AppraisalRig rig({{kA, kIdA, 550}, {kB, kIdB, 550}});
    rig.WriteFile(kIdA, {PastRunLine({20260110, {{kA, 600}, {kX, 605}}}, kA)});
    std::vector<std::string> b;
    for (int i = 1; i <= 1100; ++i)
        b.push_back(PastRunLine({i < 1000 ? 20260201 : 20260301 + i % 2,
                                 {{kB, 600}, {kX, 603}},
                                 i < 1000 ? "17" : "24"},
                                kB));
    rig.WriteFile(kIdB, b);
    KanteBtn(*rig.shell);
    const Grid& g = rig.m().stringGrid9;
    ASSERT_EQ(g.RowCount(), 2);
    EXPECT_EQ(U(g.Text(16, 1)), "2026/03/01");  // row 1000: i = 1000 is even
    EXPECT_EQ(g.Text(31, 1), " 1x 2");
    // Here B beat X by 0.3 and A beat it by 0.5, so B's margin less A's is 0.3 - 0.5 = -0.2.
    EXPECT_EQ(rig.m().stringGrid10.Text(1, 2), " -0.2");
    EXPECT_EQ(U(rig.m().ctLabel), "該当数：1100");
}

TEST(Appraisal, AdoptsWhatTheDesignsTextKeysPickOnSearch2BtnsGrid) {
    const std::vector<std::string> names = {"アカイホシ", "ブルーウミ", "シロイクモ", "ミドリノ",
                                            "キイロイ"};
    // A fixed seed keeps every round's past runs the same from run to run.
    std::mt19937 rng(5);
    int adopted = 0;
    for (int round = 0; round < 12; ++round) {
        std::vector<CompareRig::Entry> entries;
        for (size_t h = 0; h < names.size(); ++h)
            entries.push_back({names[h], Format("20200000%02d", static_cast<int>(h) + 1),
                               520 + 10 * static_cast<int>(h)});
        AppraisalRig rig(entries);
        rig.shell->settings().WriteInteger("DataSpan", "period", kGenPeriod);
        for (size_t h = 0; h < names.size(); ++h) {
            std::vector<std::string> pool = {"エックス", "ワイ", ""};
            for (size_t o = 0; o < names.size(); ++o)
                if (o != h) pool.push_back(names[o]);
            // The files grow by two runs per round, from 4 to 26.
            rig.WriteFile(entries[h].blood, RandomRuns(rng, names[h], pool, 4 + round * 2));
        }
        KanteBtn(*rig.shell);
        MainFormState& m = rig.m();
        // Copies are taken before the literal run below overwrites the same grids through
        // Search2Btn.
        const Grid kante = m.stringGrid9;
        const Grid kanteMatrix = m.stringGrid10;
        const Grid kanteLast = m.stringGrid6;

        // The literal run: each pair picked and compared, then extracted from its grid.
        const std::string s = TrackSurfaceShort("24").substr(0, 2);
        std::vector<std::vector<std::string>> want;
        const int n = static_cast<int>(names.size());
        // Pairs are visited in the appraisal's order, a ascending and then b, and the labels and
        // ids are set as a pair selection would set them.
        for (int a = 1; a < n; ++a)
            for (int b = a + 1; b <= n; ++b) {
                SeRecord sa(rig.day().runnerTable.At(0, a - 1));
                SeRecord sb(rig.day().runnerTable.At(0, b - 1));
                m.edit1 = Sj(names[static_cast<size_t>(a - 1)]);
                m.edit2 = Sj(names[static_cast<size_t>(b - 1)]);
                m.kinryoALabel = WeightCell(sa.CarriedWeightText());
                m.kinryoBLabel = WeightCell(sb.CarriedWeightText());
                rig.day().horseIdA = std::string(sa.BloodNumber());
                rig.day().horseIdB = std::string(sb.BloodNumber());
                Search2Btn(*rig.shell);
                // Columns 32 and 33 of an adopted row are the two matrix cells of its pair.
                if (auto row = LiteralExtraction(m.stringGrid6, s, 1400, a, b)) {
                    want.push_back(*row);
                    EXPECT_EQ(kanteMatrix.Text(a, b), (*row)[32]) << round;
                    EXPECT_EQ(kanteMatrix.Text(b, a), (*row)[33]) << round;
                }
            }
        // With nothing adopted, the grid keeps a heading and one blank row.
        ASSERT_EQ(kante.RowCount(), want.empty() ? 2 : static_cast<int>(want.size()) + 1)
            << "round " << round;
        for (size_t r = 0; r < want.size(); ++r) {
            std::vector<std::string> got;
            for (int col = 0; col < 34; ++col)
                got.push_back(kante.Text(col, static_cast<int>(r) + 1));
            EXPECT_EQ(got, want[r]) << "round " << round << " row " << r + 1;
        }
        adopted += static_cast<int>(want.size());
        // The comparison grid as the literal run's last pair left it.
        ASSERT_EQ(kanteLast.RowCount(), m.stringGrid6.RowCount()) << round;
        for (int r = 0; r < kanteLast.RowCount(); ++r)
            for (int c = 0; c < kanteLast.ColCount(); ++c)
                ASSERT_EQ(kanteLast.At(c, r).text, m.stringGrid6.At(c, r).text) << round;
        EXPECT_TRUE(rig.ui.calls.empty());
    }
    EXPECT_GT(adopted, 40);  // the rounds adopt rows, not only "nothing found"
}

// A day of 12 runners, each first against X in one past race, X ten tenths behind the
// winner's time of 600 + its horse number: pair A x B adopts that race, at (A - B) / 10.
struct TwelveRunners : DayRig {
    RaceSpec race;
    TwelveRunners() {
        race = writer.AddRace({.race = 1, .runners = 12});
        for (std::string& line : writer.RunnerLines(race.track))
            if (!IsBlank(line)) Put(line, 288, "550");
        for (int h = 1; h <= 12; ++h) {
            const std::string name = Format("テストホース%02d", h);
            // Horse h finishes in 600 + h against X's 610, a margin of (10 - h) / 10. Pair a x b
            // therefore gives (10 - b - (10 - a)) / 10 = (a - b) / 10; for example, 3x7 gives
            // -0.4.
            writer.WritePastRuns(BloodOf(race, h),
                                 {PastRunLine({20231201, {{name, 600 + h}, {kX, 610}}}, name)});
        }
        EXPECT_TRUE(Load());
    }
};

TEST(Appraisal, EveryPairOfTwelveRunnersTwiceThenReset) {
    TwelveRunners rig;
    MainFormState& m = rig.main();
    KanteBtn(*rig.shell);
    EXPECT_TRUE(rig.ui.calls.empty());
    const Grid& g = m.stringGrid9;
    const Grid& x = m.stringGrid10;
    // 12 * 11 / 2 = 66 pair rows plus the heading.
    ASSERT_EQ(g.RowCount(), 67);  // 66 pairs
    ASSERT_EQ(x.ColCount(), 13);
    ASSERT_EQ(x.RowCount(), 13);
    int row = 0;
    for (int a = 1; a <= 11; ++a)
        for (int b = a + 1; b <= 12; ++b) {
            ++row;
            EXPECT_EQ(g.Text(31, row), Format("%2dx%2d", a, b));
            EXPECT_EQ(x.Text(a, b), Format("%5.1f", (a - b) / 10.0)) << a << "x" << b;
            EXPECT_EQ(x.Text(b, a), Format("%5.1f", (b - a) / 10.0)) << a << "x" << b;
        }
    // Diagonal cells stay empty.
    EXPECT_EQ(x.Text(5, 5), "");
    // The last pair is 11x12.
    EXPECT_EQ(U(m.edit1), "テストホース11");
    EXPECT_EQ(U(m.ctLabel), "該当数：1");

    // Again: the rows are appended once more.
    KanteBtn(*rig.shell);
    // A second press appends: 1 + 66 * 2 = 133 rows, and row 67 repeats row 1.
    ASSERT_EQ(g.RowCount(), 133);
    for (int col = 0; col < 34; ++col) EXPECT_EQ(g.Text(col, 67), g.Text(col, 1));

    // Selecting the race again empties both.
    SelectRace(*rig.shell, 0);
    EXPECT_EQ(g.RowCount(), 2);
    EXPECT_EQ(g.Text(0, 1), "");
    EXPECT_EQ(g.At(0, 1).style.background, 0x80FFFFu);
    EXPECT_EQ(x.Text(1, 2), "");
    EXPECT_EQ(x.At(1, 2).style.background, 0x808080u);
    EXPECT_EQ(x.Text(3, 0), " 3");
}

TEST(Appraisal, PressedAgainOrAnotherRaceMeanwhile) {
    // The button pressed again while pairs run does nothing.
    TwelveRunners again;
    again.ui.pumped = 0;
    // The nested press at the third pump is ignored, and the first run still adds all 66 rows.
    again.ui.onPump = [&] {
        if (again.ui.pumped == 3) KanteBtn(*again.shell);
    };
    KanteBtn(*again.shell);
    EXPECT_EQ(again.main().stringGrid9.RowCount(), 67);
    EXPECT_TRUE(again.main().kanteBtnEnabled);

    // Another race selected meanwhile: the appraisal stops and leaves its grids to it.
    TwelveRunners other;
    other.ui.pumped = 0;
    other.ui.onPump = [&] {
        // Once currentRace changes at the tenth pump, no more pairs run: 10 rows plus the heading,
        // and no further pumps.
        if (other.ui.pumped == 10) other.day().currentRace = 5;
    };
    KanteBtn(*other.shell);
    EXPECT_EQ(other.main().stringGrid9.RowCount(), 11);
    EXPECT_EQ(other.ui.pumped, 10);
    EXPECT_TRUE(other.main().kanteBtnEnabled);
}

TEST(Appraisal, MissingFileReportedOncePerHorse) {
    TwelveRunners rig;
    // Horse 5's past-run file is removed, so every pair with horse 5 is skipped.
    std::filesystem::remove(rig.writer.HorsePath(BloodOf(rig.race, 5), ".kak"));
    KanteBtn(*rig.shell);
    // Horse 5 is in 11 pairs, but the message comes only once.
    const std::vector<std::string> once = {"inform:" + U(Name18("テストホース05")) +
                                           "の馬過去走データが見つかりません。"};
    EXPECT_EQ(rig.ui.calls, once);
    const MainFormState& m = rig.main();
    EXPECT_EQ(m.stringGrid9.RowCount(), 56);  // 66 - the 11 pairs of horse 5
    // Pair 5x6 is empty, while 4x6 still gives (4 - 6) / 10 = -0.2.
    EXPECT_EQ(m.stringGrid10.Text(5, 6), "");
    EXPECT_EQ(m.stringGrid10.Text(4, 6), " -0.2");

    // A runner without a weight: the comparison's message for each of its pairs, as the
    // button would give them one by one.
    TwelveRunners light;
    std::string se(light.day().runnerTable.At(light.day().currentRace, 11));
    // Runner 12's weight field is blanked, so each of its 11 pairs fails with a beep and a
    // message, and the other 55 rows remain.
    PutField(se, 288, "   ");
    light.day().runnerTable.Put(light.day().currentRace, 11, se);
    KanteBtn(*light.shell);
    EXPECT_EQ(light.ui.calls.size(), 22u);  // beep and message for each of 11 pairs
    EXPECT_EQ(light.main().stringGrid9.RowCount(), 56);
}

}  // namespace
}  // namespace sorvane::testing
