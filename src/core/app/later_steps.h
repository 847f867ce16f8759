// Steps of the day load and the race selection that run the betting subsystem.
#pragma once

namespace sorvane {

class AppShell;

// The axis/partner marks of the selected race from the current user set, then the bet
// window's combinations.
void KaimePutBtn(AppShell& shell);
void KaimeMakeBtn(AppShell& shell);  // the bet window's combinations from the marks

}  // namespace sorvane
