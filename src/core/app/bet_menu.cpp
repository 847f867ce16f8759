#include "app/bet_menu.h"

#include <algorithm>

#include "app/app_shell.h"
#include "app/race_select.h"
#include "betting/amount_form.h"

namespace sorvane {

int AmountOkBtn(AppShell& shell, int amount) {
    const int stored = StoreDefaultAmount(shell, amount);
    const MainFormState& m = shell.main();
    if (!m.datListItems.empty()) SelectRace(shell, std::max(m.datListIndex, 0));
    return stored;
}

}  // namespace sorvane
