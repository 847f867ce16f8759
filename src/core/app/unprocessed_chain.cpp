/*
 * Finds the days of a year that still need processing, then loads them one after another.
 * FindUnprocessedDaysOk resets and fills the list state shared through AppShell and shows it.
 * ProcessUnprocessedDays later walks that same list, so it depends on the search having filled it
 * first.
 */
#include "app/unprocessed_chain.h"

#include <algorithm>

#include "app/app_shell.h"
#include "app/day_load.h"
#include "base/sjis.h"
#include "base/text_format.h"

namespace sorvane {

bool FindUnprocessedDaysOk(AppShell& shell, int year) {
    static const std::string none = Sj("年の未処理データはありません。");
    static const std::string title = Sj("年の未処理開催日データ");
    static const std::string text = Sj("下記の開催日データを読み込み処理します。");
    UnprocessedListState& list = shell.unprocessedList();
    // The state is reset first so that a title, text or start flag from an earlier search never
    // carries over into this one.
    list = UnprocessedListState{};
    list.days = FindUnprocessedDays(shell.folder(), shell.main().dateComboItems, year);
    if (list.days.empty()) {
        shell.ui().Beep();
        shell.ui().Inform(Format("%d", year) + none);
        return false;
    }
    list.title = Format("%d", year) + title;
    list.text = text;
    list.visible = true;
    return true;
}

void ProcessUnprocessedDays(AppShell& shell) {
    static const std::string done = Sj("処理が終了しました。");
    UnprocessedListState& list = shell.unprocessedList();
    list.startEnabled = false;
    shell.ui().SetCursor(CursorShape::HourGlass);
    const std::vector<std::string>& dates = shell.main().dateComboItems;
    // Days are taken from last to first, and each is selected by its index in the date box. A day
    // that is not in the box is skipped without a message.
    for (auto day = list.days.rbegin(); day != list.days.rend(); ++day) {
        const auto at = std::find(dates.begin(), dates.end(), *day);
        if (at != dates.end()) DateComboChange(shell, static_cast<int>(at - dates.begin()));
    }
    list.startEnabled = true;
    shell.ui().SetCursor(CursorShape::Default);
    shell.ui().Beep();
    shell.ui().Inform(done);
}

}  // namespace sorvane
