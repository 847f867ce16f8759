/*
 * Runs the odds imports the way their buttons do. Both OzReadBtn overloads import the slot held in
 * ozRaceSlot and then recompute ranks. ImportTimeSeriesOdds copies the snapshots, imports every
 * slot through OzReadBtn and reselects the current line.
 */
#include "app/odds_chain.h"

#include <array>
#include <optional>

#include "app/app_shell.h"
#include "app/race_select.h"
#include "base/sjis.h"
#include "compare/all_race.h"
#include "odds/odds_import.h"
#include "odds/time_series_odds.h"

namespace sorvane {

void OzReadBtn(AppShell& shell) {
    ImportRaceOdds(shell.day(), shell.folder(), shell.day().ozRaceSlot);
    KaimeCalcBtn(shell);
}

void OzReadBtn(AppShell& shell, OddsDayIndex& index) {
    ImportRaceOdds(shell.day(), shell.folder(), shell.day().ozRaceSlot, &index);
    KaimeCalcBtn(shell);
}

void ImportTimeSeriesOdds(AppShell& shell) {
    const std::optional<fs::path> base = TimeSeriesFolder(shell);
    if (!base) return;
    Ui& ui = shell.ui();
    ui.SetCursor(CursorShape::HourGlass);
    try {
        const std::array<int, 6> counts = CopySnapshots(shell, *base);
        ui.Inform(SnapshotCountMessage(counts));
        for (int s = 0; s < kMaxRaces; ++s) {
            // OzReadBtn reads the slot from ozRaceSlot, so it is set before each call and left at
            // the last slot.
            shell.day().ozRaceSlot = s;
            OzReadBtn(shell);
        }
        const int line = shell.main().datListIndex;
        if (line >= 0 && line < static_cast<int>(shell.main().datListItems.size()))
            SelectRace(shell, line);
    } catch (const FileError& e) {
        ui.ShowError(SjisFromUtf8(e.what()));
    }
    // Reached after a caught FileError too; any other exception leaves the hourglass cursor set.
    ui.SetCursor(CursorShape::Default);
}

}  // namespace sorvane
