// Steps of the day load and the race selection that belong to the bet window and the live day.
// Each does nothing until its subsystem is in place; KaimeMakeBtn makes the bet window's tables
// of the current race.
#pragma once

namespace sorvane {

class AppShell;

void KaimePutBtn(AppShell& shell);    // the axis/partner marks of the selected race
void KaisaiReadBtn(AppShell& shell);  // the change information of a live day
void KaimeMakeBtn(AppShell& shell);   // the bet window's combinations from the marks

}  // namespace sorvane
