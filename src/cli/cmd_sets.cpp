/*
 * Implements the sets command, which lists, shows, adds, selects and deletes the named user sets
 * held in the shell's user-set form state. Arguments typed at the terminal are converted to
 * Shift-JIS with FromTerminal before being compared with role marks, bet-kind names and set names.
 * Adding a set edits form.current step by step from the options and then hands the form to AddSet;
 * selecting and deleting first find the list entry with FindSet and then make it current. Every
 * branch that changes the list prints the list again afterwards.
 */
#include "cmd_sets.h"

#include <cstdio>
#include <optional>

#include "base/fields.h"
#include "base/sjis.h"
#include "betting/user_kaime_commands.h"

namespace sorvane {
namespace {

constexpr const char* kUsage =
    "sets | sets show [NAME|INDEX] | sets select NAME|INDEX | sets delete NAME|INDEX | "
    "sets add NAME [--tick ROLE GROUP POSITIONS]... [--untick ROLE GROUP POSITIONS]... "
    "[--range KIND MIN MAX]...";

int Usage() {
    std::fprintf(stderr, "usage: sorvane-cli %s\n", kUsage);
    return kExitUsage;
}

int Bad(const std::string& what) {
    std::fprintf(stderr, "sorvane-cli: %s\n", what.c_str());
    return kExitUsage;
}

// A role is accepted as its mark, as its 1-based number as text (so "2" gives the role at index
// 1), or as the circle mark, which maps to Jiku2.
std::optional<KaimeRole> RoleOf(const std::string& sjis) {
    static const std::string circle = Sj("○");  // the mark the window's explanation uses
    for (int r = 0; r < kKaimeRoles; ++r) {
        const auto role = static_cast<KaimeRole>(r);
        if (sjis == RoleMark(role) || sjis == std::to_string(r + 1)) return role;
    }
    if (sjis == circle) return KaimeRole::Jiku2;
    return std::nullopt;
}

std::optional<PositionGroup> GroupOf(const std::string& key) {
    for (int g = 0; g < kPositionGroups; ++g)
        if (key == GroupKey(static_cast<PositionGroup>(g))) return static_cast<PositionGroup>(g);
    return std::nullopt;
}

// "1-3,5" as positions 1..16; nothing when a part is not a position or a range of them.
std::optional<std::vector<int>> PositionsOf(const std::string& text) {
    std::vector<int> out;
    size_t start = 0;
    // The loop condition uses <= so the part after the last comma is still read; start then moves
    // past the end, which stops the loop.
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        const std::string part = text.substr(start, comma - start);
        const size_t dash = part.find('-');
        const std::string a = part.substr(0, dash);
        const std::string b = dash == std::string::npos ? a : part.substr(dash + 1);
        if (!IsAllDigits(a) || !IsAllDigits(b)) return std::nullopt;
        const int64_t from = ToInt64(a);
        const int64_t to = ToInt64(b);
        if (from < 1 || to > kSetPositions || from > to) return std::nullopt;
        for (int64_t p = from; p <= to; ++p) out.push_back(static_cast<int>(p));
        start = comma + 1;
    }
    return out;
}

// Unlike the numbered-kind parser shared by the bet commands, only a single digit is accepted as a
// number here.
std::optional<BetKind> KindOf(const std::string& sjis) {
    if (auto k = BetKindFromName(sjis)) return k;
    if (IsAllDigits(sjis) && sjis.size() == 1) return BetKindFromNumber(ToInt(sjis));
    return std::nullopt;
}

// Each line is the index, a tab, the stored name and a tab, followed by "*" on the entry whose
// index matches setListIndex.
void PrintList(CliContext& ctx) {
    const UserKaimeFormState& form = ctx.shell().userKaimeForm();
    for (size_t i = 0; i < form.setList.size(); ++i)
        ctx.PrintLine(std::to_string(i) + "\t" + form.setList[i] + "\t" +
                      (static_cast<int>(i) == form.setListIndex ? "*" : ""));
}

// Prints one line per role and group pair, with that pair's ticked positions joined by commas,
// followed by one line per bet kind giving its lower and upper bound.
void PrintSet(CliContext& ctx, const UserKaimeSet& set) {
    for (int r = 0; r < kKaimeRoles; ++r)
        for (int g = 0; g < kPositionGroups; ++g) {
            const auto role = static_cast<KaimeRole>(r);
            const auto group = static_cast<PositionGroup>(g);
            std::string line = RoleMark(role) + " " + GroupKey(group);
            std::string ticked;
            for (int p = 1; p <= kSetPositions; ++p)
                if (set.Ticked(role, group, p))
                    ticked += (ticked.empty() ? "" : ",") + std::to_string(p);
            if (!ticked.empty()) line += " " + ticked;
            ctx.PrintLine(line);
        }
    for (int k = 0; k < kBetKinds; ++k) {
        const BetKind kind = *BetKindFromNumber(k);
        ctx.PrintLine(BetKindName(kind) + " " + std::to_string(set.Lower(kind)) + " " +
                      std::to_string(set.Upper(kind)));
    }
}

// args[0] is the verb. Without a name the form's current set is printed; with a name the stored
// line of that entry is parsed and printed instead.
int Show(CliContext& ctx, const std::vector<std::string>& args) {
    if (args.size() > 2) return Usage();
    const UserKaimeFormState& form = ctx.shell().userKaimeForm();
    if (args.size() == 1) {
        PrintSet(ctx, form.current);
        return kExitOk;
    }
    const auto i = FindSet(ctx, args[1]);
    if (!i) return Bad("no set " + args[1]);
    PrintSet(ctx, ParseSetLine(form.lines[static_cast<size_t>(*i)]));
    return kExitOk;
}

// args[1] is the new name. The options that follow come in groups of four words, and the check i +
// 3 < args.size() makes sure all three operands are present before any is read.
int Add(CliContext& ctx, const std::vector<std::string>& args) {
    if (args.size() < 2) return Usage();
    UserKaimeFormState& form = ctx.shell().userKaimeForm();
    for (size_t i = 2; i < args.size();) {
        const std::string& opt = args[i];
        if ((opt == "--tick" || opt == "--untick") && i + 3 < args.size()) {
            const auto role = RoleOf(ctx.FromTerminal(args[i + 1]));
            const auto group = GroupOf(args[i + 2]);
            const auto positions = PositionsOf(args[i + 3]);
            if (!role) return Bad("no role " + args[i + 1] + " (◎ 〇 ▲ or 1 2 3)");
            if (!group) return Bad("no group " + args[i + 2] + " (Ptv VR TN VctRv PtRv Vct)");
            if (!positions)
                return Bad("bad positions " + args[i + 3] + " (like 1-3,5 within 1-16)");
            // Ticks are applied in the order given, so a later --untick of a position clears a
            // tick made by an earlier --tick.
            for (int p : *positions) form.current.SetTick(*role, *group, p, opt == "--tick");
            i += 4;
        } else if (opt == "--range" && i + 3 < args.size()) {
            const auto kind = KindOf(ctx.FromTerminal(args[i + 1]));
            if (!kind) return Bad("no bet kind " + args[i + 1]);
            if (!IsAllDigits(args[i + 2]) || !IsAllDigits(args[i + 3]))
                return Bad("bad range " + args[i + 2] + " " + args[i + 3]);
            // The fields hold their ranges, as typing into the window's fields does.
            const int k = BetKindNumber(*kind);
            // Each kind owns two bounds, lower at 2k and upper at 2k+1. Values are capped at 1 <<
            // 30 before the cast to int; for example 5000000000 becomes 1073741824.
            SetBound(form, 2 * k,
                     static_cast<int>(std::min<int64_t>(ToInt64(args[i + 2]), 1 << 30)));
            SetBound(form, 2 * k + 1,
                     static_cast<int>(std::min<int64_t>(ToInt64(args[i + 3]), 1 << 30)));
            i += 4;
        } else {
            return Usage();
        }
    }
    // The name is stored only after every option has been parsed, so a bad option returns before
    // AddSet is called.
    form.addName = ctx.FromTerminal(args[1]);
    if (!AddSet(ctx.shell(), form)) return kExitError;
    PrintList(ctx);
    return kExitOk;
}

}  // namespace

// A digit string is tried first as an index and is used only when it is below the count. Otherwise
// the argument falls through to the name lookup, so a set whose name is made of digits can still
// be found by name.
std::optional<int> FindSet(CliContext& ctx, const std::string& arg) {
    const UserKaimeFormState& form = ctx.shell().userKaimeForm();
    const int count = static_cast<int>(form.setList.size());
    if (IsAllDigits(arg)) {
        const int64_t i = ToInt64(arg);
        if (i < count) return static_cast<int>(i);
    }
    const std::string name = PadSetName(ctx.FromTerminal(arg));
    for (int i = 0; i < count; ++i)
        if (form.setList[static_cast<size_t>(i)] == name) return i;
    return std::nullopt;
}

int CmdSets(CliContext& ctx, const std::vector<std::string>& args) {
    if (!ctx.StartShell()) return kExitError;
    AppShell& shell = ctx.shell();
    UserKaimeFormState& form = shell.userKaimeForm();
    const std::string verb = args.empty() ? "" : args[0];
    if (verb.empty()) {
        PrintList(ctx);
        return kExitOk;
    }
    if (verb == "show") return Show(ctx, args);
    if (verb == "add") return Add(ctx, args);
    // DeleteSet takes the form rather than an index, so the entry must first be made current by
    // SelectSet.
    if ((verb == "select" || verb == "delete") && args.size() == 2) {
        const auto i = FindSet(ctx, args[1]);
        if (!i) return Bad("no set " + args[1]);
        // Picking the name in the list makes it current, as a click in the window does.
        SelectSet(shell, form, *i);
        if (verb == "delete" && !DeleteSet(shell, form)) return kExitError;
        PrintList(ctx);
        return kExitOk;
    }
    return Usage();
}

}  // namespace sorvane
