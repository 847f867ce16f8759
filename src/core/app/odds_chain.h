// The odds imports as the buttons run them: each ends with the rank computation, and the
// time-series import shows the selected race again.
#pragma once

namespace sorvane {

class AppShell;
class OddsDayIndex;

// OzReadBtn: imports the odds of race slot shell.day().ozRaceSlot from the loaded day's odds
// files, then runs KaimeCalcBtn. Shows no message. A file that exists but cannot be read ends
// it with a FileError (the caller reports it).
void OzReadBtn(AppShell& shell);
// The same, with the records taken from index (the day's odds files read once for a run over
// every slot) instead of from the files; the results are those of OzReadBtn(shell).
void OzReadBtn(AppShell& shell, OddsDayIndex& index);

// "時系列オッズより取得(&T)" (T4): needs the folder setting Dir/jikeiretu to name another
// folder than the program's and a loaded day; then every race's snapshots into the day files,
// the count message, the odds import of every slot and the selected race shown again.
void ImportTimeSeriesOdds(AppShell& shell);

}  // namespace sorvane
