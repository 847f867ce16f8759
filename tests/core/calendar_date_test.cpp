// The calendar check of typed dates: month lengths, leap years and the digit form.
#include <gtest/gtest.h>

#include "base/calendar_date.h"

namespace sorvane {
namespace {

TEST(CalendarDate, TellsDaysTheCalendarHasFromOnesItLacks) {
    const struct {
        const char* date;
        bool real;
    } cases[] = {
        {"20240105", true},  {"20240229", true},   // 2024 is a leap year
        {"20250229", false}, {"20250228", true},   // 2025 is not
        {"20000229", true},  {"21000229", false},  // every 400th century year leaps, others not
        {"20240230", false}, {"20240431", false},  // February and the 30-day months end early
        {"20241231", true},  {"20240131", true},  {"20240132", false}, {"20261345", false},
        {"20240001", false}, {"20240100", false}, {"20241301", false}, {"00010101", true},
        {"00000101", false}, {"99991231", true},  {"2024010", false},  {"202401051", false},
        {"2024-1-5", false}, {"2024010a", false}, {"+2024010", false}, {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsCalendarDate(c.date), c.real) << c.date;
}

TEST(CalendarDate, MonthLengths) {
    const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(DaysInMonth(2023, m), lengths[m - 1]) << m;
    EXPECT_EQ(DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DaysInMonth(2024, 0), 0);
    EXPECT_EQ(DaysInMonth(2024, 13), 0);
    EXPECT_FALSE(IsCalendarDate(2024, -1, 1));
    EXPECT_FALSE(IsCalendarDate(10000, 1, 1));
}

}  // namespace
}  // namespace sorvane
