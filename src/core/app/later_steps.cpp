#include "app/later_steps.h"

#include "app/app_shell.h"
#include "betting/jiku_himo.h"
#include "betting/kaime_form.h"

namespace sorvane {

void KaimePutBtn(AppShell& shell) {
    KaimePut(shell, shell.userKaimeForm().current);
    KaimeMakeBtn(shell);
}
void KaisaiReadBtn(AppShell&) {}
void KaimeMakeBtn(AppShell& shell) {
    // The ranges are those of the current user set, as its window shows them at this moment.
    const UserKaimeSet& set = shell.userKaimeForm().current;
    KaimeFormState& form = shell.kaimeForm();
    for (int k = 0; k < kBetKinds; ++k) {
        const BetKind kind = static_cast<BetKind>(k);
        form.bounds.min[static_cast<size_t>(k)] = set.Lower(kind);
        form.bounds.max[static_cast<size_t>(k)] = set.Upper(kind);
    }
    MakeCurrentKaime(shell, form);
}

}  // namespace sorvane
