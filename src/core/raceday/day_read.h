// Reading a race day into the race day's tables: the day's race, runner and payout files, the
// day list, the results, and every runner's past runs with their statistics and prediction
// record. The day load (above the subsystems) runs these in order with the odds import between.
#pragma once

#include <string>

namespace sorvane {

class Clock;
class DayContext;
class RaceDay;

// IniBtn: the odds values and the analysis of all 96 race slots back to their initial state.
void IniBtn(DayContext& shell);

// The date text (yyyy年mm月dd日, Shift-JIS) of the clock's day.
std::string TodayStamp(const Clock& clock);

// The races, runners and payouts of the day dayStamp (yyyy年mm月dd日) and the day list, with
// the progress window shown. False after the message of a missing or incomplete day (the day
// list is then empty); a file that cannot be read is a FileError.
bool ReadDayRaces(DayContext& shell, const std::string& dayStamp);
// The payout results and finishing positions of every race read.
void ReadDayResults(RaceDay& day);
// Every runner's past runs (all of them when ignoreDates), statistics and prediction record;
// then the progress window closes.
void ReadDayPastRuns(DayContext& shell, bool ignoreDates);

}  // namespace sorvane
