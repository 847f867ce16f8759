// Random past-run files for the tests that hold a fast comparison path against the literal
// one: fields drawn from a small pool of names, so that common opponents, races both horses
// ran, blank and untimed entries, unplaced runs and runs on the period's bounds all occur.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "compare_fixtures.h"

namespace sorvane::testing {

// With a race on 1 June 2026 and a period of 151 days, the earliest date is 1 January: runs
// on it, on the race day and after are left out, the others used.
inline constexpr int kGenRaceDate = 20260601;
inline constexpr int kGenPeriod = 151;

// The lines of `horse`'s file: `runs` races in random order, each with the horse and up to
// five others of `pool` ("" is a blank entry, 18 blanks).
inline std::vector<std::string> RandomRuns(std::mt19937& rng, const std::string& horse,
                                           const std::vector<std::string>& pool, int runs) {
    static const int kDates[] = {20251231, 20260101, 20260102, 20260215, 20260320,
                                 20260402, 20260531, 20260601, 20260602};
    static const char* const kSurfaces[] = {"24", "17", "23", "51", "00"};  // "00": no label
    auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    std::vector<std::string> lines;
    for (int i = 0; i < runs; ++i) {
        PastRace r;
        r.date = kDates[below(9)];
        r.surface = kSurfaces[below(5)];
        r.distance = 1000 + 200 * below(6);
        const int others = 1 + below(5);
        std::vector<std::string> names = {horse};
        for (int k = 0; k < others; ++k)
            names.push_back(pool[static_cast<size_t>(below(static_cast<int>(pool.size())))]);
        std::shuffle(names.begin(), names.end(), rng);
        for (const std::string& n : names) {
            Runner x{n, 590 + below(30), 520 + 10 * below(6)};
            if (below(8) == 0) x.time = 0;  // untimed
            r.field.push_back(x);
        }
        // Now and then fewer registered runners than entries (the last ones do not count),
        // none, or more than a field holds (the run is not used).
        const int shape = below(12);
        if (shape == 0) r.runners = static_cast<int>(r.field.size()) - 1;
        if (shape == 1) r.runners = 0;
        if (shape == 2) r.runners = 19;
        const int place = below(7) == 0 ? 0 : -1;  // unplaced now and then
        std::string line = PastRunLine(r, horse, place);
        for (size_t k = 0; k < r.field.size(); ++k)
            if (r.field[k].name.empty())
                PutField(line, pr::kFieldBlockOffset + k * pr::kFieldEntrySize,
                         std::string(18, ' '));
        lines.push_back(line);
    }
    return lines;
}

}  // namespace sorvane::testing
