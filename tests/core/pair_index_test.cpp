// The indexed listing of a pair's common-opponent instances against the literal comparison
// (Search2Btn) as the oracle: on random files the comparison grid, its drawing and its labels
// must come out the same cell for cell.
#include <gtest/gtest.h>

#include <random>

#include "compare/pair_index.h"
#include "compare/two_horse.h"
#include "past_run_gen.h"

namespace sorvane::testing {
namespace {

// Both names go through Sj into the edit boxes, and each one is added to the other horse's
// opponent pool, so that some random races hold both horses.
const char* const kA = "アカイホシ";
const char* const kB = "ブルーウミ";
const std::string kIdA = "2020000001";
const std::string kIdB = "2020000002";

// What one comparison leaves on screen: every cell's text and style, the row count, and the five
// labels plus the active tab. Two snapshots are equal only if text and drawing match cell for
// cell.
struct Shown {
    std::vector<std::string> texts;
    std::vector<CellStyle> styles;
    int rows = 0;
    std::vector<std::string> labels;
};

// Rows form the outer loop, so cell (c, r) sits at index r * ColCount() + c in both texts and
// styles, which run in parallel.
Shown Snapshot(const MainFormState& m) {
    Shown s;
    const Grid& g = m.stringGrid6;
    s.rows = g.RowCount();
    for (int r = 0; r < g.RowCount(); ++r)
        for (int c = 0; c < g.ColCount(); ++c) {
            s.texts.push_back(g.Text(c, r));
            s.styles.push_back(g.At(c, r).style);
        }
    s.labels = {m.ctLabel, m.pt1Label, m.pt2Label, m.dpt1Label, m.dpt2Label, m.activeTab};
    return s;
}

TEST(PairIndex, ListsWhatTheLiteralComparisonFinds) {
    std::mt19937 rng(11);
    // The empty name becomes a blank entry in RandomRuns.
    const std::vector<std::string> opponents = {"エックス", "ワイ", "ゼット", ""};
    int withRows = 0;
    int withoutRows = 0;
    for (int round = 0; round < 60; ++round) {
        CompareRig rig(kGenRaceDate);
        AppShell& sh = *rig.shell;
        MainFormState& m = sh.main();
        SetupMainGrids(m);
        sh.settings().WriteInteger("DataSpan", "period", kGenPeriod);
        m.edit1 = Sj(kA);
        m.edit2 = Sj(kB);
        // Horse A's weight label alternates between rounds (odd rounds "55.0", even rounds
        // "54.5"), while B's stays at "55.0".
        m.kinryoALabel = round % 2 ? "55.0" : "54.5";
        m.kinryoBLabel = "55.0";
        rig.day().horseIdA = kIdA;
        rig.day().horseIdB = kIdB;
        std::vector<std::string> poolA = opponents;
        poolA.push_back(kB);
        std::vector<std::string> poolB = opponents;
        poolB.push_back(kA);
        // Each file gets 1 to 25 runs; for example, round 30 gives 1 + 5 = 6 runs for each horse.
        const int runs = 1 + round % 25;
        rig.WriteFile(kIdA, RandomRuns(rng, kA, poolA, runs));
        rig.WriteFile(kIdB, RandomRuns(rng, kB, poolB, runs));

        // The literal comparison is the oracle: its screen is taken as `want` before the index
        // path runs.
        Search2Btn(sh);
        const Shown want = Snapshot(m);
        (want.rows > 2 || m.stringGrid6.Text(12, 1) != "" ? withRows : withoutRows)++;

        // The same pair through the index, on a grid left in another state.
        m.stringGrid6.SetRowCount(40);
        // A 40-row grid with stale text at row 30 and overwritten labels: the index path has to
        // reset all of these, or `got` cannot equal `want`.
        m.stringGrid6.SetText(5, 30, "stale");
        m.ctLabel = m.pt1Label = "x";
        PairSides sides;
        ASSERT_TRUE(ReadPairSides(sh, sides, false));
        // The period comes from the shell, whose DataSpan setting was written with kGenPeriod at
        // the start of the round.
        const RunPeriod period = RunPeriodOf(sh);
        HorseRuns a, b;
        ASSERT_TRUE(a.Load(sh.folder(), kIdA, period));
        ASSERT_TRUE(b.Load(sh.folder(), kIdB, period));
        std::vector<PairInstance> instances;
        PairInstances(a, b, sides, instances);
        ShowPairComparison(sh, sides, a, b, instances);
        const Shown got = Snapshot(m);
        // This is asserted before the cell loop because the loop indexes got.texts by want's size
        // and would run past it if the row counts differed.
        ASSERT_EQ(got.rows, want.rows) << "round " << round;
        EXPECT_EQ(got.labels, want.labels) << "round " << round;
        for (size_t i = 0; i < want.texts.size(); ++i) {
            ASSERT_EQ(got.texts[i], want.texts[i]) << "round " << round << " cell " << i;
            ASSERT_EQ(got.styles[i], want.styles[i]) << "round " << round << " cell " << i;
        }
    }
    // The rounds cover both outcomes.
    EXPECT_GT(withRows, 20);
    // Each round counts as having rows when the grid has more than two rows or row 1 holds text in
    // column 12. These bounds check that seed 11 yields both outcomes, not only one.
    EXPECT_GT(withoutRows, 3);
}

// Load fails both for a file that is absent and for an id shaped like a path, and in both cases it
// leaves no runs.
TEST(PairIndex, MissingFileIsNoRun) {
    CompareRig rig(kGenRaceDate);
    HorseRuns runs;
    EXPECT_FALSE(runs.Load(rig.shell->folder(), "2020000009", RunPeriod{}));
    EXPECT_FALSE(runs.Load(rig.shell->folder(), "../../etc", RunPeriod{}));
    EXPECT_EQ(runs.RunCount(), 0u);
}

}  // namespace
}  // namespace sorvane::testing
