// The race day's part of selecting a race: which race a day-list line shows, the main window's
// grids shaped for its field, and its header labels.
#pragma once

namespace sorvane {

class RaceDay;
struct MainFormState;

// The race slot shown on day-list line `line`: the line-th slot in use; -1 when there is none.
int RaceSlotOfLine(const RaceDay& day, int line);

// Every data cell of the entry, comparison and matrix grids emptied, and the grids sized for a
// field of `runners`.
void ShapeRaceGrids(MainFormState& m, int runners);

// The header labels and panel colour of race slot `slot`.
void ShowRaceHeader(MainFormState& m, const RaceDay& day, int slot);

}  // namespace sorvane
