// The DATE argument of the day commands: yyyy-mm-dd or the day stamp yyyy年mm月dd日, taken
// only when the calendar has that day.
#pragma once

#include <string>

namespace sorvane {

enum class DateArgStatus {
    Ok,         // stamp holds the day stamp
    NotADate,   // neither form
    NoSuchDay,  // the form is right, but the calendar has no such day (2025-02-29)
};

// Reads a DATE argument given in Shift-JIS; on Ok, stamp is its day stamp (Shift-JIS).
DateArgStatus ParseDateArg(const std::string& sjisArg, std::string& stamp);

}  // namespace sorvane
