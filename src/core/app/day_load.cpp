/*
 * Loads a race day in two ways that share LoadDayFiles. LoadDay is for the window: it resets the
 * labels, reads the files, then sets schedule times, per-race amounts, timers and today's change
 * import, and finally selects the first race. ReadDayForReplay only reads the files. Both turn a
 * FileError into one message and leave an empty day list.
 */
#include "app/day_load.h"

#include <algorithm>
#include <string>

#include "app/all_race_chain.h"
#include "app/app_shell.h"
#include "app/later_steps.h"
#include "app/live_chain.h"
#include "app/odds_chain.h"
#include "app/race_select.h"
#include "base/sjis.h"
#include "odds/odds_day_index.h"
#include "raceday/day_read.h"
#include "raceday/day_schedule.h"

namespace sorvane {
namespace {

// The races are read first, and a false from ReadDayRaces stops before any odds are read. A
// FileError is not caught here; it goes to the callers.
bool LoadDayFiles(AppShell& shell, const std::string& stamp, const DayLoadOptions& options) {
    RaceDay& day = shell.day();
    if (!ReadDayRaces(shell, stamp)) return false;

    // Each odds file read once for all the slots, not six files opened and scanned per slot.
    OddsDayIndex odds(shell.folder());
    // day.ozRaceSlot is set before each OzReadBtn call, one call for every slot up to kMaxRaces,
    // whether or not that slot holds a race.
    for (int s = 0; s < kMaxRaces; ++s) {
        day.ozRaceSlot = s;
        OzReadBtn(shell, odds);
    }

    ReadDayResults(day);
    ReadDayPastRuns(shell, options.ignoreDates.value_or(shell.main().n9Checked));
    return true;
}

// The file failure's message as the day load gives it; the day list is left empty.
void ReportLoadFailure(AppShell& shell, const FileError& e) {
    MainFormState& m = shell.main();
    m.prgrsForm.Close();
    m.datListItems.clear();
    m.datListIndex = -1;
    shell.ui().ShowError(SjisFromUtf8(e.what()) + ": " + SjisFromPath(e.path()));
}

}  // namespace

bool LoadDay(AppShell& shell, const std::string& stamp, const DayLoadOptions& options) {
    MainFormState& m = shell.main();
    SettingsFile& settings = shell.settings();
    const bool today = stamp == TodayStamp(shell.clock());
    m.restTimeLabelVisible = today;
    m.restTimeLabel.clear();
    m.pageControl5Visible = false;
    IniBtn(shell);

    try {
        if (!LoadDayFiles(shell, stamp, options)) return false;
    } catch (const FileError& e) {
        ReportLoadFailure(shell, e);
        return false;
    }

    RaceDay& day = shell.day();
    SetScheduleTimes(day, ReadScheduleLeads(settings));

    // A stored amount below 100 becomes 100, and a missing key gives 3000. For example, 50 puts
    // "100" in every race slot.
    int amount = std::max(100, settings.ReadInteger("KaimeSet", "DefaultAmount", 3000));
    m.raceAmount.assign(kMaxRaces, std::to_string(amount));

    // The clamp keeps minutes * 60000 within int: 35791 * 60000 = 2,147,460,000, which is below
    // 2,147,483,647. A negative setting becomes 0.
    int minutes = std::clamp(settings.ReadInteger("Time", "AutoRdataGet", 10), 0, 35791);
    m.timer4IntervalMs = minutes * 60000;
    shell.live().hours = ReadLiveHours(settings);

    if (today) {
        m.henkoJohoTimerEnabled = true;
        m.henkoAuto = true;
        KaisaiReadBtn(shell);
    }

    int lines = static_cast<int>(m.datListItems.size());
    // With an empty list, no race is selected and the index is left alone; the up-down maximum
    // stays at least 0.
    if (lines > 0) {
        m.datListIndex = 0;
        SelectRace(shell, 0);
    }
    m.upDown1Max = std::max(0, lines - 1);
    m.upDown1Position = 0;

    // An unset compareAll falls back to the N19 mark. The page control is shown again only here,
    // so any earlier false return leaves it hidden.
    if (options.compareAll.value_or(m.n19Checked)) CompareAllRaceBtn(shell);
    m.pageControl5Visible = true;
    return true;
}

bool DateComboChange(AppShell& shell, int index, const DayLoadOptions& options) {
    MainFormState& m = shell.main();
    if (index < 0 || index >= static_cast<int>(m.dateComboItems.size())) return false;
    m.dateComboIndex = index;
    return LoadDay(shell, m.dateComboItems[index], options);
}

bool ReadDayForReplay(AppShell& shell, const std::string& stamp) {
    // The options are given outright, so the N9 and N19 menu marks play no part in a replay.
    IniBtn(shell);
    try {
        return LoadDayFiles(shell, stamp,
                            DayLoadOptions{.ignoreDates = false, .compareAll = false});
    } catch (const FileError& e) {
        ReportLoadFailure(shell, e);
        return false;
    }
}

}  // namespace sorvane
