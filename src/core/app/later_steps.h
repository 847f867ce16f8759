// Steps of the day load and the race selection that run the betting subsystem and the live
// day. Those whose subsystem is not in place yet do nothing.
#pragma once

namespace sorvane {

class AppShell;

// The axis/partner marks of the selected race from the current user set, then the bet
// window's combinations.
void KaimePutBtn(AppShell& shell);
void KaisaiReadBtn(AppShell& shell);  // the change information of a live day
void KaimeMakeBtn(AppShell& shell);   // the bet window's combinations from the marks

}  // namespace sorvane
