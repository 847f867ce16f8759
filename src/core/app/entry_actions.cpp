/*
 * Thin handlers for the entry table. Each one first asks a grid helper whether the press or click
 * counts, and only then remakes the combinations or picks the horse.
 */
#include "app/entry_actions.h"

#include "app/app_shell.h"
#include "app/later_steps.h"
#include "compare/entry_sort.h"
#include "compare/two_horse.h"
#include "raceday/entry_mouse.h"

namespace sorvane {

void ToggleSelectionMark(AppShell& shell, int col, int row) {
    if (FlipSelectionMark(shell.main().stringGrid4, col, row)) KaimeMakeBtn(shell);
}

void AllCkBtn(AppShell& shell, int button) {
    if (MarkWholeColumn(shell.main().stringGrid4, button)) KaimeMakeBtn(shell);
}

void AllDlBtn(AppShell& shell, int button) {
    if (ClearWholeColumn(shell.main().stringGrid4, button)) KaimeMakeBtn(shell);
}

// This goes through ToggleSelectionMark, so the flip test there also runs after PressTogglesMark.
void EntryGridMouseDown(AppShell& shell, int col, int row) {
    if (PressTogglesMark(shell.main().stringGrid4, col, row)) ToggleSelectionMark(shell, col, row);
}

void EntryGridClick(AppShell& shell, int col, int row) {
    if (ClickPicksHorse(shell.main().stringGrid4, col, row)) PickHorse(shell, col, row);
}

}  // namespace sorvane
