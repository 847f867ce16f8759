// The race days that were never processed (their predictions never written): the days of a
// year in the date list that its processed-days list lacks, and the list window that processes
// them.
#pragma once

#include <string>
#include <vector>

namespace sorvane {

class ProgramFolder;

// The entries of the date list (day stamps, yyyy年mm月dd日) of `year` that the year's
// processed-days list does not hold, in the date list's order.
std::vector<std::string> FindUnprocessedDays(const ProgramFolder& folder,
                                             const std::vector<std::string>& dateList, int year);

// The window "未処理データリスト": its title line, its text, the days it will process (Shift-JIS)
// and its "Start" button.
struct UnprocessedListState {
    bool visible = false;
    std::string title;  // year + "年の未処理開催日データ"
    std::string text;   // "下記の開催日データを読み込み処理します。"
    std::vector<std::string> days;
    bool startEnabled = true;
};

}  // namespace sorvane
