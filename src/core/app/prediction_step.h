// The prediction files as the all-race comparison writes them at its end.
#pragma once

namespace sorvane {

class AppShell;

// YosoWriteBtn: the day's prediction files and processed-days list. A file that cannot be
// written ends it with the error message; the files written before stay, and the comparison's
// chain goes on to show its ranks.
void YosoWriteBtn(AppShell& shell);

}  // namespace sorvane
