// The investment-amount dialog "投資金設定": the default stake per race (KaimeSet/
// DefaultAmount, whole yen, never below 100) that every race of the next loaded day takes.
#pragma once

#include <string>

namespace sorvane {

class ShellContext;

inline constexpr int kMinimumAmount = 100;  // yen
inline constexpr int kAmountDigits = 6;     // the field takes up to 999999 yen

struct AmountFormState {
    std::string caption;     // "投資金設定"
    std::string fieldLabel;  // "投資金額初期設定"
    std::string unit;        // "円"
    std::string explanation;  // "買い目を作成するための1レースあたりの投資金額を設定します。"
    int amount = 3000;  // the field, DefaultAmount when opened
};

// The dialog as it opens: its texts and the stored DefaultAmount.
AmountFormState OpenAmountForm(ShellContext& shell);
// "OK": stores the amount as DefaultAmount, raised to 100 when below; returns what it stored.
int StoreDefaultAmount(ShellContext& shell, int amount);

}  // namespace sorvane
