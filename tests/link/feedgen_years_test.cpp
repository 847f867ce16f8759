// The generator's world over several years: horses retire, each year's two-year-olds join and
// run, the stables stay at their size, and one seed gives one history.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "base/text_format.h"
#include "feedgen_season.h"
#include "ports/clock.h"

namespace sorvane::feedgen {
namespace {

int YearOf(int64_t days) {
    int y = 0, m = 0, d = 0;
    CivilOf(days, y, m, d);
    return y;
}

// One track racing every day with its full stables (3300 horses, a crop of 870 a year).
SeasonOptions OneTrack(int64_t start, int days, uint64_t seed = 21) {
    SeasonOptions o;
    o.seed = seed;
    o.start = start;
    o.days = days;
    o.tracks = {44};
    return o;
}

// A whole generated history in one text: every runner of every race with its result, and the
// horses the season ends with.
std::string History(Season& season, int days) {
    std::string out;
    for (int i = 0; i < days; ++i)
        for (const TrackDay& td : season.SimulateDay(i))
            for (const Race& r : td.races) {
                out += Format("%lld %d %d %d %d|", static_cast<long long>(r.date), r.track,
                              r.number, r.kindCode, r.distance);
                for (const Runner& u : r.runners)
                    out += season.HorseAt(u.horse).blood + Format(":%d:%d ", u.position, u.time10);
            }
    for (size_t h = 0; h < season.HorseCount(); ++h) {
        const Horse& x = season.HorseAt(static_cast<int>(h));
        out += x.name + x.blood + Format("%d %lld|", x.level, static_cast<long long>(x.retired));
    }
    return out;
}

TEST(SeasonYearsTest, HorsesRetireAndEachYearsCropJoinsAndRuns) {
    // 2027 .. 2029 (2028 a leap year): two turns of the year.
    const int64_t start = DaysFromCivil(2027, 1, 1);
    const int days = 365 + 366 + 365;
    Season season(OneTrack(start, days));
    std::map<int, std::pair<size_t, size_t>> stables;  // year -> (fewest, most) home horses
    std::map<int, int> youngStarts;                    // year -> starts of its 2-year-olds
    std::map<int, int64_t> youngFirst;                 // year -> its first 2歳 start
    int starts = 0, faults = 0, cards = 0;
    for (int i = 0; i < days; ++i) {
        const int year = YearOf(start + i);
        for (const TrackDay& td : season.SimulateDay(i)) {
            ++cards;
            for (const Race& r : td.races)
                for (const Runner& u : r.runners) {
                    if (u.scratch) continue;
                    ++starts;
                    const Horse& x = season.HorseAt(u.horse);
                    const int age = year - x.birthYear;
                    // Within its career, and in races of its age.
                    const bool fits = (x.retired == 0 || r.date < x.retired) &&
                                      age <= x.retireAge && x.retireAge <= kMaxRacingAge &&
                                      (r.kindCode == 11   ? age == 2
                                       : r.kindCode == 12 ? age == 3
                                       : r.kindCode == 14 ? age >= 4
                                                          : age >= 3);
                    if (!fits && ++faults <= 10)
                        ADD_FAILURE() << x.blood << " aged " << age << " (last age " << x.retireAge
                                      << ") in kind " << r.kindCode << " on day " << r.date;
                    if (age == 2) {
                        ++youngStarts[year];
                        auto [it, added] = youngFirst.try_emplace(year, r.date);
                        it->second = std::min(it->second, r.date);
                    }
                }
        }
        const size_t home = season.HomeHorses(0).size();
        auto [it, added] = stables.try_emplace(year, home, home);
        it->second = {std::min(it->second.first, home), std::max(it->second.second, home)};
    }
    EXPECT_GT(starts, 100000);
    // A lone track races every day, and no card comes out empty (as when a 2歳 race that
    // could not be filled ended the card on the first days of June).
    EXPECT_EQ(cards, days);

    // The stables stay full: each turn the crop takes the boxes of the horses that retire.
    ASSERT_EQ(stables.size(), 3u);
    for (const auto& [year, band] : stables) {
        EXPECT_GE(band.first, 3300u * 95 / 100) << year;
        EXPECT_LE(band.second, 3300u) << year;
    }
    // Each year's 2-year-olds run from June, several times each: the first year's own (a tenth
    // of the first population) and the crops of 870.
    for (int year = 2027; year <= 2029; ++year) {
        SCOPED_TRACE(year);
        ASSERT_TRUE(youngFirst.count(year));
        EXPECT_GE(youngFirst[year], DaysFromCivil(year, 6, 1));
        EXPECT_LT(youngFirst[year], DaysFromCivil(year, 7, 1));
        if (year > 2027) {
            EXPECT_GT(youngStarts[year], 870 * 3);
        }
    }

    // Who retired, who joined: a horse's name and blood number are its own for good (the
    // blood number names its past-run file), and the blood number starts with its birth year.
    std::set<std::string> names, bloods;
    std::map<int, int> born, retired;  // by birth year; by the year it left
    int oldStill = 0;
    for (size_t h = 0; h < season.HorseCount(); ++h) {
        const Horse& x = season.HorseAt(static_cast<int>(h));
        EXPECT_TRUE(names.insert(x.name).second) << x.blood;
        EXPECT_TRUE(bloods.insert(x.blood).second) << x.blood;
        EXPECT_EQ(x.blood.substr(0, 4), std::to_string(x.birthYear));
        born[x.birthYear]++;
        if (x.retired != 0) retired[YearOf(x.retired)]++;
        // 9 or older in the first year: past any last age (10) by the second turn.
        oldStill += x.birthYear <= 2018 && x.retired == 0;
    }
    EXPECT_EQ(born[2026], 870);
    EXPECT_EQ(born[2027], 870);
    EXPECT_EQ(oldStill, 0);
    EXPECT_EQ(retired.size(), 2u);
    EXPECT_GE(retired[2028], 870);
    EXPECT_GE(retired[2029], 870);
    EXPECT_LT(retired[2029], 870 + 3300 / 20);
}

TEST(SeasonYearsTest, OneSeedGivesOneHistoryAcrossTheTurnOfTheYear) {
    // Two tracks of one circuit, whose horses visit each other, over the turn to the new crop.
    const int64_t start = DaysFromCivil(2027, 12, 1);
    const int days = 45;
    auto twoTracks = [&](uint64_t seed) {
        SeasonOptions o = OneTrack(start, days, seed);
        o.tracks = {44, 45};
        o.horses = 2000;
        return o;
    };
    Season a(twoTracks(21)), b(twoTracks(21)), c(twoTracks(22));
    const std::string first = History(a, days);
    EXPECT_GT(a.HorseCount(), 2000u);
    // (Compared whole: a difference would print megabytes.)
    EXPECT_TRUE(first == History(b, days));
    EXPECT_FALSE(first == History(c, days));
}

}  // namespace
}  // namespace sorvane::feedgen
