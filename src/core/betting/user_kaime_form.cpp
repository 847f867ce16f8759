/*
 * Builds the window's Shift-JIS captions and labels once, on first use, and keeps them in
 * function-local statics so every caller shares the same strings.
 */
#include "betting/user_kaime_form.h"

#include "base/sjis.h"
#include "base/text_format.h"

namespace sorvane {

const UserKaimeFormTexts& UserKaimeTexts() {
    // The lambda runs a single time, because C++ initializes a local static only once, even when
    // several threads arrive first together; later calls just return the reference.
    static const UserKaimeFormTexts t = [] {
        UserKaimeFormTexts x;
        x.caption = Sj("(軸・ヒモ馬ユーザー設定)");
        x.roleCaptions[0] = Sj("軸馬１設定");
        x.roleCaptions[1] = Sj("軸馬２設定");
        x.roleCaptions[2] = Sj("ヒモ馬設定");
        // Item texts are right-aligned in two columns: position 1 gives " 1" followed by the rank
        // suffix, and position 16 gives "16" and the suffix.
        for (int p = 1; p <= kSetPositions; ++p) x.itemTexts[p - 1] = Format("%2d", p) + Sj("位");
        for (int k = 0; k < kBetKinds; ++k)
            x.boundCaptions[k] = BetKindName(*BetKindFromNumber(k)) + Sj("オッズ範囲");
        x.lowerUnit = Sj("倍～");
        x.upperUnit = Sj("倍");
        x.selectCaption = Sj("設定選択");
        x.addCaption = Sj("設定追加");
        x.addButton = Sj("追加");
        x.deleteButton = Sj("削除");
        x.checkAllItem = Sj("全選択");
        x.clearAllItem = Sj("全クリア");
        x.closeHint = Sj("この画面を閉じます。");
        x.explanations[0] = Sj("軸１、軸２、紐馬およびオッズフィルターを指定します");
        x.explanations[1] =
            Sj("選択された馬はそれぞれ「軸馬１＝◎」「軸馬２＝○」「ヒモ馬＝▲」で出馬表の「ν」が"
               "入ります。");
        x.explanations[2] =
            Sj("買い目構築は「単複が◎」、「枠連、馬連、ワイド、馬単が◎－▲の流し」、「３連複、３"
               "連単が◎-○－▲のフォーメーション」で構成されます。");
        return x;
    }();
    return t;
}

const std::string& InitialAddName() {
    static const std::string n = Sj("ユーザー設定1");
    return n;
}

}  // namespace sorvane
