// The hit lists "的中" and "穴的中": the comparison of a race's bet rows with its winning entries
// (thresholds, large marks, entry counts, dead heats), the running text list's order, and the
// chain over a hand-made day with the files it writes, opens and copies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/hit_list_chain.h"
#include "base/files.h"
#include "base/sjis.h"
#include "day_rig.h"
#include "hit_day.h"
#include "raceday/race_analysis.h"
#include "results/hit_list.h"
#include "results/hit_text_list.h"
#include "shell/kaime_label.h"

namespace sorvane {
namespace {

using testing::AddHitRace;
using testing::DayRig;
using testing::PutPayout;
using Lines = std::vector<std::string>;

// The HTML line of a hit at 大井 race r, as Shift-JIS from its UTF-8 parts.
std::string Html(bool large, int race, const char* kindAndBetAndPay, const char* name) {
    std::string line = large ? "<img src=\"./image/lis1.gif\"><font color=\"red\">"
                             : "<img src=\"./image/lis2.gif\"><font color=\"blue\">";
    line += Sj("大井");
    line += Format("%2d", race);
    line += Sj(kindAndBetAndPay);
    line += Sj("\u3000");
    line += Sj(name);
    line += "</font>";
    return line;
}

// One winning entry and one bet row; which line, if any, the race gives.
TEST(HitListTest, ThresholdsLargeMarksAndEntriesCompared) {
    enum Expect { kNone, kSmall, kLarge };
    struct Case {
        BetKind kind;
        int entry;  // index within the kind's payout entries
        const char* label;
        const char* bet;
        int pay;
        HitMode mode;
        Expect expect;
    };
    const Case cases[] = {
        {BetKind::Sanpuku, 0, " 1- 5-12", " 1- 5-12", 12340, HitMode::All, kLarge},
        {BetKind::Sanpuku, 0, " 1- 5-12", " 1- 5-12", 9990, HitMode::All, kSmall},
        {BetKind::Sanpuku, 0, " 1- 5-12", " 1- 5-11", 12340, HitMode::All, kNone},
        {BetKind::Tan, 0, " 3", " 3", 1000, HitMode::Ana, kNone},
        {BetKind::Tan, 0, " 3", " 3", 1010, HitMode::Ana, kLarge},
        {BetKind::Tan, 0, " 3", " 3", 1000, HitMode::All, kLarge},
        {BetKind::Tan, 0, " 3", " 3", 990, HitMode::All, kSmall},
        {BetKind::Wide, 0, " 1- 5", " 1- 5", 4990, HitMode::All, kSmall},
        {BetKind::Wide, 0, " 1- 5", " 1- 5", 5000, HitMode::All, kLarge},
        {BetKind::Wide, 0, " 1- 5", " 1- 5", 3000, HitMode::Ana, kNone},
        {BetKind::Wide, 0, " 1- 5", " 1- 5", 3010, HitMode::Ana, kSmall},
        {BetKind::Waku, 0, " 3- 3", " 3- 3", 3000, HitMode::Ana, kNone},
        {BetKind::Waku, 0, " 3- 3", " 3- 3", 3100, HitMode::Ana, kSmall},
        {BetKind::Fuku, 0, " 2", " 2", 500, HitMode::Ana, kNone},
        {BetKind::Fuku, 0, " 2", " 2", 510, HitMode::Ana, kLarge},
        {BetKind::Umatan, 5, " 7- 2", " 7- 2", 6000, HitMode::Ana, kSmall},
        // The last of ワイド's seven entries counts; 複勝 and ３連単 compare only their first
        // three, though the record holds five and six.
        {BetKind::Wide, 6, " 1- 5", " 1- 5", 200, HitMode::All, kSmall},
        {BetKind::Fuku, 3, " 2", " 2", 200, HitMode::All, kNone},
        {BetKind::Santan, 3, " 1- 5-12", " 1- 5-12", 20000, HitMode::All, kNone},
        // A payout of 0 is no hit even for "的中".
        {BetKind::Umaren, 0, " 1- 5", " 1- 5", 0, HitMode::All, kNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << BetKindNumber(c.kind) << " '" << c.bet << "' " << c.pay
                                          << (c.mode == HitMode::Ana ? " ana" : ""));
        RaceAnalysis a;
        const size_t entry = static_cast<size_t>(c.entry);
        if (c.kind == BetKind::Tan)
            a.resultCombo.tan[entry] = std::stoi(c.label);
        else if (c.kind == BetKind::Fuku)
            a.resultCombo.fuku[entry] = std::stoi(c.label);
        else
            *a.resultCombo.LabelSlot(c.kind, c.entry) = c.label;
        a.resultPay[static_cast<size_t>(FirstPayoutEntry(c.kind) + c.entry)] = c.pay;
        std::array<Lines, kBetKinds> labels;
        labels[static_cast<size_t>(BetKindNumber(c.kind))] = {c.bet};
        const std::vector<Hit> hits = FindHits(labels, a, c.mode);
        if (c.expect == kNone) {
            EXPECT_TRUE(hits.empty());
            continue;
        }
        ASSERT_EQ(hits.size(), 1u);
        EXPECT_EQ(hits[0].payout, c.pay);
        EXPECT_EQ(hits[0].large, c.expect == kLarge);
    }
}

TEST(HitListTest, LinesOfATripleAndOfASingleHorse) {
    std::string ra = BlankRecord(RecordType::RA);
    Put(ra, 11, "20240105");
    Put(ra, 19, "44");
    Put(ra, 25, "01");
    Put(ra, 592, Sj("ハヤブサ特別"));
    const HitRace race = HitRaceOf(ra);

    const Hit trio{BetKind::Sanpuku, " 1- 5-12", 12340, true};
    EXPECT_EQ(HitHtmlLine(race, trio),
              Sj("<img src=\"./image/lis1.gif\"><font color=\"red\">大井 1R[３連複]: 1- 5-12"
                 "/配当   12340円　ハヤブサ特別</font>"));
    EXPECT_EQ(HitTextLine(race, trio), Sj("202401054401R[３連複]: 1- 5-12/配当   12340円"));
    // A horse number is padded to sit under the last number of a pair.
    const Hit win{BetKind::Tan, " 3", 480, false};
    EXPECT_EQ(HitHtmlLine(race, win),
              Sj("<img src=\"./image/lis2.gif\"><font color=\"blue\">大井 1R[単勝　]：　　  3"
                 "/配当     480円　ハヤブサ特別</font>"));
    EXPECT_EQ(HitTextLine(race, win), Sj("202401054401R[単勝　]：　　  3/配当     480円"));
    EXPECT_EQ(HitHtmlHeading(),
              Sj("<br /><img src=\"./image/balist.gif\"><font color=\"black\">【Sorvane】</font>"));
}

TEST(HitTextListTest, AscendingWithoutRegardToCaseAndEachLineOnce) {
    HitTextList list = HitTextList::FromLines({"b2", " Sorvane", "A1", "a1", "B1"});
    // Byte order would put "A1" and "B1" before "a1"; of the equal "A1" and "a1" the first
    // given stays.
    EXPECT_EQ(list.Lines(), (Lines{" Sorvane", "A1", "B1", "b2"}));
    EXPECT_FALSE(list.Add("b1"));
    EXPECT_TRUE(list.Add("a2"));
    EXPECT_TRUE(list.Add("0"));
    EXPECT_EQ(list.Lines(), (Lines{" Sorvane", "0", "A1", "a2", "B1", "b2"}));
}

// The day of the chain's tests (2024-01-05, 大井):
//   1R ハヤブサ特別: ３連複 1-5-12 12340; ワイド 1-5 4990, 5-12 5000; 単勝 3 1000.
//   2R ツバメ記念:   馬連 2-7 2100 twice (a dead heat); 単勝 7 1010; 複勝 2 130.
struct HitRig : DayRig {
    HitRig() {
        std::string hr1 = AddHitRace(writer, 1, "ハヤブサ特別");
        PutPayout(hr1, BetKind::Sanpuku, 0, " 1- 5-12", 12340, 40);
        PutPayout(hr1, BetKind::Wide, 0, " 1- 5", 4990, 30);
        PutPayout(hr1, BetKind::Wide, 1, " 5-12", 5000, 31);
        PutPayout(hr1, BetKind::Tan, 0, " 3", 1000, 3);
        writer.AddPayout(hr1);
        std::string hr2 = AddHitRace(writer, 2, "ツバメ記念　");
        PutPayout(hr2, BetKind::Umaren, 0, " 2- 7", 2100, 9);
        PutPayout(hr2, BetKind::Umaren, 1, " 2- 7", 2100, 9);
        PutPayout(hr2, BetKind::Tan, 0, " 7", 1010, 7);
        PutPayout(hr2, BetKind::Fuku, 0, " 2", 130, 2);
        writer.AddPayout(hr2);
        EXPECT_TRUE(Load());
        shell->userKaimeForm().current = testing::EveryHorseSet();
    }
    fs::path Hp(const char* name) const { return dir.path() / "HPupload" / name; }
    std::string Read(const char* name) const {
        std::string s;
        EXPECT_TRUE(ReadWholeFile(Hp(name), s)) << name;
        return s;
    }
};

const char* const kRace1 = "ハヤブサ特別";
const char* const kRace2 = "ツバメ記念　";

// The lines joined as the clipboard gets them: CR LF between lines, none after the last.
std::string Joined(const Lines& lines) {
    std::string text = JoinLines(lines);
    return text.substr(0, text.size() - 2);
}

Lines Sjis(std::initializer_list<const char*> utf8) {
    Lines lines;
    for (const char* l : utf8) lines.push_back(Sj(l));
    return lines;
}

TEST(HitListChainTest, EveryHitIsWrittenOpenedAndCopiedAndASecondRunAddsNothing) {
    HitRig r;
    // A running list from an earlier day, not in order.
    testing::WriteTextLines(r.Hp("Manbaken.txt"),
                            Sjis({"202312284401R[単勝　]：　　  5/配当     480円", " Sorvane"}));

    TekiAnaBtn(*r.shell, false);

    const Lines html = {
        HitHtmlHeading(),
        Html(true, 1, "R[３連複]: 1- 5-12/配当   12340円", kRace1),
        Html(false, 1, "R[ワイド]：　 1- 5/配当    4990円", kRace1),
        Html(true, 1, "R[ワイド]：　 5-12/配当    5000円", kRace1),
        Html(true, 1, "R[単勝　]：　　  3/配当    1000円", kRace1),
        // The dead heat's entry twice: a line each.
        Html(false, 2, "R[馬連　]：　 2- 7/配当    2100円", kRace2),
        Html(false, 2, "R[馬連　]：　 2- 7/配当    2100円", kRace2),
        Html(true, 2, "R[単勝　]：　　  7/配当    1010円", kRace2),
        Html(false, 2, "R[複勝　]：　　  2/配当     130円", kRace2),
    };
    // Shift-JIS byte order after the race key: ３ < ワ < 単 < 馬 < 複; the dead heat's line once.
    const Lines text = Sjis({
        " Sorvane",
        "202312284401R[単勝　]：　　  5/配当     480円",
        "202401054401R[３連複]: 1- 5-12/配当   12340円",
        "202401054401R[ワイド]：　 1- 5/配当    4990円",
        "202401054401R[ワイド]：　 5-12/配当    5000円",
        "202401054401R[単勝　]：　　  3/配当    1000円",
        "202401054402R[単勝　]：　　  7/配当    1010円",
        "202401054402R[馬連　]：　 2- 7/配当    2100円",
        "202401054402R[複勝　]：　　  2/配当     130円",
    });
    EXPECT_EQ(r.Read("TK20240105.txt"), JoinLines(html));
    EXPECT_EQ(r.Read("Manbaken.txt"), JoinLines(text));
    EXPECT_EQ(r.platform.opened, Lines{SjisFromPath(r.Hp("TK20240105.txt"))});
    EXPECT_EQ(r.platform.clipboard, Joined(html));
    EXPECT_TRUE(r.ui.calls.empty());
    EXPECT_EQ(r.main().datListIndex, 1);  // the last race stays selected

    // The same day again: the page is written and opened again, the running list is unchanged.
    r.platform.clipboard.clear();
    TekiAnaBtn(*r.shell, false);
    EXPECT_EQ(r.Read("TK20240105.txt"), JoinLines(html));
    EXPECT_EQ(r.Read("Manbaken.txt"), JoinLines(text));
    EXPECT_EQ(r.platform.opened.size(), 2u);
    EXPECT_EQ(r.platform.clipboard, Joined(html));
}

TEST(HitListChainTest, AnaListsOnlyPayoutsAboveTheKindsThreshold) {
    HitRig r;
    TekiAnaBtn(*r.shell, true);
    // 単勝 1000 is not above 1000; 馬連 2100 and 複勝 130 are below theirs.
    const Lines html = {
        HitHtmlHeading(),
        Html(true, 1, "R[３連複]: 1- 5-12/配当   12340円", kRace1),
        Html(false, 1, "R[ワイド]：　 1- 5/配当    4990円", kRace1),
        Html(true, 1, "R[ワイド]：　 5-12/配当    5000円", kRace1),
        Html(true, 2, "R[単勝　]：　　  7/配当    1010円", kRace2),
    };
    EXPECT_EQ(r.Read("TK20240105.txt"), JoinLines(html));
    EXPECT_EQ(r.Read("Manbaken.txt"),
              JoinLines(Sjis({" Sorvane", "202401054401R[３連複]: 1- 5-12/配当   12340円",
                              "202401054401R[ワイド]：　 1- 5/配当    4990円",
                              "202401054401R[ワイド]：　 5-12/配当    5000円",
                              "202401054402R[単勝　]：　　  7/配当    1010円"})));
    EXPECT_EQ(r.platform.clipboard, Joined(html));
}

TEST(HitListChainTest, OneHitWritesOpensAndCopiesNothing) {
    DayRig r;
    std::string hr = AddHitRace(r.writer, 1);
    PutPayout(hr, BetKind::Tan, 0, " 3", 480, 3);
    PutPayout(hr, BetKind::Umaren, 0, " 3-13", 5000, 20);  // no horse 13: no row
    r.writer.AddPayout(hr);
    ASSERT_TRUE(r.Load());
    r.shell->userKaimeForm().current = testing::EveryHorseSet();
    TekiAnaBtn(*r.shell, false);
    EXPECT_FALSE(fs::exists(r.dir.path() / "HPupload"));
    EXPECT_TRUE(r.platform.opened.empty());
    EXPECT_TRUE(r.platform.clipboard.empty());
    EXPECT_TRUE(r.ui.calls.empty());
}

TEST(HitListChainTest, AFileThatCannotBeWrittenIsReportedAndNothingIsOpenedOrCopied) {
    HitRig r;
    fs::create_directories(r.Hp("TK20240105.txt"));  // a folder where the page goes
    TekiAnaBtn(*r.shell, false);
    ASSERT_EQ(r.ui.calls.size(), 1u);
    EXPECT_EQ(r.ui.calls[0].rfind("error:", 0), 0u) << r.ui.calls[0];
    EXPECT_NE(r.ui.calls[0].find("TK20240105.txt"), std::string::npos) << r.ui.calls[0];
    EXPECT_FALSE(fs::exists(r.Hp("Manbaken.txt")));
    EXPECT_TRUE(r.platform.opened.empty());
    EXPECT_TRUE(r.platform.clipboard.empty());
}

}  // namespace
}  // namespace sorvane
