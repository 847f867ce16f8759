/*
 * Opens the investment-amount dialog from the stored setting, with 3000 when unset, and stores the
 * confirmed amount back.
 */
#include "betting/amount_form.h"

#include <algorithm>

#include "base/sjis.h"
#include "shell/shell_context.h"

namespace sorvane {

AmountFormState OpenAmountForm(ShellContext& shell) {
    AmountFormState f;
    f.caption = Sj("投資金設定");
    f.fieldLabel = Sj("投資金額初期設定");
    f.unit = Sj("円");
    f.explanation = Sj("買い目を作成するための1レースあたりの投資金額を設定します。");
    f.amount = shell.settings().ReadInteger("KaimeSet", "DefaultAmount", 3000);
    return f;
}

int StoreDefaultAmount(ShellContext& shell, int amount) {
    // A value below the minimum, such as 50 or a negative number, is stored as 100.
    const int stored = std::max(amount, kMinimumAmount);
    shell.settings().WriteInteger("KaimeSet", "DefaultAmount", stored);
    return stored;
}

}  // namespace sorvane
