#include "app/race_select.h"

#include "app/app_shell.h"
#include "app/later_steps.h"
#include "compare/all_race.h"
#include "compare/comparison_tables.h"
#include "compare/entry_sort.h"
#include "raceday/entry_tables.h"
#include "raceday/race_header.h"
#include "raceday/race_select.h"
#include "results/appraisal_paint.h"

namespace sorvane {

void SelectRace(AppShell& shell, int line) {
    MainFormState& m = shell.main();
    RaceDay& day = shell.day();
    if (line < 0 || line >= static_cast<int>(m.datListItems.size())) return;
    // Line i shows slot i while the day's slots are in use without a gap; a damaged RA record
    // in the middle must not shift every later line onto the wrong race.
    int slot = RaceSlotOfLine(day, line);
    if (slot < 0) return;

    m.pageControl5Visible = false;
    m.stringGrid4Visible = false;
    m.stringGrid5Visible = false;
    shell.ui().ProcessEvents();
    m.upDown1Position = line;
    m.datListIndex = line;

    ShapeRaceGrids(m, day.RegisteredRunners(slot));
    PaintAppraisalGrids(m);

    day.currentRace = slot;
    GetKakoBtn(shell);
    m.stringGrid4Visible = true;

    ShowRaceHeader(m, day, slot);

    SisushutubaBtn(shell);
    FillComparisonTables(shell);
    m.edit1.clear();
    m.edit2.clear();

    m.shukeiLabel = CompareStateLabel(day.raceAnalysis[slot]);

    SortEntryTable(shell, EntrySort::Umaban);

    FillResultGrid(m.resultGrid, day.raceAnalysis[slot]);

    m.pageControl5Visible = true;
    m.stringGrid5Visible = true;
    if (slot < static_cast<int>(m.raceAmount.size())) m.kaimeAmount = m.raceAmount[slot];
    KaimePutBtn(shell);
}

}  // namespace sorvane
