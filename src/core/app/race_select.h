// Selecting a race of the loaded day: the header labels, the entry and comparison tables, the
// result tab and the bet step of the race on line `line` of the day list, in that order.
#pragma once

namespace sorvane {

class AppShell;

// A click on the day list (or the arrow UpDown1): selects the line's race and shows it.
// Nothing happens for a line the day list does not have.
void SelectRace(AppShell& shell, int line);

}  // namespace sorvane
