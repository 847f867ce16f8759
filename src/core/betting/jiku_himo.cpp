/*
 * Decides which horses of the selected race take the axis and partner roles of a user set, and
 * marks them in the entry table. JikuHimo writes three flag arrays kept in that race's OddsValues.
 * PutRoleMarks reads them back by the horse number found in each row. KaimePut runs the two in
 * that order, so the marks follow the flags just computed.
 */
#include "betting/jiku_himo.h"

#include <array>
#include <string>

#include "base/fields.h"
#include "base/sjis.h"
#include "raceday/day_context.h"
#include "raceday/entry_tables.h"

namespace sorvane {
namespace {

const std::string& Mark() {
    // Built once, so every call returns the same converted string.
    static const std::string m = Sj("ν");
    return m;
}

}  // namespace

void JikuHimo(RaceDay& day, const UserKaimeSet& set) {
    const int slot = day.currentRace;
    if (slot < 0 || slot >= kMaxRaces) return;
    OddsValues& v = day.oddsValues[static_cast<size_t>(slot)];
    const RaceAnalysis& a = day.raceAnalysis[static_cast<size_t>(slot)];
    // The loop below only ever sets flags, so they must be cleared first; otherwise roles from an
    // earlier set would remain.
    v.jikuFlag1.fill(0);
    v.jikuFlag2.fill(0);
    v.himoFlag.fill(0);
    // Indexed by role number, and the same index picks the mark column in PutRoleMarks.
    std::array<int32_t, kMaxRunners>* flags[kKaimeRoles] = {&v.jikuFlag1, &v.jikuFlag2,
                                                            &v.himoFlag};
    const int n = day.RegisteredRunners(slot);
    // Only registered runners are examined, and the flags beyond them stay 0 from the clearing.
    for (size_t h = 0; h < static_cast<size_t>(n); ++h) {
        // The horse's position in each order, in the order of the groups.
        const int positions[kPositionGroups] = {a.ptWinRateRank[h], a.winRateRank[h],
                                                v.tanNinki[h],      a.winsRevRank[h],
                                                a.ptRevRank[h],     a.winsRank[h]};
        for (int r = 0; r < kKaimeRoles; ++r)
            for (int g = 0; g < kPositionGroups; ++g)
                if (set.Ticked(static_cast<KaimeRole>(r), static_cast<PositionGroup>(g),
                               positions[g]))
                    (*flags[r])[h] = 1;
    }
}

void PutRoleMarks(Grid& g, const OddsValues& v) {
    const std::array<int32_t, kMaxRunners>* flags[kKaimeRoles] = {&v.jikuFlag1, &v.jikuFlag2,
                                                                  &v.himoFlag};
    for (int row = g.FixedRows(); row < g.RowCount(); ++row) {
        // The horse is found from the row's own number, not its position, so rows in any order get
        // their horse's flags. A number outside 1..kMaxRunners is skipped.
        const int h = ToInt(g.Text(kEntryHorseColumn, row));
        if (h < 1 || h > kMaxRunners) continue;
        for (int r = 0; r < kKaimeRoles; ++r)
            if ((*flags[r])[static_cast<size_t>(h - 1)] == 1)
                g.SetText(kEntryFirstMarkColumn + r, row, Mark());
    }
}

void KaimePut(DayContext& shell, const UserKaimeSet& set) {
    RaceDay& day = shell.day();
    JikuHimo(day, set);
    // Checked again because JikuHimo returns without effect on an out-of-range race, and the odds
    // array must not be indexed with it.
    if (day.currentRace < 0 || day.currentRace >= kMaxRaces) return;
    PutRoleMarks(shell.main().stringGrid4, day.oddsValues[static_cast<size_t>(day.currentRace)]);
}

}  // namespace sorvane
