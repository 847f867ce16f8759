// The payout import as its hidden button runs it: the day's results read again, then the
// selected race shown again when it received its payouts.
#pragma once

namespace sorvane {

class AppShell;

// HrReadBtn ("払戻取込"): the payout import of the day in the date box; when the race selected
// in the day list received a payout record, the selection runs again. Shows no message.
void HrReadBtn(AppShell& shell);

}  // namespace sorvane
