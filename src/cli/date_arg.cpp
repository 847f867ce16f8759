/*
 * Turns a DATE argument given either as a day stamp or as yyyy-mm-dd into a day stamp, telling a
 * malformed argument apart from a day the calendar lacks.
 */
#include "date_arg.h"

#include "base/calendar_date.h"
#include "store/day_stamp.h"

namespace sorvane {

// Example: "2025-02-29" becomes "20250229", passes the form check and fails the calendar check, so
// the result is NoSuchDay. stamp is written only on Ok.
DateArgStatus ParseDateArg(const std::string& sjisArg, std::string& stamp) {
    std::string date;  // yyyymmdd
    if (sjisArg.size() == kDayStampLength) {
        date = DateOfDayStamp(sjisArg);
    } else if (sjisArg.size() == 10 && sjisArg[4] == '-' && sjisArg[7] == '-') {
        date = sjisArg.substr(0, 4) + sjisArg.substr(5, 2) + sjisArg.substr(8, 2);
        if (!IsNameDate(date)) date.clear();
    }
    if (date.empty()) return DateArgStatus::NotADate;
    if (!IsCalendarDate(date)) return DateArgStatus::NoSuchDay;
    stamp = DayStamp(date);
    return DateArgStatus::Ok;
}

}  // namespace sorvane
