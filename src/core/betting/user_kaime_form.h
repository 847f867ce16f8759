// The user-set window TUserKaimeForm as plain data: the current set as its check lists and
// bound fields show it, the named sets of the set file, the add field, the last check list
// pressed, its place, and every caption and explanation it shows.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "betting/user_kaime_set.h"

namespace sorvane {

// The text the add field starts with: "ユーザー設定1".
const std::string& InitialAddName();

// A check list of the window: one role's list of one order.
struct CheckListId {
    KaimeRole role = KaimeRole::Jiku1;
    PositionGroup group = PositionGroup::Ptv;
    bool operator==(const CheckListId&) const = default;
};

struct UserKaimeFormState {
    // The current set: what the check lists and bound fields show. It counts at once for the
    // marks and the odds filters, whether saved or not.
    UserKaimeSet current = EmptyWindowSet();
    // The set file's lines as last read or written, and their names ("設定選択").
    std::vector<std::string> lines;
    std::vector<std::string> setList;  // 20-byte names, blanks kept
    int setListIndex = -1;
    std::string addName = InitialAddName();  // the field under "設定追加" (Shift-JIS)
    // The check list on which a mouse button was last pressed; the target of "全選択" and
    // "全クリア".
    std::optional<CheckListId> lastPressed;
    int top = 100;
    int left = 500;
    bool loaded = false;  // the set file has been read
};

// Texts of the window (Shift-JIS).
struct UserKaimeFormTexts {
    std::string caption;                    // "(軸・ヒモ馬ユーザー設定)"
    std::string roleCaptions[kKaimeRoles];  // "軸馬１設定" ...
    std::string itemTexts[kSetPositions];   // " 1位" .. "16位"
    std::string boundCaptions[kBetKinds];   // "単勝オッズ範囲" ...
    std::string lowerUnit;                  // "倍～"
    std::string upperUnit;                  // "倍"
    std::string selectCaption;              // "設定選択"
    std::string addCaption;                 // "設定追加"
    std::string addButton;                  // "追加"
    std::string deleteButton;               // "削除"
    std::string checkAllItem;               // "全選択"
    std::string clearAllItem;               // "全クリア"
    std::string closeHint;                  // "この画面を閉じます。"
    std::string explanations[3];
};
const UserKaimeFormTexts& UserKaimeTexts();

}  // namespace sorvane
