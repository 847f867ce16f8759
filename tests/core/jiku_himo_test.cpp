// The axis/partner step: the role flags of the selected race from the user set and the ν
// marks they put into the entry table, alone and through the race selection.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/bet_menu.h"
#include "app/race_select.h"
#include "base/sjis.h"
#include "betting/amount_form.h"
#include "betting/jiku_himo.h"
#include "betting/user_kaime_commands.h"
#include "day_rig.h"

namespace sorvane {
namespace {

using testing::DayRig;

// A loaded day of one race of `runners` horses, without the comparison, so each test sets
// the orders by hand.
struct JikuRig : DayRig {
    explicit JikuRig(int runners = 5) {
        writer.AddRace({.race = 1, .runners = runners});
        EXPECT_TRUE(Load());
    }
    RaceAnalysis& analysis() { return day().raceAnalysis[0]; }
    OddsValues& odds() { return day().oddsValues[0]; }
    UserKaimeSet& set() { return shell->userKaimeForm().current; }
    // The horse numbers whose row carries ν in mark column 24 + role.
    std::vector<int> Marked(KaimeRole role) {
        const Grid& g = main().stringGrid4;
        std::vector<int> horses;
        for (int row = 1; row < g.RowCount(); ++row)
            if (g.Text(24 + static_cast<int>(role), row) == Sj("ν"))
                horses.push_back(std::stoi(g.Text(1, row)));
        return horses;
    }
    std::vector<int> Flagged(const std::array<int32_t, 18>& flags) {
        std::vector<int> horses;
        for (int h = 1; h <= 18; ++h)
            if (flags[static_cast<size_t>(h - 1)] == 1) horses.push_back(h);
        return horses;
    }
};

using Horses = std::vector<int>;

TEST(JikuHimoTest, FirstDefaultSetMarksTheBestByPointWinRate) {
    JikuRig r;
    r.analysis().ptWinRateRank = {3, 1, 5, 2, 4};
    SelectRace(*r.shell, 0);  // the set of SetIndex 0 was read at start-up
    EXPECT_EQ(r.Marked(KaimeRole::Jiku1), (Horses{2, 4}));
    EXPECT_EQ(r.Marked(KaimeRole::Jiku2), (Horses{1, 2, 4}));
    EXPECT_EQ(r.Marked(KaimeRole::Himo), (Horses{1, 2, 3, 4, 5}));
    EXPECT_EQ(r.Flagged(r.odds().jikuFlag1), (Horses{2, 4}));
}

TEST(JikuHimoTest, EveryOrderCountsAndAHorseMayTakeSeveralRoles) {
    JikuRig r;
    UserKaimeSet s;
    s.SetTick(KaimeRole::Jiku1, PositionGroup::VR, 1, true);
    s.SetTick(KaimeRole::Jiku2, PositionGroup::TN, 2, true);
    s.SetTick(KaimeRole::Himo, PositionGroup::VctRv, 1, true);
    s.SetTick(KaimeRole::Himo, PositionGroup::PtRv, 3, true);
    s.SetTick(KaimeRole::Himo, PositionGroup::Vct, 16, true);
    r.analysis().winRateRank = {2, 1, 3, 4, 5};
    r.odds().tanNinki = {5, 4, 3, 2, 1};
    r.analysis().winsRevRank = {0, 1, 0, 0, 0};
    r.analysis().ptRevRank = {0, 0, 0, 3, 0};
    r.analysis().winsRank = {16, 17, 18, 0, 0};
    JikuHimo(r.day(), s);
    EXPECT_EQ(r.Flagged(r.odds().jikuFlag1), (Horses{2}));
    EXPECT_EQ(r.Flagged(r.odds().jikuFlag2), (Horses{4}));
    // Horse 2 is ◎ and ▲ at once; positions 17 and 18 never match, 16 does.
    EXPECT_EQ(r.Flagged(r.odds().himoFlag), (Horses{1, 2, 4}));

    // Ticking 17 and 18 is not possible, and a set without ticks flags nobody.
    s = UserKaimeSet{};
    s.SetTick(KaimeRole::Himo, PositionGroup::Vct, 17, true);
    s.SetTick(KaimeRole::Himo, PositionGroup::Vct, 18, true);
    EXPECT_EQ(s, UserKaimeSet{});
    JikuHimo(r.day(), ParseSetLine(std::string(456, '0')));
    EXPECT_EQ(r.Flagged(r.odds().jikuFlag1), Horses{});
    EXPECT_EQ(r.Flagged(r.odds().himoFlag), Horses{});
}

TEST(JikuHimoTest, OnlyRegisteredRunnersAreFlagged) {
    JikuRig r(3);
    r.odds().tanNinki = {1, 2, 3, 1, 1};  // leftovers beyond the three runners
    UserKaimeSet s;
    s.SetTick(KaimeRole::Jiku1, PositionGroup::TN, 1, true);
    r.odds().jikuFlag1.fill(1);
    JikuHimo(r.day(), s);
    EXPECT_EQ(r.Flagged(r.odds().jikuFlag1), (Horses{1}));
}

TEST(JikuHimoTest, KaimePutKeepsMarksAlreadyThere) {
    JikuRig r;
    r.analysis().ptWinRateRank = {3, 1, 5, 2, 4};
    SelectRace(*r.shell, 0);
    Grid& g = r.main().stringGrid4;
    // The user marks horse 5 as ◎ by hand; the table is sorted so rows no longer follow the
    // horse numbers.
    const int row5 = [&] {
        for (int row = 1; row < g.RowCount(); ++row)
            if (std::stoi(g.Text(1, row)) == 5) return row;
        return -1;
    }();
    g.SetText(24, row5, Sj("ν"));
    ClearAll(r.shell->userKaimeForm());  // nothing pressed: no change
    KaimePut(*r.shell, r.set());
    EXPECT_EQ(r.Marked(KaimeRole::Jiku1), (Horses{2, 4, 5}));

    // With an empty set the marks still stay.
    KaimePut(*r.shell, UserKaimeSet{});
    EXPECT_EQ(r.Marked(KaimeRole::Jiku1), (Horses{2, 4, 5}));
}

TEST(AmountFormTest, BelowOneHundredIsStoredAsOneHundredAndTheRaceIsShownAgain) {
    JikuRig r;
    EXPECT_EQ(OpenAmountForm(*r.shell).amount, 3000);
    EXPECT_EQ(Utf8FromSjis(OpenAmountForm(*r.shell).caption), "投資金設定");
    r.analysis().ptWinRateRank = {3, 1, 5, 2, 4};
    EXPECT_EQ(AmountOkBtn(*r.shell, 50), 100);
    EXPECT_EQ(r.shell->settings().ReadInteger("KaimeSet", "DefaultAmount", 0), 100);
    EXPECT_EQ(OpenAmountForm(*r.shell).amount, 100);
    // The race was selected again: its marks follow the new orders.
    EXPECT_EQ(r.Marked(KaimeRole::Jiku1), (Horses{2, 4}));
    EXPECT_EQ(AmountOkBtn(*r.shell, 2500), 2500);
}

}  // namespace
}  // namespace sorvane
