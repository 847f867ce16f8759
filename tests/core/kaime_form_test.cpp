// The bet window driven as a user would on a loaded race: marks in the entry table, the
// "買い目画面" button, cancel marks, the sort, the mode, the amount and the multi options, with
// hand-worked stakes and results (the race of kaime_fixture.h).
#include <gtest/gtest.h>

#include "app/entry_actions.h"
#include "app/kaime_actions.h"
#include "day_rig.h"
#include "kaime_fixture.h"

namespace sorvane {
namespace {

using testing::DayRig;

// The cells of page row `row` (grid row row + 1) from "No." to "結果人気".
std::vector<std::string> RowCells(const KaimeFormState& f, BetKind kind, int row) {
    const Grid& g = f.pages[static_cast<size_t>(kind)];
    std::vector<std::string> cells;
    for (int c = 0; c < kKaimeColumns; ++c) cells.push_back(g.Text(c, row + 1));
    return cells;
}

std::vector<std::string> Figures(const KaimeFormState& f, BetKind kind) {
    std::vector<std::string> v;
    for (int row = 1; row <= kKaimeFigures; ++row)
        v.push_back(f.summary.Text(1 + BetKindNumber(kind), row));
    return v;
}

class KaimeFormTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::AddKaimeRace(rig.writer);
        ASSERT_TRUE(rig.Load());
        KaimeGamenBtn(shell());
        // ◎ horse 1, 〇 horse 2, ▲ horses 3 and 4 (rows are in horse order after the load).
        for (auto [col, row] : {std::pair{24, 1}, {25, 2}, {26, 3}, {26, 4}})
            ToggleSelectionMark(shell(), col, row);
    }
    AppShell& shell() { return *rig.shell; }
    KaimeFormState& form() { return shell().kaimeForm(); }
    void Show(BetKind kind) { SetKaimePage(shell(), form(), kind); }

    DayRig rig;
};

TEST_F(KaimeFormTest, MarksMakeStakesAndResults) {
    KaimeFormState& f = form();
    EXPECT_TRUE(f.visible);
    EXPECT_EQ(f.caption, Sj("買い目表"));
    Show(BetKind::Umaren);
    // 均等 3000 over two rows: 3000 / 2 / 100 + 0.9 = 15.9, so 1500 a row.
    using Cells = std::vector<std::string>;
    EXPECT_EQ(RowCells(f, BetKind::Umaren, 0),
              (Cells{"", "  1", " 1- 3", "    7.0", "  1500", "  10500", "  350.0", "    700",
                     "  10500", "  2"}));
    EXPECT_EQ(RowCells(f, BetKind::Umaren, 1),
              (Cells{"", "  2", " 1- 4", "    8.0", "  1500", "  12000", "  400.0", "", "", ""}));
    EXPECT_EQ(f.pages[3].At(2, 1).style.background, kKaimeHitColor);
    EXPECT_EQ(Figures(f, BetKind::Umaren), (Cells{"  2", "  3000", "  375.0", "   10500"}));
    // ワイド 1-4 pays 180: 1500 back 2700, below the 3000 staked: red.
    EXPECT_EQ(Figures(f, BetKind::Wide)[3], "    2700");
    EXPECT_EQ(f.summary.At(1 + BetKindNumber(BetKind::Wide), 4).style.color, kKaimeRed);
    // 単勝 and 複勝: horse 1 alone with the whole amount.
    EXPECT_EQ(Figures(f, BetKind::Tan), (Cells{"  1", "  3000", "  250.0", "    7500"}));
    EXPECT_EQ(Figures(f, BetKind::Fuku)[3], "    3600");
    // ３連単: two triples in every order, 12 rows of 300 (3000 / 12 / 100 + 0.9 = 3.4).
    Show(BetKind::Santan);
    EXPECT_EQ(f.tables[7].rows.size(), 12u);
    EXPECT_EQ(Figures(f, BetKind::Santan)[1], "  3600");
    EXPECT_EQ(Figures(f, BetKind::Santan)[3], "   90000");
    EXPECT_EQ(f.pages[7].Text(1, 1), "   1");
    // 馬単 with "マルチ": both orders of 1-3 and 1-4; 3-1 hit.
    EXPECT_EQ(KaimeLabels(f.tables)[5],
              (std::vector<std::string>{" 1- 3", " 1- 4", " 3- 1", " 4- 1"}));
    // Clearing the ◎ mark empties every table and figure.
    ToggleSelectionMark(shell(), 24, 1);
    for (int k = 0; k < kBetKinds; ++k) {
        EXPECT_EQ(f.tables[static_cast<size_t>(k)].rows.size(), 1u);
        for (const std::string& s : Figures(f, static_cast<BetKind>(k))) EXPECT_EQ(s, "");
    }
}

TEST_F(KaimeFormTest, CancelModeAmountAndMulti) {
    KaimeFormState& f = form();
    Show(BetKind::Umaren);
    // The "消" cell of the first row: the other row takes the whole 3000.
    ASSERT_TRUE(KaimeGridClick(shell(), f, 0, 1));
    EXPECT_EQ(f.pages[3].Text(0, 1), Sj("消"));
    EXPECT_EQ(f.pages[3].Text(4, 1), "");
    EXPECT_EQ(f.pages[3].Text(8, 1), "      0");  // the hit row bought nothing
    EXPECT_EQ(f.pages[3].Text(4, 2), "  3000");
    EXPECT_EQ(Figures(f, BetKind::Umaren),
              (std::vector<std::string>{"  1", "  3000", "  800.0", ""}));
    EXPECT_EQ(KaimePageRows(f)[0].label, " 1- 3");
    EXPECT_TRUE(KaimePageRows(f)[0].cancelled);
    EXPECT_FALSE(KaimeGridClick(shell(), f, 2, 1));  // only "消" and headings answer

    // 均一: every row the amount itself; stored as HaibunSet.
    SetKaimeMode(shell(), f, HaibunMode::Kinitsu);
    EXPECT_EQ(shell().settings().ReadInteger("KaimeSet", "HaibunSet", 0), 2);
    EXPECT_EQ(Figures(f, BetKind::Umatan)[1], " 12000");

    // An amount of 50 buys nothing: every stake and figure but the results cleared.
    ASSERT_TRUE(SetKaimeAmount(shell(), f, "50"));
    EXPECT_EQ(shell().main().raceAmount[0], "50");
    for (int k = 0; k < kBetKinds; ++k) {
        for (const KaimeRow& r : f.tables[static_cast<size_t>(k)].rows) EXPECT_FALSE(r.stake);
        EXPECT_EQ(Figures(f, static_cast<BetKind>(k))[1], "");
    }
    EXPECT_FALSE(SetKaimeAmount(shell(), f, "-100"));
    EXPECT_FALSE(SetKaimeAmount(shell(), f, "123456789"));
    EXPECT_EQ(shell().main().kaimeAmount, "50");
    ASSERT_TRUE(SetKaimeAmount(shell(), f, "200"));
    EXPECT_EQ(Figures(f, BetKind::Umaren)[1], "   200");

    // "マルチ" off: 馬単 one order, ３連単 the given order of each triple.
    ChangeKaimeMulti(shell(), KaimeMultiOption::Multi, false);
    EXPECT_EQ(KaimeLabels(f.tables)[5], (std::vector<std::string>{" 1- 3", " 1- 4"}));
    EXPECT_EQ(KaimeLabels(f.tables)[7], (std::vector<std::string>{" 1- 2- 3", " 1- 2- 4"}));
    ChangeKaimeMulti(shell(), KaimeMultiOption::Multi12, true);
    EXPECT_EQ(KaimeLabels(f.tables)[7].size(), 4u);

    // A new window restores mode, options and page without making anything.
    KaimeFormState fresh;
    CreateKaimeForm(shell(), fresh);
    EXPECT_EQ(fresh.mode, HaibunMode::Kinitsu);
    EXPECT_EQ(fresh.multi, (KaimeMulti{false, true, false, false}));
    EXPECT_EQ(fresh.page, BetKind::Umaren);
    EXPECT_EQ(fresh.tables[3].rows.size(), 1u);
    // The place: stored on deactivation, restored on activation.
    DeactivateKaimeForm(shell(), fresh, WindowPlace{20, 30, 700, 500});
    KaimeFormState other;
    ActivateKaimeForm(shell(), other);
    EXPECT_EQ(other.place, (WindowPlace{20, 30, 700, 500}));
}

TEST_F(KaimeFormTest, HeadingClicksSortThePageBothWays) {
    KaimeFormState& f = form();
    Show(BetKind::Santan);
    ASSERT_TRUE(KaimeGridClick(shell(), f, 3, 0));  // オッズ, descending
    const Grid& g = f.pages[7];
    EXPECT_GE(g.Text(3, 1), g.Text(3, 2));
    EXPECT_EQ(g.Text(2, 1), " 4- 2- 1");            // combination 833 of the twelve: 838.0
    ASSERT_TRUE(KaimeGridClick(shell(), f, 3, 0));  // ascending
    EXPECT_EQ(g.Text(2, 1), " 1- 2- 3");
    EXPECT_EQ(g.Text(1, 1), "   1");
    EXPECT_EQ(KaimeGridCursor(0, 5), CellCursor::Hand);
    EXPECT_EQ(KaimeGridCursor(4, 0), CellCursor::Hand);
    EXPECT_EQ(KaimeGridCursor(4, 5), CellCursor::Default);
}

}  // namespace
}  // namespace sorvane
