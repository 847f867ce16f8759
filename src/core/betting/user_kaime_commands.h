// What the user-set window does: reading the sets at start-up, picking, adding and deleting a
// named set, the pop-up's tick-all and clear-all, the bound fields, and keeping its place.
// Messages and confirmations go through the Ui port; every write replaces the set file whole.
#pragma once

#include "betting/user_kaime_form.h"

namespace sorvane {

class ShellContext;

// Start-up: reads the set file (creating it with the default sets when missing or empty),
// fills the set list and selects the set of Kaime/SetIndex.
void LoadUserKaimeForm(ShellContext& shell, UserKaimeFormState& form);
// The same for a run that must write nothing (a backtest): the set file's lines, or the
// default sets when it is missing or empty without creating it, the set list, and the set of
// Kaime/SetIndex made current without storing SetIndex. FileError when the file cannot be read.
void PeekUserKaimeForm(ShellContext& shell, UserKaimeFormState& form);

// Makes the set of line index current: every check item and bound from the line, the list
// entry selected and SetIndex stored. An index outside the list selects the first set and
// stores 0.
void SelectSet(ShellContext& shell, UserKaimeFormState& form, int index);
// "追加": saves the current set under the name of the add field, asking before it replaces a
// set of that name. True when the file was written.
bool AddSet(ShellContext& shell, UserKaimeFormState& form);
// "削除": removes the selected set after a confirmation; the last set stays. True when the
// file was written.
bool DeleteSet(ShellContext& shell, UserKaimeFormState& form);

// A mouse button pressed on a check list: the target of CheckAll and ClearAll.
void PressCheckList(UserKaimeFormState& form, CheckListId list);
// "全選択" / "全クリア": all 16 items of the last pressed list; nothing before any press.
void CheckAll(UserKaimeFormState& form);
void ClearAll(UserKaimeFormState& form);

// A bound field edited: the value within the field's range.
void SetBound(UserKaimeFormState& form, int boundIndex, int value);

// Activation restores the window's place from UserKaimeForm/top, left; deactivation stores it.
void ActivateUserKaimeForm(ShellContext& shell, UserKaimeFormState& form);
void DeactivateUserKaimeForm(ShellContext& shell, UserKaimeFormState& form, int top, int left);

}  // namespace sorvane
