/*
 * Handles the live day's odds and timers. FetchRaceOdds requests one race's real-time odds over
 * the link and ImportSlotOdds imports them into its slot; the button, the bulk button and the
 * one-second schedule all run this pair. The schedule marks each race in ozGetDone, builds a work
 * list of race key plus slot, and OzGetLoopBtn works through it, while ozGetBusy stops a nested
 * tick from rebuilding the list mid-loop. Fetch and import times go into the live stats, which
 * RunDueTimers subtracts from tick time. The result-timer gate, the countdown label and the
 * next-race choice are derived from RA record fields and the clock.
 */
#include "app/realtime_odds_chain.h"

#include <chrono>

#include "app/app_shell.h"
#include "app/live_chain.h"
#include "app/odds_chain.h"
#include "app/race_select.h"
#include "base/fields.h"
#include "base/sjis.h"
#include "base/text_format.h"
#include "raceday/day_read.h"
#include "raceday/race_select.h"
#include "shell/code_tables.h"
#include "shell/code_tables_format.h"
#include "shell/link_message.h"
#include "shell/time_text.h"
#include "store/realtime_store.h"
#include "store/records.h"

namespace sorvane {
namespace {

using Steady = std::chrono::steady_clock;

double SecondsSince(Steady::time_point t0) {
    return std::chrono::duration<double>(Steady::now() - t0).count();
}

// A key read as an integer is positive: digits only (blanks around them allowed) and not all
// zeros. Sixteen digits fit in 64 bits.
bool IsPositiveKey(std::string_view key) {
    // " 0042 " passes; "0000", "" and "12a" fail.
    std::string_view digits = TrimBlanks(key);
    if (digits.empty() || !IsAllDigits(digits)) return false;
    return digits.find_first_not_of('0') != std::string_view::npos;
}

// The track's name followed by the race number right-aligned.
std::string RaceName(std::string_view trackCode, std::string_view raceNumber) {
    return TrackName(trackCode) + RightAlignNumber(raceNumber);
}

// A failed log write is shown rather than raised, so the odds request goes on.
void LogError(AppShell& shell, const std::string& text) {
    try {
        shell.errorLog().Append(text);
    } catch (const FileError& e) {
        shell.ui().ShowError(SjisFromUtf8(e.what()) + ": " + SjisFromPath(e.path()));
    }
}

// Steps 3 to 5 of a real-time odds request for the race `key`: the status label, NVRTOpen,
// the store and the closes. Whatever is raised on the way empties the label and closes the
// link before it goes on.
void FetchRaceOdds(AppShell& shell, const std::string& key, const std::string& name,
                   const std::string& busyText, const std::string& errorText) {
    LinkHold hold(shell);
    const Steady::time_point t0 = Steady::now();
    try {
        SetStatusLabel(shell, name + busyText);
        shell.ui().ProcessEvents();
        // A nonzero result is a failure. The label keeps the error text, and that text is appended
        // to the error log.
        const int r = shell.link().NVRTOpen("0B30", key);
        bool failed = r != 0;
        if (failed) {
            shell.ui().Beep();
            SetStatusLabel(shell, name + errorText + LinkMessage("NVRTOpen", r));
            LogError(shell, shell.main().dlLabel);
        } else {
            const RealtimeReadEnd end = RunRealtimeOddsStore(shell, shell.runState()).end;
            // Only read and file failures count as failed; any other end clears the label.
            failed = end == RealtimeReadEnd::ReadFailed || end == RealtimeReadEnd::FileFailed;
        }
        CloseRealtimeOdds(shell);
        // A failure stays in the label until the next request: emptied at once, it would
        // never be seen.
        if (!failed) shell.main().dlLabel.clear();
        shell.ui().ProcessEvents();
        shell.link().NVClose();  // closing twice is harmless
    } catch (...) {
        shell.main().dlLabel.clear();
        shell.ui().ProcessEvents();
        shell.link().NVClose();
        throw;
    }
    // Counted only when the request returns normally, failed or not.
    shell.live().stats.fetches++;
    shell.live().stats.fetchSeconds += SecondsSince(t0);
}

// The odds import of one slot; a file that cannot be read is reported, not raised.
void ImportSlotOdds(AppShell& shell, int slot) {
    const Steady::time_point t0 = Steady::now();
    RaceDay& day = shell.day();
    // OzReadBtn imports the slot held in ozRaceSlot.
    day.ozRaceSlot = slot;
    try {
        OzReadBtn(shell);
    } catch (const FileError& e) {
        shell.ui().ShowError(SjisFromUtf8(e.what()) + ": " + SjisFromPath(e.path()));
    }
    shell.live().stats.imports++;
    shell.live().stats.importSeconds += SecondsSince(t0);
    // The slot can come from a work-list entry, so it is range-checked before its RA record is
    // read.
    if (slot >= 0 && slot < kMaxRaces) {
        const RaRecord ra(day.raceTable.At(slot));
        const std::string& happyo = day.oddsValues[slot].happyoTime;
        // The note shows the announcement time, or the "none" text when happyoTime is blank.
        LiveNote(shell, RaceName(ra.TrackCode(), ra.RaceNumberText()) + Sj("R ｵｯｽﾞ取込 発表") +
                            (IsBlank(happyo) ? std::string(Sj("なし")) : happyo));
    }
}

// Zero-padded, so string comparison orders times: "0905" < "1230".
std::string NowHhnn(const LocalTime& t) { return Format("%02d%02d", t.hour, t.minute); }
std::string NowHhmmss(const LocalTime& t) {
    return Format("%02d%02d%02d", t.hour, t.minute, t.second);
}

// The line's race slot with its RA record; -1 when the line shows none.
int SelectedSlot(AppShell& shell) {
    const MainFormState& m = shell.main();
    // The same bounds SelectRace uses; a line outside the day list gives -1.
    if (m.datListIndex < 0 || m.datListIndex >= static_cast<int>(m.datListItems.size())) return -1;
    return RaceSlotOfLine(shell.day(), m.datListIndex);
}

void ReselectRace(AppShell& shell) {
    const MainFormState& m = shell.main();
    if (m.datListIndex >= 0 && m.datListIndex < static_cast<int>(m.datListItems.size()))
        SelectRace(shell, m.datListIndex);
}

}  // namespace

void LiveNote(AppShell& shell, const std::string& sjisText) {
    if (shell.live().onEvent) shell.live().onEvent(sjisText);
}

void SetStatusLabel(AppShell& shell, const std::string& sjisText) {
    shell.main().dlLabel = sjisText;
    if (!sjisText.empty()) LiveNote(shell, sjisText);
}

bool LiveDayActive(AppShell& shell) {
    const std::string chosen = ChosenDay(shell.main());
    if (chosen.empty() || chosen != TodayStamp(shell.clock())) return false;
    const std::string now = NowHhnn(shell.clock().Now());
    const LiveHours& hours = shell.live().hours;
    // Both ends are inclusive. The string comparison orders times only when start and end are in
    // the same four-digit hhnn form.
    return now >= hours.start && now <= hours.end;
}

void SokuhoOddsBtn(AppShell& shell) {
    MainFormState& m = shell.main();
    // Both the day-list line and the date box must have a selection.
    if (m.datListIndex < 0 || m.dateComboIndex < 0) return;
    const int slot = SelectedSlot(shell);
    if (slot < 0) return;
    const RaRecord ra(shell.day().raceTable.At(slot));
    const std::string key(ra.RaceKey());
    // A key that is blank, non-numeric or all zeros is not requested.
    if (!IsPositiveKey(key)) return;
    FetchRaceOdds(shell, key, RaceName(ra.TrackCode(), ra.RaceNumberText()), Sj("オッズ取得中"),
                  Sj("R:ｵｯｽﾞ取得エラー："));
    ImportSlotOdds(shell, slot);
    // Runs after the import, so the shown tables include the new odds.
    ReselectRace(shell);
}

void AllOddsBtn(AppShell& shell) {
    MainFormState& m = shell.main();
    const int lines = static_cast<int>(m.datListItems.size());
    for (int line = 0; line < lines; ++line) {
        // Selecting each line first makes SokuhoOddsBtn's SelectedSlot read that line.
        SelectRace(shell, line);
        SokuhoOddsBtn(shell);
    }
}

void OddsScheduleTick(AppShell& shell) {
    LiveDayState& live = shell.live();
    if (!LiveDayActive(shell)) return;
    const std::string now = NowHhmmss(shell.clock().Now());
    // True only while OzGetLoopBtn runs from here; a tick pumped from inside the loop returns
    // without touching the work list.
    if (live.ozGetBusy) return;
    live.workList.clear();
    RaceDay& day = shell.day();
    for (int s = 0; s < kMaxRaces; ++s) {
        if (live.ozGetDone[s] != 0) continue;
        const OddsValues& v = day.oddsValues[s];
        // A race is queued only by a tick that lands in that exact second; NextLiveEventMs steers
        // a simulated clock onto these seconds.
        if (now != TrimBlanks(v.ozGetTime) && now != TrimBlanks(v.tohyoTime)) continue;
        // Marked before the fetch, so a race is queued once even if its fetch later fails.
        live.ozGetDone[s] = 1;
        // Each entry is the race key followed by the slot formatted as "%2d".
        live.workList.push_back(std::string(RaRecord(day.raceTable.At(s)).RaceKey()) +
                                Format("%2d", s));
    }
    if (live.workList.empty()) return;
    live.ozGetBusy = true;
    // Resetting the flag before rethrowing keeps a failed tick from blocking every later one.
    try {
        OzGetLoopBtn(shell);
    } catch (...) {
        live.ozGetBusy = false;
        throw;
    }
    live.ozGetBusy = false;
}

void OzGetLoopBtn(AppShell& shell) {
    // A copy: the list is the window's scratch list, and events are pumped in the loop.
    const std::vector<std::string> entries = shell.live().workList;
    if (entries.empty()) return;
    for (const std::string& entry : entries) {
        // Entries shorter than 18 characters are skipped. The track code (8, 2) and race number
        // (14, 2) are read from inside the key, and the slot from the last two characters.
        if (entry.size() < 18) continue;
        const std::string name = RaceName(entry.substr(8, 2), entry.substr(14, 2));
        FetchRaceOdds(shell, entry.substr(0, 16), name, Sj("R ｵｯｽﾞ取得中"), "R:");
        ImportSlotOdds(shell, ToInt(entry.substr(16, 2)));
    }
    ReselectRace(shell);
}

std::string FirstPostTime(AppShell& shell) {
    const RaceDay& day = shell.day();
    std::string first;
    for (int s = 0; s < kMaxRaces; ++s) {
        if (!day.SlotInUse(s)) continue;
        const std::string_view post = RaRecord(day.raceTable.At(s)).PostTime();
        if (post.size() != 4 || !IsAllDigits(post) || post == "0000") continue;
        if (first.empty() || post < first) first = std::string(post);
    }
    // With no valid post time, slot 0's post time is returned as it stands, valid or not.
    return first.empty() ? std::string(RaRecord(day.raceTable.At(0)).PostTime()) : first;
}

void ResultTimerTick(AppShell& shell) {
    if (!LiveDayActive(shell)) return;
    // With an interval of 600000 ms, minutes is 10, so requests start once the clock passes 40
    // minutes before the first post time. KekkaGetBtn then runs on every later tick.
    const int minutes = shell.main().timer4IntervalMs / 60000;
    const std::string start = AddMinutes(FirstPostTime(shell), -(minutes + 30));
    if (NowHhnn(shell.clock().Now()) > start) KekkaGetBtn(shell);
}

void CountdownTick(AppShell& shell) {
    MainFormState& m = shell.main();
    const int slot = SelectedSlot(shell);
    if (slot < 0) {
        m.restTimeLabel.clear();
        return;
    }
    const RaRecord ra(shell.day().raceTable.At(slot));
    const std::string_view md = ra.MonthDay(), post = ra.PostTime();
    const std::string_view year = ra.YearText();
    // A missing or malformed date or post time leaves the label empty rather than showing a wrong
    // countdown.
    if (!IsAllDigits(year) || md.size() != 4 || !IsAllDigits(md) || post.size() != 4 ||
        !IsAllDigits(post)) {
        m.restTimeLabel.clear();
        return;
    }
    LocalTime start{ToInt(year),
                    ToInt(md.substr(0, 2)),
                    ToInt(md.substr(2, 2)),
                    ToInt(post.substr(0, 2)),
                    ToInt(post.substr(2, 2)),
                    0,
                    0};
    // Post time minus the clock's now, in milliseconds; zero or less counts as started.
    const int64_t left = LocalMilliseconds(start) - LocalMilliseconds(shell.clock().Now());
    if (left <= 0) {
        static const std::string started = Sj("発走済み");
        m.restTimeLabel = started;
        return;
    }
    // Whole seconds left, shown as hours (not cut at a day), minutes and seconds.
    const int64_t secs = left / 1000;
    static const std::string caption = Sj("発走までの残り時間：");
    m.restTimeLabel =
        caption + Format("%02lld:%02lld:%02lld", static_cast<long long>(secs / 3600),
                         static_cast<long long>(secs / 60 % 60), static_cast<long long>(secs % 60));
}

bool NextRaceBtn(AppShell& shell) {
    MainFormState& m = shell.main();
    RaceDay& day = shell.day();
    if (ChosenDay(m).empty() || m.datListItems.empty()) return false;
    const LocalTime t = shell.clock().Now();
    const RaRecord first(day.raceTable.At(0));
    const std::string firstDay(first.RaceDate());
    // Compares the clock's date with the first RA record's race date, not with the date box.
    if (Format("%04d%02d%02d", t.year, t.month, t.day) != firstDay) return false;
    const std::string now = NowHhnn(t);
    int best = -1;
    int bestGap = 0;
    for (int line = 0; line < static_cast<int>(m.datListItems.size()); ++line) {
        const int slot = RaceSlotOfLine(day, line);
        if (slot < 0) continue;
        const std::string post(RaRecord(day.raceTable.At(slot)).PostTime());
        // Only posts strictly later than now, compared as hhnn strings.
        if (!(post > now)) continue;
        // A difference of hhnn numbers, not of minutes (1005 - 958 = 47). Within one day it still
        // grows with the post time, so the smallest gap is the earliest post, and a tie keeps the
        // first line.
        const int gap = ToInt(post) - ToInt(now);
        if (best < 0 || gap < bestGap) {
            best = line;
            bestGap = gap;
        }
    }
    if (best < 0) return false;
    m.datListIndex = best;
    SelectRace(shell, best);
    return true;
}

}  // namespace sorvane
