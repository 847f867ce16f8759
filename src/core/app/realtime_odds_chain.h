// The live day's odds: "速報ｵｯｽﾞ" for the selected race, the one-second schedule that queues
// each race at its odds time and works through the queue, the bulk request of every race,
// the result timer's gate, the countdown to the selected race and "直前ﾚｰｽ".
#pragma once

#include <string>

namespace sorvane {

class AppShell;

// SokuhoOddsBtn: the real-time odds of the selected race fetched into the day's odds files,
// imported and shown.
void SokuhoOddsBtn(AppShell& shell);

// "1日分の全オッズを一括取得(&O)": every line of the day list selected in turn and its odds
// requested.
void AllOddsBtn(AppShell& shell);

// Timer1: queues every race whose odds time or second trigger is this second, on today's day
// within the live hours, and runs the automatic loop over them.
void OddsScheduleTick(AppShell& shell);

// OzGetLoopBtn: fetches and imports the odds of each work-list entry, then shows the selected
// race again. Does nothing for an empty work list.
void OzGetLoopBtn(AppShell& shell);

// Timer4: the result request once the day's racing is near (its first post time less
// AutoRdataGet + 30 minutes), on today's day within the live hours.
void ResultTimerTick(AppShell& shell);

// Timer3: RestTimeLabel, the time left until the selected race's post, or "発走済み".
void CountdownTick(AppShell& shell);

// NextRaceBtn ("直前ﾚｰｽ"): on today's day, selects the line of the race to start next; false
// when it selected none.
bool NextRaceBtn(AppShell& shell);

// The day's first post time (hhmm): the earliest valid post time of the races in use. The
// result and change timers start from it; a day list in track-code order can put a night
// meeting's first race before a day meeting's.
std::string FirstPostTime(AppShell& shell);

// True when the date box holds today's day and the clock's hhnn lies within the live hours.
bool LiveDayActive(AppShell& shell);

// The live day's event notes and status label (the DLlabel text, also reported as an event
// when not empty).
void LiveNote(AppShell& shell, const std::string& sjisText);
void SetStatusLabel(AppShell& shell, const std::string& sjisText);

}  // namespace sorvane
