// The main window's betting menu commands that run other parts: the amount dialog's "OK",
// which selects the current race again so the entry table and the bet window follow.
#pragma once

namespace sorvane {

class AppShell;

// "OK" of "投資金設定": stores the amount (at least 100 yen) as DefaultAmount, then, when the
// day list is not empty, selects the current race again. Returns the amount stored.
int AmountOkBtn(AppShell& shell, int amount);

}  // namespace sorvane
