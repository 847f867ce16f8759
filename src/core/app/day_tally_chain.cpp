#include "app/day_tally_chain.h"

#include <string>

#include "app/app_shell.h"
#include "app/race_select.h"
#include "base/sjis.h"
#include "raceday/race_select.h"
#include "results/day_tally.h"

namespace sorvane {
void ShukeiDayBtn(AppShell& shell) {
    static const std::string kNoDay = Sj("開催日を選択してﾃﾞｰﾀを読み込んでください。");
    static const std::string kNoRaces = Sj("データが不十分なようです。");
    MainFormState& m = shell.main();
    if (ChosenDay(m).empty()) {
        shell.ui().Beep();
        shell.ui().Inform(kNoDay);
        return;
    }
    if (m.datListItems.empty()) {
        shell.ui().Beep();
        shell.ui().Inform(kNoRaces);
        return;
    }
    m.shukeiDayBtnEnabled = false;
    Grid& grid = m.stringGrid3;
    StartTally(grid);
    RaceDay& day = shell.day();
    int rows = 0;
    for (int line = 0; line < static_cast<int>(m.datListItems.size()); ++line) {
        const int slot = RaceSlotOfLine(day, line);
        if (slot < 0) continue;
        // Races of three runners or fewer are never selected, so their analysis stays that of
        // the day load; they get no row either way.
        if (day.RegisteredRunners(slot) <= 3) continue;
        SelectRace(shell, line);
        if (WinPayoutOf(day, slot) <= 0) continue;
        PutTallyRow(grid, ++rows, day, slot);
    }
    m.shukeiDayBtnEnabled = true;
}

}  // namespace sorvane
