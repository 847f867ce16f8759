/*
 * Carries out the commands of the user set window. It loads the set file into form.lines and its
 * names into form.setList, and it chooses, adds and deletes sets. It also ticks check lists and
 * clamps odds bounds. form.setList is refilled after every change to form.lines, so the same index
 * names the same set in both. The chosen index is written to the Kaime/SetIndex setting, and a
 * later load selects it again. Add and delete change a copy of the lines and adopt it only after
 * the file is written, so a failed save leaves the window as it was.
 */
#include "betting/user_kaime_commands.h"

#include <algorithm>

#include "base/fields.h"
#include "base/sjis.h"
#include "betting/user_kaime_file.h"
#include "shell/shell_context.h"

namespace sorvane {
namespace {

constexpr const char* kSetSection = "Kaime";
constexpr const char* kSetKey = "SetIndex";
constexpr const char* kPlaceSection = "UserKaimeForm";

// Rebuilt from scratch, so setList always has exactly one name per line, in the same order.
void FillSetList(UserKaimeFormState& form) {
    form.setList.clear();
    for (const std::string& line : form.lines) form.setList.push_back(SetNameOf(line));
}

// "[" + the name without its padding + "]", as the messages quote a set. Appended piece by
// piece: a one-character literal put in front of a temporary string makes GCC 12 at -O3 warn
// falsely of an overlapping copy (-Wrestrict).
std::string Bracketed(const std::string& name) {
    std::string text(1, '[');
    text += TrimBlanks(name);
    text += ']';
    return text;
}

// Replaces the set file; false (after the general error message) when it failed, so the
// caller leaves the window as it was.
bool Save(ShellContext& shell, const std::vector<std::string>& lines) {
    try {
        WriteUserKaimeFile(shell, lines);
        return true;
    } catch (const FileError& e) {
        shell.ui().ShowError(SjisFromUtf8(e.what()));
        return false;
    }
}

// Does nothing until a check list has been pressed. Otherwise every position 1..kSetPositions of
// that list's role and group gets the same tick.
void TickList(UserKaimeFormState& form, bool on) {
    if (!form.lastPressed) return;
    for (int p = 1; p <= kSetPositions; ++p)
        form.current.SetTick(form.lastPressed->role, form.lastPressed->group, p, on);
}

}  // namespace

void LoadUserKaimeForm(ShellContext& shell, UserKaimeFormState& form) {
    try {
        form.lines = ReadUserKaimeFile(shell);
    } catch (const FileError& e) {
        // The window still works on the default sets; a later add or delete tries the file
        // again.
        shell.ui().ShowError(SjisFromUtf8(e.what()));
        form.lines = DefaultSetLines();
    }
    FillSetList(form);
    form.loaded = true;
    // SelectSet falls back to index 0 when the stored index is out of range, and writes the
    // resulting index back.
    SelectSet(shell, form, shell.settings().ReadInteger(kSetSection, kSetKey, 0));
}

// Loads like LoadUserKaimeForm but shows no error and never writes the SetIndex setting.
void PeekUserKaimeForm(ShellContext& shell, UserKaimeFormState& form) {
    form.lines.clear();
    ReadLines(shell.folder().Path(kUserKaimeFile), form.lines);
    // Empty lines are dropped so that they never become sets. When nothing remains, the default
    // sets take their place.
    std::erase_if(form.lines, [](const std::string& l) { return l.empty(); });
    if (form.lines.empty()) form.lines = DefaultSetLines();
    FillSetList(form);
    form.loaded = true;
    int index = shell.settings().ReadInteger(kSetSection, kSetKey, 0);
    // A stored index outside the current lines falls back to the first set.
    if (index < 0 || index >= static_cast<int>(form.lines.size())) index = 0;
    form.current = ParseSetLine(form.lines[static_cast<size_t>(index)]);
    form.setListIndex = index;
}

void SelectSet(ShellContext& shell, UserKaimeFormState& form, int index) {
    // With no lines there is nothing to parse, and both the selection and the setting are left
    // unchanged.
    if (form.lines.empty()) return;
    if (index < 0 || index >= static_cast<int>(form.lines.size())) index = 0;
    form.current = ParseSetLine(form.lines[static_cast<size_t>(index)]);
    form.setListIndex = index;
    shell.settings().WriteInteger(kSetSection, kSetKey, index);
}

bool AddSet(ShellContext& shell, UserKaimeFormState& form) {
    // The name is padded before any comparison, because stored set names are compared in that
    // padded form.
    const std::string name = PadSetName(form.addName);
    if (IsBlank(name)) {
        shell.ui().Inform(Sj("設定名を入力してください。"));
        return false;
    }
    const std::string line = SetLine(form.current, name);
    std::vector<std::string> lines = form.lines;
    bool replaced = false;
    // Each line with the same name asks for confirmation. Declining any of them returns before the
    // file or the form changes.
    for (std::string& old : lines) {
        if (SetNameOf(old) != name) continue;
        if (!shell.ui().Confirm(Bracketed(name) + Sj("はすでに存在しています。上書きしますか?")))
            return false;
        old = line;
        replaced = true;
    }
    // A new name is appended at the end of the list.
    if (!replaced) lines.push_back(line);
    if (!Save(shell, lines)) return false;
    form.lines = std::move(lines);
    FillSetList(form);
    // The added or replaced name is now in setList, so the find succeeds; if there are duplicates,
    // the first one is chosen.
    const auto it = std::find(form.setList.begin(), form.setList.end(), name);
    form.setListIndex = static_cast<int>(it - form.setList.begin());
    shell.settings().WriteInteger(kSetSection, kSetKey, form.setListIndex);
    return true;
}

bool DeleteSet(ShellContext& shell, UserKaimeFormState& form) {
    const int index = form.setListIndex;
    if (index < 0 || index >= static_cast<int>(form.lines.size())) return false;
    // Refuses to delete the only remaining set; the index is already known to be in range.
    if (index == 0 && form.lines.size() == 1) {
        shell.ui().Inform(
            Sj("選択中の設定を削除できません。設定名は最低ひとつは残す必要があります。"));
        return false;
    }
    // A copy, taken before the lines and the list are rebuilt.
    const std::string name = form.setList[static_cast<size_t>(index)];
    if (!shell.ui().Confirm(Bracketed(name) + Sj("を削除します。よろしいですか?"))) return false;
    std::vector<std::string> lines = form.lines;
    lines.erase(lines.begin() + index);
    if (!Save(shell, lines)) return false;
    form.lines = std::move(lines);
    FillSetList(form);
    // After a deletion the first set becomes the selected one, both in the form and in the
    // setting.
    form.setListIndex = 0;
    shell.settings().WriteInteger(kSetSection, kSetKey, 0);
    return true;
}

// Records which check list the next CheckAll or ClearAll acts on.
void PressCheckList(UserKaimeFormState& form, CheckListId list) { form.lastPressed = list; }

void CheckAll(UserKaimeFormState& form) { TickList(form, true); }

void ClearAll(UserKaimeFormState& form) { TickList(form, false); }

void SetBound(UserKaimeFormState& form, int boundIndex, int value) {
    // An index outside 0..kOddsBounds-1 is ignored.
    if (boundIndex < 0 || boundIndex >= kOddsBounds) return;
    const BoundRange r = BoundRangeOf(boundIndex);
    // A value below the bound's range becomes r.min, and a value above it becomes r.max.
    form.current.bounds[static_cast<size_t>(boundIndex)] = std::clamp(value, r.min, r.max);
}

void ActivateUserKaimeForm(ShellContext& shell, UserKaimeFormState& form) {
    // Falls back to top 100 and left 500 when the settings lack these keys.
    form.top = shell.settings().ReadInteger(kPlaceSection, "top", 100);
    form.left = shell.settings().ReadInteger(kPlaceSection, "left", 500);
}

void DeactivateUserKaimeForm(ShellContext& shell, UserKaimeFormState& form, int top, int left) {
    form.top = top;
    form.left = left;
    // Written under the same section and keys that ActivateUserKaimeForm reads.
    shell.settings().WriteInteger(kPlaceSection, "top", top);
    shell.settings().WriteInteger(kPlaceSection, "left", left);
}

}  // namespace sorvane
