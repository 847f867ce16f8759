// The clock's calendar arithmetic and the shifted clock of a run started at another time.
#include <gtest/gtest.h>

#include <thread>

#include "ports/clock.h"

namespace sorvane {
namespace {

TEST(Clock, MillisecondsAndBackAcrossMonthsYearsAndLeapDays) {
    const LocalTime cases[] = {{1970, 1, 1, 0, 0, 0, 0},
                               {2024, 2, 29, 23, 59, 59, 999},
                               {2023, 12, 31, 12, 30, 15, 5},
                               {1969, 12, 31, 23, 59, 59, 0},
                               {2100, 3, 1, 0, 0, 0, 0}};
    for (const LocalTime& t : cases) {
        const LocalTime back = LocalTimeFromMilliseconds(LocalMilliseconds(t));
        EXPECT_EQ(FormatDateTime(back), FormatDateTime(t));
        EXPECT_EQ(back.millisecond, t.millisecond);
    }
    EXPECT_EQ(
        LocalMilliseconds({2024, 3, 1, 0, 0, 0, 0}) - LocalMilliseconds({2024, 2, 28, 0, 0, 0, 0}),
        2 * 86400000LL);
    EXPECT_EQ(FormatDateTime(AddDaysTo({2024, 2, 28, 9, 0, 0, 0}, 2)), "2024/03/01 09:00:00");
}

TEST(Clock, AShiftedClockStartsAtItsTimeAndRuns) {
    ShiftedClock clock({2024, 1, 5, 23, 59, 59, 990});
    const LocalTime first = clock.Now();
    EXPECT_EQ(FormatDateTime(first).substr(0, 10), "2024/01/05");
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    // Past midnight into the next day, as a real clock would go.
    EXPECT_EQ(FormatDateTime(clock.Now()).substr(0, 16), "2024/01/06 00:00");
}

}  // namespace
}  // namespace sorvane
