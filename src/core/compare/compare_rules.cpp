/*
 * Implements the shared comparison rules. Names are trimmed and padded into fixed 18-byte keys,
 * and 8-digit dates and 4-digit times are read as numbers. Dates can be stepped back by days, and
 * the three margins of one instance are gathered in one place. The date helpers return -1 for
 * anything unreadable, so callers can reject it. RaceDateOf only checks the slot and then reads
 * the slot's RA record through RaceDateOfRecord.
 */
#include "compare/compare_rules.h"

#include <algorithm>
#include <cstring>

#include "base/fields.h"
#include "ports/clock.h"
#include "raceday/race_day.h"
#include "store/records.h"

namespace sorvane {

std::string_view TrimName(std::string_view name) {
    size_t b = 0;
    size_t e = name.size();
    while (b < e && static_cast<unsigned char>(name[b]) <= 0x20) ++b;
    while (e > b && static_cast<unsigned char>(name[e - 1]) <= 0x20) --e;
    return name.substr(b, e - b);
}

NameKeyBytes::NameKeyBytes(std::string_view name) {
    // The full-width blank in Shift-JIS, nine of them filling the 18 bytes.
    constexpr char kBlank[2] = {'\x81', '\x40'};
    const std::string_view t = TrimName(name);
    blank = t.empty();
    const size_t n = std::min(t.size(), bytes.size());
    std::memcpy(bytes.data(), t.data(), n);
    // The padding alternates the two blank bytes, starting right after the copied bytes: a 4-byte
    // name gets 14 padding bytes, seven blanks. A name longer than 18 bytes is cut at byte 18.
    for (size_t i = n; i < bytes.size(); ++i) bytes[i] = kBlank[(i - n) % 2];
}

std::string NameKey(std::string_view name) { return std::string(NameKeyBytes(name).view()); }

int StrictDate(std::string_view text) {
    // Read for every past-run record of a day, so the digits are taken as they are checked.
    if (text.size() != 8) return -1;
    int v = 0;
    for (char c : text) {
        // The subtraction is done unsigned, so a byte below '0' wraps to a large value and the one
        // test d > 9 rejects bytes on both sides of the digits; e.g. "1234567x" returns -1 at the
        // 'x'.
        const unsigned d = static_cast<unsigned char>(c) - unsigned{'0'};
        if (d > 9) return -1;
        v = v * 10 + static_cast<int>(d);
    }
    return v;
}

int RaceDateOf(const RaceDay& day, int race) {
    // A slot outside 0..kMaxRaces-1 gives -1 without touching the race table.
    if (race < 0 || race >= kMaxRaces) return -1;
    return RaceDateOfRecord(day.raceTable.At(race));
}

int RaceDateOfRecord(std::string_view ra) { return StrictDate(Field(ra, hdr::kRaceDate)); }

int DaysBefore(int d, int days) {
    if (d < 0) return -1;
    LocalTime t;
    t.year = d / 10000;
    t.month = d / 100 % 100;
    t.day = d % 100;
    // A month outside 1..12 or a day outside 1..31 returns -1 before any calendar arithmetic.
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31) return -1;
    LocalTime r = AddDaysTo(t, -days);
    return r.year * 10000 + r.month * 100 + r.day;
}

int TimeTenths(std::string_view t) {
    // Only the first four characters count: the first digit is minutes, the next three are seconds
    // and tenths; e.g. "1234" gives 1 * 600 + 234 = 834 tenths.
    t = t.substr(0, 4);
    if (t.empty()) return 0;
    return ToInt(t.substr(0, 1)) * 600 + ToInt(t.substr(1));
}

Margins MarginsOf(int ownTime, int oppTime, int ownWeight, int oppWeight, double ownToday,
                  double otherToday) {
    Margins m;
    // Positive when this horse's time is the smaller one; e.g. own 834 against 840 gives 0.6
    // seconds ahead.
    m.raw = (oppTime - ownTime) / 10.0;
    m.corrected = CorrectedMargin(ownTime, oppTime, ownWeight, oppWeight);
    m.comparison = ComparisonMargin(m.corrected, ownToday, otherToday);
    return m;
}

}  // namespace sorvane
