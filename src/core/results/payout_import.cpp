#include "results/payout_import.h"

#include <algorithm>
#include <string>

#include "raceday/day_context.h"
#include "raceday/day_reader.h"
#include "store/day_files.h"
#include "store/records.h"

namespace sorvane {
namespace {

// A race slot's RA record holds a race: its year is neither blank nor "0000".
bool HoldsRace(const RaRecord& ra) { return !IsBlank(ra.YearText()) && ra.YearText() != "0000"; }

// The races of the RA file into the race table, and each race's registered runners from its
// track's runner file (a runner file missing skips that race's runners).
void ReadRacesAndRunners(RaceDay& day, DayReader& reader) {
    std::string raData;
    if (!reader.Read(DayFileKind::RA, raData)) return;
    const size_t raSize = RecordLength(RecordType::RA);
    const size_t count = std::min(FixedRecordCount(raData, raSize), size_t{kMaxRaces});
    for (size_t s = 0; s < count; ++s) {
        const int slot = static_cast<int>(s);
        day.raceTable.Put(slot, FixedRecordAt(raData, raSize, s));
        const RaRecord ra(day.raceTable.At(slot));
        if (IsBlank(ra.YearText())) continue;
        const std::string* runners = reader.Runners(ra.TrackCode());
        if (runners == nullptr) continue;
        // RegisteredRunners is clamped to the 18 runner slots a race has.
        const int registered = day.RegisteredRunners(slot);
        for (int k = 0; k < registered; ++k)
            day.runnerTable.Put(slot, k, RunnerRecord(*runners, ra.RaceNumber(), k));
    }
}

// The HR records matched to the races by race key, the first 96 only; true when the selected
// race received one.
bool MatchPayouts(RaceDay& day, std::string_view hrData, std::string_view selectedKey) {
    day.payoutTable.ClearAll();
    bool selectedMatched = false;
    const size_t hrSize = RecordLength(RecordType::HR);
    const size_t count = std::min(FixedRecordCount(hrData, hrSize), size_t{kMaxRaces});
    for (size_t n = 0; n < count; ++n) {
        const std::string_view hr = FixedRecordAt(hrData, hrSize, n);
        const std::string_view key = RaceKeyOf(hr);
        if (key.size() < 16) continue;
        for (int s = 0; s < kMaxRaces; ++s) {
            if (RaceKeyOf(day.raceTable.At(s)) != key) continue;
            day.payoutTable.Put(s, hr);
            const HrRecord rec(hr);
            if (std::string(rec.TrackCode()) + std::string(rec.RaceNumberText()) == selectedKey)
                selectedMatched = true;
            break;
        }
    }
    return selectedMatched;
}

}  // namespace

bool ImportPayouts(DayContext& shell, std::string_view stamp, std::string_view selectedKey) {
    RaceDay& day = shell.day();
    DayReader reader(shell.folder(), std::string(stamp));
    ReadRacesAndRunners(day, reader);
    std::string hrData;
    if (!reader.Read(DayFileKind::HR, hrData)) return false;
    const bool selectedMatched = MatchPayouts(day, hrData, selectedKey);
    for (int s = 0; s < kMaxRaces; ++s) {
        if (!HoldsRace(RaRecord(day.raceTable.At(s)))) continue;
        RaceAnalysis& a = day.raceAnalysis[static_cast<size_t>(s)];
        // Every kind's labels are written afresh from this race's record, so a label left from
        // an earlier import can never show as a hit.
        SetPayoutResults(a, day.payoutTable.At(s));
        const int registered = day.RegisteredRunners(s);
        for (int k = 0; k < registered; ++k) SetRunnerResult(a, k, day.runnerTable.At(s, k));
    }
    return selectedMatched;
}

}  // namespace sorvane
