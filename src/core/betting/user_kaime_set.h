// One axis/partner user set: which positions of the six per-race orders make a horse axis 1
// (◎), axis 2 (〇) or partner (▲), the odds range of every bet kind, and its 456-byte line in
// the set file.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "betting/kaime_odds_bounds.h"
#include "shell/bet_kind.h"

namespace sorvane {

// The three roles, in the order of the line and of the window's groups.
enum class KaimeRole { Jiku1 = 0, Jiku2, Himo };
inline constexpr int kKaimeRoles = 3;

// The six orders a position is taken from, in the order of the line.
enum class PositionGroup { Ptv = 0, VR, TN, VctRv, PtRv, Vct };
inline constexpr int kPositionGroups = 6;
// Positions 1..16 can be ticked; a horse at 17 or 18 never takes a role.
inline constexpr int kSetPositions = 16;
// Two odds bounds (lower, upper) per bet kind, in BetKind order.
inline constexpr int kOddsBounds = 2 * kBetKinds;

// Byte layout of a line: per role 6 groups of 16 flags and "00", then the sixteen bounds as
// "%7d", then the name padded with blanks.
inline constexpr size_t kFlagGroupBytes = 18;
inline constexpr size_t kRoleFlagBytes = kFlagGroupBytes * kPositionGroups;  // 108
inline constexpr size_t kBoundsOffset = kRoleFlagBytes * kKaimeRoles;        // 324
inline constexpr size_t kBoundBytes = 7;
inline constexpr size_t kNameOffset = kBoundsOffset + kBoundBytes * kOddsBounds;  // 436
inline constexpr size_t kSetNameBytes = 20;
inline constexpr size_t kSetLineBytes = kNameOffset + kSetNameBytes;  // 456

struct UserKaimeSet {
    // ticks[role][group][position - 1]
    std::array<std::array<std::array<bool, kSetPositions>, kPositionGroups>, kKaimeRoles> ticks{};
    // Whole odds, inclusive: bounds[2k] lower and bounds[2k + 1] upper of BetKind k.
    std::array<int, kOddsBounds> bounds{};

    bool Ticked(KaimeRole role, PositionGroup group, int position) const;
    void SetTick(KaimeRole role, PositionGroup group, int position, bool on);
    int Lower(BetKind kind) const { return bounds[static_cast<size_t>(2 * BetKindNumber(kind))]; }
    int Upper(BetKind kind) const {
        return bounds[static_cast<size_t>(2 * BetKindNumber(kind) + 1)];
    }
    bool operator==(const UserKaimeSet&) const = default;
};

// The set's odds ranges as the bet window filters by them.
KaimeOddsBounds OddsBoundsOf(const UserKaimeSet& set);

// The range a bound field accepts: lower bounds 0..M, upper bounds 1..M, M by kind (1000 for
// 単勝 and 複勝, 10000 for 枠連 and ワイド, 100000 for 馬連, 馬単 and ３連複, 1000000 for ３連単).
struct BoundRange {
    int min = 0;
    int max = 0;
};
BoundRange BoundRangeOf(int boundIndex);

// The empty window: nothing ticked, every range from 0 to its kind's maximum.
UserKaimeSet EmptyWindowSet();

// The set of a line, read as far as the line goes: a missing or non-"1" flag is not ticked, a
// missing or non-numeric bound is 0. Never fails.
UserKaimeSet ParseSetLine(std::string_view line);
// The name of a line (bytes 437..456), padded with blanks to 20 bytes when the line is short.
std::string SetNameOf(std::string_view line);
// The typed name with 20 blanks appended, cut to its first 20 bytes (a two-byte character
// may be split there). Control bytes become blanks.
std::string PadSetName(std::string_view typed);
// The 456-byte line of a set under a 20-byte name.
std::string SetLine(const UserKaimeSet& set, std::string_view name20);

// The two lines the set file is created with: "基本設定１" and "基本設定２".
std::vector<std::string> DefaultSetLines();

// Role and group names as the window and the CLI show them (Shift-JIS): "◎", "〇", "▲";
// the group keys "Ptv" .. "Vct" and their captions "Pt勝率" .. "勝数".
const std::string& RoleMark(KaimeRole role);
const char* GroupKey(PositionGroup group);
const std::string& GroupCaption(PositionGroup group);

}  // namespace sorvane
