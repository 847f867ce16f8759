/*
 * Implements the three clocks and the calendar arithmetic they share. SystemClock reads the
 * machine's local time. SteerableClock and ShiftedClock work in local milliseconds, a plain count
 * made by LocalMilliseconds from a calendar reading with no zone or daylight rule, and turned back
 * by LocalTimeFromMilliseconds. ShiftedClock adds elapsed steady-clock time to its start, so
 * changes to the wall clock do not move it.
 */
#include "ports/clock.h"

#include <sys/time.h>

#include <chrono>
#include <cstdio>
#include <ctime>

#include "base/text_format.h"

namespace sorvane {

LocalTime SystemClock::Now() const {
    timeval tv{};
    // Seconds and milliseconds come from one reading, so they always agree.
    gettimeofday(&tv, nullptr);
    std::tm tm{};
    time_t secs = tv.tv_sec;
    localtime_r(&secs, &tm);
    LocalTime t;
    t.year = tm.tm_year + 1900;
    t.month = tm.tm_mon + 1;
    t.day = tm.tm_mday;
    t.hour = tm.tm_hour;
    t.minute = tm.tm_min;
    t.second = tm.tm_sec;
    // tv_usec is microseconds, so this is 0 to 999.
    t.millisecond = static_cast<int>(tv.tv_usec / 1000);
    return t;
}

namespace {

// The steady clock's epoch is arbitrary; only differences between two readings are used.
int64_t SteadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

LocalTime SteerableClock::Now() const {
    return held_ ? LocalTimeFromMilliseconds(heldMs_) : inner_.Now();
}

void SteerableClock::Hold() {
    // An earlier Hold or Set keeps its time instead of jumping back to the inner clock.
    if (held_) return;
    heldMs_ = LocalMilliseconds(inner_.Now());
    held_ = true;
}

void SteerableClock::Set(int64_t localMs) {
    heldMs_ = localMs;
    held_ = true;
}

int64_t SteerableClock::NowMs() const { return LocalMilliseconds(Now()); }

int64_t LocalMilliseconds(const LocalTime& t) {
    const int64_t days = DaysFromCivil(t.year, t.month, t.day);
    // For example, 1970-01-02 01:00:00.000 is day 1, so ((1 * 24 + 1) * 60 + 0) * 60000 =
    // 90,000,000.
    return ((days * 24 + t.hour) * 60 + t.minute) * 60000 + t.second * 1000 + t.millisecond;
}

LocalTime LocalTimeFromMilliseconds(int64_t ms) {
    // Division truncates toward zero, so negative times need a correction: -1 ms gives days 0 and
    // rest -1, corrected to day -1 and rest 86,399,999, which is 1969-12-31 23:59:59.999.
    int64_t days = ms / 86400000;
    int64_t rest = ms % 86400000;
    if (rest < 0) {
        rest += 86400000;
        --days;
    }
    LocalTime t;
    CivilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(rest / 3600000);
    t.minute = static_cast<int>(rest / 60000 % 60);
    t.second = static_cast<int>(rest / 1000 % 60);
    t.millisecond = static_cast<int>(rest % 1000);
    return t;
}

// The start and the steady reading are taken together, at construction.
ShiftedClock::ShiftedClock(const LocalTime& start)
    : startMs_(LocalMilliseconds(start)), steadyAtStartMs_(SteadyMs()) {}

LocalTime ShiftedClock::Now() const {
    // Steady time elapsed since construction is added to the start.
    return LocalTimeFromMilliseconds(startMs_ + (SteadyMs() - steadyAtStartMs_));
}

std::string FormatDateTime(const LocalTime& t) {
    return Format("%04d/%02d/%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
}

std::string FormatTime(const LocalTime& t) {
    return Format("%02d:%02d:%02d", t.hour, t.minute, t.second);
}

// Howard Hinnant's civil-date algorithms.
int64_t DaysFromCivil(int y, int m, int d) {
    // Years are counted from March, so January and February belong to the year before and the leap
    // day falls at the end of a counted year.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy =
        (153 * static_cast<unsigned>(m + (m > 2 ? -3 : 9)) + 2) / 5 + static_cast<unsigned>(d) - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int& year, int& month, int& day) {
    // Moves day 0 from 1970-01-01 to the start of the March-based count used above.
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February are moved back into the following calendar year.
    year = static_cast<int>(y + (month <= 2));
}

LocalTime AddDaysTo(const LocalTime& t, int days) {
    LocalTime r = t;
    // Going through the day count carries month and year rollover; the time of day is kept.
    CivilFromDays(DaysFromCivil(t.year, t.month, t.day) + days, r.year, r.month, r.day);
    return r;
}

bool ParseDateTime(const std::string& text, LocalTime& out) {
    LocalTime t;
    int n = std::sscanf(text.c_str(), "%4d/%2d/%2d %2d:%2d:%2d", &t.year, &t.month, &t.day, &t.hour,
                        &t.minute, &t.second);
    // Five fields are enough, so the seconds may be missing and then stay 0.
    if (n < 5) return false;
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || t.hour < 0 || t.hour > 23 ||
        t.minute < 0 || t.minute > 59 || t.second < 0 || t.second > 59)
        return false;
    // On failure `out` is left untouched.
    out = t;
    return true;
}

}  // namespace sorvane
