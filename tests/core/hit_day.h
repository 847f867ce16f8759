// A race day for the hit lists: races of twelve runners at 大井 whose bet tables hold every
// combination of every kind, and whose payouts each test writes into the race's HR record.
//   O1: 単勝 horse h at h + 1.0 with popularity h, 複勝 minimum 1.5, every 枠連 at 5.0 + its
//   KumiIndex; no O2 .. O6, so the other kinds list every combination without odds.
//   EveryHorseSet() ticks popularity 1..16 for ◎, 〇 and ▲, with every odds range open.
#pragma once

#include <string>

#include "betting/user_kaime_set.h"
#include "day_fixture.h"
#include "odds_fixture.h"

namespace sorvane::testing {

inline constexpr int kHitRunners = 12;

inline UserKaimeSet EveryHorseSet() {
    UserKaimeSet set = EmptyWindowSet();
    for (int role = 0; role < kKaimeRoles; ++role)
        for (int p = 1; p <= kSetPositions; ++p)
            set.SetTick(static_cast<KaimeRole>(role), PositionGroup::TN, p, true);
    return set;
}

// The set file holding EveryHorseSet alone, for front ends that start the shell themselves.
inline void WriteEveryHorseSetFile(const fs::path& home) {
    WriteTextLines(home / "userkaimeset2.dat", {SetLine(EveryHorseSet(), PadSetName("all"))});
}

// Adds race `race` with its odds; returns its HR record (race key with meeting 03, day 02, as
// the day's RA records have it) for the test to fill and hand to AddPayout.
inline std::string AddHitRace(DayWriter& writer, int race, const std::string& shortName = "") {
    const RaceSpec& added =
        writer.AddRace({.race = race, .runners = kHitRunners, .shortName = shortName});
    std::string o1 = MakeRaceRecord(RecordType::O1, added.date, added.track, race);
    for (int h = 1; h <= kHitRunners; ++h) {
        PutOdds(o1, BetKind::Tan, KaimeLabel(h), 10 * h + 10, h);
        PutOdds(o1, BetKind::Fuku, KaimeLabel(h), 15, h);
    }
    for (int i = 1; i <= CombinationCount(BetKind::Waku); ++i)
        PutOdds(o1, BetKind::Waku, KumiLabel(BetKind::Waku, i), 50 + 10 * i, i);
    writer.AddOdds(1, o1);
    std::string hr = MakeRaceRecord(RecordType::HR, added.date, added.track, race);
    Put(hr, 21, "0302");
    return hr;
}

}  // namespace sorvane::testing
