/*
 * Simulates a season of local racing day by day and produces the races, runners, pools and payouts
 * that the record builders read. The constructor seeds the schedule generator, sets each track's
 * rest and meeting counter from the start date, and builds the horse population. SimulateDay then
 * starts and ends meetings from shared track state, and each call builds on the state left by
 * earlier days. For each racing track, RunTrackDay plans a card; each race passes through
 * BuildRace (which uses Select for the field), then RunRace, then AfterRace. AfterRace updates the
 * class, schedule and counters of each horse, which later selections read. EarlyPools makes a
 * noisier, smaller pool set from a race's stored field.
 */
#include "feedgen_season.h"

#include <algorithm>
#include <numeric>

#include "base/sjis.h"
#include "base/text_format.h"
#include "feedgen_names.h"
#include "feedgen_season_rules.h"
#include "ports/clock.h"

namespace sorvane::feedgen {

namespace {

// Race conditions of each class (the money-class codes of the records).
constexpr int kLevelCondition[8] = {999, 50, 30, 20, 15, 10, 8, 5};
// First prize of each class in thousands of yen.
constexpr int kLevelPrize[8] = {1000, 700, 500, 400, 320, 250, 200, 160};
// Race names pick a label by level. Level 0 has the largest condition and prize, and level 7 the
// smallest.
const char* const kLevelLabel[8] = {"Ａ１", "Ａ２", "Ｂ１", "Ｂ２", "Ｂ３", "Ｃ１", "Ｃ２", "Ｃ３"};
// Group labels number the same-class races on one card; the count wraps after ten.
const char* const kGroupLabel[10] = {"一組", "二組", "三組", "四組", "五組",
                                     "六組", "七組", "八組", "九組", "十組"};
// Field sizes 5..18: mostly 5 to 12, some 13 to 16, a few 17 or 18.
constexpr int kFieldWeights[14] = {5, 7, 9, 11, 12, 12, 12, 10, 4, 3, 2, 2, 1, 1};
// Ready two-year-olds that fill one 2歳 race beyond the first of a card; at most this many
// 2歳 races a day.
constexpr int kYoungPerRace = 14;
constexpr int kMaxYoungRaces = 4;

// The frame of horse h among n registered runners.
int Wakuban(int n, int h) {
    // Up to eight runners each get a frame equal to their number. Above that, the last horses pair
    // up from frame 8 down: with 10 runners, horses 7 and 8 share frame 7, 9 and 10 share frame 8,
    // and the rest keep their number.
    if (n <= 16) {
        int c = (n - h) / 2;
        return c < n - 8 ? 8 - c : h;
    }
    // For 17 or 18 runners, frames fill in pairs from the front and frame 8 takes the last three.
    // With 18, horses 13..15 go in frame 7 and 16..18 in frame 8; with 17, horses 13..14 and
    // 15..17.
    int c = (16 - h) / 2;
    int frame = 8 - c;
    if (h > 16) --frame;
    if (h == 15 && n == 18) --frame;
    if (h == 17) ++frame;
    return frame;
}

// Average time over a distance on good dirt, seconds.
double BaseTime(int distance) { return 75.0 + (distance - 1200) * 0.0675; }

}  // namespace

// Gives the record builders a year, month and day for a day count.
void CivilOf(int64_t days, int& year, int& month, int& day) {
    CivilFromDays(days, year, month, day);
}

int WeekdayCode(int64_t days) {
    // 1970-01-01 was a Thursday.
    static constexpr int kCode[7] = {7, 8, 1, 2, 4, 5, 6};  // Thu Fri Sat Sun Mon Tue Wed
    // The remainder is moved into 0..6 for days before 1970: day -1 gives -1, then 6, so code 6.
    int64_t r = days % 7;
    if (r < 0) r += 7;
    return kCode[r];
}

// A listed code replaces the whole profile. An unlisted code keeps circuit 100 plus the code and
// the default distance table, with no turf distances, so BuildRace never gives it a turf race.
TrackProfile ProfileOf(int code) {
    TrackProfile p;
    p.code = code;
    p.circuit = 100 + code;
    switch (code) {
        case 30:  // 門別
            p = {code,
                 1,
                 true,
                 24,
                 0,
                 {1000, 1100, 1200, 1500, 1600, 1700, 1800, 2000},
                 {10, 10, 25, 10, 8, 20, 10, 7},
                 {},
                 0.6};
            break;
        case 35:  // 盛岡: the local track with a turf course
            p = {code,
                 2,
                 false,
                 23,
                 11,
                 {1000, 1200, 1400, 1600, 1800, 2000, 2500},
                 {10, 20, 25, 20, 15, 8, 2},
                 {1000, 1600, 1700, 2400},
                 0.1};
            break;
        case 36:  // 水沢
            p = {code,
                 2,
                 false,
                 24,
                 0,
                 {850, 1300, 1400, 1600, 1800, 1900, 2000},
                 {10, 25, 30, 10, 10, 10, 5},
                 {},
                 0.5};
            break;
        case 42:  // 浦和
            p = {code,
                 3,
                 false,
                 23,
                 0,
                 {800, 1300, 1400, 1500, 1600, 1900, 2000},
                 {15, 10, 40, 10, 10, 10, 5},
                 {},
                 0.5};
            break;
        case 43:  // 船橋
            p = {code,
                 3,
                 true,
                 23,
                 0,
                 {1000, 1200, 1500, 1600, 1700, 1800, 2200},
                 {15, 25, 15, 15, 15, 10, 5},
                 {},
                 0.2};
            break;
        case 44:  // 大井
            p = {code,
                 3,
                 true,
                 24,
                 0,
                 {1000, 1200, 1400, 1500, 1600, 1650, 1800, 2000},
                 {10, 25, 20, 8, 15, 7, 10, 5},
                 {},
                 0.0};
            break;
        case 45:  // 川崎
            p = {
                code, 3,  true, 23, 0, {900, 1400, 1500, 1600, 2000, 2100}, {15, 35, 20, 15, 5, 10},
                {},   0.4};
            break;
        case 46:  // 金沢
            p = {code,
                 4,
                 false,
                 24,
                 0,
                 {900, 1300, 1400, 1500, 1700, 1900, 2000},
                 {10, 15, 25, 25, 10, 10, 5},
                 {},
                 0.5};
            break;
        case 47:  // 笠松
            p = {code, 5,  false, 24, 0, {800, 1400, 1600, 1800, 1900}, {15, 45, 15, 15, 10},
                 {},   0.5};
            break;
        case 48:  // 名古屋
            p = {code, 5,  false, 24, 0, {920, 1400, 1500, 1700, 2000}, {15, 20, 35, 20, 10},
                 {},   0.4};
            break;
        case 50:  // 園田
            p = {
                code, 6,  false, 24, 0, {820, 1230, 1400, 1700, 1870, 2400}, {15, 30, 35, 10, 8, 2},
                {},   0.4};
            break;
        case 51:  // 姫路
            p = {code, 6,  false, 24, 0, {800, 1400, 1500, 1800, 2000}, {15, 40, 25, 15, 5},
                 {},   0.4};
            break;
        case 54:  // 高知
            p = {code, 7,  true, 24, 0, {800, 1300, 1400, 1600, 1900, 2400}, {10, 30, 35, 15, 8, 2},
                 {},   0.8};
            break;
        case 55:  // 佐賀
            p = {code,
                 8,
                 false,
                 24,
                 0,
                 {900, 1300, 1400, 1750, 1800, 2000},
                 {10, 25, 30, 15, 15, 5},
                 {},
                 0.5};
            break;
        default:
            p.distances = {1000, 1200, 1400, 1600, 1800, 2000};
            p.weights = {10, 25, 25, 20, 15, 5};
            break;
    }
    return p;
}

Season::Season(const SeasonOptions& options)
    : options_(options),
      scheduleRng_(MixSeed(options.seed, 0x5C4ED01Eull)),
      year_(Year(options.start)) {
    for (int code : options_.tracks) {
        TrackState t;
        t.profile = ProfileOf(code);
        // The starting rest feeds the ordering SimulateDay uses to choose where new meetings
        // begin.
        t.rest = scheduleRng_.Range(2, 10);
        // Meeting numbers start partway through the year in proportion to the start day. Day of
        // year 200 gives 200 * 12 / 366 = 6, so the first new meeting there is numbered 7.
        int doy = static_cast<int>(options_.start - DaysFromCivil(Year(options_.start), 1, 1));
        t.meeting = doy * 12 / 366;
        t.meetingYear = Year(options_.start);
        tracks_.push_back(std::move(t));
    }
    MakePopulation();
}

// `track` is a position in tracks_, not a track code.
const Person& Season::Trainer(int track, int i) const {
    return tracks_[static_cast<size_t>(track)].trainers[static_cast<size_t>(i)];
}
const Person& Season::Jockey(int track, int i) const {
    return tracks_[static_cast<size_t>(track)].jockeys[static_cast<size_t>(i)];
}

// Age counts by calendar year, so every horse ages on 1 January.
int Season::AgeOf(const Horse& h, int64_t date) const { return Year(date) - h.birthYear; }

std::vector<TrackDay> Season::SimulateDay(int index) {
    const int64_t date = options_.start + index;
    const int n = static_cast<int>(tracks_.size());
    // A new calendar year is handled before any racing that day, with TurnOfYear given 1 January's
    // day count.
    if (Year(date) != year_) {
        year_ = Year(date);
        TurnOfYear(DaysFromCivil(year_, 1, 1));
    }
    // Tracks already in a meeting keep racing even if that makes more than `target`.
    int target = std::min(scheduleRng_.Range(2, 4), n);
    if (options_.allTracksOnLastDay && index == options_.days - 1) target = n;
    std::vector<char> racing(static_cast<size_t>(n), 0);
    int count = 0;
    for (int t = 0; t < n; ++t)
        if (tracks_[static_cast<size_t>(t)].daysLeft > 0) {
            racing[static_cast<size_t>(t)] = 1;
            ++count;
        }
    if (count < target) {
        // New meetings at the tracks that have rested longest (at least two days if possible).
        std::vector<int> order;
        for (int t = 0; t < n; ++t)
            if (!racing[static_cast<size_t>(t)]) order.push_back(t);
        std::vector<int> key(static_cast<size_t>(n));
        for (int t : order) key[static_cast<size_t>(t)] = scheduleRng_.Below(1000);
        // Tracks rested two days or more come first, then longer rest, then the random key, then
        // index, so the generator alone fixes the order.
        std::sort(order.begin(), order.end(), [&](int a, int b) {
            bool ra = tracks_[a].rest >= 2, rb = tracks_[b].rest >= 2;
            if (ra != rb) return ra;
            if (tracks_[a].rest != tracks_[b].rest) return tracks_[a].rest > tracks_[b].rest;
            if (key[a] != key[b]) return key[a] < key[b];
            return a < b;
        });
        for (int t : order) {
            if (count >= target) break;
            TrackState& ts = tracks_[static_cast<size_t>(t)];
            int year = Year(date);
            // Meeting numbers restart at 1 in a new year and stop at 99, the largest value the
            // two-digit key field holds.
            if (year != ts.meetingYear) {
                ts.meeting = 0;
                ts.meetingYear = year;
            }
            ts.meeting = std::min(ts.meeting + 1, 99);
            ts.dayOfMeeting = 0;
            ts.daysLeft = scheduleRng_.Range(3, 6);
            racing[static_cast<size_t>(t)] = 1;
            ++count;
        }
    }
    std::vector<TrackDay> out;
    for (int t = 0; t < n; ++t) {
        TrackState& ts = tracks_[static_cast<size_t>(t)];
        if (!racing[static_cast<size_t>(t)]) {
            // Only non-racing tracks add rest; a racing track's rest goes back to 0 below.
            ++ts.rest;
            continue;
        }
        ++ts.dayOfMeeting;
        --ts.daysLeft;
        ts.rest = 0;
        TrackDay day = RunTrackDay(t, date);
        // A card on which no race could be filled is dropped, but the track still counts as racing
        // that day.
        if (!day.races.empty()) out.push_back(std::move(day));
    }
    // Tracks in code order, as the service lists them.
    std::sort(out.begin(), out.end(), [&](const TrackDay& a, const TrackDay& b) {
        return TrackCode(a.track) < TrackCode(b.track);
    });
    return out;
}

TrackDay Season::RunTrackDay(int track, int64_t date) {
    TrackState& ts = tracks_[static_cast<size_t>(track)];
    // The day's generator depends only on the seed, date and track code, so one track's draws do
    // not shift with which other tracks race.
    Rng rng(MixSeed(options_.seed,
                    static_cast<uint64_t>(date) * 131 + static_cast<uint64_t>(ts.profile.code)));
    TrackDay day;
    day.track = track;
    static constexpr int kWeatherCode[4] = {1, 2, 4, 3};  // 晴, 曇, 小雨, 雨
    static constexpr int kWeatherWeights[4] = {55, 28, 7, 10};
    // The weather index picks the row of going weights. Dirt and turf going are drawn separately
    // from that row, each from 1 to 4.
    int w = rng.Weighted(kWeatherWeights);
    static constexpr int kGoing[4][4] = {
        {75, 20, 5, 0}, {65, 25, 10, 0}, {20, 50, 25, 5}, {0, 20, 45, 35}};
    int dirtGoing = 1 + rng.Weighted(kGoing[w]);
    int turfGoing = 1 + rng.Weighted(kGoing[w]);
    int races = rng.Range(10, 12);
    // Post times are minutes after midnight, in 5-minute steps: night tracks start from 870
    // (14:30), others from 640 (10:40).
    int post = ts.profile.night ? 870 + 5 * rng.Range(0, 14) : 640 + 5 * rng.Range(0, 8);

    // The card: a 2-year-old race and a 3-year-old race early on some days, then the classes
    // from the lowest up, the feature last.
    std::vector<RaceSpec> specs;
    int month = Month(date);
    // Two-year-olds out and rested a week (the least for a start), and of them those due.
    int youngRested = 0, youngReady = 0;
    for (int h : ts.horses) {
        const Horse& x = horses_[static_cast<size_t>(h)];
        // A two-year-old counts once it has debuted and rested seven days. It is also ready once
        // its planned date has come.
        if (AgeOf(x, date) == 2 && x.debut <= date && date - x.lastRun >= 7) {
            ++youngRested;
            youngReady += x.planned <= date;
        }
    }
    // A 2歳 race once a field of five can be found.
    if (youngRested >= 5 && rng.Chance(0.6)) specs.push_back({11, 7, ' ', false});
    // A full crop needs more than one race a day: one more for each kYoungPerRace due beyond
    // the first race's.
    for (int k = 2; k <= kMaxYoungRaces && youngReady >= k * kYoungPerRace; ++k)
        specs.push_back({11, 7, ' ', false});
    // A 3-year-old race is possible only through October.
    if (month <= 10 && rng.Chance(0.35)) specs.push_back({12, 6, ' ', false});
    std::vector<int> levels;
    // Class levels are drawn until the card reaches `races` entries. If the young races already
    // fill it, no class race is added.
    while (static_cast<int>(specs.size() + levels.size()) < races)
        levels.push_back(rng.Weighted(kLevelShare));
    // Sorted from 7 down to 0, so the lowest classes run first and level 0 runs last.
    std::sort(levels.begin(), levels.end(), std::greater<int>());
    for (size_t i = 0; i < levels.size(); ++i) {
        // A class race is for 4-year-olds and up (14) 30% of the time, otherwise for 3 and up
        // (13). 5% of class races are fillies only.
        RaceSpec s{rng.Chance(0.3) ? 14 : 13, levels[i], ' ', rng.Chance(0.05)};
        bool last = i + 1 == levels.size();
        // The last race becomes a level 0 'D' stakes 6% of the time. Otherwise it is an 'E' race
        // 70% of the time; the race before it is 'E' 30% of the time.
        if (last && rng.Chance(0.06)) {
            s = {13, 0, 'D', false};
        } else if ((last && rng.Chance(0.7)) || (i + 2 == levels.size() && rng.Chance(0.3))) {
            s.grade = 'E';
        }
        specs.push_back(s);
    }

    std::vector<char> ranToday(horses_.size(), 0);
    int sameLevel[8] = {};
    for (size_t i = 0; i < specs.size(); ++i) {
        Race race;
        race.track = ts.profile.code;
        race.date = date;
        race.meeting = ts.meeting;
        race.day = ts.dayOfMeeting;
        // Numbers come from the races actually built, so a skipped spec leaves no gap.
        race.number = static_cast<int>(day.races.size()) + 1;
        race.postTime = post;
        race.weather = kWeatherCode[w];
        // A race that cannot be filled is left off the card.
        if (!BuildRace(track, date, specs[i], race, rng, ranToday)) continue;
        // A turf race shows no dirt going, and a dirt race no turf going.
        race.dirtGoing = race.turf ? 0 : dirtGoing;
        race.turfGoing = race.turf ? turfGoing : 0;
        // Names: classes with their group, the 2- and 3-year-old races by age.
        if (race.grade == 'E') {
            race.name = MakeSpecialRaceName(rng);
        } else if (race.grade == 'D') {
            race.name = MakeStakesRaceName(rng);
            race.edition = rng.Range(5, 60);
        } else if (race.kindCode == 11) {
            // BuildRace sets condition 701 only when every runner is making its first start.
            race.name = Sj(race.condition == 701 ? "２歳新馬" : "２歳未勝利");
        } else if (race.kindCode == 12) {
            race.name = Sj(std::string("３歳") + kLevelLabel[race.level]);
        } else {
            // Counts class races per level on this card; g picks the group label.
            int g = sameLevel[race.level]++;
            race.name = Sj(std::string(kLevelLabel[race.level]) + kGroupLabel[g % 10]);
        }
        RunRace(track, race, rng);
        AfterRace(race, rng);
        day.races.push_back(std::move(race));
        // The next post time advances only after a race is built.
        post += rng.Range(25, 35);
    }
    return day;
}

std::vector<int> Season::Select(int track, int64_t date, const RaceSpec& spec, int wanted, Rng& rng,
                                const std::vector<char>& ranToday) {
    const TrackState& ts = tracks_[static_cast<size_t>(track)];
    std::vector<std::pair<double, int>> scored;
    // A horse is eligible if it has not run today, has debuted, ran last at least seven days ago
    // and fits the kind's age and fillies rules. The strict first pass also requires its planned
    // date to have come.
    auto consider = [&](int h, bool strict) {
        const Horse& x = horses_[static_cast<size_t>(h)];
        if (ranToday[static_cast<size_t>(h)] || x.debut > date || date - x.lastRun < 7) return;
        if (strict && x.planned > date) return;
        int age = AgeOf(x, date);
        if (spec.kindCode == 11 && age != 2) return;
        if (spec.kindCode == 12 && age != 3) return;
        if (spec.kindCode == 13 && age < 3) return;
        if (spec.kindCode == 14 && age < 4) return;
        if (spec.fillies && x.sex != 2) return;
        double mismatch = 0;
        if (spec.kindCode >= 13) mismatch = std::abs(x.level - spec.level);
        double overdue = static_cast<double>(std::min<int64_t>(date - x.planned, 30));
        // Lower scores are chosen first: each class of difference costs 6, each overdue day (up to
        // 30) gains 0.2, and noise scaled by 3 is added. A horse two classes off and 10 days
        // overdue scores 12 - 2 = 10 plus noise. In the second pass a horse not yet due has
        // negative overdue, which raises its score.
        scored.push_back({mismatch * 6.0 - overdue * 0.2 + rng.Unit() * 3.0, h});
    };
    // The second pass runs only if the first found fewer than five. It starts over without the
    // planned-date rule and redraws the visitors and noise.
    for (int pass = 0; pass < 2 && static_cast<int>(scored.size()) < 5; ++pass) {
        scored.clear();
        for (int h : ts.horses) consider(h, pass == 0);
        // Visitors from the circuit's other tracks.
        for (size_t o = 0; o < tracks_.size(); ++o) {
            if (static_cast<int>(o) == track || tracks_[o].profile.circuit != ts.profile.circuit)
                continue;
            for (int h : tracks_[o].horses)
                if (rng.Chance(0.04)) consider(h, pass == 0);
        }
    }
    std::sort(scored.begin(), scored.end());
    std::vector<int> chosen;
    for (size_t i = 0; i < scored.size() && static_cast<int>(chosen.size()) < wanted; ++i)
        chosen.push_back(scored[i].second);
    return chosen;
}

bool Season::BuildRace(int track, int64_t date, const RaceSpec& spec, Race& race, Rng& rng,
                       std::vector<char>& ranToday) {
    const TrackState& ts = tracks_[static_cast<size_t>(track)];
    race.kindCode = spec.kindCode;
    race.level = spec.level;
    race.grade = spec.grade;
    race.fillies = spec.fillies;
    // kFieldWeights has 14 entries, so `wanted` runs from 5 to 18.
    int wanted = 5 + rng.Weighted(kFieldWeights);
    std::vector<int> field = Select(track, date, spec, wanted, rng, ranToday);
    // A short field returns before any horse is marked in ranToday, so those horses stay free for
    // later races that day.
    if (field.size() < 5) return false;
    // Horse numbers are drawn.
    for (size_t i = field.size(); i > 1; --i)
        std::swap(field[i - 1], field[static_cast<size_t>(rng.Below(static_cast<int>(i)))]);
    const int n = static_cast<int>(field.size());

    const TrackProfile& p = ts.profile;
    // Turf needs a turf code and turf distances, and is then chosen 15% of the time.
    race.turf = p.turfCode != 0 && !p.turfDistances.empty() && rng.Chance(0.15);
    if (race.turf) {
        race.distance = p.turfDistances[static_cast<size_t>(
            rng.Below(static_cast<int>(p.turfDistances.size())))];
        race.surface = p.turfCode;
    } else {
        int total = std::accumulate(p.weights.begin(), p.weights.end(), 0);
        int r = rng.Below(total);
        size_t k = 0;
        while (k + 1 < p.weights.size() && r >= p.weights[k]) r -= p.weights[k++];
        race.distance = p.distances[k];
        race.surface = p.dirtCode;
    }

    bool allNew = true;
    for (int h : field) allNew = allNew && horses_[static_cast<size_t>(h)].runs == 0;
    if (spec.kindCode == 11)
        race.condition = allNew ? 701 : 703;
    else
        race.condition = kLevelCondition[spec.level];
    // Races for 2- and 3-year-olds use weight kind '3'; 'E' races use '1' 30% of the time; all
    // others use '2'.
    race.weightKind = spec.kindCode <= 12 ? '3' : spec.grade == 'E' && rng.Chance(0.3) ? '1' : '2';
    int first = spec.kindCode == 11 ? 250 : spec.kindCode == 12 ? 300 : kLevelPrize[spec.level];
    // An 'E' race pays 1.4 times its class prize: 500 becomes 700. A 'D' race replaces it with
    // 3000 or more in steps of 1000.
    if (spec.grade == 'E') first = first * 14 / 10;
    if (spec.grade == 'D') first = 1000 * rng.Range(3, 10);
    static constexpr int kPrizeShare[5] = {100, 40, 25, 15, 10};
    // Shares of the first prize: 500 gives 500, 200, 125, 75 and 50.
    for (int k = 0; k < 5; ++k) race.prizes[static_cast<size_t>(k)] = first * kPrizeShare[k] / 100;

    // Handicaps weigh the better horses more (by ability order within the field).
    std::vector<int> byAbility(field.begin(), field.end());
    // Ascending ability puts first the horse that RunRace expects to run fastest, so rank 0
    // carries the most weight.
    std::sort(byAbility.begin(), byAbility.end(), [&](int a, int b) {
        if (horses_[a].ability != horses_[b].ability)
            return horses_[a].ability < horses_[b].ability;
        return a < b;
    });
    std::vector<int> jockeys(ts.jockeys.size());
    std::iota(jockeys.begin(), jockeys.end(), 0);
    for (size_t i = jockeys.size(); i > 1; --i)
        std::swap(jockeys[i - 1], jockeys[static_cast<size_t>(rng.Below(static_cast<int>(i)))]);

    for (int i = 0; i < n; ++i) {
        int h = field[static_cast<size_t>(i)];
        const Horse& x = horses_[static_cast<size_t>(h)];
        ranToday[static_cast<size_t>(h)] = 1;
        Runner r;
        r.horse = h;
        r.number = i + 1;
        r.frame = Wakuban(n, r.number);
        // Jockeys repeat if the field has more runners than the track has jockeys.
        r.jockey = jockeys[static_cast<size_t>(i % static_cast<int>(jockeys.size()))];
        int age = AgeOf(x, date);
        bool female = x.sex == 2;
        // Weights are tenths of a kilogram: 550 is 55.0 kg.
        int w = spec.kindCode == 11   ? (female ? 540 : 550)
                : spec.kindCode == 12 ? (female ? 540 : 560)
                : age == 3            ? (female ? 520 : 540)
                                      : (female ? 540 : 560);
        if (race.weightKind == '1') {
            int rank = static_cast<int>(std::find(byAbility.begin(), byAbility.end(), h) -
                                        byAbility.begin());
            // Rank 0 carries 570 and the last 520, rounded down to a multiple of 5. With 10
            // runners, rank 4 gets 570 - 200 / 9 = 548, so 545.
            w = 570 - rank * 50 / std::max(1, n - 1);
            w -= w % 5;
        }
        if (spec.grade == 'D') w += 10;
        const Person& j = ts.jockeys[static_cast<size_t>(r.jockey)];
        // Each apprentice step takes 1 kg off, except in 'D' races. The result is then held to
        // 48.0..60.0 kg.
        if (spec.grade != 'D') w -= 10 * j.apprentice;
        r.weight10 = std::clamp(w, 480, 600);
        r.firstRun = x.runs == 0;
        // The body weight change is an even number of kilograms, and zero on a first run.
        r.bodyChange = r.firstRun ? 0 : 2 * static_cast<int>(RoundInt(rng.Normal() * 2.0));
        r.bodyWeight = std::clamp(x.bodyWeight + r.bodyChange, 350, 600);
        race.runners.push_back(r);
    }
    // Scratches (before or after the sale opened) and the odd horse that does not finish.
    int scratched = 0;
    // Fields of seven or more can lose at most two runners. Each runner is scratched with a 1.5%
    // chance, with '-' 40% of the time and '*' otherwise.
    if (n >= 7)
        for (auto& r : race.runners)
            if (scratched < 2 && rng.Chance(0.015)) {
                r.scratch = rng.Chance(0.4) ? '-' : '*';
                ++scratched;
            }
    race.starters = n - scratched;
    // At most one runner fails to finish, and only when six or more start.
    if (race.starters >= 6)
        for (auto& r : race.runners)
            if (!r.scratch && rng.Chance(0.004)) {
                r.dnf = true;
                break;
            }
    return true;
}

void Season::RunRace(int track, Race& race, Rng& rng) {
    const TrackState& ts = tracks_[static_cast<size_t>(track)];
    const int n = static_cast<int>(race.runners.size());
    const double d = race.distance;
    const double km = d / 1000.0;
    static constexpr double kDirtGoing[5] = {1.0, 1.0, 0.997, 0.994, 0.991};
    static constexpr double kTurfGoing[5] = {1.0, 1.0, 1.005, 1.012, 1.02};
    // Turf is 2.5% faster than dirt before its going factor. Only the raced surface's going index
    // is used.
    double base = BaseTime(race.distance) *
                  (race.turf ? 0.975 * kTurfGoing[race.turfGoing] : kDirtGoing[race.dirtGoing]);
    base += ts.profile.paceAdjust * km;
    const double beta = 0.35 + 0.3 * km;  // spread of a run around its expectation
    // `pace` is one draw shared by every runner, shifting all times together.
    const double pace = rng.Normal() * 0.4 * km;

    double bestE = 1e9;
    for (auto& r : race.runners) {
        const Horse& x = horses_[static_cast<size_t>(r.horse)];
        int age = AgeOf(x, race.date);
        double off = (d - x.bestDistance) / 1000.0;
        // Expected time in seconds, where lower is better. At 1400 m, a best distance of 1600 adds
        // 2 * 0.2² = 0.08 s, and 57.0 kg adds 0.2 * 2 = 0.4 s.
        double e = base + (x.ability + (race.turf ? x.turfSkill : 0.0)) * km + 2.0 * off * off +
                   0.2 * (r.weight10 / 10.0 - 55.0);
        if (age == 2) e += 1.5 * km;
        if (age == 3) e += 0.4 * km;
        if (age >= 9) e += 0.3 * (age - 8) * km;
        e -= ts.jockeys[static_cast<size_t>(r.jockey)].skill;
        e += rng.Normal() * 0.3;  // the day's form
        r.expected = e;
        // Only runners still in the race set the best expectation that the public chances are
        // measured from.
        if (!r.scratch) bestE = std::min(bestE, e);
    }

    // The public's view: the true chances, flattened (long shots are over-bet) and blurred.
    race.field = RaceField{};
    race.field.registered = n;
    for (const auto& r : race.runners) {
        size_t i = static_cast<size_t>(r.number - 1);
        race.field.frame[i] = r.frame;
        race.field.scratch[i] = r.scratch;
        race.field.publicWin[i] =
            r.scratch ? 0.0 : Exp(-0.85 * (r.expected - bestE) / beta + 0.2 * rng.Normal());
    }
    // Votes grow with class: level 7 gives 6000 and level 0 gives 23500. 'E' adds 4000 and 'D'
    // 20000, and 2- and 3-year-old races are set back to 6000. The total is then scaled by 0.8
    // plus 0.4 times a unit draw.
    int64_t votes = 6000 + 2500 * (7 - race.level);
    if (race.grade == 'E') votes += 4000;
    if (race.grade == 'D') votes += 20000;
    if (race.kindCode <= 12) votes = 6000;
    race.field.winVotes = RoundInt(static_cast<double>(votes) * (0.8 + 0.4 * rng.Unit()));
    // The pools are built before the race is run, from the public view only.
    race.pools = BuildPools(race.field, 0.15, rng);

    // The race: each run is its expectation less a Gumbel draw, so the order follows the
    // Plackett-Luce chances exp(-E / beta) that the odds are made from.
    std::vector<double> t(static_cast<size_t>(n), 0.0);
    std::vector<int> order;
    for (int i = 0; i < n; ++i) {
        Runner& r = race.runners[static_cast<size_t>(i)];
        if (r.scratch) continue;
        // A runner that does not finish still gets a time, used for its corner positions, but is
        // left out of the finishing order.
        t[static_cast<size_t>(i)] = r.expected + pace - beta * rng.Gumbel();
        if (!r.dnf) order.push_back(i);
    }
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        if (t[a] != t[b]) return t[a] < t[b];
        return a < b;
    });
    race.finishers = static_cast<int>(order.size());
    size_t deadHeat = 0;  // position in `order` of the second horse of a dead heat, 0 for none
    // With four or more finishers, 2% of races copy the time of the horse ahead onto
    // order[deadHeat]. With deadHeat 2, the third finisher takes second's time, and both are
    // placed second.
    if (race.finishers >= 4 && rng.Chance(0.02)) {
        deadHeat = static_cast<size_t>(rng.Range(1, 3));
        t[static_cast<size_t>(order[deadHeat])] = t[static_cast<size_t>(order[deadHeat - 1])];
    }
    const double winner = order.empty() ? 0.0 : t[static_cast<size_t>(order[0])];
    const double base3f = (race.turf ? 35.8 : 38.6) + 0.15 * (km - 1.2);
    for (size_t k = 0; k < order.size(); ++k) {
        Runner& r = race.runners[static_cast<size_t>(order[k])];
        const Horse& x = horses_[static_cast<size_t>(r.horse)];
        double time = t[static_cast<size_t>(order[k])];
        r.position = static_cast<int>(k) + 1;
        if (deadHeat != 0 && k == deadHeat) {
            r.position = static_cast<int>(k);
            r.deadHeat = true;
            race.runners[static_cast<size_t>(order[k - 1])].deadHeat = true;
        }
        r.time10 = static_cast<int>(RoundInt(time * 10.0));
        double l3 = base3f + 0.3 * (time - winner) - 1.2 * (x.style - 0.5) + 0.4 * rng.Normal();
        // The last 600 m stays between 33 and 45 seconds, and at least 8 seconds under the whole
        // time.
        l3 = std::clamp(l3, 33.0, std::min(45.0, time - 8.0));
        r.last3f10 = static_cast<int>(RoundInt(l3 * 10.0));
        // Below 1000 m, last4f10 is not set here.
        if (race.distance >= 1000) {
            double l4 = l3 + 12.4 + 0.1 * (time - winner) + 0.2 * rng.Normal();
            r.last4f10 = static_cast<int>(RoundInt(std::min(l4, time - 2.0) * 10.0));
        }
    }
    // Positions at the corners: the running style early, the finish late. Short races on an
    // oval pass only the third and fourth corners.
    const int corners = race.distance <= 1300 ? 2 : 4;
    std::vector<int> runningIdx;
    for (int i = 0; i < n; ++i)
        if (!race.runners[static_cast<size_t>(i)].scratch) runningIdx.push_back(i);
    // From corner index stopAt on, a runner that does not finish is placed 0.
    int stopAt = rng.Range(0, corners);  // corner at which a horse that does not finish stops
    for (int s = 0; s < corners; ++s) {
        // f moves each position from the running style toward the finish gap. With four corners,
        // the finish weighs 0.2, 0.4, 0.6 and 0.8.
        double f = (s + 1.0) / (corners + 1.0);
        std::vector<std::pair<double, int>> at;
        for (int i : runningIdx) {
            const Runner& r = race.runners[static_cast<size_t>(i)];
            const Horse& x = horses_[static_cast<size_t>(r.horse)];
            double finish = r.dnf ? r.expected + pace : t[static_cast<size_t>(i)];
            at.push_back(
                {(1.0 - f) * (x.style * 5.0 + rng.Normal() * 0.8) + f * (finish - winner), i});
        }
        std::sort(at.begin(), at.end());
        // Two-corner races fill slots 2 and 3, leaving slots 0 and 1 as they were.
        int corner = corners == 2 ? s + 2 : s;
        for (size_t k = 0; k < at.size(); ++k) {
            Runner& r = race.runners[static_cast<size_t>(at[k].second)];
            r.corner[static_cast<size_t>(corner)] =
                r.dnf && s >= stopAt ? 0 : static_cast<int>(k) + 1;
        }
    }
    // Prize money by position; a dead heat shares the two prizes.
    for (auto& r : race.runners) {
        if (r.position < 1 || r.position > 5) continue;
        size_t p = static_cast<size_t>(r.position - 1);
        r.prize = race.prizes[p];
        // Both dead-heaters share position p and get the average of p's prize and the next one.
        // Tied for second with 200 and 125, each gets 325 / 2 = 162.
        if (r.deadHeat) r.prize = (race.prizes[p] + (p + 1 < 5 ? race.prizes[p + 1] : 0)) / 2;
    }
    std::array<int, kMaxHorses> pos{};
    // Indexed by horse number minus 1; slots past the field stay 0.
    for (const auto& r : race.runners) pos[static_cast<size_t>(r.number - 1)] = r.position;
    race.payouts = Payouts(race.field, race.pools, pos);
}

void Season::AfterRace(const Race& race, Rng& rng) {
    const int n = static_cast<int>(race.runners.size());
    for (const auto& r : race.runners) {
        Horse& x = horses_[static_cast<size_t>(r.horse)];
        if (r.scratch) {
            // A scratched horse is rescheduled 7 to 21 days out without counting a run or changing
            // lastRun.
            x.planned = race.date + rng.Range(7, 21);
            continue;
        }
        // A runner that did not finish still counts as having run.
        x.lastRun = race.date;
        x.planned = race.date + rng.Range(14, 42);
        ++x.runs;
        ++x.yearRuns;
        x.bodyWeight = r.bodyWeight;
        // Winners go up a class; a horse beaten far three times goes down one.
        if (r.position == 1 && race.kindCode >= 13) {
            x.level = std::max(0, x.level - 1);
            x.poorRuns = 0;
        } else if (r.position == 0 || r.position > (n + 1) / 2) {
            if (++x.poorRuns >= 3) {
                x.level = std::min(7, x.level + 1);
                x.poorRuns = 0;
            }
        } else if (r.position <= 3) {
            x.poorRuns = 0;
        }
    }
}

RacePools Season::EarlyPools(const Race& race) const {
    // Works on a copy with its own generator seeded from date, track and race number. The season's
    // generators are untouched, and repeated calls give the same pools.
    RaceField f = race.field;
    Rng rng(MixSeed(options_.seed, static_cast<uint64_t>(race.date) * 977 +
                                       static_cast<uint64_t>(race.track * 16 + race.number)));
    for (int i = 0; i < f.registered; ++i)
        if (!f.scratch[static_cast<size_t>(i)])
            f.publicWin[static_cast<size_t>(i)] *= Exp(0.3 * rng.Normal());
    // Half the votes, never below 500: 9000 gives 4500, and 800 gives 500.
    f.winVotes = std::max<int64_t>(500, f.winVotes / 2);
    return BuildPools(f, 0.25, rng);
}

}  // namespace sorvane::feedgen
