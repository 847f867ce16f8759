// A race of six runners with odds of every kind and a result, for the bet window's tests of
// the core, the GUI and the CLI. Horse numbers are frame numbers (six runners).
//   単勝 h: 2.5 4.0 8.0 12.0 20.0 35.0 (popularity h); 複勝 minimum: 1.2 1.5 2.0 3.0 4.0 6.0.
//   Every other combination of KumiIndex k: odds 5.0 + k, popularity k (馬連 1-3 is k = 2: 7.0).
//   Paid: 単勝 1 250, 複勝 1 120, 馬連 1-3 700, ワイド 1-4 180, 馬単 3-1 4000, ３連単 1-3-2 30000.
#pragma once

#include <vector>

#include "betting/user_kaime_set.h"
#include "day_fixture.h"
#include "odds_fixture.h"

namespace sorvane::testing {

// A payout entry of the race: kind, entry index, label, yen per 100 yen, popularity.
struct KaimePaid {
    BetKind kind;
    int entry;
    const char* label;
    int yen;
    int ninki;
};

// The payouts of the race as the header says.
inline std::vector<KaimePaid> KaimeRacePayouts() {
    return {{BetKind::Tan, 0, " 1", 250, 1},         {BetKind::Fuku, 0, " 1", 120, 1},
            {BetKind::Umaren, 0, " 1- 3", 700, 2},   {BetKind::Wide, 0, " 1- 4", 180, 3},
            {BetKind::Umatan, 0, " 3- 1", 4000, 35}, {BetKind::Santan, 0, " 1- 3- 2", 30000, 10}};
}

// The race; without 馬連 odds when umarenOdds is false, and paying `paid` (no payout record
// when it is empty).
inline void AddKaimeRace(DayWriter& writer, int raceNumber = 1, bool umarenOdds = true,
                         const std::vector<KaimePaid>& paid = KaimeRacePayouts()) {
    RaceSpec& race = writer.AddRace({.race = raceNumber, .runners = 6});
    auto record = [&](RecordType type) {
        return MakeRaceRecord(type, race.date, race.track, raceNumber);
    };
    const int tan[6] = {25, 40, 80, 120, 200, 350};
    const int fuku[6] = {12, 15, 20, 30, 40, 60};
    std::string o1 = record(RecordType::O1);
    for (int h = 1; h <= 6; ++h) {
        PutOdds(o1, BetKind::Tan, KaimeLabel(h), tan[h - 1], h);
        PutOdds(o1, BetKind::Fuku, KaimeLabel(h), fuku[h - 1], h);
    }
    std::string others[5] = {record(RecordType::O2), record(RecordType::O3), record(RecordType::O4),
                             record(RecordType::O5), record(RecordType::O6)};
    for (int k = 2; k < kBetKinds; ++k) {
        const auto kind = static_cast<BetKind>(k);
        std::string& rec = kind == BetKind::Waku ? o1 : others[k - 3];
        for (int i = 1; i <= CombinationCount(kind); ++i)
            PutOdds(rec, kind, KumiLabel(kind, i), 50 + 10 * i, i);
    }
    writer.AddOdds(1, o1);
    for (int r = 0; r < 5; ++r)
        if (r != 0 || umarenOdds) writer.AddOdds(r + 2, others[r]);  // others[0] is 馬連's O2
    if (paid.empty()) return;
    std::string hr = record(RecordType::HR);
    for (const KaimePaid& p : paid) PutPayout(hr, p.kind, p.entry, p.label, p.yen, p.ninki);
    writer.AddPayout(hr);
}

// A user set by popularity alone: ◎ the most popular horse, 〇 the second, ▲ the third and
// fourth, no odds bounds. With no past runs there are no comparison ranks, so every race with
// odds buys something.
inline UserKaimeSet PopularitySet() {
    UserKaimeSet set;
    set.SetTick(KaimeRole::Jiku1, PositionGroup::TN, 1, true);
    set.SetTick(KaimeRole::Jiku2, PositionGroup::TN, 2, true);
    set.SetTick(KaimeRole::Himo, PositionGroup::TN, 3, true);
    set.SetTick(KaimeRole::Himo, PositionGroup::TN, 4, true);
    return set;
}

}  // namespace sorvane::testing
