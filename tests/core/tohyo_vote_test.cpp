// Voting: the 90-character vote lines, the chunks of 120, the vote file and the audit written
// before anything is sent, every refusal of "投票" in its order, the answers of the service, and
// the account's balance, deposit and switching.
#include <gtest/gtest.h>

#include <functional>

#include "app/entry_actions.h"
#include "app/kaime_actions.h"
#include "app/vote_chain.h"
#include "base/sjis.h"
#include "betting/rakuten_account.h"
#include "betting/tohyo_line.h"
#include "betting/tohyo_vote.h"
#include "betting/vote_audit.h"
#include "day_rig.h"
#include "kaime_fixture.h"

namespace sorvane {
namespace {

using testing::DayRig;

// Builds a 24-character field with a '1' at position n for horse n. An n of 0 gives all zeros,
// used for an unused place.
std::string Field24(int n) {
    std::string f(24, '0');
    if (n > 0) f[static_cast<size_t>(n - 1)] = '1';
    return f;
}

TEST(TohyoLine, FieldsOfEachKind) {
    const std::string key = "2024010530010211";  // 1月5日, track 30, race 11
    struct Case {
        BetKind kind;
        const char* label;
        int64_t stake;
        std::string line;
    };
    // Each line is an 11-character head, three 24-character fields and a 7-digit stake:
    // 11+72+7=90. The heads differ only in the kind digit, 6, 1, 3 and 9. A stake of 250 is
    // written as 200, cut to whole hundreds, and 9,999,900 still fits.
    const Case cases[] = {
        {BetKind::Umatan, " 3-12", 500,
         "00105301160" + Field24(3) + Field24(12) + Field24(0) + "0000500"},
        {BetKind::Tan, "18", 100,
         "00105301110" + Field24(18) + Field24(0) + Field24(0) + "0000100"},
        {BetKind::Waku, " 2- 8", 250,
         "00105301130" + Field24(2) + Field24(8) + Field24(0) + "0000200"},
        {BetKind::Santan, "12- 3- 7", 9999900,
         "00105301190" + Field24(12) + Field24(3) + Field24(7) + "9999900"},
    };
    for (const Case& c : cases) {
        std::optional<std::string> line = TohyoLine(key, c.kind, c.label, c.stake);
        ASSERT_TRUE(line) << c.label;
        EXPECT_EQ(line->size(), 90u);
        EXPECT_EQ(*line, c.line) << c.label;
    }
    // 9,999,900 is accepted above, so the limit falls between it and this stake.
    EXPECT_FALSE(TohyoLine(key, BetKind::Tan, " 1", 10000000));  // 100,000 units
    EXPECT_FALSE(TohyoLine(key, BetKind::Umaren, " 1", 100));    // one number for a pair
    // Horse 25 has no place in a 24-character field, so no line is made.
    EXPECT_FALSE(TohyoLine(key, BetKind::Tan, "25", 100));
    // The vote file name comes from the year, month and day in the key.
    EXPECT_EQ(TohyoFileName(key), "kaime\\240105.nbet");
}

TEST(TohyoLine, ChunksOf120Lines) {
    const std::string line(90, '0');
    // 241 lines make three chunks, the last holding 241-240=1 line, so it is 90 characters long.
    for (auto [lines, chunks] : {std::pair{1, 1}, {120, 1}, {121, 2}, {240, 2}, {241, 3}}) {
        std::vector<std::string> chunked = TohyoChunks(std::vector<std::string>(lines, line));
        ASSERT_EQ(static_cast<int>(chunked.size()), chunks) << lines;
        EXPECT_EQ(chunked.back().size(), 90u * (lines - 120 * (chunks - 1))) << lines;
    }
}

// The bet window's race (six runners, post 15:40 on 2024-01-05) loaded on its own day, ◎ on
// horse 1, 〇 on horse 2, ▲ on horses 3 and 4.
struct VoteRig {
    // Loads the race and selects its day, then sets the clock to 11:00 on race day, before the
    // post. It marks the horses and opens the 馬連 page, then clears the UI calls so each test sees
    // only its own.
    VoteRig() {
        testing::AddKaimeRace(rig.writer);
        EXPECT_TRUE(rig.Load());
        rig.main().dateComboItems = {rig.writer.Stamp()};
        rig.main().dateComboIndex = 0;
        rig.clock.Set(2024, 1, 5, 11, 0, 0);
        KaimeGamenBtn(shell());
        for (auto [col, row] : {std::pair{24, 1}, {25, 2}, {26, 3}, {26, 4}})
            ToggleSelectionMark(shell(), col, row);
        SetKaimePage(shell(), form(), BetKind::Umaren);
        rig.ui.calls.clear();
    }
    AppShell& shell() { return *rig.shell; }
    KaimeFormState& form() { return shell().kaimeForm(); }
    fs::path VoteFile() { return rig.dir.path() / "kaime" / "240105.nbet"; }
    std::string Audit() {
        std::string a;
        ReadWholeFile(rig.dir.path() / "kaime" / "240105.log", a);
        return Utf8FromSjis(a);
    }

    DayRig rig;
};

// Each TEST_F gets a fresh VoteRig, so no vote file or audit is carried over between tests.
class TohyoVoteTest : public ::testing::Test, public VoteRig {};

TEST_F(TohyoVoteTest, ThePageGoesOutAfterTheFileAndTheAudit) {
    // The queued answer is the one the confirm prompt takes.
    rig.ui.answers = {true};
    EXPECT_TRUE(TohyoVoteBtn(shell()));
    // 馬連 1-3 and 1-4 at 1500 yen each.
    const std::string key = "2024010544030201";
    const std::vector<std::string> lines = {*TohyoLine(key, BetKind::Umaren, " 1- 3", 1500),
                                            *TohyoLine(key, BetKind::Umaren, " 1- 4", 1500)};
    std::string file;
    ASSERT_TRUE(ReadWholeFile(VoteFile(), file));
    EXPECT_EQ(file, lines[0] + "\r\n" + lines[1] + "\r\n");
    // The empty login arguments come first. Both 90-character lines then go out as one bet, since
    // two lines make a single chunk, and the logout follows.
    EXPECT_EQ(rig.link.rakutenCalls,
              (std::vector<std::string>{"login:,", "bet:" + lines[0] + lines[1], "logout"}));
    ASSERT_EQ(rig.ui.calls.size(), 2u);
    EXPECT_EQ(rig.ui.calls[0], "confirm:[大井 1R]に投票します。実行してよろしいですか？");
    EXPECT_EQ(
        rig.ui.calls[1],
        "inform:投票しました。\n購入金額　:     200\n残投票件数:     998\n購入限度額:  100000\n"
        "投票内容の確認は楽天競馬サイトにログインしてください。");
    const std::string audit = Audit();
    EXPECT_NE(audit.find("[2024/01/05 11:00:00] " + key + " 大井 1R"), std::string::npos);
    EXPECT_NE(audit.find("kind 馬連 mode 均等"), std::string::npos);
    // The audit holds the lines before the login result, written before anything is sent.
    EXPECT_NE(audit.find(lines[0] + "\r\n" + lines[1] + "\r\nlogin 0\r\n"), std::string::npos);
    EXPECT_NE(audit.find("chunk 0 lines 2 result 0 bought 200"), std::string::npos);
    EXPECT_NE(audit.find("logout 0\r\n"), std::string::npos);

    // A second vote adds its block; the first stays.
    rig.ui.answers = {true};
    EXPECT_TRUE(TohyoVoteBtn(shell()));
    const std::string twice = Audit();
    // The second vote appends: the first "chunk 0" stays at the same position, and a later one is
    // added.
    EXPECT_EQ(twice.find("chunk 0"), audit.find("chunk 0"));
    EXPECT_NE(twice.rfind("chunk 0"), twice.find("chunk 0"));
}

// Each case starts from a fresh rig and breaks one condition, with the earlier ones still met.
// Every refusal is a beep and a message, with no confirm prompt, no vote file and no service call.
TEST(TohyoVote, RefusalsInTheirOrder) {
    struct Case {
        const char* name;
        std::function<void(VoteRig&)> setUp;
        const char* message;
    };
    const Case cases[] = {
        {"no day", [](VoteRig& t) { t.rig.main().dateComboIndex = -1; },
         "開催日ﾃﾞｰﾀを読み込んでください。"},
        {"no race", [](VoteRig& t) { t.rig.main().datListIndex = -1; },
         "レースデータを読み込んでください。"},
        {"the day after tomorrow", [](VoteRig& t) { t.rig.clock.Set(2024, 1, 3, 9, 0, 0); },
         "本日(または翌日)のデータが読み込まれていません。"},
        {"past the post", [](VoteRig& t) { t.rig.clock.Set(2024, 1, 5, 15, 41, 0); },
         "発走時刻を過ぎました。"},
        {"every row cancelled",
         [](VoteRig& t) {
             // Cancelling both 馬連 rows, 1-3 and 1-4, leaves no bet to make.
             for (int row = 0; row < 2; ++row)
                 ToggleKaimeCancel(t.shell(), t.form(), BetKind::Umaren, row);
         },
         "買い目が作成されていません。"},
        {"a stake over the line's limit",
         [](VoteRig& t) { SetKaimeAmount(t.shell(), t.form(), "30000000"); },
         " 1- 3の投票金額が1点の上限9,999,900円(100円×99,999)を超えています。投票を中止しました。"},
    };
    for (const Case& c : cases) {
        VoteRig t;
        c.setUp(t);
        t.rig.ui.calls.clear();
        t.rig.ui.answers = {true};
        EXPECT_FALSE(TohyoVoteBtn(t.shell())) << c.name;
        EXPECT_EQ(t.rig.ui.calls,
                  (std::vector<std::string>{"beep", std::string("inform:") + c.message}))
            << c.name;
        EXPECT_FALSE(fs::exists(t.VoteFile())) << c.name;
        EXPECT_TRUE(t.rig.link.rakutenCalls.empty()) << c.name;
    }
}

TEST_F(TohyoVoteTest, TheDayBeforeAndThePostMinuteItselfAreAllowed) {
    // 20:00 on the day before and 15:40:59, still within the post minute, are both accepted.
    for (LocalTime now :
         {LocalTime{2024, 1, 4, 20, 0, 0, 0}, LocalTime{2024, 1, 5, 15, 40, 59, 0}}) {
        rig.clock.Set(now);
        rig.ui.answers = {true};
        EXPECT_TRUE(TohyoVoteBtn(shell())) << now.day << " " << now.hour;
    }
}

TEST_F(TohyoVoteTest, AnswersOfTheService) {
    // No: nothing written, nothing sent.
    rig.ui.answers = {false};
    EXPECT_FALSE(TohyoVoteBtn(shell()));
    EXPECT_FALSE(fs::exists(VoteFile()));
    EXPECT_TRUE(rig.link.rakutenCalls.empty());

    // A failed login: the file is there, no bet and no logout.
    rig.link.loginResult = 501;
    rig.ui.answers = {true};
    rig.ui.calls.clear();
    EXPECT_FALSE(TohyoVoteBtn(shell()));
    EXPECT_TRUE(fs::exists(VoteFile()));
    EXPECT_EQ(rig.link.rakutenCalls, (std::vector<std::string>{"login:,"}));
    EXPECT_EQ(rig.ui.calls.back(), "inform:楽天競馬にログインできませんでした。(エラーコード:501)");
    EXPECT_NE(Audit().find("login 501"), std::string::npos);

    // A refused chunk: its code shown, the logout still made, and its answer on record.
    rig.link.loginResult = 0;
    rig.link.rakutenCalls.clear();
    // The first chunk is refused with -120 and the logout answers 7. Each is reported with its own
    // beep, and the refused chunk is shown by its index, 0.
    rig.link.betResults = {-120};
    rig.link.logoutResult = 7;
    rig.ui.answers = {true};
    rig.ui.calls.clear();
    EXPECT_FALSE(TohyoVoteBtn(shell()));
    EXPECT_EQ(rig.link.rakutenCalls.back(), "logout");
    EXPECT_EQ(rig.ui.calls,
              (std::vector<std::string>{
                  "confirm:[大井 1R]に投票します。実行してよろしいですか？", "beep",
                  "inform:買い目:0投票時にエラーが発生しました。(エラーコード:-120)", "beep",
                  "inform:楽天競馬ログアウト時にエラーが発生しました。(エラーコード:7)"}));
    EXPECT_NE(Audit().find("chunk 0 lines 2 result -120"), std::string::npos);
    EXPECT_NE(Audit().find("logout 7"), std::string::npos);

    // While a vote runs, another press does nothing.
    form().voting = true;
    rig.link.rakutenCalls.clear();
    rig.ui.calls.clear();
    EXPECT_FALSE(TohyoVoteBtn(shell()));
    EXPECT_TRUE(rig.ui.calls.empty());
    EXPECT_TRUE(rig.link.rakutenCalls.empty());
}

TEST_F(TohyoVoteTest, AFailedChunkOfThreeLeavesTheOthersSent) {
    // A ３連単 page of 250 bets of 100 yen: chunks of 120, 120 and 10.
    KaimeTable& table = form().tables[static_cast<size_t>(BetKindNumber(BetKind::Santan))];
    table.rows.clear();
    for (int i = 1; i <= 250; ++i) {
        KaimeRow r;
        r.no = i;
        r.label = KumiLabel(BetKind::Santan, i);
        r.odds = 100.0;
        r.stake = 100;
        table.rows.push_back(r);
    }
    form().page = BetKind::Santan;
    // The bet answers are used one per chunk in order. Only the second chunk is refused, and the
    // third is still sent.
    rig.link.betResults = {0, -120, 0};
    rig.ui.answers = {true};
    rig.ui.calls.clear();
    EXPECT_FALSE(TohyoVoteBtn(shell()));
    ASSERT_EQ(rig.link.rakutenCalls.size(), 5u);  // login, three chunks, logout
    // Each recorded bet is the 4-character "bet:" prefix followed by the chunk's 90-character
    // lines.
    EXPECT_EQ(rig.link.rakutenCalls[1].size(), 4u + 120 * 90);
    EXPECT_EQ(rig.link.rakutenCalls[3].size(), 4u + 10 * 90);
    ASSERT_GE(rig.ui.calls.size(), 4u);  // confirm, chunk 0 answered, beep, chunk 1 refused
    EXPECT_EQ(rig.ui.calls[3], "inform:買い目:1投票時にエラーが発生しました。(エラーコード:-120)");
    const std::string audit = Audit();
    EXPECT_NE(audit.find("chunk 0 lines 120 result 0"), std::string::npos);
    EXPECT_NE(audit.find("chunk 1 lines 120 result -120"), std::string::npos);
    EXPECT_NE(audit.find("chunk 2 lines 10 result 0"), std::string::npos);
    // The logout is recorded after the last chunk.
    EXPECT_LT(audit.find("chunk 2"), audit.find("logout 0"));
}

TEST_F(TohyoVoteTest, BalanceDepositAndSwitching) {
    // The purchase limit is taken from the first value and the votes left from the last. Both are
    // right-aligned to 7 characters.
    rig.link.balance = {50000, 3000, 1200, 997};
    ZandakaFormState& z = shell().zandakaForm();
    RakutenBalanceCmd(shell(), z);
    EXPECT_TRUE(z.visible);
    EXPECT_EQ(z.caption, Sj("楽天競馬残高情報"));
    EXPECT_EQ(z.purchaseLimit, "  50000");
    EXPECT_EQ(z.votesLeft, "    997");
    EXPECT_EQ(rig.link.rakutenCalls, (std::vector<std::string>{"login:,", "zandaka", "logout"}));

    rig.link.rakutenCalls.clear();
    // A balance error of 9 leaves the form hidden and shows the code, and the logout is still
    // made.
    rig.link.zandakaResult = 9;
    z.visible = false;
    RakutenBalanceCmd(shell(), z);
    EXPECT_FALSE(z.visible);
    EXPECT_EQ(rig.ui.calls.back(),
              "inform:楽天競馬残高情報取得時にエラーが発生しました。(エラーコード:9)");
    EXPECT_EQ(rig.link.rakutenCalls.back(), "logout");

    rig.link.rakutenCalls.clear();
    // Switching accounts logs in with "show,form", then makes the deposit call and logs out.
    RakutenSwitchAccount(shell());
    EXPECT_EQ(rig.link.rakutenCalls,
              (std::vector<std::string>{"login:show,form", "deposit", "logout"}));
    rig.link.rakutenCalls.clear();
    // With login code 3, switching only beeps, while a deposit shows the code.
    rig.link.loginResult = 3;
    rig.ui.calls.clear();
    RakutenSwitchAccount(shell());
    EXPECT_EQ(rig.ui.calls, (std::vector<std::string>{"beep"}));  // a beep only
    RakutenDepositCmd(shell());
    EXPECT_EQ(rig.ui.calls.back(), "inform:楽天競馬にログインできませんでした。(エラーコード:3)");
}

}  // namespace
}  // namespace sorvane
