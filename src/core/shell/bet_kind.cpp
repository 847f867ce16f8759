// Tables of the eight bet kinds.
#include "shell/bet_kind.h"

#include <array>

#include "base/sjis.h"

namespace sorvane {

namespace {

// One kind's fixed facts: names in UTF-8, turned into Shift-JIS once by Names and Captions, then
// the vote digit, numbers per combination, combinations in a field of 18, payout entries and the
// index of the first of them.
struct KindRow {
    const char* name;     // UTF-8
    const char* caption;  // UTF-8
    std::string_view voteCode;
    int numbers;
    int combinations;
    int payoutEntries;
    int firstPayoutEntry;
};

// Rows are in BetKind order, so a kind's number is its row. Each firstPayoutEntry is the previous
// one plus the previous payoutEntries: 0, 0 + 3 = 3, 3 + 5 = 8, up to 27 + 3 = 30, and 30 + 6 = 36
// entries in all.
constexpr std::array<KindRow, kBetKinds> kKinds{{
    {"単勝", "単勝", "1", 1, 18, 3, 0},
    {"複勝", "複勝", "2", 1, 18, 5, 3},
    {"枠連", "枠連", "3", 2, 36, 3, 8},
    {"馬連", "馬連", "5", 2, 153, 3, 11},
    {"ワイド", "ワイド", "7", 2, 153, 7, 14},
    {"馬単", "馬単", "6", 2, 306, 6, 21},
    {"３連複", "三連複", "8", 3, 816, 3, 27},
    {"３連単", "三連単", "9", 3, 4896, 6, 30},
}};

// A value outside the enum falls back to 単勝's row, as IndexOf does for the names.
const KindRow& Row(BetKind kind) {
    auto i = static_cast<size_t>(kind);
    return kKinds[i < kKinds.size() ? i : 0];
}

// Built on the first call, so Sj runs once per kind.
const std::array<std::string, kBetKinds>& Names() {
    static const std::array<std::string, kBetKinds> names = [] {
        std::array<std::string, kBetKinds> a;
        for (size_t i = 0; i < a.size(); ++i) a[i] = Sj(kKinds[i].name);
        return a;
    }();
    return names;
}

const std::array<std::string, kBetKinds>& Captions() {
    static const std::array<std::string, kBetKinds> captions = [] {
        std::array<std::string, kBetKinds> a;
        for (size_t i = 0; i < a.size(); ++i) a[i] = Sj(kKinds[i].caption);
        return a;
    }();
    return captions;
}

size_t IndexOf(BetKind kind) {
    auto i = static_cast<size_t>(kind);
    return i < kKinds.size() ? i : 0;
}

}  // namespace

std::optional<BetKind> BetKindFromNumber(int number) {
    if (number < 0 || number >= kBetKinds) return std::nullopt;
    return static_cast<BetKind>(number);
}

// Names are tried before captions; they differ only for the last two kinds, so "３連単" and "三連単"
// both give Santan.
std::optional<BetKind> BetKindFromName(std::string_view name) {
    for (int i = 0; i < kBetKinds; ++i)
        if (Names()[i] == name || Captions()[i] == name) return static_cast<BetKind>(i);
    return std::nullopt;
}

const std::string& BetKindName(BetKind kind) { return Names()[IndexOf(kind)]; }
const std::string& BetKindCaption(BetKind kind) { return Captions()[IndexOf(kind)]; }
std::string_view BetKindVoteCode(BetKind kind) { return Row(kind).voteCode; }
int KaimeNumberCount(BetKind kind) { return Row(kind).numbers; }
int CombinationCount(BetKind kind) { return Row(kind).combinations; }
int PayoutEntryCount(BetKind kind) { return Row(kind).payoutEntries; }
int FirstPayoutEntry(BetKind kind) { return Row(kind).firstPayoutEntry; }

}  // namespace sorvane
