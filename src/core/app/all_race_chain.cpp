/*
 * Runs the all-race comparison for the button and for a replay. Each compares the day's races
 * while a busy window is up, then works out the wins ranks after that window has closed.
 */
#include "app/all_race_chain.h"

#include <algorithm>

#include "app/app_shell.h"
#include "app/later_steps.h"
#include "app/prediction_step.h"
#include "app/race_select.h"
#include "compare/all_race.h"

namespace sorvane {

void CompareAllRaceBtn(AppShell& shell) {
    MainFormState& form = shell.main();
    if (!CanCompareAllRaces(shell)) return;
    {
        BusyWindow busy(form);
        CompareDayRaces(shell);
        // With past-run dates ignored, only a warning is given and no predictions are written.
        if (form.n9Checked)
            WarnDatesIgnored(shell);
        else
            YosoWriteBtn(shell);
    }
    KaimeCalcBtn(shell);
    // A negative datListIndex, meaning no line is chosen, selects the first line.
    SelectRace(shell, std::max(form.datListIndex, 0));
}

void CompareAllRacesForReplay(AppShell& shell, int workers) {
    if (shell.main().datListItems.empty()) return;
    {
        BusyWindow busy(shell.main());
        CompareDayRaces(shell, workers);
    }
    KaimeCalcBtn(shell);
}

}  // namespace sorvane
