/*
 * Runs a race's bet window from the terminal and replays on it the changes a user would make
 * there. TakeKaimeArgs strips the kaime options, and LoadAndSelect loads the day and selects the
 * race. RunKaime then applies the options to the shell's kaime form in a fixed order: user set,
 * page kind, window opened, mode, amount, multi list, marks, cancels, sorts. It prints the page
 * (or every kind) and the summary, and vote goes on to press the vote button. The account commands
 * start and show the shell, then run one account action each.
 */
#include "cmd_kaime.h"

#include <cstdio>
#include <optional>

#include "app/entry_actions.h"
#include "app/kaime_actions.h"
#include "app/later_steps.h"
#include "app/race_select.h"
#include "app/vote_chain.h"
#include "base/fields.h"
#include "base/sjis.h"
#include "betting/rakuten_account.h"
#include "betting/user_kaime_set.h"
#include "cmd_raceday.h"
#include "cmd_sets.h"
#include "kaime_args.h"

namespace sorvane {
namespace {

constexpr const char* kUsage =
    "kaime DATE RACE [--set NAME|INDEX] [--kind K|all] [--mode 0-3|均等|比例|均一|期配] [--amount "
    "A] "
    "[--multi LIST] [--mark HORSE:ROLE]... [--cancel ROW]... [--sort COLUMN]... "
    "[--compare | --no-compare] [--ignore-dates]";

// Writes the reason, when there is one, and the usage line to stderr, and returns kExitUsage so
// that every caller can return its result directly.
int Usage(const char* why = nullptr) {
    if (why) std::fprintf(stderr, "sorvane-cli: %s\n", why);
    std::fprintf(stderr, "usage: sorvane-cli %s\n", kUsage);
    return kExitUsage;
}

// The kaime options as parsed. An empty optional leaves the window's own value in place. When all
// is true, kind stays empty, so the page is not switched.
struct KaimeArgs {
    std::optional<std::string> set;  // NAME or INDEX of a user set, for this run
    std::optional<BetKind> kind;     // none with all
    bool all = false;
    std::optional<HaibunMode> mode;
    std::optional<std::string> amount;
    std::optional<KaimeMulti> multi;
    std::vector<std::pair<int, int>> marks;  // horse, mark column 24..26
    std::vector<int> cancels;                // "No." of the row
    std::vector<int> sorts;                  // page column
};

// HORSE:ROLE with ROLE ◎, 〇 or ▲ (or 1, 2, 3): the horse and the mark column.
std::optional<std::pair<int, int>> MarkOf(CliContext& ctx, const std::string& arg) {
    const size_t colon = arg.find(':');
    if (colon == std::string::npos || !IsAllDigits(arg.substr(0, colon))) return std::nullopt;
    const std::string role = ctx.FromTerminal(arg.substr(colon + 1));
    const std::string roles[3][2] = {{Sj("◎"), "1"}, {Sj("〇"), "2"}, {Sj("▲"), "3"}};
    for (int i = 0; i < 3; ++i)
        if (role == roles[i][0] || role == roles[i][1])
            return std::pair{ToInt(arg.substr(0, colon)), 24 + i};
    return std::nullopt;
}

// A page column by its heading ("オッズ", "No." ...) or its number 1..9.
std::optional<int> ColumnOf(CliContext& ctx, BetKind kind, const std::string& arg) {
    // Only columns 1 up to kKaimeColumns - 1 are returned. Column 0 is never a sort column,
    // because RunKaime clicks it with a row to send a cancel.
    if (IsAllDigits(arg)) {
        int c = ToInt(arg);
        return c >= 1 && c < kKaimeColumns ? std::optional<int>(c) : std::nullopt;
    }
    const std::string sj = ctx.FromTerminal(arg);
    for (int c = 1; c < kKaimeColumns; ++c)
        if (KaimeHeading(kind, c) == sj || (c == 1 && (sj == "No" || sj == "No."))) return c;
    return std::nullopt;
}

// The options; the message of the first wrong one otherwise.
std::optional<std::string> TakeKaimeArgs(CliContext& ctx, std::vector<std::string>& args,
                                         KaimeArgs& out, std::vector<std::string>& sortTexts) {
    // Each value option consumes the next argument, and everything else is kept in order and
    // written back to args for TakeLoadOptions. For --set, --kind, --mode, --amount and --multi
    // the last one wins, while --mark, --cancel and --sort accumulate. Parsing stops at the first
    // bad option and leaves args unchanged.
    std::vector<std::string> rest;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool takesValue = a == "--set" || a == "--kind" || a == "--mode" || a == "--amount" ||
                                a == "--multi" || a == "--mark" || a == "--cancel" || a == "--sort";
        if (!takesValue) {
            rest.push_back(a);
            continue;
        }
        if (i + 1 >= args.size()) return a + " needs a value";
        const std::string& v = args[++i];
        if (a == "--set") {
            out.set = v;
        } else if (a == "--kind") {
            // "--kind all" clears kind, and a later "--kind X" sets all back to false, so the last
            // --kind decides.
            out.all = v == "all";
            out.kind = out.all ? std::nullopt : KindOf(ctx, v);
            if (!out.all && !out.kind) return "no bet kind " + v;
        } else if (a == "--mode") {
            if (!(out.mode = ModeOf(ctx, v))) return "no allocation mode " + v;
        } else if (a == "--amount") {
            if (v.size() > 8 || !IsAllDigits(v)) return "the amount is up to 8 digits: " + v;
            out.amount = v;
        } else if (a == "--multi") {
            if (!(out.multi = MultiOf(ctx, v))) return "no multi list " + v;
        } else if (a == "--mark") {
            auto mark = MarkOf(ctx, v);
            if (!mark) return "no mark HORSE:ROLE (ROLE ◎ 〇 ▲) " + v;
            out.marks.push_back(*mark);
        } else if (a == "--cancel") {
            if (!IsAllDigits(v)) return "no row number " + v;
            out.cancels.push_back(ToInt(v));
        } else {
            // Sort texts are kept raw here because a heading can only be matched once the page
            // kind is known, and a later --kind may still change it.
            sortTexts.push_back(v);
        }
    }
    args = std::move(rest);
    return std::nullopt;
}

// Row 0 is the heading row, so the scan starts at row 1. Rows with a blank horse cell in column 1
// are skipped, and the first match wins.
int RowOfHorse(const Grid& entry, int horse) {
    for (int r = 1; r < entry.RowCount(); ++r)
        if (!entry.Text(1, r).empty() && ToInt(entry.Text(1, r)) == horse) return r;
    return -1;
}

// The page row (grid row) whose "No." is no; -1 when none.
int RowOfNo(const KaimeTable& table, int no) {
    // Table row r is shown on grid row r + 1 below the heading. For example, rows[2].no == 7 gives
    // 3, and a "No." of 0 never matches.
    for (size_t r = 0; r < table.rows.size(); ++r)
        if (table.rows[r].no == no && no != 0) return static_cast<int>(r) + 1;
    return -1;
}

// The bet window of a race with the options applied; its page printed, then voted with `vote`.
int RunKaime(CliContext& ctx, const std::vector<std::string>& argsIn, bool vote) {
    std::vector<std::string> args = argsIn;
    KaimeArgs k;
    std::vector<std::string> sortTexts;
    // The kaime options go first so that their values are not counted as positionals. After
    // TakeLoadOptions has rejected any other "--" option, exactly DATE and RACE must remain.
    if (auto why = TakeKaimeArgs(ctx, args, k, sortTexts)) return Usage(why->c_str());
    DayLoadOptions options;
    if (!TakeLoadOptions(args, options) || args.size() != 2) return Usage();
    int status = LoadAndSelect(ctx, args[0], args[1], options);
    if (status != kExitOk) return status;

    AppShell& sh = ctx.shell();
    if (k.set) {
        // The set for this run only, as picked in the window's list without storing SetIndex:
        // the race is selected again so that its marks come from it.
        const std::optional<int> i = FindSet(ctx, *k.set);
        if (!i) return Usage(("no user set " + *k.set).c_str());
        UserKaimeFormState& sets = sh.userKaimeForm();
        // The index found indexes sets.lines. Only the in-memory current set is replaced.
        sets.current = ParseSetLine(sets.lines[static_cast<size_t>(*i)]);
        SelectRace(sh, sh.main().datListIndex);
    }
    KaimeFormState& form = sh.kaimeForm();
    // The page the cancel marks and sorts act on: the kind asked for, else the window's page.
    // Set without storing Bakenshu: the options of this run leave the settings as they are.
    if (k.kind) form.page = *k.kind;
    // The page is read after any --kind override. The sort columns, the cancel table and the
    // single printed page all follow it.
    const BetKind page = form.page;
    std::vector<int> sorts;
    // Bad sort columns are reported here, before the window is opened and before any click has
    // been made.
    for (const std::string& s : sortTexts) {
        auto c = ColumnOf(ctx, page, s);
        if (!c) return Usage(("no column " + s).c_str());
        sorts.push_back(*c);
    }

    // Opens the bet window. Everything below acts on form as it stands once the window has been
    // opened.
    KaimeGamenBtn(sh);
    if (k.mode) {
        form.mode = *k.mode;
        // A new mode only takes effect after KaimeCalcAll recomputes the tables.
        KaimeCalcAll(sh, form);
    }
    if (k.amount && !SetKaimeAmount(sh, form, *k.amount)) return Usage("bad amount");
    if (k.multi) {
        form.multi = *k.multi;
        // The multi list is applied through KaimeMakeBtn, as the window's make button would.
        KaimeMakeBtn(sh);
    }
    // Marks are toggled in the order given, at the entry grid row of the horse number. An unknown
    // horse stops the run with a usage status.
    for (auto [horse, col] : k.marks) {
        int row = RowOfHorse(sh.main().stringGrid4, horse);
        if (row < 0) {
            std::fprintf(stderr, "sorvane-cli: the race has no horse number %d\n", horse);
            return kExitUsage;
        }
        ToggleSelectionMark(sh, col, row);
    }
    // This is a reference into form, so each cancel looks up the row as the earlier clicks left
    // the table.
    const KaimeTable& table = form.tables[static_cast<size_t>(BetKindNumber(page))];
    for (int no : k.cancels) {
        int row = RowOfNo(table, no);
        if (row < 0) {
            std::fprintf(stderr, "sorvane-cli: the page has no row No. %d\n", no);
            return kExitUsage;
        }
        KaimeGridClick(sh, form, 0, row);
    }
    // Each sort is a click on the heading row (row 0) of its column, in the order typed.
    for (int c : sorts) KaimeGridClick(sh, form, c, 0);

    // With all, each kind from 0 to kBetKinds - 1 is printed under a "# name" line, from a grid
    // filled fresh from its table. Otherwise the page grids are refreshed and only the current
    // page is printed. The summary follows in both cases.
    if (k.all) {
        for (int i = 0; i < kBetKinds; ++i) {
            const auto kind = static_cast<BetKind>(i);
            ctx.PrintLine("# " + BetKindName(kind));
            Grid grid;
            FillKaimePageGrid(form.tables[static_cast<size_t>(i)], grid);
            ctx.PrintGrid(grid);
        }
    } else {
        RefreshKaimeGrids(form);
        ctx.PrintGrid(form.pages[static_cast<size_t>(BetKindNumber(page))]);
    }
    ctx.PrintGrid(form.summary);
    if (vote) {
        // The betting service is reached through the link, opened when the window first shows.
        sh.Show();
        // A false result from the vote chain gives exit status 1.
        if (!TohyoVoteBtn(sh)) return kExitError;
    }
    return kExitOk;
}

}  // namespace

int CmdKaime(CliContext& ctx, const std::vector<std::string>& args) {
    return RunKaime(ctx, args, false);
}

int CmdVote(CliContext& ctx, const std::vector<std::string>& args) {
    return RunKaime(ctx, args, true);
}

// Shows the shell first so the account link is set up. A form that is still not visible after the
// balance command counts as failure. Captions 0 to 3 pair with the four figures in the order of
// the array.
int CmdBalance(CliContext& ctx, const std::vector<std::string>& args) {
    if (!args.empty()) return Usage();
    if (!ctx.StartShell()) return kExitError;
    ctx.shell().Show();
    ZandakaFormState& form = ctx.shell().zandakaForm();
    RakutenBalanceCmd(ctx.shell(), form);
    if (!form.visible) return kExitError;
    const std::string* figures[] = {&form.purchaseLimit, &form.purchasedToday, &form.paidToday,
                                    &form.votesLeft};
    for (int i = 0; i < 4; ++i) ctx.PrintLine(ZandakaCaption(i) + "\t" + *figures[i]);
    return kExitOk;
}

// The exit status is 0 whenever the shell starts, whatever the deposit command did.
int CmdDeposit(CliContext& ctx, const std::vector<std::string>& args) {
    if (!args.empty()) return Usage();
    if (!ctx.StartShell()) return kExitError;
    ctx.shell().Show();
    RakutenDepositCmd(ctx.shell());
    return kExitOk;
}

// As with deposit, the result of the switch itself does not change the exit status.
int CmdSwitchAccount(CliContext& ctx, const std::vector<std::string>& args) {
    if (!args.empty()) return Usage();
    if (!ctx.StartShell()) return kExitError;
    ctx.shell().Show();
    RakutenSwitchAccount(ctx.shell());
    return kExitOk;
}

}  // namespace sorvane
