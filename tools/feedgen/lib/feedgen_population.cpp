// The season's population over the years: the first year's horses, trainers and jockeys, the
// blood numbers of new horses, the classes, and at each turn of the year the retirements and
// the crop of two-year-olds.
#include <algorithm>
#include <numeric>

#include "base/text_format.h"
#include "feedgen_names.h"
#include "feedgen_season.h"
#include "feedgen_season_rules.h"

namespace sorvane::feedgen {

void Season::MakePopulation() {
    Rng rng(MixSeed(options_.seed, 0x40B5E5ull));
    std::unordered_set<std::string> people;
    for (auto& t : tracks_) {
        for (int i = 0; i < 14; ++i) t.trainers.push_back({MakePersonName(rng, people), 0, 0.0});
        for (int i = 0; i < 20; ++i) {
            Person j{MakePersonName(rng, people), 0, rng.Normal() * 0.15};
            if (i >= 16) j.apprentice = 1 + (i - 16) % 3;
            t.jockeys.push_back(j);
        }
    }
    const int tracks = static_cast<int>(tracks_.size());
    int count = options_.horses > 0 ? options_.horses : kHorsesPerTrack * std::min(tracks, 3);
    int startYear = Year(options_.start);
    // Last racing ages come from a stream of their own so that the first year's horses are the
    // same as before careers ended.
    Rng careers(MixSeed(options_.seed, 0xCA4EE45ull));
    static constexpr int kAgeWeights[8] = {24, 20, 17, 13, 10, 7, 5, 4};  // ages 3..10
    for (int i = 0; i < count; ++i) {
        Horse h;
        h.home = i % tracks;
        bool young = rng.Chance(0.10);
        int age = young ? 2 : 3 + rng.Weighted(kAgeWeights);
        h.birthYear = startYear - age;
        h.blood = NextBlood(h.birthYear);
        h.retireAge = std::max(7 + careers.Weighted(kRetireAgeWeights), age);
        h.name = MakeHorseName(rng, names_);
        h.sex = rng.Chance(0.42) ? 2 : (age >= 4 && rng.Chance(0.15) ? 3 : 1);
        h.trainer = rng.Below(14);
        h.blinker = rng.Chance(0.15);
        h.ability = rng.Normal() * 0.8;
        h.turfSkill = rng.Normal() * 0.8;
        h.bestDistance =
            std::clamp(1400 + static_cast<int>(RoundInt(rng.Normal() * 300)), 900, 2400);
        h.style = rng.Unit();
        h.bodyWeight = std::clamp(
            static_cast<int>(RoundInt(470 + rng.Normal() * 25)) - (h.sex == 2 ? 15 : 0), 380, 560);
        if (young) {
            int64_t june = DaysFromCivil(startYear, 6, 1);
            h.debut = std::max(options_.start, june) + rng.Range(0, 120);
        } else {
            h.debut = options_.start;
        }
        // Spread the first runs over the first four weeks.
        h.planned = h.debut + rng.Range(0, 27);
        horses_.push_back(std::move(h));
    }
    // Classes by ability within each home track; the first year's home population sets the
    // track's stable capacity and its yearly crop.
    for (int t = 0; t < tracks; ++t) {
        TrackState& ts = tracks_[static_cast<size_t>(t)];
        for (int i = 0; i < count; ++i)
            if (horses_[static_cast<size_t>(i)].home == t) ts.horses.push_back(i);
        AssignLevels(ts.horses, false);
        ts.capacity = static_cast<int>(ts.horses.size());
        ts.crop = (ts.capacity * kCropPerTrack + kHorsesPerTrack / 2) / kHorsesPerTrack;
    }
}

// Blood numbers: the birth year, then a serial of the year from 100001 (six digits, so that
// even the largest populations give each horse of a year its own number).
std::string Season::NextBlood(int birthYear) {
    int& s = serials_[birthYear];
    ++s;
    return Format("%04d%06d", birthYear, 100000 + s);
}

// Classes in the shares of kLevelShare by rank within `list`: by ability, or (a regrading) by
// the class each has reached and then ability.
void Season::AssignLevels(const std::vector<int>& list, bool byClass) {
    std::vector<int> byAbility = list;
    std::sort(byAbility.begin(), byAbility.end(), [&](int a, int b) {
        if (byClass && horses_[a].level != horses_[b].level)
            return horses_[a].level < horses_[b].level;
        if (horses_[a].ability != horses_[b].ability)
            return horses_[a].ability < horses_[b].ability;
        return a < b;
    });
    int level = 0, upTo = 0;
    for (size_t r = 0; r < byAbility.size(); ++r) {
        while (level < 7 &&
               static_cast<int>(r * 100 / byAbility.size()) >= upTo + kLevelShare[level]) {
            upTo += kLevelShare[level];
            ++level;
        }
        horses_[static_cast<size_t>(byAbility[r])].level = level;
    }
}

// 1 January: every horse is a year older. Those past their last racing age retire; then, as
// long as the stables would overflow with the new crop, the horses with the weakest case for
// another year (low class, beaten far lately, few starts, age) retire too. The crop registers
// now and debuts from June on.
void Season::TurnOfYear(int64_t newYearsDay) {
    const int year = Year(newYearsDay);
    Rng rng(MixSeed(options_.seed, 0x7EA4ull * 4096 + static_cast<uint64_t>(year)));
    const int64_t june = DaysFromCivil(year, 6, 1);
    for (size_t t = 0; t < tracks_.size(); ++t) {
        TrackState& ts = tracks_[t];
        std::vector<std::pair<double, int>> staying;  // (case for retiring, horse)
        for (int h : ts.horses) {
            Horse& x = horses_[static_cast<size_t>(h)];
            const int age = AgeOf(x, newYearsDay);
            if (age > x.retireAge) {
                x.retired = newYearsDay;
                continue;
            }
            double weak = 0.6 * x.level + 0.8 * x.poorRuns + 0.5 * std::max(0, age - 4);
            if (newYearsDay - x.debut > 180 && x.yearRuns < 4) weak += 1.5;
            staying.push_back({weak + rng.Normal(), h});
        }
        const int over = static_cast<int>(staying.size()) + ts.crop - ts.capacity;
        if (over > 0) {
            std::sort(staying.begin(), staying.end(), std::greater<>());
            for (int i = 0; i < over && i < static_cast<int>(staying.size()); ++i)
                horses_[static_cast<size_t>(staying[static_cast<size_t>(i)].second)].retired =
                    newYearsDay;
        }
        std::vector<int> kept;
        for (int h : ts.horses) {
            Horse& x = horses_[static_cast<size_t>(h)];
            if (x.retired != 0) continue;
            x.yearRuns = 0;
            if (x.sex == 1 && AgeOf(x, newYearsDay) == 4 && rng.Chance(0.15)) x.sex = 3;
            kept.push_back(h);
        }
        ts.horses = std::move(kept);
        // The yearly regrading: winners go up a class at once but the beaten go down only
        // slowly, and the weakest retire, so the classes would fill from the top year by year.
        AssignLevels(ts.horses, true);

        std::vector<int> crop;
        for (int i = 0; i < ts.crop; ++i) {
            Horse h;
            h.home = static_cast<int>(t);
            h.birthYear = year - 2;
            h.blood = NextBlood(h.birthYear);
            h.retireAge = 7 + rng.Weighted(kRetireAgeWeights);
            h.name = MakeHorseName(rng, names_);
            h.sex = rng.Chance(0.42) ? 2 : 1;
            h.trainer = rng.Below(14);
            h.blinker = rng.Chance(0.10);
            h.ability = rng.Normal() * 0.8;
            h.turfSkill = rng.Normal() * 0.8;
            h.bestDistance =
                std::clamp(1400 + static_cast<int>(RoundInt(rng.Normal() * 300)), 900, 2400);
            h.style = rng.Unit();
            h.bodyWeight = std::clamp(
                static_cast<int>(RoundInt(455 + rng.Normal() * 25)) - (h.sex == 2 ? 15 : 0), 370,
                540);
            h.debut = june + rng.Range(0, 150);
            h.planned = h.debut + rng.Range(0, 27);
            crop.push_back(static_cast<int>(horses_.size()));
            horses_.push_back(std::move(h));
        }
        AssignLevels(crop, false);
        ts.horses.insert(ts.horses.end(), crop.begin(), crop.end());
    }
}

}  // namespace sorvane::feedgen
