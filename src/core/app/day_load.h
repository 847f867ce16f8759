// Loading a race day (the date box's change): the day's race, runner and payout files into
// the race day, the odds import of every race, every runner's past runs with their
// statistics and prediction record, the schedule times, the live-day timers, the selection
// of the first race and the all-race comparison, in that order.
#pragma once

#include <optional>
#include <string>

namespace sorvane {

class AppShell;

// The day load's options for one run; unset means the option mark of the menu (N9, N19).
struct DayLoadOptions {
    std::optional<bool> ignoreDates;  // ReadKako/IgnoDate: take every past run
    std::optional<bool> compareAll;   // AllRace/ExecComp: run the all-race comparison
};

// Loads the day of the date text dayStamp (yyyy年mm月dd日, Shift-JIS). Every message goes
// through the shell's Ui. True when the day was read to the end; false after the message of
// a missing or incomplete day (the day list is then empty) or of a file that could not be
// read.
bool LoadDay(AppShell& shell, const std::string& dayStamp, const DayLoadOptions& options = {});

// The date box's change to entry `index`: selects it and loads its day. Nothing happens for an
// index outside the list.
bool DateComboChange(AppShell& shell, int index, const DayLoadOptions& options = {});

// The day's files as LoadDay reads them (races, runners, payouts, the odds of every race, the
// past runs with their statistics and prediction records), without showing a race, comparing
// or starting the live day's timers: what a replay of a past day needs. Past-run dates are
// never ignored, so only runs before the day, and the predictions checked against them, are
// taken. Writes nothing. False after the message (through the shell's Ui) of a missing or
// incomplete day or of a file that could not be read.
bool ReadDayForReplay(AppShell& shell, const std::string& dayStamp);

}  // namespace sorvane
