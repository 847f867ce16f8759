#include "app/later_steps.h"

#include "app/app_shell.h"
#include "betting/jiku_himo.h"
#include "betting/kaime_form.h"

namespace sorvane {

void KaimePutBtn(AppShell& shell) {
    KaimePut(shell, shell.userKaimeForm().current);
    KaimeMakeBtn(shell);
}
void KaimeMakeBtn(AppShell& shell) {
    // The ranges are those of the current user set, as its window shows them at this moment.
    KaimeFormState& form = shell.kaimeForm();
    form.bounds = OddsBoundsOf(shell.userKaimeForm().current);
    MakeCurrentKaime(shell, form);
}

}  // namespace sorvane
