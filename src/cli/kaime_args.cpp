/*
 * Parses bet kinds, allocation modes and multi options from command-line words, comparing names in
 * Shift-JIS after FromTerminal.
 */
#include "kaime_args.h"

#include <vector>

#include "base/fields.h"
#include "base/sjis.h"

namespace sorvane {

// A digit string is passed straight to BetKindFromNumber, which decides whether that number names
// a kind.
std::optional<BetKind> KindOf(CliContext& ctx, const std::string& arg) {
    if (IsAllDigits(arg)) return BetKindFromNumber(ToInt(arg));
    return BetKindFromName(ctx.FromTerminal(arg));
}

std::optional<HaibunMode> ModeOf(CliContext& ctx, const std::string& arg) {
    if (IsAllDigits(arg)) return HaibunModeFromNumber(ToInt(arg));
    const std::string sj = ctx.FromTerminal(arg);
    for (int m = 0; m < kHaibunModes; ++m)
        if (HaibunModeCaption(static_cast<HaibunMode>(m)) == sj) return static_cast<HaibunMode>(m);
    return std::nullopt;
}

// The list is split at commas into items, starting from one empty item. For example "マルチ,12" turns
// on multi and multi12 only. An empty item, such as the one left by a trailing comma, matches
// nothing and makes the whole list invalid, while repeating an item is accepted.
std::optional<KaimeMulti> MultiOf(CliContext& ctx, const std::string& arg) {
    KaimeMulti multi{false, false, false, false};
    if (arg == "none") return multi;
    const std::string list = ctx.FromTerminal(arg);
    std::vector<std::string> items(1);
    for (char c : list) {
        if (c == ',')
            items.emplace_back();
        else
            items.back() += c;
    }
    for (const std::string& item : items) {
        if (item == Sj("マルチ"))
            multi.multi = true;
        else if (item == "12")
            multi.multi12 = true;
        else if (item == "23")
            multi.multi23 = true;
        else if (item == "13")
            multi.multi13 = true;
        else
            return std::nullopt;
    }
    return multi;
}

}  // namespace sorvane
