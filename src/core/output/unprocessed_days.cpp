/*
 * Lists the date-list days of one year that the year's processed-days list does not hold. It reads
 * the processed list once, then checks each date entry against it.
 */
#include "output/unprocessed_days.h"

#include <algorithm>

#include "base/text_format.h"
#include "output/yoso_write.h"

namespace sorvane {

std::vector<std::string> FindUnprocessedDays(const ProgramFolder& folder,
                                             const std::vector<std::string>& dateList, int year) {
    const std::vector<std::string> processed = ReadProcessedDays(folder, year);
    const std::string yearText = Format("%04d", year);
    std::vector<std::string> days;
    for (const std::string& d : dateList) {
        // The first four bytes must be the year: "2024年01月05日" matches 2024.
        if (d.compare(0, 4, yearText) != 0) continue;
        if (std::find(processed.begin(), processed.end(), d) != processed.end()) continue;
        days.push_back(d);
    }
    return days;
}

}  // namespace sorvane
