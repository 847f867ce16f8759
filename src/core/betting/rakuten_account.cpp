/*
 * Wraps the betting service's account calls. Each command logs in, makes one call and logs out,
 * beeping on error and, where asked, showing the error code in a message. The balance command
 * fills ZandakaFormState for display. The place functions read and write the window's position in
 * the ZandakaFormlocate settings section.
 */
#include "betting/rakuten_account.h"

#include "base/sjis.h"
#include "base/text_format.h"
#include "raceday/day_context.h"

namespace sorvane {
namespace {

// A function-local static, so the text is converted once on first use and the returned reference
// stays valid.
const std::string& LoginFailed() {
    static const std::string t = Sj("楽天競馬にログインできませんでした。(エラーコード:");
    return t;
}

bool Login(DayContext& shell, const std::string& user, const std::string& password, bool message) {
    const int code = shell.link().RakutenLogin(user, password);
    // Only code 0 counts as success; any other code beeps, and the message is optional.
    if (code == 0) return true;
    shell.ui().Beep();
    if (message) shell.ui().Inform(LoginFailed() + std::to_string(code) + ")");
    return false;
}

void Logout(DayContext& shell, bool message) {
    static const std::string failed =
        Sj("楽天競馬ログアウト時にエラーが発生しました。(エラーコード:");
    const int code = shell.link().RakutenLogout();
    // Logout treats zero and negative codes alike as no error; only a positive code is reported.
    if (code <= 0) return;
    shell.ui().Beep();
    if (message) shell.ui().Inform(failed + std::to_string(code) + ")");
}

// The deposit's call and logout, with beeps only.
void DepositAndLogout(DayContext& shell) {
    // A deposit error beeps without a message, and the logout that follows is also silent.
    if (shell.link().RakutenDeposit() != 0) shell.ui().Beep();
    Logout(shell, false);
}

}  // namespace

const std::string& ZandakaCaption(int figure) {
    static const std::string captions[] = {Sj("購入限度額"), Sj("本日購入金額"), Sj("本日払戻金額"),
                                           Sj("残り投票件数")};
    static const std::string none;
    // An index outside 0..3 returns a reference to an empty static string, so callers can hold the
    // result either way.
    return figure >= 0 && figure < 4 ? captions[figure] : none;
}

void RakutenBalanceCmd(DayContext& shell, ZandakaFormState& form) {
    static const std::string failed =
        Sj("楽天競馬残高情報取得時にエラーが発生しました。(エラーコード:");
    static const std::string caption = Sj("楽天競馬残高情報");
    // A failed login returns at once: the form is left untouched and no logout is attempted.
    if (!Login(shell, "", "", true)) return;
    RakutenBalance b;
    const int code = shell.link().RakutenZandaka(b, "");
    if (code != 0) {
        shell.ui().Beep();
        shell.ui().Inform(failed + std::to_string(code) + ")");
    } else {
        form.caption = caption;
        // "%7d" right-aligns each figure in seven columns, for example 5000 becomes "   5000".
        form.purchaseLimit = Format("%7d", b.purchaseLimit);
        form.purchasedToday = Format("%7d", b.purchasedToday);
        form.paidToday = Format("%7d", b.paidToday);
        form.votesLeft = Format("%7d", b.votesLeft);
        form.visible = true;
    }
    // Runs whether or not the balance call succeeded.
    Logout(shell, true);
}

void RakutenDepositCmd(DayContext& shell) {
    if (!Login(shell, "", "", true)) return;
    DepositAndLogout(shell);
}

void RakutenSwitchAccount(DayContext& shell) {
    // Differs from the deposit command only in the login's arguments and in staying silent when
    // the login fails.
    if (!Login(shell, "show", "form", false)) return;
    DepositAndLogout(shell);
}

void RestoreZandakaPlace(DayContext& shell, ZandakaFormState& form) {
    form.top = shell.settings().ReadInteger("ZandakaFormlocate", "top", 10);
    form.left = shell.settings().ReadInteger("ZandakaFormlocate", "left", 700);
}

void StoreZandakaPlace(DayContext& shell, ZandakaFormState& form, int top, int left) {
    form.top = top;
    form.left = left;
    // Written under the same section and keys that RestoreZandakaPlace reads.
    shell.settings().WriteInteger("ZandakaFormlocate", "top", top);
    shell.settings().WriteInteger("ZandakaFormlocate", "left", left);
}

}  // namespace sorvane
