// The all-race comparison and the ranking of every field: the steps of CompareAllRaceBtn,
// CompRaceBtn and KaimeCalcBtn.
#pragma once

#include <string>

#include "shell/main_form.h"

namespace sorvane {

class DayContext;
class CompareEngine;
struct RaceAnalysis;

// Holds the main window for a run: disabled with the progress window up, and given back
// however the run ends, so a failed comparison never leaves the program unusable.
class BusyWindow {
  public:
    explicit BusyWindow(MainFormState& form) : form_(form) { form_.enabled = false; }
    BusyWindow(const BusyWindow&) = delete;
    BusyWindow& operator=(const BusyWindow&) = delete;
    ~BusyWindow() { Release(); }
    void Release() {
        form_.waitForm.visible = false;
        form_.enabled = true;
    }

  private:
    MainFormState& form_;
};

// Whether the all-race comparison may start: false while one runs (inside its own loop, from a
// timer), and after the message when no race card is loaded.
bool CanCompareAllRaces(DayContext& shell);
// Every pair of every race of the day list, each race ranked and marked compared, with the
// progress window shown. The caller holds the main window (BusyWindow). The races are compared
// on `workers` threads (0: one per processor); the results never depend on how many.
void CompareDayRaces(DayContext& shell, int workers = 0);
// The message that a comparison of a day read with every past run counts as unprocessed.
void WarnDatesIgnored(DayContext& shell);
// The tally caption of the selected race: compared or not yet.
const std::string& CompareStateLabel(const RaceAnalysis& analysis);
// Every pair of race slot shell.day().currentRace through engine, then its rates and ranks;
// marks the race compared. Nothing for a race without runners.
void CompRaceBtn(DayContext& shell, CompareEngine& engine);
// The wins ranks and reverse ranks of every race against the odds ceiling.
void KaimeCalcBtn(DayContext& shell);

}  // namespace sorvane
