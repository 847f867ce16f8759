/*
 * Maps a user set to and from its fixed-width line in the set file, and supplies the bound ranges,
 * the default sets and the display names of roles and groups. Tick flags are reached through
 * Ticked and SetTick, which ignore positions outside 1..16. ParseSetLine and SetLine walk the same
 * role, group and position order, so each flag is read from the byte offset it was written to.
 */
#include "betting/user_kaime_set.h"

#include "base/fields.h"
#include "base/sjis.h"
#include "base/text_format.h"

namespace sorvane {
namespace {

// Byte offset of one flag: role r starts at 108*r, group g at 18*g within it, and position p at
// p-1. For example, role 1, group 2, position 3 gives 108 + 36 + 2 = 146. The two bytes after each
// group's 16 flags are the "00" filler that SetLine writes.
size_t FlagOffset(int role, int group, int position) {
    return kRoleFlagBytes * static_cast<size_t>(role) +
           kFlagGroupBytes * static_cast<size_t>(group) + static_cast<size_t>(position - 1);
}

bool ValidPosition(int position) { return position >= 1 && position <= kSetPositions; }

// Upper limit of a bound field by kind; ３連単 leaves the switch and takes the final return of
// 1000000.
int KindMaximum(BetKind kind) {
    switch (kind) {
        case BetKind::Tan:
        case BetKind::Fuku:
            return 1000;
        case BetKind::Waku:
        case BetKind::Wide:
            return 10000;
        case BetKind::Umaren:
        case BetKind::Umatan:
        case BetKind::Sanpuku:
            return 100000;
        case BetKind::Santan:
            break;
    }
    return 1000000;
}

}  // namespace

// Out-of-range positions read as unticked instead of indexing past the 16-entry array.
bool UserKaimeSet::Ticked(KaimeRole role, PositionGroup group, int position) const {
    if (!ValidPosition(position)) return false;
    return ticks[static_cast<size_t>(role)][static_cast<size_t>(group)]
                [static_cast<size_t>(position - 1)];
}

// Writes to an out-of-range position are dropped.
void UserKaimeSet::SetTick(KaimeRole role, PositionGroup group, int position, bool on) {
    if (!ValidPosition(position)) return;
    ticks[static_cast<size_t>(role)][static_cast<size_t>(group)]
         [static_cast<size_t>(position - 1)] = on;
}

// Bound indices pair up per kind: index i belongs to kind i / 2, an even i is the lower bound
// (minimum 0) and an odd i the upper bound (minimum 1). For example, index 5 is the upper bound of
// kind 2. An index outside 0..kOddsBounds-1 gives the range {0, 0}.
BoundRange BoundRangeOf(int boundIndex) {
    if (boundIndex < 0 || boundIndex >= kOddsBounds) return {};
    const BetKind kind = *BetKindFromNumber(boundIndex / 2);
    return {boundIndex % 2 == 0 ? 0 : 1, KindMaximum(kind)};
}

KaimeOddsBounds OddsBoundsOf(const UserKaimeSet& set) {
    KaimeOddsBounds bounds;
    for (int k = 0; k < kBetKinds; ++k) {
        const BetKind kind = static_cast<BetKind>(k);
        bounds.min[static_cast<size_t>(k)] = set.Lower(kind);
        bounds.max[static_cast<size_t>(k)] = set.Upper(kind);
    }
    return bounds;
}

// Lower bounds start at 0 and upper bounds at the kind's maximum, so every range is the widest its
// field accepts.
UserKaimeSet EmptyWindowSet() {
    UserKaimeSet s;
    for (int i = 0; i < kOddsBounds; ++i)
        s.bounds[static_cast<size_t>(i)] = i % 2 == 0 ? 0 : BoundRangeOf(i).max;
    return s;
}

// Flags are read one byte each at FlagOffset, and only the byte "1" ticks. Bounds are the sixteen
// 7-byte fields starting at offset 324.
UserKaimeSet ParseSetLine(std::string_view line) {
    UserKaimeSet s;
    for (int r = 0; r < kKaimeRoles; ++r)
        for (int g = 0; g < kPositionGroups; ++g)
            for (int p = 1; p <= kSetPositions; ++p)
                s.SetTick(static_cast<KaimeRole>(r), static_cast<PositionGroup>(g), p,
                          Field(line, FlagOffset(r, g, p), 1) == "1");
    for (size_t i = 0; i < kOddsBounds; ++i)
        s.bounds[i] = FieldInt(line, kBoundsOffset + kBoundBytes * i, kBoundBytes);
    return s;
}

std::string SetNameOf(std::string_view line) {
    // When a line is shorter than 456 bytes, the field comes back short and the resize pads it
    // with blanks.
    std::string name(Field(line, kNameOffset, kSetNameBytes));
    name.resize(kSetNameBytes, ' ');
    return name;
}

std::string PadSetName(std::string_view typed) {
    std::string name(typed);
    // A line break or other control byte in a name would split the line in the file.
    for (char& c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    // Appending 20 blanks and then cutting to 20 both pads a short name and truncates a long one;
    // an empty name becomes 20 blanks.
    name.append(kSetNameBytes, ' ');
    name.resize(kSetNameBytes);
    return name;
}

// Builds the line in file order: for each of the 3 roles, 6 groups of 16 '0'/'1' flags plus "00"
// (324 bytes in all), then each bound right-aligned in 7 columns (112 bytes), then the name. The
// name passes through PadSetName again, so it ends up exactly 20 bytes whatever length it arrives
// with.
std::string SetLine(const UserKaimeSet& set, std::string_view name20) {
    std::string line;
    line.reserve(kSetLineBytes);
    for (int r = 0; r < kKaimeRoles; ++r)
        for (int g = 0; g < kPositionGroups; ++g) {
            for (int p = 1; p <= kSetPositions; ++p)
                line += set.Ticked(static_cast<KaimeRole>(r), static_cast<PositionGroup>(g), p)
                            ? '1'
                            : '0';
            line += "00";
        }
    for (int b : set.bounds) line += Format("%7d", b);
    line += PadSetName(name20);
    return line;
}

std::vector<std::string> DefaultSetLines() {
    UserKaimeSet base = EmptyWindowSet();
    // Both defaults narrow only the upper bound of 枠連, to 1000; every other range keeps the widest
    // values from EmptyWindowSet.
    base.bounds[2 * BetKindNumber(BetKind::Waku) + 1] = 1000;
    auto tick = [](UserKaimeSet& s, KaimeRole role, PositionGroup group, int from, int to) {
        for (int p = from; p <= to; ++p) s.SetTick(role, group, p, true);
    };
    tick(base, KaimeRole::Jiku1, PositionGroup::Ptv, 1, 2);
    tick(base, KaimeRole::Jiku2, PositionGroup::Ptv, 1, 3);
    // The two defaults share the axis ticks (axis 1 at positions 1–2 and axis 2 at positions 1–3
    // of Ptv) and differ only in their partner ticks.
    UserKaimeSet first = base;
    tick(first, KaimeRole::Himo, PositionGroup::Ptv, 1, 10);
    UserKaimeSet second = base;
    tick(second, KaimeRole::Himo, PositionGroup::Ptv, 3, 12);
    tick(second, KaimeRole::Himo, PositionGroup::TN, 1, 2);
    return {SetLine(first, PadSetName(Sj("基本設定１"))),
            SetLine(second, PadSetName(Sj("基本設定２")))};
}

const std::string& RoleMark(KaimeRole role) {
    static const std::string marks[kKaimeRoles] = {Sj("◎"), Sj("〇"), Sj("▲")};
    return marks[static_cast<int>(role)];
}

const char* GroupKey(PositionGroup group) {
    static const char* const keys[kPositionGroups] = {"Ptv", "VR", "TN", "VctRv", "PtRv", "Vct"};
    return keys[static_cast<int>(group)];
}

const std::string& GroupCaption(PositionGroup group) {
    static const std::string captions[kPositionGroups] = {
        Sj("Pt勝率"), Sj("勝率"), Sj("単人気"), Sj("勝数逆順"), Sj("勝Pt逆順"), Sj("勝数")};
    return captions[static_cast<int>(group)];
}

}  // namespace sorvane
