// The interactive two-horse comparisons: picking, messages, the rows of StringGrid6, the
// labels, the clear button, the clipboard and the data-range window.
#include <gtest/gtest.h>
#include <functional>

#include "compare/comparison_grid.h"
#include "compare/data_span.h"
#include "compare/two_horse.h"
#include "compare_fixtures.h"

namespace sorvane::testing {
namespace {

// The names are UTF-8; Sj turns them into the form's encoding, and U and Key turn grid and label
// text back, so every comparison below is made in UTF-8.
const char* const kA = "アカイホシ";
const char* const kB = "ブルーウミ";
const char* const kX = "エックス";
// The ids name each horse's past-run file; a case that changes an id leaves that horse with no
// file.
const std::string kIdA = "2020000001";
const std::string kIdB = "2020000002";

// Rig with both horses picked (names, weights 55.0 and ids) and the first engine fixture:
// A met X twice (+0.5, -0.3), B three times (+0.1, -0.2, 0.0), one race of both skipped.
struct Interactive : CompareRig {
    Interactive() {
        MainFormState& m = shell->main();
        SetupMainGrids(m);
        m.edit1 = Sj(kA);
        m.edit2 = Sj(kB);
        m.kinryoALabel = "55.0";
        m.kinryoBLabel = "55.0";
        day().horseIdA = kIdA;
        day().horseIdB = kIdB;
        // Times are in tenths of a second: 600 shows as 1.00.0. A's margin against X is X's time
        // minus A's, so 605 − 600 gives +0.5, and on 1 February 600 − 603 gives −0.3.
        PastRace met{20260301, {{kA, 600}, {kB, 601}, {kX, 602}}};
        WriteRaces(kIdA, kA,
                   {{20260101, {{kA, 600}, {kX, 605}}}, {20260201, {{kX, 600}, {kA, 603}}}, met});
        WriteRaces(kIdB, kB,
                   {{20260110, {{kB, 600}, {kX, 601}}},
                    {20260210, {{kX, 600}, {kB, 602}}},
                    met,
                    {20260310, {{kB, 600}, {kX, 600}}}});
    }
    Grid& grid() { return shell->main().stringGrid6; }
    // Reads every comparison column of row r and decodes it, so a whole row can be compared with a
    // literal vector.
    std::vector<std::string> Row(int r) {
        std::vector<std::string> out;
        for (int c = 0; c < kComparisonColumns; ++c) out.push_back(Utf8FromSjis(grid().Text(c, r)));
        return out;
    }
};

std::string U(const std::string& sjis) { return Utf8FromSjis(sjis); }
// Key is a name as the grid and the messages show it: passed through Name18, then decoded.
std::string Key(const char* name) { return U(Name18(name)); }

// Each case spoils one input and presses one of the two buttons. The recorded calls must match
// exactly while the marker cell and the tab stay as set, so every refusal comes before anything is
// drawn or switched.
TEST(TwoHorse, ValidationMessagesLeaveTheGridAlone) {
    struct Case {
        const char* what;
        std::function<void(Interactive&)> change;
        // direct picks Search2DirectBtn, the search for races both horses ran, instead of
        // Search2Btn.
        bool direct;
        std::vector<std::string> calls;
    };
    const std::string noNames = "inform:２頭の馬名の入力をしてください。";
    const std::string noWeights = "inform:斤量の情報が入力されていません。";
    // A name of blanks counts as no name and a weight of 5x as no weight. An id with no file
    // behind it, even one that climbs out of the folder, gives only the missing-data message, with
    // no beep.
    const Case cases[] = {
        {"no A",
         [](Interactive& r) { r.shell->main().edit1 = "  "; },
         false,
         {"warning-beep", noNames}},
        {"no B (direct)",
         [](Interactive& r) { r.shell->main().edit2.clear(); },
         true,
         {"warning-beep", noNames}},
        {"no weight",
         [](Interactive& r) { r.shell->main().kinryoBLabel.clear(); },
         false,
         {"warning-beep", noWeights}},
        {"weight not a number",
         [](Interactive& r) { r.shell->main().kinryoALabel = "5x"; },
         true,
         {"warning-beep", noWeights}},
        {"same names (direct)",
         [](Interactive& r) { r.shell->main().edit2 = Sj(kA); },
         true,
         {"warning-beep", "inform:２頭の馬は別の馬名を入力してください。"}},
        {"A's file missing",
         [](Interactive& r) { r.day().horseIdA = "2020009999"; },
         false,
         {"inform:" + Key(kA) + "の馬過去走データが見つかりません。"}},
        {"B's file missing",
         [](Interactive& r) { r.day().horseIdB.clear(); },
         false,
         {"inform:" + Key(kB) + "の馬過去走データが見つかりません。"}},
        {"A's file missing (direct)",
         [](Interactive& r) { r.day().horseIdA = "../../x/y"; },
         true,
         {"inform:" + Key(kA) + "の馬過去走データが見つかりません。"}},
    };
    // A fresh rig for each case keeps one case's change out of the next.
    for (const Case& c : cases) {
        Interactive r;
        r.grid().SetText(0, 1, "earlier");
        r.shell->main().activeTab = "x";
        c.change(r);
        if (c.direct)
            Search2DirectBtn(*r.shell);
        else
            Search2Btn(*r.shell);
        EXPECT_EQ(r.ui.calls, c.calls) << c.what;
        EXPECT_EQ(r.grid().Text(0, 1), "earlier") << c.what;
        EXPECT_EQ(r.shell->main().activeTab, "x") << c.what;
    }
}

TEST(TwoHorse, CommonOpponentRowsAndCounts) {
    Interactive r;
    // Nine rows and text in row 8 beforehand show that the search sets the row count to exactly
    // heading plus instances.
    r.grid().SetRowCount(9);
    r.grid().SetText(3, 8, "stale");
    Search2Btn(*r.shell);
    const MainFormState& m = r.shell->main();
    EXPECT_TRUE(r.ui.calls.empty());
    EXPECT_EQ(U(m.activeTab), "２頭比較");
    // Each of A's runs against X pairs with each of B's: 2 × 3 = 6. The rows follow A's order, so
    // rows 1–3 hold A's +0.5 and rows 4–6 its −0.3, each against B's +0.1, −0.2 and 0.0.
    EXPECT_EQ(r.grid().RowCount(), 7);  // heading + 6 instances
    EXPECT_EQ(U(m.ctLabel), "該当数：6");
    // A takes the point in rows 1–3 and B in rows 4–6. The own-minus mark goes where the winner's
    // margin is not below 0 and the loser's is: row 2 for A, rows 4 and 6 for B.
    EXPECT_EQ(m.pt1Label, "  3");
    EXPECT_EQ(m.pt2Label, "  3");
    EXPECT_EQ(m.dpt1Label, "  1");
    EXPECT_EQ(m.dpt2Label, "  2");
    // A +0.5 against X on 1 January, B +0.1 against X on 10 January.
    std::vector<std::string> first = {
        "2026/01/01", "ダ1400", Key(kA), "55.0", " 1",   "1.00.0", Key(kX), "55.0",
        " 2",         "1.00.5", " 0.5",  " 0.5", " 0.5", " ○",     "",      "",
        "2026/01/10", "ダ1400", Key(kX), "55.0", " 2",   "1.00.1", Key(kB), "55.0",
        " 1",         "1.00.0", " 0.1",  " 0.1", " 0.1", "",       ""};
    // Columns 0–15 are A's side and 16–30 B's. Each margin fills three columns (10–12, 26–28), all
    // equal here; 13 and 14 are A's point and own-minus, 29 and 30 B's.
    EXPECT_EQ(r.Row(1), first);
    // The second: against B -0.2 behind X: a point and own-minus for A.
    EXPECT_EQ(r.Row(2)[13], " ○");
    EXPECT_EQ(r.Row(2)[14], " ○");
    EXPECT_EQ(r.Row(2)[28], "-0.2");
    // Then A's -0.3 against the same three: points for B, own-minus against +0.1 and 0.0.
    EXPECT_EQ(r.Row(4)[12], "-0.3");
    EXPECT_EQ(r.Row(4)[29], " ○");
    EXPECT_EQ(r.Row(4)[30], " ○");
    EXPECT_EQ(r.Row(5)[30], "");
    EXPECT_EQ(r.Row(6)[30], " ○");

    // Drawing: by column, position colours, the marks fuchsia.
    const Grid& g = r.grid();
    EXPECT_EQ(g.At(0, 0).style.background, 0xC0C0C0u);
    EXPECT_EQ(g.At(1, 1).style.background, 0x800000u);  // dirt
    EXPECT_EQ(g.At(1, 1).style.color, 0xFFFFFFu);
    EXPECT_EQ(g.At(2, 1).style.align, Align::Left);
    EXPECT_EQ(g.At(3, 1).style.align, Align::Center);
    EXPECT_EQ(g.At(4, 1).style.color, 0xFF0000u);  // 1st
    EXPECT_EQ(g.At(8, 1).style.color, 0x0000FFu);  // 2nd
    EXPECT_EQ(g.At(13, 1).style.background, 0xFF00FFu);
    EXPECT_EQ(g.At(29, 1).style.background, 0xFFFFFFu);
    EXPECT_EQ(g.At(15, 1).style.background, 0x000000u);
    // The search must let the fake UI process events at least once.
    EXPECT_GT(r.ui.pumped, 0);
}

TEST(TwoHorse, PeriodEndsBeforeTheEarliestDate) {
    // 151 days before 1 June is 1 January: a run on that day is not used.
    Interactive r;
    r.shell->settings().WriteInteger("DataSpan", "period", 151);
    Search2Btn(*r.shell);
    const MainFormState& m = r.shell->main();
    EXPECT_EQ(U(m.ctLabel), "該当数：3");  // A's -0.3 against B's three
    EXPECT_EQ(m.pt1Label, "  0");
    EXPECT_EQ(m.pt2Label, "  3");
    EXPECT_EQ(m.dpt2Label, "  2");
    // Row 1 now starts with A's 1 February run.
    EXPECT_EQ(r.Row(1)[0], "2026/02/01");

    // Nothing in range: "該当ナシ", counts 0.
    r.shell->settings().WriteInteger("DataSpan", "period", 100);
    Search2Btn(*r.shell);
    // One row after the heading carries 該当ナシ. The counts are written as 0 rather than left from
    // the search before, when pt2 was 3.
    EXPECT_EQ(r.grid().RowCount(), 2);
    EXPECT_EQ(U(r.grid().Text(0, 1)), "該当ナシ");
    EXPECT_EQ(r.grid().Text(12, 1), "");
    EXPECT_EQ(m.pt2Label, "  0");
    EXPECT_EQ(U(m.ctLabel), "該当数：0");
}

TEST(TwoHorse, InteractiveMarginsUseZeroTimes) {
    // The engine keeps the previous margin for a missing time; the grid computes it.
    Interactive r;
    // W appears only in A's 1 January race, with time 0, and in B's 10 January race at 600. A's
    // margin is 0 − 600 tenths = −60.0, and B's is 600 − 602 = −0.2.
    r.WriteRaces(kIdA, kA,
                 {{20260101, {{kA, 600}, {"ダブリュ", 0}}}, {20260201, {{kA, 600}, {kX, 605}}}});
    r.WriteRaces(kIdB, kB,
                 {{20260110, {{"ダブリュ", 600}, {kB, 602}}}, {20260210, {{kX, 600}, {kB, 603}}}});
    Search2Btn(*r.shell);
    // Two instances: W in row 1, and X in row 2 (A +0.5 against B's −0.3), plus the heading.
    EXPECT_EQ(r.grid().RowCount(), 3);
    EXPECT_EQ(r.Row(1)[9], " .  . ");  // no time
    EXPECT_EQ(r.Row(1)[10], "-60.0");
    EXPECT_EQ(r.Row(1)[29], " ○");  // -60.0 against -0.2: B's point, no own-minus
    EXPECT_EQ(r.Row(1)[30], "");
    // A's only point is row 2; B's margin there is −0.3, so it is also A's own-minus.
    EXPECT_EQ(r.shell->main().pt1Label, "  1");
    EXPECT_EQ(r.shell->main().dpt1Label, "  1");
}

TEST(TwoHorse, DirectMeetingRows) {
    Interactive r;
    // A's file alone gives the rows. The run where A has place 0 and the run on race day, 1 June,
    // are left out, which leaves two meetings.
    r.WriteFile(kIdA, {PastRunLine({20260101, {{kA, 600}, {kB, 601}}}, kA),
                       PastRunLine({20260201, {{kB, 600}, {kX, 600}, {kA, 601}}, "17", 1800}, kA),
                       PastRunLine({20260301, {{kB, 600}, {kA, 601}}}, kA, 0),  // A unplaced
                       PastRunLine({20260601, {{kA, 600}, {kB, 601}}}, kA)});   // race day
    // A label set beforehand shows that the direct search leaves the point labels alone.
    r.shell->main().pt1Label = "keep";
    Search2DirectBtn(*r.shell);
    EXPECT_TRUE(r.ui.calls.empty());
    EXPECT_EQ(r.grid().RowCount(), 3);
    EXPECT_EQ(U(r.shell->main().ctLabel), "該当数：2");
    EXPECT_EQ(r.shell->main().pt1Label, "keep");
    // Row 2 fills only the first 11 columns: A's 601 against B's 600 is 0.1 behind, so −0.1.
    std::vector<std::string> second(kComparisonColumns, "");
    std::vector<std::string> head = {"2026/02/01", "芝1800", Key(kA), "55.0",   " 3",  "1.00.1",
                                     Key(kB),      "55.0",   " 1",    "1.00.0", "-0.1"};
    std::copy(head.begin(), head.end(), second.begin());
    EXPECT_EQ(r.Row(2), second);
    EXPECT_EQ(r.Row(1)[10], " 0.1");  // A ahead: positive
    EXPECT_EQ(r.grid().At(1, 2).style.background, 0x008000u);

    // A damaged record ends the reading with the general error; rows before it stay.
    r.WriteFile(kIdA, {PastRunLine({20260101, {{kA, 600}, {kB, 601}}}, kA)}, "damaged");
    Search2DirectBtn(*r.shell);
    // Only the run before the damage is read, giving the heading and one row, with exactly one
    // message.
    EXPECT_EQ(r.grid().RowCount(), 2);
    EXPECT_EQ(r.Row(1)[10], " 0.1");
    ASSERT_EQ(r.ui.calls.size(), 1u);
    EXPECT_EQ(r.ui.calls[0].rfind("error:", 0), 0u);

    // No meeting: "該当ナシ".
    r.WriteFile(kIdA, {PastRunLine({20260101, {{kA, 600}, {kX, 601}}}, kA)});
    Search2DirectBtn(*r.shell);
    EXPECT_EQ(U(r.grid().Text(0, 1)), "該当ナシ");
}

TEST(TwoHorse, PickingClearingAndCopying) {
    CompareRig r;
    MainFormState& m = r.shell->main();
    SetupMainGrids(m);
    r.SetRace(0, 20260601, {{kA, "2020000001", 550}, {kB, "2020000002", 560}, {kX, "2020000003"}});
    r.day().currentRace = 0;
    // The grid picked from: column 1 holds the number, 2 the name and 5 the weight shown; the ids
    // come from the race set above.
    Grid& g = m.stringGrid4;
    const char* names[] = {kA, kB, kX};
    const char* weights[] = {"55.0", "56.0", "55.0"};
    for (int row = 1; row <= 3; ++row) {
        g.SetText(1, row, Format("%2d", row));
        g.SetText(2, row, Sj(names[row - 1]));
        g.SetText(5, row, weights[row - 1]);
    }
    // Arguments are column then row; column 3 and the heading row pick nothing.
    PickHorse(*r.shell, 3, 2);  // not a picking column
    PickHorse(*r.shell, 2, 0);  // heading
    EXPECT_TRUE(m.edit1.empty());
    PickHorse(*r.shell, 2, 1);
    // Column 0 of the row already in A picks nothing new, so B stays empty.
    PickHorse(*r.shell, 0, 1);  // A's own row again
    EXPECT_EQ(U(m.edit1), kA);
    EXPECT_TRUE(m.edit2.empty());
    PickHorse(*r.shell, 1, 2);
    // With both filled, a further pick replaces B. Its weight and id come with it, so B's 56.0
    // gives way to X's 55.0.
    PickHorse(*r.shell, 2, 3);  // replaces B
    EXPECT_EQ(U(m.edit2), kX);
    EXPECT_EQ(m.kinryoALabel, "55.0");
    EXPECT_EQ(m.kinryoBLabel, "55.0");
    EXPECT_EQ(r.day().horseIdA, "2020000001");
    EXPECT_EQ(r.day().horseIdB, "2020000003");

    // Clearing empties both names and turns to the 出馬表 tab, but keeps the weights and ids.
    ClearPickedHorses(*r.shell);
    EXPECT_TRUE(m.edit1.empty() && m.edit2.empty());
    EXPECT_EQ(U(m.activeTab), "出馬表");
    EXPECT_EQ(m.kinryoBLabel, "55.0");
    EXPECT_EQ(r.day().horseIdB, "2020000003");

    // Nothing compared yet: a beep and the request.
    CopyComparisonResult(*r.shell);
    EXPECT_EQ(r.ui.calls, (std::vector<std::string>{"beep", "inform:２頭比較を行ってください。"}));
    EXPECT_TRUE(r.platform.clipboard.empty());

    // A grid of rows is copied whole: TAB between cells, CR LF after every row.
    Grid& six = m.stringGrid6;
    // Heading plus two rows of 31 columns: a row with only a in column 0 is a and then 30 tabs,
    // and one with only z in column 30 is 30 tabs and then z.
    six.SetRowCount(3);
    six.SetText(0, 1, "a");
    six.SetText(30, 2, "z");
    CopyComparisonResult(*r.shell);
    std::string tabs(30, '\t');
    std::string expected = ClipboardText(six);
    // The heading row comes first, starting with the column titles.
    EXPECT_EQ(U(expected.substr(0, expected.find("\r\n"))).rfind("開催日\tﾄﾗｯｸ\t", 0), 0u);
    std::string tail = "\r\na" + tabs + "\r\n" + tabs + "z\r\n";
    EXPECT_EQ(expected.substr(expected.size() - tail.size()), tail);
    EXPECT_EQ(r.platform.clipboard, expected);
}

TEST(TwoHorse, DataSpanWindow) {
    CompareRig r;
    // With no stored period the window shows 1000; a stored 50 is shown as 100.
    EXPECT_EQ(OpenDataSpanSetForm(*r.shell).spinEdit1, 1000);
    r.shell->settings().WriteInteger("DataSpan", "period", 50);
    EXPECT_EQ(OpenDataSpanSetForm(*r.shell).spinEdit1, 100);
    DataSpanSetForm f = OpenDataSpanSetForm(*r.shell);
    EXPECT_EQ(U(f.caption), "過去走データ利用範囲指定");
    f.spinEdit1 = 2000;
    AcceptDataSpan(*r.shell, f);
    EXPECT_EQ(r.shell->settings().ReadInteger("DataSpan", "period", 0), 2000);
    // Accepting 9000 stores 7300.
    f.spinEdit1 = 9000;
    AcceptDataSpan(*r.shell, f);
    EXPECT_EQ(r.shell->settings().ReadInteger("DataSpan", "period", 0), 7300);
}

}  // namespace
}  // namespace sorvane::testing
