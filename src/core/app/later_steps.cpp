#include "app/later_steps.h"

#include "app/app_shell.h"
#include "betting/jiku_himo.h"

namespace sorvane {

void KaimePutBtn(AppShell& shell) {
    KaimePut(shell, shell.userKaimeForm().current);
    KaimeMakeBtn(shell);
}
void KaisaiReadBtn(AppShell&) {}
void YosoWriteBtn(AppShell&) {}
void KaimeMakeBtn(AppShell&) {}

}  // namespace sorvane
