#include "app/later_steps.h"

#include "app/app_shell.h"

namespace sorvane {

void KaimePutBtn(AppShell&) {}
void KaisaiReadBtn(AppShell&) {}
void KaimeMakeBtn(AppShell&) {}

}  // namespace sorvane
