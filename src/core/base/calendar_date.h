// Whether a year, month and day name a day that exists in the (proleptic Gregorian) calendar,
// for dates typed by a user: 2025-02-29 or a 13th month is no day, 2024-02-29 is one.
#pragma once

#include <string_view>

namespace sorvane {

// The days of a month (28 to 31); 0 when the month is not 1 to 12.
int DaysInMonth(int year, int month);

// True for a day of the years 1 to 9999 that the calendar has.
bool IsCalendarDate(int year, int month, int day);

// True for 8 ASCII digits yyyymmdd that name a day of the calendar.
bool IsCalendarDate(std::string_view yyyymmdd);

}  // namespace sorvane
