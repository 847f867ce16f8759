/*
 * Runs the live day's two link requests. GetKaisaiBtn opens 0B14 for the day key, stores each
 * change record, closes the request, and then applies the change file. KekkaGetBtn opens 0B12,
 * stores the results, closes the request, and imports the payouts. Both hold the link through
 * LinkHold, close it on every exit path, and add their fetch and import times to the live stats.
 */
#include "app/live_chain.h"

#include <chrono>

#include "app/app_shell.h"
#include "app/payout_chain.h"
#include "app/realtime_odds_chain.h"
#include "base/fields.h"
#include "base/sjis.h"
#include "base/text_format.h"
#include "odds/change_info.h"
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

constexpr int kFlashBuffer = 60000;

// The day key: year and month-day of race slot 0, when it reads as a positive number.
std::string DayKey(AppShell& shell) {
    // The key is slot 0's race date. Anything other than eight digits, or all zeros, gives an
    // empty key, and both requests then do nothing.
    const std::string key(RaRecord(shell.day().raceTable.At(0)).RaceDate());
    if (key.size() != 8 || !IsAllDigits(key) || key == "00000000") return {};
    return key;
}

std::string NowHhnn(AppShell& shell) {
    const LocalTime t = shell.clock().Now();
    // Zero-padded so that string comparison orders times; for example, "0905" < "1230".
    return Format("%02d%02d", t.hour, t.minute);
}

void ReportFileError(AppShell& shell, const FileError& e) {
    shell.ui().ShowError(SjisFromUtf8(e.what()) + ": " + SjisFromPath(e.path()));
}

// The change records of an open 0B14 request into the change files; false after a read error.
bool ReadChangeRecords(AppShell& shell) {
    std::string record, fileName;
    while (true) {
        // Events are pumped before each read so a cancel can be seen, and a cancel ends the loop
        // as a success. A positive r is a record and 0 ends the data. Codes -1 to -3 just loop,
        // and anything below -3 fails with the message in the status label.
        shell.ui().ProcessEvents();
        if (shell.runState().cancelled) return true;
        const int r = shell.link().NVGets(record, kFlashBuffer, fileName);
        if (r > 0) {
            StoreChangeRecord(shell.folder(), record);
        } else if (r == 0) {
            return true;
        } else if (r < -3) {
            SetStatusLabel(shell, LinkMessage("NVRead", r));
            return false;
        }
    }
}

// The closing of a change request: a failure shown, a success beeped unless the timer asked.
// A failure stays in the label (emptied at once, it would never be seen).
void CloseChangeRequest(AppShell& shell, bool failed) {
    if (!failed) shell.main().dlLabel.clear();
    shell.ui().ProcessEvents();
    const int r = shell.link().NVClose();
    if (r != 0)
        SetStatusLabel(shell, LinkMessage("NVClose", r));
    else if (!shell.main().henkoAuto)
        shell.ui().Beep();
}

int RacesWithPayouts(AppShell& shell) {
    int n = 0;
    for (int s = 0; s < kMaxRaces; ++s)
        if (shell.day().payoutTable.Filled(s)) ++n;
    return n;
}

}  // namespace

void GetKaisaiBtn(AppShell& shell) {
    MainFormState& m = shell.main();
    // Nothing happens without a chosen day or a valid day key.
    if (ChosenDay(m).empty()) return;
    const std::string key = DayKey(shell);
    if (key.empty()) return;
    {
        // The hold covers the open, the reads and the close; the change file is applied only after
        // it ends.
        LinkHold hold(shell);
        const Steady::time_point t0 = Steady::now();
        SetStatusLabel(shell, Sj("開催速報データ取得中"));
        shell.ui().ProcessEvents();
        try {
            const int r = shell.link().NVRTOpen("0B14", key);
            // A failed open is reported with the selected race's track and number when a race line
            // is selected. The records are then not read.
            if (r != 0) {
                shell.ui().Beep();
                std::string name;
                const int slot = RaceSlotOfLine(shell.day(), m.datListIndex);
                if (slot >= 0) {
                    const RaRecord ra(shell.day().raceTable.At(slot));
                    name = TrackName(ra.TrackCode()) + RightAlignNumber(ra.RaceNumberText());
                }
                SetStatusLabel(
                    shell, name + Sj("R:開催速報データ取得エラー：") + LinkMessage("NVRTOpen", r));
            }
            // failed keeps a failed open or read visible in dlLabel through the close.
            const bool failed = r != 0 || !ReadChangeRecords(shell);
            CloseChangeRequest(shell, failed);
        } catch (const FileError& e) {
            m.dlLabel.clear();
            shell.ui().ProcessEvents();
            shell.link().NVClose();
            ReportFileError(shell, e);
            return;
        } catch (...) {
            m.dlLabel.clear();
            shell.ui().ProcessEvents();
            shell.link().NVClose();
            throw;
        }
        shell.live().stats.fetches++;
        shell.live().stats.fetchSeconds += SecondsSince(t0);
    }
    KaisaiReadBtn(shell);
}

void KaisaiReadBtn(AppShell& shell) {
    const Steady::time_point t0 = Steady::now();
    int changed = 0;
    try {
        // A file error leaves changed at 0, but the import is still counted.
        changed = ApplyChangeFile(shell);
    } catch (const FileError& e) {
        ReportFileError(shell, e);
    }
    shell.live().stats.imports++;
    shell.live().stats.importSeconds += SecondsSince(t0);
    if (changed > 0) LiveNote(shell, Sj("発走時刻変更 ") + std::to_string(changed) + Sj("レース"));
}

void ChangeTimerTick(AppShell& shell) {
    if (!LiveDayActive(shell)) return;
    // The start is AutoRdataGet + 60 minutes before the first post. With 10 minutes and a first
    // post at 0950, requests begin once the clock passes 0840.
    const int minutes = shell.main().timer4IntervalMs / 60000;
    const std::string start = AddMinutes(FirstPostTime(shell), -(minutes + 60));
    if (!(NowHhnn(shell) > start)) return;
    MainFormState& m = shell.main();
    // henkoAuto is cleared on every exit, thrown or not, so only timer-driven requests skip the
    // beep.
    m.henkoAuto = true;
    try {
        GetKaisaiBtn(shell);
    } catch (...) {
        m.henkoAuto = false;
        throw;
    }
    m.henkoAuto = false;
}

void KekkaGetBtn(AppShell& shell) {
    MainFormState& m = shell.main();
    LiveDayState& live = shell.live();
    // Needs a selected race line and date and an enabled button; a disabled button means a request
    // is already running.
    if (m.datListIndex < 0 || m.dateComboIndex < 0 || !live.kekkaGetBtnEnabled) return;
    live.kekkaGetBtnEnabled = false;
    shell.ui().SetCursor(CursorShape::HourGlass);
    // The guard restores the cursor and the button on every return or exception from here on,
    // including the empty-key return.
    struct Restore {
        AppShell& shell;
        ~Restore() {
            shell.ui().SetCursor(CursorShape::Default);
            shell.live().kekkaGetBtnEnabled = true;
        }
    } restore{shell};

    const std::string key = DayKey(shell);
    if (key.empty()) return;
    {
        LinkHold hold(shell);
        const Steady::time_point t0 = Steady::now();
        try {
            shell.ui().ProcessEvents();
            const int r = shell.link().NVRTOpen("0B12", key);
            if (r != 0) {
                shell.ui().Beep();
                SetStatusLabel(shell, LinkMessage("NVRTOpen", r));
                try {
                    // The failure text in dlLabel also goes to the error log; a failed log write
                    // is only shown.
                    shell.errorLog().Append(m.dlLabel);
                } catch (const FileError& e) {
                    ReportFileError(shell, e);
                }
            } else {
                RunRealtimeResultStore(shell, shell.runState());
            }
            CloseRealtimeResults(shell);
            shell.ui().ProcessEvents();
            shell.link().NVClose();  // closing twice is harmless
        } catch (...) {
            shell.link().NVClose();
            shell.ui().ProcessEvents();
            throw;
        }
        live.stats.fetches++;
        live.stats.fetchSeconds += SecondsSince(t0);
    }
    // The payouts are imported after the hold ends and timed apart from the fetch. The event
    // counts the slots that have payouts.
    const Steady::time_point t1 = Steady::now();
    HrReadBtn(shell);
    live.stats.imports++;
    live.stats.importSeconds += SecondsSince(t1);
    LiveNote(shell,
             Sj("結果情報取込 払戻") + std::to_string(RacesWithPayouts(shell)) + Sj("レース"));
}

}  // namespace sorvane
