/*
 * The vote and member-page buttons, reading window state and settings through AppShell.
 */
#include "app/vote_chain.h"

#include "app/app_shell.h"
#include "base/fields.h"
#include "base/sjis.h"
#include "betting/tohyo_vote.h"

namespace sorvane {

bool TohyoVoteBtn(AppShell& shell) {
    const UserKaimeFormState& sets = shell.userKaimeForm();
    std::string name;
    // An index outside the user-set list, such as -1 for no selection, leaves the name empty
    // instead of reading out of range.
    if (sets.setListIndex >= 0 && sets.setListIndex < static_cast<int>(sets.setList.size()))
        name = std::string(TrimBlanks(sets.setList[static_cast<size_t>(sets.setListIndex)]));
    return TohyoVote(shell, shell.kaimeForm(), name);
}

void OpenMemberPage(AppShell& shell) {
    static const std::string failed = Sj("サイトの表示に失敗しました。");
    const std::string url = shell.settings().ReadString("Rakuten", "MyPage", kBettingMemberUrl);
    if (!shell.OpenWebPage(url, ShowMode::Normal)) shell.ui().Inform(failed);
}

}  // namespace sorvane
