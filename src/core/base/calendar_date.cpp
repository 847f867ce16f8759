/*
 * Calendar checks for typed dates, built from a leap-year rule and a table of month lengths.
 */
#include "base/calendar_date.h"

namespace sorvane {
namespace {

// 2024 and 2000 are leap years, 1900 is not.
bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// The number of n ASCII digits from text, -1 when any is not a digit.
int DigitsAt(std::string_view text, size_t pos, size_t n) {
    // Nothing is bounds-checked here: the caller guarantees pos+n fits, which IsCalendarDate does
    // by requiring 8 characters first.
    int value = 0;
    for (size_t i = pos; i < pos + n; ++i) {
        if (text[i] < '0' || text[i] > '9') return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool IsCalendarDate(int year, int month, int day) {
    return year >= 1 && year <= 9999 && day >= 1 && day <= DaysInMonth(year, month);
}

bool IsCalendarDate(std::string_view d) {
    if (d.size() != 8) return false;
    // For "20240229" this gives 2024, 2 and 29, which is accepted because 2024 is a leap year. A
    // month "00" makes DaysInMonth return 0, so no day passes.
    int year = DigitsAt(d, 0, 4), month = DigitsAt(d, 4, 2), day = DigitsAt(d, 6, 2);
    return year >= 0 && month >= 0 && day >= 0 && IsCalendarDate(year, month, day);
}

}  // namespace sorvane
