// The bet window's combinations: which labels each kind lists from the ◎ 〇 ▲ marks, their
// odds and ranges, the multi options, the results after the race and the sort by heading.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "betting/kaime_cells.h"
#include "betting/kaime_grid.h"
#include "betting/kaime_kekka.h"
#include "betting/kaime_make.h"
#include "betting/kaime_sort.h"
#include "day_fixture.h"
#include "raceday/race_day.h"
#include "shell/kaime_label.h"

namespace sorvane {
namespace {

using Labels = std::vector<std::string>;

KaimeRow Row(int no, const char* label, double odds) {
    KaimeRow r;
    r.no = no;
    r.label = label;
    r.odds = odds;
    return r;
}

// One race in slot 0 with `runners` horses; odds records of the combination kinds present
// unless dropped.
struct Race {
    std::unique_ptr<RaceDay> day = std::make_unique<RaceDay>();
    KaimeMarks marks;
    KaimeMulti multi;
    KaimeOddsBounds bounds;
    KaimeTables tables;

    explicit Race(int runners) {
        testing::RaceSpec spec{.runners = runners};
        day->raceTable.Put(0, testing::MakeRa(spec));
        for (int k = 1; k <= 6; ++k) {
            auto type = static_cast<RecordType>(static_cast<int>(RecordType::O1) + k - 1);
            day->OddsTable(k).Put(0, testing::MakeRaceRecord(type, spec.date, spec.track, 1));
        }
        // Every horse popular and every combination at 10.0 unless a test says otherwise.
        OddsValues& v = day->oddsValues[0];
        for (int h = 0; h < 18; ++h) {
            v.tanOz[h] = v.fukuOzMin[h] = 10.0;
            v.tanNinki[h] = v.fukuNinkiMin[h] = h + 1;
        }
        v.wakuOz.fill(10.0);
        v.umarenOz.fill(10.0);
        v.wideOz.fill(10.0);
        v.umatanOz.fill(10.0);
        v.sanpukuOz.fill(10.0);
        v.santanOz.fill(10.0);
    }
    void DropOdds(int record) { day->OddsTable(record).Put(0, std::string()); }
    void Mark(std::initializer_list<int> jiku1, std::initializer_list<int> jiku2,
              std::initializer_list<int> himo) {
        for (int h : jiku1) marks.jiku1[static_cast<size_t>(h - 1)] = true;
        for (int h : jiku2) marks.jiku2[static_cast<size_t>(h - 1)] = true;
        for (int h : himo) marks.himo[static_cast<size_t>(h - 1)] = true;
    }
    void Make() { KaimeMake(*day, 0, marks, multi, bounds, tables); }
    KaimeTable& Table(BetKind kind) { return tables[static_cast<size_t>(kind)]; }
    Labels Of(BetKind kind) { return KaimeLabels(tables)[static_cast<size_t>(kind)]; }
};

TEST(KaimeMakeTest, NoAxisMarkLeavesOneBlankRowEverywhere) {
    Race r(8);
    r.Mark({}, {2}, {3, 4});
    r.Make();
    for (const KaimeTable& t : r.tables) {
        ASSERT_EQ(t.rows.size(), 1u);
        EXPECT_EQ(t.rows[0].no, 0);
        EXPECT_EQ(t.rows[0].label, "");
        EXPECT_FALSE(t.rows[0].odds);
        // The blank row has no odds, so the allocation leaves it and the summary blank.
        KaimeTable copy = t;
        EXPECT_FALSE(KaimeHaibun(HaibunMode::Kinto, 3000, copy));
        EXPECT_FALSE(copy.summary.betCount);
    }
}

TEST(KaimeMakeTest, OneHorseWithAxisAndPartnerMakesNoPair) {
    Race r(8);
    r.Mark({3}, {3}, {3});
    r.Make();
    EXPECT_EQ(r.Of(BetKind::Tan), Labels{" 3"});
    EXPECT_EQ(r.Of(BetKind::Fuku), Labels{" 3"});
    for (int k = 2; k < kBetKinds; ++k) EXPECT_TRUE(r.Of(static_cast<BetKind>(k)).empty()) << k;
}

TEST(KaimeMakeTest, PairsTriplesNumbersOddsAndPopularity) {
    // 12 runners: horses 11 and 12 share frame 8, horse 4 is alone in frame 4.
    Race r(12);
    OddsValues& v = r.day->oddsValues[0];
    v.umarenOz[static_cast<size_t>(KumiIndex(BetKind::Umaren, 4, 11) - 1)] = 23.4;
    v.umarenNinki[static_cast<size_t>(KumiIndex(BetKind::Umaren, 4, 11) - 1)] = 7;
    r.multi.multi = false;
    r.Mark({11}, {4}, {12, 4});
    r.Make();
    EXPECT_EQ(r.Of(BetKind::Waku), (Labels{" 4- 8", " 8- 8"}));
    EXPECT_EQ(r.Of(BetKind::Umaren), (Labels{" 4-11", "11-12"}));
    EXPECT_EQ(r.Of(BetKind::Wide), (Labels{" 4-11", "11-12"}));
    EXPECT_EQ(r.Of(BetKind::Umatan), (Labels{"11- 4", "11-12"}));
    EXPECT_EQ(r.Of(BetKind::Sanpuku), (Labels{" 4-11-12"}));
    EXPECT_EQ(r.Of(BetKind::Santan), (Labels{"11- 4-12"}));
    const KaimeRow& umaren = r.Table(BetKind::Umaren).rows[0];
    EXPECT_EQ(umaren.no, 1);
    EXPECT_EQ(*umaren.odds, 23.4);
    EXPECT_EQ(umaren.ninki, 7);
    EXPECT_EQ(KaimeCellText(BetKind::Umaren, umaren, 3), "   23.4");
    EXPECT_EQ(KaimeNinkiText(BetKind::Umaren, umaren), "  7");
    EXPECT_EQ(r.Table(BetKind::Umaren).rows[1].no, 2);
    // A horse outside the field is no row of the entry table.
    r.Mark({}, {}, {13});
    r.Make();
    EXPECT_EQ(r.Of(BetKind::Umaren), (Labels{" 4-11", "11-12"}));
}

TEST(KaimeMakeTest, RaceWithoutKindOddsListsEveryLabelBlankAndBuysNothing) {
    Race r(6);
    r.DropOdds(2);  // no 馬連 record
    OddsValues& v = r.day->oddsValues[0];
    v.tanNinki[0] = 0;  // horse 1 has no win popularity: no 単勝 or 複勝 row
    r.Mark({1, 2}, {}, {3});
    r.Make();
    EXPECT_EQ(r.Of(BetKind::Tan), Labels{" 2"});
    EXPECT_EQ(r.Of(BetKind::Fuku), Labels{" 2"});
    KaimeTable& umaren = r.Table(BetKind::Umaren);
    EXPECT_EQ(r.Of(BetKind::Umaren), (Labels{" 1- 3", " 2- 3"}));
    EXPECT_FALSE(umaren.rows[0].odds);
    EXPECT_EQ(KaimeCellText(BetKind::Umaren, umaren.rows[0], 3), "");
    EXPECT_EQ(KaimeNinkiText(BetKind::Umaren, umaren.rows[0]), "");
    EXPECT_FALSE(KaimeHaibun(HaibunMode::Kinto, 3000, umaren));
    EXPECT_FALSE(umaren.rows[0].stake);
    EXPECT_TRUE(RaceHasKindOdds(*r.day, 0, BetKind::Wide));
    EXPECT_FALSE(RaceHasKindOdds(*r.day, 0, BetKind::Umaren));
}

TEST(KaimeMakeTest, MultiOptionsAddOrders) {
    struct Case {
        KaimeMulti multi;
        Labels umatan;
        Labels santan;
    };
    const Case cases[] = {
        {{false, false, false, false}, {" 1- 3"}, {" 1- 2- 3"}},
        {{true, false, false, false},
         {" 1- 3", " 3- 1"},
         {" 1- 2- 3", " 1- 3- 2", " 2- 1- 3", " 2- 3- 1", " 3- 1- 2", " 3- 2- 1"}},
        {{false, true, false, false}, {" 1- 3"}, {" 1- 2- 3", " 2- 1- 3"}},
        {{false, false, true, false}, {" 1- 3"}, {" 1- 2- 3", " 1- 3- 2"}},
        {{false, false, false, true}, {" 1- 3"}, {" 1- 2- 3", " 3- 2- 1"}},
        {{false, true, true, false}, {" 1- 3"}, {" 1- 2- 3", " 1- 3- 2", " 2- 1- 3"}},
    };
    for (const Case& c : cases) {
        Race r(5);
        r.multi = c.multi;
        r.Mark({1}, {2}, {3});
        r.Make();
        SCOPED_TRACE(c.santan.size());
        EXPECT_EQ(r.Of(BetKind::Umatan), c.umatan);
        EXPECT_EQ(r.Of(BetKind::Santan), c.santan);
        EXPECT_EQ(r.Of(BetKind::Sanpuku), Labels{" 1- 2- 3"});
    }
    // Two triples of the same horses give their six orders once each.
    Race r(5);
    r.Mark({1, 2}, {1, 2}, {3});
    r.Make();
    EXPECT_EQ(r.Of(BetKind::Santan).size(), 6u);
    EXPECT_EQ(r.Of(BetKind::Sanpuku), Labels{" 1- 2- 3"});
    EXPECT_EQ(r.Of(BetKind::Umatan), (Labels{" 1- 3", " 2- 3", " 3- 1", " 3- 2"}));
}

TEST(KaimeMakeTest, OddsRangesAreInclusiveAndZeroOddsDropped) {
    Race r(8);
    OddsValues& v = r.day->oddsValues[0];
    auto umaren = [&](int a, int b) -> double& {
        return v.umarenOz[static_cast<size_t>(KumiIndex(BetKind::Umaren, a, b) - 1)];
    };
    umaren(1, 2) = 4.9;
    umaren(1, 3) = 5.0;
    umaren(1, 4) = 10.0;
    umaren(1, 5) = 10.1;
    umaren(1, 6) = 0.0;
    umaren(1, 7) = kOddsScratched;
    v.tanOz[0] = 5.0;
    v.fukuOzMin[0] = 0.0;  // no place odds: nothing to buy even without a range
    r.bounds.min[static_cast<size_t>(BetKind::Umaren)] = 5;
    r.bounds.max[static_cast<size_t>(BetKind::Umaren)] = 10;
    r.bounds.max[static_cast<size_t>(BetKind::Tan)] = 5;
    r.Mark({1}, {}, {2, 3, 4, 5, 6, 7, 8});
    r.Make();
    EXPECT_EQ(r.Of(BetKind::Umaren), (Labels{" 1- 3", " 1- 4", " 1- 8"}));
    EXPECT_EQ(r.Of(BetKind::Wide).size(), 7u);  // no range for ワイド
    EXPECT_EQ(r.Of(BetKind::Tan), Labels{" 1"});
    EXPECT_TRUE(r.Of(BetKind::Fuku).empty());
    r.bounds.min[static_cast<size_t>(BetKind::Tan)] = 6;
    r.Make();
    EXPECT_TRUE(r.Of(BetKind::Tan).empty());
}

TEST(KaimeMakeTest, EighteenRunnersAllMarkedGiveEveryTrifecta) {
    Race r(18);
    std::initializer_list<int> all = {1,  2,  3,  4,  5,  6,  7,  8,  9,
                                      10, 11, 12, 13, 14, 15, 16, 17, 18};
    r.Mark(all, all, all);
    r.Make();
    EXPECT_EQ(r.Table(BetKind::Santan).rows.size(), 4896u);
    EXPECT_EQ(r.Table(BetKind::Santan).rows.back().label, "18-17-16");
    EXPECT_EQ(r.Table(BetKind::Sanpuku).rows.size(), 816u);
    EXPECT_EQ(r.Table(BetKind::Waku).rows.size(), 36u);  // frames 1..6 alone cannot pair
    KaimeTable& santan = r.Table(BetKind::Santan);
    ASSERT_TRUE(KaimeHaibun(HaibunMode::Kinitsu, 100, santan));
    EXPECT_EQ(*santan.summary.totalStake, 489600);
}

// A hand-worked race: 単勝 stakes of 1000 on horses 1 and 2, horse 2 won paying 350.
TEST(KaimeKekkaTest, HitsReturnsAndColours) {
    RaceAnalysis a;
    ResetAnalysis(a);
    a.resultCombo.tan[0] = 2;
    a.resultPay[0] = 350;
    a.resultNinki[0] = 1;
    a.resultCombo.waku[0] = " 3- 3";
    a.resultPay[static_cast<size_t>(FirstPayoutEntry(BetKind::Waku))] = 150;
    a.resultNinki[static_cast<size_t>(FirstPayoutEntry(BetKind::Waku))] = 4;

    KaimeTable tan;
    tan.kind = BetKind::Tan;
    tan.rows = {Row(1, " 1", 2.0), Row(2, " 2", 3.5)};
    ASSERT_TRUE(KaimeHaibun(HaibunMode::Kinitsu, 1000, tan));
    KaimeKekka(a, tan);
    EXPECT_FALSE(KaimeRowHit(tan.rows[0]));
    ASSERT_TRUE(KaimeRowHit(tan.rows[1]));
    EXPECT_EQ(KaimeCellText(BetKind::Tan, tan.rows[1], 7), "    350");
    EXPECT_EQ(KaimeCellText(BetKind::Tan, tan.rows[1], 8), "   3500");
    EXPECT_EQ(KaimeCellText(BetKind::Tan, tan.rows[1], 9), "  1");
    EXPECT_EQ(*tan.summary.resultReturn, 3500);  // above the 2000 staked: black

    Grid page;
    FillKaimePageGrid(tan, page);
    EXPECT_EQ(page.At(2, 2).style.background, kKaimeHitColor);
    EXPECT_EQ(page.At(2, 1).style.background, kColorWindow);
    EXPECT_EQ(page.At(1, 1).style.background, kKaimeNoColor);
    EXPECT_EQ(page.At(3, 0).style.background, kKaimeHeadingColor);

    // 枠連: a hit without a stake returns 0, which 枠連 shows blank; then 500 on each of two
    // rows (均等, 1000 / 2 / 100 + 0.9 = 5.9) brings back 150 x 500 / 100 = 750: red.
    KaimeTable waku;
    waku.kind = BetKind::Waku;
    waku.rows = {Row(1, " 3- 3", 1.5), Row(2, " 3- 4", 1.2)};
    KaimeKekka(a, waku);
    EXPECT_TRUE(KaimeRowHit(waku.rows[0]));
    EXPECT_EQ(KaimeCellText(BetKind::Waku, waku.rows[0], 8), "");
    EXPECT_FALSE(waku.summary.resultReturn);
    ASSERT_TRUE(KaimeHaibun(HaibunMode::Kinto, 1000, waku));
    KaimeKekka(a, waku);
    EXPECT_EQ(KaimeCellText(BetKind::Waku, waku.rows[0], 8), "    750");
    EXPECT_EQ(*waku.summary.resultReturn, 750);

    KaimeTables tables;
    tables[static_cast<size_t>(BetKind::Tan)] = tan;
    tables[static_cast<size_t>(BetKind::Waku)] = waku;
    Grid summary;
    FillKaimeSummaryGrid(tables, BetKind::Tan, summary);
    const int wakuCol = 1 + BetKindNumber(BetKind::Waku);
    EXPECT_EQ(summary.Text(0, 4), Sj("回収金額"));
    EXPECT_EQ(summary.Text(wakuCol, 0), Sj("枠連"));
    EXPECT_EQ(summary.Text(wakuCol, 4), "     750");
    EXPECT_EQ(summary.At(wakuCol, 4).style.color, kKaimeRed);
    EXPECT_EQ(summary.At(wakuCol, 4).style.background, kKaimeOtherFigure);
    EXPECT_EQ(summary.Text(1, 4), "    3500");
    EXPECT_EQ(summary.At(1, 4).style.color, kColorText);
    EXPECT_EQ(summary.At(1, 4).style.background, kKaimeShownFigure);
    // Expected rates: 単勝 (2000 + 3500) / 2 / 2000 = 137.5 black; 枠連 (750 + 600) / 2 / 1000
    // = 67.5 red.
    EXPECT_EQ(summary.Text(1, 3), "  137.5");
    EXPECT_EQ(summary.At(1, 3).style.color, kColorText);
    EXPECT_EQ(summary.Text(wakuCol, 3), "   67.5");
    EXPECT_EQ(summary.At(wakuCol, 3).style.color, kKaimeRed);
}

// The page's cells format their numbers without printf; printf is the oracle.
TEST(KaimeCellsTest, NumbersAsPrintfWritesThem) {
    const int64_t ints[] = {0, 1, 9, 10, 99, 100, 999, 4896, 100000, 9999999, 123456789012LL, -5};
    const double paybacks[] = {0, 230, 9999999, 12345678901.0, 1e16, 2.5, 3.5, 1234.49};
    for (BetKind kind : {BetKind::Tan, BetKind::Waku, BetKind::Santan}) {
        const int w = kind == BetKind::Tan ? 2 : kind == BetKind::Santan ? 4 : 3;
        for (int64_t v : ints) {
            KaimeRow r;
            r.no = static_cast<int>(v % 100000);
            r.stake = v;
            r.resultPay = static_cast<int>(v % 1000000000);
            r.resultReturn = v;
            r.resultNinki = static_cast<int>(v % 100000);
            EXPECT_EQ(KaimeCellText(kind, r, 1), r.no ? Format("%*d", w, r.no) : "");
            EXPECT_EQ(KaimeCellText(kind, r, 4), Format("%6lld", static_cast<long long>(v)));
            EXPECT_EQ(KaimeCellText(kind, r, 7), Format("%7d", *r.resultPay));
            EXPECT_EQ(KaimeCellText(kind, r, 8), Format("%7lld", static_cast<long long>(v)));
            EXPECT_EQ(KaimeCellText(kind, r, 9), Format("%3d", *r.resultNinki));
        }
        for (double p : paybacks) {
            KaimeRow r;
            r.payback = p;
            EXPECT_EQ(KaimeCellText(kind, r, 5), Format("%7.0f", p)) << p;
        }
    }
}

TEST(KaimeSortTest, DirectionFlipsPerColumnAndTiesKeepRowNumberOrder) {
    KaimeTable t;
    t.kind = BetKind::Umaren;
    t.rows = {Row(1, " 1- 2", 5.0), Row(2, " 1- 3", 12.0), Row(3, " 1- 4", 5.0),
              Row(4, " 1- 5", 100.0)};
    t.rows[2].cancelled = true;
    KaimeSortFlags flags;
    auto nos = [&] {
        std::vector<int> v;
        for (const KaimeRow& r : t.rows) v.push_back(r.no);
        return v;
    };
    EXPECT_FALSE(SortKaimeTable(t, 0, flags));  // "消" does not sort
    ASSERT_TRUE(SortKaimeTable(t, 3, flags));
    EXPECT_EQ(nos(), (std::vector<int>{4, 2, 1, 3}));  // descending, equal odds by No.
    EXPECT_TRUE(t.rows[3].cancelled);                  // the mark moved with its row
    ASSERT_TRUE(SortKaimeTable(t, 3, flags));
    EXPECT_EQ(nos(), (std::vector<int>{1, 3, 2, 4}));
    // 馬単 shares the flags of 枠連 .. 馬単: its next odds click sorts descending again.
    t.kind = BetKind::Umatan;
    ASSERT_TRUE(SortKaimeTable(t, 3, flags));
    EXPECT_EQ(nos(), (std::vector<int>{4, 2, 1, 3}));
    // ３連複 has its own set: its first click is descending.
    t.kind = BetKind::Sanpuku;
    ASSERT_TRUE(SortKaimeTable(t, 1, flags));
    EXPECT_EQ(nos(), (std::vector<int>{4, 3, 2, 1}));
}

}  // namespace
}  // namespace sorvane
