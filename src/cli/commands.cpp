// The command table of the CLI.
#include "cli_app.h"
#include "cmd_appraise.h"
#include "cmd_backtest.h"
#include "cmd_compare.h"
#include "cmd_hits.h"
#include "cmd_kaime.h"
#include "cmd_live.h"
#include "cmd_print.h"
#include "cmd_raceday.h"
#include "cmd_results.h"
#include "cmd_sets.h"
#include "cmd_shell.h"
#include "cmd_store.h"
#include "cmd_tally.h"

namespace sorvane {

// Returns the table of every command the CLI knows. The vector is a function-local static, so it
// is built once on the first call and every later call returns a reference to that same object,
// which stays valid for the rest of the program. Its storage is never rebuilt or changed after
// that first call.
const std::vector<CliCommand>& CliCommands() {
    // Each entry gives, in order, the command word, its usage synopsis, a one-line description and
    // the handler. Every handler takes the CliContext and the words that follow the command word,
    // and returns an exit status such as kExitOk, kExitUsage or kExitError. The handlers shown in
    // this document parse their own options and print their own usage messages, so the synopsis
    // text here is separate from those messages. Entries appear in the order written, and a new
    // command needs both its header included above and a row in this list.
    static const std::vector<CliCommand> commands = {
        {"start", "start", "run the start-up sequence (folders, error log, NVInit)", CmdStart},
        {"grid", "grid NAME", "print a main-window grid (StringGrid3 ... StringGrid9)", CmdGrid},
        {"settings", "settings get|set SECTION KEY [VALUE]", "read or write sorvane.ini",
         CmdSettings},
        {"option", "option N9|N19|N21", "toggle an option mark, or open N21's window", CmdOption},
        {"manual", "manual", "open the manual SorvaneNV.pdf", CmdManual},
        {"acquire", "acquire [--from TIME] [--odds|--no-odds]",
         "bulk acquisition into the day files and past-run files", CmdAcquire},
        {"verify", "verify", "check the day files and past-run files (exit 1 on damage)",
         CmdVerify},
        {"days", "days", "list the race days, newest first", CmdDays},
        {"load", "load DATE [--compare|--no-compare] [--ignore-dates]",
         "load a race day and print its day list", CmdLoad},
        {"show", "show DATE RACE TABLE [KIND]",
         "one table of a race: header entry detail result pairs wins odds KIND", CmdShow},
        {"compare", "compare DATE RACE A B [--direct]",
         "compare horse numbers A and B of a race (StringGrid6 and the point labels)", CmdCompare},
        {"appraise", "appraise DATE RACE",
         "appraise every pair of a race's runners (StringGrid9, then the matrix StringGrid10)",
         CmdAppraise},
        {"payouts", "payouts DATE [RACE]",
         "load a day, import its payouts again (HrReadBtn) and print the race's result",
         CmdPayouts},
        {"print", "print DATE (--pdf FILE [--race RACE] | --png DIR [--dpi N])",
         "the day's analysis sheets (one page per race) into a PDF, or each page as a PNG",
         CmdPrint},
        {"print-compare", "print-compare DATE RACE A B --pdf FILE",
         "the two-horse comparison of horse numbers A and B printed into a PDF", CmdPrintCompare},
        {"vote", "vote DATE RACE --kind K [the kaime options]",
         "the bet window's page of the kind printed, then voted (投票); --yes confirms", CmdVote},
        {"live", "live DATE [--until hh:nn] [--speed N|max] [--compare | --no-compare]",
         "run the day on the main window's timers against the clock (odds at each race's time, "
         "changes, results, the countdown); one line per event",
         CmdLive},
        {"odds-now", "odds-now DATE RACE",
         "the race's real-time odds fetched and imported (速報ｵｯｽﾞ)", CmdOddsNow},
        {"results", "results DATE", "the day's results and payouts fetched and imported (結果情報)",
         CmdResultsNow},
        {"changes", "changes DATE",
         "the day's post-time changes fetched and applied (変更情報); the post and odds times",
         CmdChanges},
        {"next", "next DATE", "the race to start next selected and printed (直前ﾚｰｽ)", CmdNextRace},
        {"odds-all", "odds-all DATE",
         "every race's real-time odds fetched in turn (1日分の全オッズを一括取得)", CmdOddsAll},
        {"balance", "balance", "the betting account's figures (楽天競馬残高情報)", CmdBalance},
        {"deposit", "deposit", "the betting account's deposit (楽天競馬入金)", CmdDeposit},
        {"switch-account", "switch-account", "the betting account's switching (楽天口座切替)",
         CmdSwitchAccount},
        {"tally", "tally DATE [--csv FILE]",
         "load a day, run the day tally (ShukeiDayBtn) and print StringGrid3; --csv writes its "
         "export to FILE",
         CmdTally},
        {"hits", "hits DATE [--ana]",
         "load a day, run the hit list 的中 (穴的中 with --ana), write HPupload\\TKyyyymmdd.txt "
         "and "
         "Manbaken.txt and print the HTML list",
         CmdHits},
        {"unprocessed", "unprocessed YEAR [--run]",
         "list the race days of YEAR never compared (N21); --run loads each with the comparison",
         CmdUnprocessed},
        {"kaime",
         "kaime DATE RACE [--set NAME|INDEX] [--kind K|all] [--mode M] [--amount A] [--multi LIST] "
         "[--mark HORSE:ROLE]... [--cancel ROW]... [--sort COLUMN]...",
         "the bet window of a race: a kind's table (or all eight) and the summary", CmdKaime},
        {"sets",
         "sets [show [NAME|INDEX] | select NAME|INDEX | delete NAME|INDEX | add NAME "
         "[--tick ROLE GROUP POSITIONS]... [--untick ROLE GROUP POSITIONS]... "
         "[--range KIND MIN MAX]...]",
         "list, show, select, delete or add the axis/partner user sets", CmdSets},
        {"backtest",
         "backtest --from DATE --to DATE [--set NAME|INDEX] [--kinds K,...] [--mode M] [--amount "
         "A] [--multi LIST] [--odds final|snapshot] [--csv FILE] [--workers N]",
         "what a user set would have won over past race days, on the stored final odds",
         CmdBacktest},
    };
    // The returned reference is to the static vector built above.
    return commands;
}

}  // namespace sorvane
