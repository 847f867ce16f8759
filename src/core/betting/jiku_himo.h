// The axis/partner step of the selected race: the role flags from the current user set, and
// the ν marks they put into the entry table's ◎ 〇 ▲ columns.
#pragma once

#include "betting/user_kaime_set.h"

namespace sorvane {

class DayContext;
class Grid;
class RaceDay;
struct OddsValues;

// JikuHimo: the role flags of the current race (kept with its odds) from the set. A horse
// takes a role when its position (1..16) in any of the six orders is ticked in that role's
// list; position 0 (no position) and positions above 16 never match.
void JikuHimo(RaceDay& day, const UserKaimeSet& set);
// "ν" into the ◎ 〇 ▲ columns (24..26) of every entry-table row whose horse has the role;
// marks already there stay.
void PutRoleMarks(Grid& entryTable, const OddsValues& flags);
// KaimePut without the bet window's step: JikuHimo, then the marks of the current race.
void KaimePut(DayContext& shell, const UserKaimeSet& set);

}  // namespace sorvane
