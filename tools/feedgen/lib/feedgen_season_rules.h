// What the season's world and its population share: the class shares, the population and
// the yearly crop of a track, the last racing ages, and the calendar and rounding helpers. For
// the generator's own files only.
#pragma once

#include <cmath>
#include <cstdint>

#include "ports/clock.h"

namespace sorvane::feedgen {

// Class shares of a track's population, best class first (Ａ１ .. Ｃ３), in percent.
inline constexpr int kLevelShare[8] = {5, 8, 10, 12, 15, 15, 17, 18};
// Population per track racing on a day: about 110 starts a day, each horse every four weeks.
inline constexpr int kHorsesPerTrack = 3300;
// Two-year-olds joining such a track each year: the local tracks register about 13,000 new
// horses a year over some fifteen tracks. A track of another population gets its share.
inline constexpr int kCropPerTrack = 870;
// A horse's last racing age, 7 to 10, and the weights of each.
inline constexpr int kRetireAgeWeights[4] = {30, 30, 25, 15};

inline int Year(int64_t days) {
    int y = 0, m = 0, d = 0;
    CivilFromDays(days, y, m, d);
    return y;
}

inline int Month(int64_t days) {
    int y = 0, m = 0, d = 0;
    CivilFromDays(days, y, m, d);
    return m;
}

inline int64_t RoundInt(double x) { return static_cast<int64_t>(std::floor(x + 0.5)); }

}  // namespace sorvane::feedgen
