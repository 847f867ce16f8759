/*
 * Showing the bet window and changing a multi option both end in KaimeMakeBtn, so the combinations
 * follow at once.
 */
#include "app/kaime_actions.h"

#include "app/app_shell.h"
#include "app/later_steps.h"

namespace sorvane {

void KaimeGamenBtn(AppShell& shell) {
    shell.kaimeForm().visible = true;
    KaimeMakeBtn(shell);
}

void ChangeKaimeMulti(AppShell& shell, KaimeMultiOption option, bool on) {
    SetKaimeMulti(shell, shell.kaimeForm(), option, on);
    KaimeMakeBtn(shell);
}

}  // namespace sorvane
