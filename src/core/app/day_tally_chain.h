// ShukeiDayBtn "集計" on the tab "検証資料": every race of the loaded day is selected in turn and
// the races with a 単勝 payout are written into the tally grid.
#pragma once

namespace sorvane {

class AppShell;

void ShukeiDayBtn(AppShell& shell);

}  // namespace sorvane
