// The vote and the betting account from the windows: "投票" with the user set the bets came
// from, and the member page opened in the browser.
#pragma once

namespace sorvane {

class AppShell;

// "投票" of the bet window: TohyoVote of the page shown, the current user set named in the
// audit. True when every chunk was accepted.
bool TohyoVoteBtn(AppShell& shell);
// "楽天競馬マイページ": the address of the setting Rakuten/MyPage (a default when unset) in the
// browser; "サイトの表示に失敗しました。" when it cannot be shown.
void OpenMemberPage(AppShell& shell);

}  // namespace sorvane
