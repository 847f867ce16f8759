// The live day's change information and result flashes: the change request ("変更情報") with
// its five-minute timer, the change application ("開催読込") and the result request
// ("結果情報") followed by the payout import.
#pragma once

namespace sorvane {

class AppShell;

// GetKaisaiBtn: the day's post-time changes (0B14) into the change files, then KaisaiReadBtn.
void GetKaisaiBtn(AppShell& shell);

// KaisaiReadBtn: the loaded day's change file applied to its race day file, the race table
// and the schedule times. A file that cannot be read or written is reported.
void KaisaiReadBtn(AppShell& shell);

// HenkoJohoTimer: the change request once the day's racing is near (its first post time less
// AutoRdataGet + 60 minutes), on today's day within the live hours, without the closing beep.
void ChangeTimerTick(AppShell& shell);

// KekkaGetBtn ("結果情報"): the day's results and payouts (0B12) into the day files, then the
// payout import. The button is off and its cursor the hourglass while it runs.
void KekkaGetBtn(AppShell& shell);

}  // namespace sorvane
