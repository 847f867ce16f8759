#include "app/later_steps.h"

#include "app/app_shell.h"
#include "betting/kaime_form.h"

namespace sorvane {

void KaimePutBtn(AppShell&) {}
void KaisaiReadBtn(AppShell&) {}
void KaimeMakeBtn(AppShell& shell) { MakeCurrentKaime(shell, shell.kaimeForm()); }

}  // namespace sorvane
