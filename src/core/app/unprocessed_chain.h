// "未処理データの読込(&R)": the days of a year never processed, found and then loaded one by one
// (each load runs the all-race comparison, which writes the day's predictions).
#pragma once

namespace sorvane {

class AppShell;

// "OK" of the window "未読込データ処理" with its year: the unprocessed days of the year into the
// list window, shown; false, after the beep and the message, when there are none.
bool FindUnprocessedDaysOk(AppShell& shell, int year);
// "Start" of the list window: every listed day, from the last to the first, selected in the date
// box and loaded; then the beep and "処理が終了しました。".
void ProcessUnprocessedDays(AppShell& shell);

}  // namespace sorvane
