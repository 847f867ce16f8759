// The commands that open and drive the bet window from outside it: the main window's
// "買い目画面" button, and the multi options, which remake the combinations.
#pragma once

#include "betting/kaime_form.h"

namespace sorvane {

class AppShell;

// "買い目画面": the bet window shown, then KaimeMakeBtn.
void KaimeGamenBtn(AppShell& shell);
// A "マルチ指定" option changed by the user: stored, then KaimeMakeBtn.
void ChangeKaimeMulti(AppShell& shell, KaimeMultiOption option, bool on);

}  // namespace sorvane
