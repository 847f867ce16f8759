#include "app/payout_chain.h"

#include <string>

#include "app/app_shell.h"
#include "app/race_select.h"
#include "raceday/race_select.h"
#include "results/payout_import.h"
#include "store/records.h"

namespace sorvane {

void HrReadBtn(AppShell& shell) {
    MainFormState& m = shell.main();
    const std::string stamp = ChosenDay(m);
    if (stamp.empty()) return;
    // The selected race by its track code and race number, as the import matches it.
    const int line = m.datListIndex;
    const int slot = RaceSlotOfLine(shell.day(), line);
    std::string key;
    if (slot >= 0) {
        const RaRecord ra(shell.day().raceTable.At(slot));
        key = std::string(ra.TrackCode()) + std::string(ra.RaceNumberText());
    }
    const bool selectedMatched = ImportPayouts(shell, stamp, key);
    if (selectedMatched && line >= 0 && line < static_cast<int>(m.datListItems.size()))
        SelectRace(shell, line);
}

}  // namespace sorvane
