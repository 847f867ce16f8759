/*
 * Collects the day stamps of the RA day files in the Data folder. It fills the main window's date
 * box with them, newest first, and empties the day list with no selection in either.
 */
#include "raceday/date_list.h"

#include <algorithm>

#include "raceday/day_context.h"
#include "store/day_files.h"

namespace sorvane {

std::vector<std::string> ListRaceDays(const ProgramFolder& folder) {
    std::vector<std::string> days;
    std::optional<fs::path> dir = folder.Resolve(kDataFolder);
    std::error_code ec;
    // A missing Data folder gives an empty list rather than an error.
    if (!dir || !fs::is_directory(*dir, ec)) return days;
    // An iteration error ends the loop, keeping the days found so far.
    for (auto it = fs::directory_iterator(*dir, ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        std::error_code fileEc;
        // An entry whose type cannot be read is skipped.
        if (!it->is_regular_file(fileEc)) continue;
        std::optional<DayFileNameParts> parts =
            ParseDayFileName(SjisFromPath(it->path().filename()));
        if (parts && parts->kind == DayFileKind::RA) days.push_back(parts->stamp);
    }
    std::sort(days.begin(), days.end());
    // Two spellings of one extension (.nvRA, .NVRA) name the same day.
    days.erase(std::unique(days.begin(), days.end()), days.end());
    return days;
}

void MakeDataListBtn(DayContext& shell) {
    MainFormState& m = shell.main();
    std::vector<std::string> days = ListRaceDays(shell.folder());
    // The reversed copy puts the newest stamp first; an index of -1 means nothing is selected.
    m.dateComboItems.assign(days.rbegin(), days.rend());
    m.dateComboIndex = -1;
    m.datListItems.clear();
    m.datListIndex = -1;
}

}  // namespace sorvane
