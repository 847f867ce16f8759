// The clock port: the current local time, so that tests can fix "now".
#pragma once

#include <cstdint>
#include <string>

namespace sorvane {

struct LocalTime {
    int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
};

class Clock {
  public:
    virtual ~Clock() = default;
    virtual LocalTime Now() const = 0;
};

// The machine's local time (TZ decides the zone).
class SystemClock : public Clock {
  public:
    LocalTime Now() const override;
};

// A clock that runs at the machine's pace from a given local time: a day other than today can
// be worked through as if it were today (the command line's --clock).
class ShiftedClock : public Clock {
  public:
    explicit ShiftedClock(const LocalTime& start);
    LocalTime Now() const override;

  private:
    int64_t startMs_;  // the start as milliseconds since 1970-01-01 00:00 of the local calendar
    int64_t steadyAtStartMs_;
};

// A clock that follows another until it is held; then it answers the held time, which only
// Set moves. A whole race day can be run on it at any speed: the driver holds the clock and
// moves it from one due timer to the next. The inner clock must outlive it.
class SteerableClock : public Clock {
  public:
    explicit SteerableClock(const Clock& inner) : inner_(inner) {}
    LocalTime Now() const override;

    // Holds the clock at the inner clock's present time (once; later calls keep the hold).
    void Hold();
    bool Held() const { return held_; }
    // Holds the clock at a time, as milliseconds of LocalMilliseconds.
    void Set(int64_t localMs);
    int64_t NowMs() const;

  private:
    const Clock& inner_;
    bool held_ = false;
    int64_t heldMs_ = 0;
};

// Milliseconds since 1970-01-01 00:00 of a local time taken as a calendar reading, and back.
int64_t LocalMilliseconds(const LocalTime& t);
LocalTime LocalTimeFromMilliseconds(int64_t ms);

// "yyyy/mm/dd hh:nn:ss"
std::string FormatDateTime(const LocalTime& t);
// "hh:nn:ss"
std::string FormatTime(const LocalTime& t);
// The time moved by whole days (calendar arithmetic, leap years included).
LocalTime AddDaysTo(const LocalTime& t, int days);
// Parses "yyyy/mm/dd hh:nn:ss" (the seconds may be missing); false when malformed.
bool ParseDateTime(const std::string& text, LocalTime& out);

// Days since 1970-01-01 of a civil date, and back.
int64_t DaysFromCivil(int year, int month, int day);
void CivilFromDays(int64_t days, int& year, int& month, int& day);

}  // namespace sorvane
