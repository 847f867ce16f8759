// The betting account's commands of the main window's menu: the balance window
// "楽天競馬残高情報", the deposit and the account switching, each a login, the service's call
// and a logout, with the answers shown.
#pragma once

#include <string>

namespace sorvane {

class DayContext;

// TZandakaForm: four figures "%7d" under their captions, kept above other windows; its place
// stored in ZandakaFormlocate (top 10, left 700 by default).
struct ZandakaFormState {
    bool visible = false;
    std::string caption;  // "楽天競馬残高情報"
    std::string purchaseLimit;
    std::string purchasedToday;
    std::string paidToday;
    std::string votesLeft;
    int top = 10;
    int left = 700;
};

// The captions of the four figures: "購入限度額", "本日購入金額", "本日払戻金額", "残り投票件数".
const std::string& ZandakaCaption(int figure);

void RakutenBalanceCmd(DayContext& shell, ZandakaFormState& form);
void RakutenDepositCmd(DayContext& shell);
void RakutenSwitchAccount(DayContext& shell);
// The balance window's place from the settings (at creation) and to them (on deactivation).
void RestoreZandakaPlace(DayContext& shell, ZandakaFormState& form);
void StoreZandakaPlace(DayContext& shell, ZandakaFormState& form, int top, int left);

}  // namespace sorvane
