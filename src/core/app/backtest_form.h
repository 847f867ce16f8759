// The backtest window "バックテスト" as plain data: its fields (date range, user set, kinds,
// allocation mode, amount, odds), the progress of a run (the day being replayed), the result
// table as grids and its TSV text, and the chart's running balance with the largest drawdown's
// peak and trough. The window's actions check the fields, make the run's options, take its
// progress and turn its result into the table and the chart; the run itself is the front
// end's, off the window's thread, through RunBacktest.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/backtest.h"
#include "output/backtest_table.h"
#include "shell/grid.h"

namespace sorvane {

// One point of the balance chart: day 0 is the start (balance 0), day n the n-th day replayed.
struct BacktestBalancePoint {
    int day = 0;
    int date = 0;         // yyyymmdd; 0 for the start
    int64_t balance = 0;  // return minus stake up to the end of the day, yen
    bool operator==(const BacktestBalancePoint&) const = default;
};

struct BacktestFormState {
    // The fields.
    int from = 0;  // yyyymmdd
    int to = 0;
    int firstDay = 0;  // the first and last race day stored (yyyymmdd); 0 when there is none
    int lastDay = 0;
    std::vector<std::string> setItems;  // "現在の設定", then the set file's names
    int setIndex = 0;
    std::array<bool, kBetKinds> kinds{true, true, true, true, true, true, true, true};
    int mode = 0;        // HaibunMode number
    std::string amount;  // the amount field's text (yen)
    bool snapshots = false;
    bool opened = false;  // the fields have their first values

    // A run.
    bool running = false;
    bool cancelling = false;
    int progressValue = 0;     // days begun
    int progressMax = 0;       // days of the range
    std::string progressText;  // the day being replayed, or how the last run ended

    // The result of the last run: the table (figures with heading; the named lines), its TSV.
    Grid figures{"BacktestGrid", 8, 1};
    Grid summary{"BacktestSummaryGrid", 2, 0};
    BacktestTable table;
    bool hasResult = false;

    // The chart.
    std::vector<BacktestBalancePoint> balance;
    int peak = -1;  // points of the largest drawdown (indexes into balance); -1 without one
    int trough = -1;
    std::string chartTitle;      // the days shown
    std::string balanceLegend;   // "収支"
    std::string drawdownLegend;  // "最大ドローダウン 1234円 (06/02〜06/04)"
    std::string dayAxisTitle;    // "開催日 (日目)"
    std::string yenAxisTitle;    // "円"
};

// Captions of the window (Shift-JIS).
struct BacktestFormTexts {
    std::string caption;         // "バックテスト"
    std::string rangeCaption;    // "期間"
    std::string rangeBetween;    // "～"
    std::string setCaption;      // "買い目設定"
    std::string kindsCaption;    // "券種"
    std::string modeCaption;     // "配分"
    std::string amountCaption;   // "投資金額"
    std::string yenUnit;         // "円"
    std::string oddsCaption;     // "オッズ"
    std::string oddsChoices[2];  // final odds; the snapshot where stored
    std::string startButton;     // "実行"
    std::string cancelButton;    // "中止"
    std::string copyButton;      // "結果をコピー"
    std::string closeButton;     // "閉じる"
};
const BacktestFormTexts& BacktestTexts();

// The window is opened: the race days stored and the user sets listed afresh; the first time
// also the fields' values: the whole stored range, the current set, every kind, the bet
// window's mode and amount from the settings, the final odds.
void OpenBacktestForm(AppShell& shell, BacktestFormState& form);

// "実行": the run's options when the fields are right (the progress reset, the last result
// dropped and the form running); else nothing, after the message through the Ui port. The
// caller adds the cancel flag and the progress callback and runs RunBacktest.
std::optional<BacktestOptions> BacktestStartBtn(AppShell& shell, BacktestFormState& form);

// A day begun (as RunBacktest reports it, brought to the window's thread).
void BacktestProgress(BacktestFormState& form, const std::string& dayStamp, int begun, int days);

// "中止": the run is asked to stop after the days begun.
void BacktestCancelBtn(BacktestFormState& form);

// The run ended (finished or cancelled): the table and the chart of the days replayed.
void BacktestDone(BacktestFormState& form, const BacktestResult& result,
                  const BacktestOptions& options);

// "結果をコピー": the table as TSV on the clipboard; a beep when there is no result yet.
void BacktestCopyBtn(AppShell& shell, const BacktestFormState& form);

}  // namespace sorvane
