// The hit-list buttons "的中" (TekiAnaBtn) and "穴的中" (TekiAnaBtn2): every race of the loaded
// day selected in turn, its bet tables compared with its winning entries, and the hits written
// to HPupload, opened and copied.
#pragma once

#include <string>
#include <vector>

namespace sorvane {

class AppShell;

// Walks the day list through SelectRace, so the last race stays selected. With more than one
// hit the day's TK file and Manbaken.txt are written, the TK file is opened and the HTML list
// (lines joined by CR LF) goes to the clipboard; with one hit or none nothing is written. A
// file that cannot be read or written is reported through the Ui's error message and nothing
// is opened or copied. anaOnly: "穴的中", only hits above their kind's threshold. Returns the
// HTML list, heading first, written or not (empty when the running list could not be read).
std::vector<std::string> TekiAnaBtn(AppShell& shell, bool anaOnly);

}  // namespace sorvane
