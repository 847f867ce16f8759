// The all-race comparison as the button runs it: every race compared and ranked, then the
// day's predictions, the wins ranks and the selection of the current line.
#pragma once

namespace sorvane {

class AppShell;

// Every pair of every race of the day list, with the progress window shown and the main
// window disabled; then the predictions (unless past-run dates are ignored), the wins ranks
// and the selection of the current line.
void CompareAllRaceBtn(AppShell& shell);

// The comparison steps of CompareAllRaceBtn alone, for a replay of a past day: every race
// compared and ranked on `workers` comparer threads, then the wins ranks. Nothing is written
// (no prediction files, no processed-days list) and no race is selected.
void CompareAllRacesForReplay(AppShell& shell, int workers);

}  // namespace sorvane
