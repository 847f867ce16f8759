#include "betting/tohyo_vote.h"

#include <vector>

#include "base/fields.h"
#include "base/sjis.h"
#include "base/text_format.h"
#include "betting/kaime_form.h"
#include "betting/tohyo_line.h"
#include "betting/vote_audit.h"
#include "raceday/day_context.h"
#include "store/day_stamp.h"
#include "store/records.h"

namespace sorvane {
namespace {

struct Texts {
    std::string noDay = Sj("開催日ﾃﾞｰﾀを読み込んでください。");
    std::string noRace = Sj("レースデータを読み込んでください。");
    std::string notToday = Sj("本日(または翌日)のデータが読み込まれていません。");
    std::string started = Sj("発走時刻を過ぎました。");
    std::string noBets = Sj("買い目が作成されていません。");
    std::string askOpen = Sj("]に投票します。実行してよろしいですか？");
    std::string noLines = Sj("投票可能な有効馬券がないようです。");
    std::string loginFailed = Sj("楽天競馬にログインできませんでした。(エラーコード:");
    std::string chunk = Sj("買い目:");
    std::string chunkFailed = Sj("投票時にエラーが発生しました。(エラーコード:");
    std::string voted = Sj("投票しました。");
    std::string bought = Sj("購入金額　:");
    std::string left = Sj("残投票件数:");
    std::string limit = Sj("購入限度額:");
    std::string check = Sj("投票内容の確認は楽天競馬サイトにログインしてください。");
    std::string logoutFailed = Sj("楽天競馬ログアウト時にエラーが発生しました。(エラーコード:");
    std::string tooLarge =
        Sj("の投票金額が1点の上限9,999,900円(100円×99,999)を超えています。"
           "投票を中止しました。");
    std::string fileFailed = Sj("投票ファイルを書き込めませんでした。投票を中止しました。");
};
const Texts& T() {
    static const Texts t;
    return t;
}

bool Refuse(DayContext& shell, const std::string& text) {
    shell.ui().Beep();
    shell.ui().Inform(text);
    return false;
}

std::string DateText(const LocalTime& t) { return Format("%04d%02d%02d", t.year, t.month, t.day); }

// Holds the window's voting mark for the length of one vote.
struct VotingMark {
    explicit VotingMark(bool& mark) : mark_(mark) { mark_ = true; }
    ~VotingMark() { mark_ = false; }
    VotingMark(const VotingMark&) = delete;
    VotingMark& operator=(const VotingMark&) = delete;
    bool& mark_;
};

}  // namespace

bool TohyoVote(DayContext& shell, KaimeFormState& form, const std::string& setName) {
    if (form.voting) return false;
    VotingMark mark(form.voting);
    const Texts& t = T();
    MainFormState& m = shell.main();
    RaceDay& day = shell.day();
    // 1-3: a day of today or tomorrow, and a race of it.
    const std::string loaded = ChosenDay(m);
    if (loaded.empty()) return Refuse(shell, t.noDay);
    if (m.datListIndex < 0 || m.datListIndex >= static_cast<int>(m.datListItems.size()))
        return Refuse(shell, t.noRace);
    const LocalTime now = shell.clock().Now();
    if (loaded != DayStamp(DateText(now)) && loaded != DayStamp(DateText(AddDaysTo(now, 1))))
        return Refuse(shell, t.notToday);
    // 4: the post time passed, compared as yyyymmddhhnn texts.
    const RaRecord ra(day.raceTable.At(day.currentRace));
    const std::string start =
        std::string(ra.YearText()) + std::string(ra.MonthDay()) + std::string(ra.PostTime());
    if (start < DateText(now) + Format("%02d%02d", now.hour, now.minute))
        return Refuse(shell, t.started);
    // 5-6: the page's bets, in the order shown.
    const BetKind kind = form.page;
    const std::vector<KaimeRow>& rows = KaimePageRows(form);
    bool anyBet = false;
    std::vector<std::string> lines;
    const std::string raceKey(ra.RaceKey());
    for (const KaimeRow& r : rows) {
        if (r.label.empty() || !r.odds || !r.stake) continue;
        anyBet = true;
        if (r.cancelled) continue;
        if (*r.stake / 100 > kMaxStakeUnits) return Refuse(shell, r.label + t.tooLarge);
        std::optional<std::string> line = TohyoLine(raceKey, kind, r.label, *r.stake);
        if (line) lines.push_back(std::move(*line));
    }
    if (!anyBet) return Refuse(shell, t.noBets);
    // 7: the confirmation.
    const std::string& entry = m.datListItems[static_cast<size_t>(m.datListIndex)];
    if (!shell.ui().Confirm("[" + entry + t.askOpen)) return false;
    // 8: the vote file, then the audit's first record, before anything is sent.
    VoteAudit* audit = nullptr;
    std::optional<VoteAudit> auditLog;
    try {
        WriteLinesAtomic(shell.folder().Path(TohyoFileName(raceKey)), lines);
        auditLog.emplace(shell.folder(), raceKey);
        audit = &*auditLog;
        std::string heading = "[";  // piece by piece: GCC 12 -O3 warns of "[" + a temporary
        heading += FormatDateTime(now);
        heading += "] " + raceKey + " " + entry;
        audit->Add(heading);
        const long long stake =
            form.tables[static_cast<size_t>(BetKindNumber(kind))].summary.totalStake.value_or(0);
        audit->Add("kind " + BetKindName(kind) + " mode " + HaibunModeCaption(form.mode) +
                   " amount " + m.kaimeAmount + " stake " + Format("%lld", stake) + " set " +
                   setName);
        const std::string& happyo = day.oddsValues[static_cast<size_t>(day.currentRace)].happyoTime;
        audit->Add("odds " + (IsBlank(happyo) ? std::string("none") : happyo));
        for (const std::string& l : lines) audit->Add(l);
        audit->Flush();
    } catch (const FileError&) {
        return Refuse(shell, t.fileFailed);
    }
    // 9
    if (lines.empty()) {
        audit->Add("no line to send");
        audit->Flush();
        return Refuse(shell, t.noLines);
    }
    // 10: login.
    NvLink& link = shell.link();
    const int login = link.RakutenLogin("", "");
    audit->Add(Format("login %d", login));
    audit->Flush();
    if (login != 0) {
        shell.ui().Beep();
        shell.ui().Inform(t.loginFailed + std::to_string(login) + ")");
        return false;
    }
    // 11: the chunks, each answered; a failed one does not stop the next.
    const std::vector<std::string> chunks = TohyoChunks(lines);
    bool allAccepted = true;
    for (size_t k = 0; k < chunks.size(); ++k) {
        // Each chunk is recorded as being sent before it goes: a vote cut short between the
        // sending and the answer leaves a chunk that may have reached the account.
        audit->Add(Format("send chunk %zu lines %zu", k, chunks[k].size() / kTohyoLineLength));
        try {
            audit->Flush();
        } catch (const FileError&) {
            // The log was writable a moment ago; the account keeps the record of what goes.
        }
        RakutenBetResult result;
        const int code = link.RakutenBet("", chunks[k], 1, result);
        audit->Add(Format("chunk %zu lines %zu result %d bought %d left %d limit %d", k,
                          chunks[k].size() / kTohyoLineLength, code, result.amountBought,
                          result.votesLeft, result.purchaseLimit));
        try {
            audit->Flush();
        } catch (const FileError&) {
            // The bets are out; the account is the record now. Go on to the logout.
        }
        if (code != 0) {
            allAccepted = false;
            shell.ui().Beep();
            shell.ui().Inform(t.chunk + std::to_string(k) + t.chunkFailed + std::to_string(code) +
                              ")");
        } else {
            shell.ui().Inform(t.voted + "\n" + t.bought + Format("%8d", result.amountBought) +
                              "\n" + t.left + Format("%8d", result.votesLeft) + "\n" + t.limit +
                              Format("%8d", result.purchaseLimit) + "\n" + t.check);
        }
    }
    // 12
    const int logout = link.RakutenLogout();
    audit->Add(Format("logout %d", logout));
    try {
        audit->Flush();
    } catch (const FileError&) {
    }
    if (logout > 0) {
        shell.ui().Beep();
        shell.ui().Inform(t.logoutFailed + std::to_string(logout) + ")");
    }
    return allAccepted;
}

}  // namespace sorvane
