/*
 * Drives the backtest window. OpenBacktestForm fills the day range, the set list and, on first
 * open, the mode and amount. BacktestStartBtn checks the fields, turns them into BacktestOptions
 * and clears the last result. BacktestProgress and BacktestCancelBtn update the progress line
 * during a run, and BacktestDone turns the result into the figures grid, the summary grid and the
 * balance chart. The form's running and cancelling flags are the shared state: Start refuses while
 * running, Cancel does nothing unless running, and Done clears both.
 */
#include "app/backtest_form.h"

#include <algorithm>

#include "app/app_shell.h"
#include "base/fields.h"
#include "base/sjis.h"
#include "base/text_format.h"
#include "betting/user_kaime_commands.h"
#include "odds/time_series_odds.h"
#include "raceday/date_list.h"
#include "store/day_stamp.h"

namespace sorvane {
namespace {

// Amounts below this are refused by the field check and raised to it when read from settings.
constexpr int64_t kMinAmount = 100;  // yen; a smaller amount buys nothing
constexpr size_t kAmountDigits = 8;  // as the bet window's amount field

int DateNumberOf(const std::string& stamp) { return ToInt(DateOfDayStamp(stamp)); }

// Saved set names may end in blanks or NULs, and these are cut off. For example, "abc  " gives
// "abc".
std::string TrimmedName(std::string name) {
    while (!name.empty() && (name.back() == ' ' || name.back() == '\0')) name.pop_back();
    return name;
}

// The month is the hundreds pair of the yyyymmdd number and the day is its last two digits. The
// year is the number divided by 10000.
std::string MonthDay(int yyyymmdd) {
    return Format("%02d/%02d", yyyymmdd / 100 % 100, yyyymmdd % 100);
}
std::string FullDate(int yyyymmdd) {
    return Format("%04d/%02d/%02d", yyyymmdd / 10000, yyyymmdd / 100 % 100, yyyymmdd % 100);
}

// The message of a wrong field; nothing when every field is right.
std::optional<std::string> FieldError(AppShell& shell, const BacktestFormState& form) {
    // The checks run in order and only the first failing one is reported: kinds, amount format,
    // amount minimum, range order, then the snapshot folder, which is checked only when snapshots
    // are asked for.
    if (std::none_of(form.kinds.begin(), form.kinds.end(), [](bool k) { return k; }))
        return Sj("券種を１つ以上選んでください。");
    // The length and digit test comes before ToInt64, so the conversion sees at most eight digits
    // with no sign or blank.
    if (form.amount.empty() || form.amount.size() > kAmountDigits || !IsAllDigits(form.amount))
        return Sj("投資金額は８桁までの数字で入力してください。");
    if (ToInt64(form.amount) < kMinAmount) return Sj("投資金額は100円以上にしてください。");
    if (form.from > form.to) return Sj("期間の開始日が終了日より後になっています。");
    if (form.snapshots && !TimeSeriesBase(shell))
        return Sj("時系列オッズのフォルダが指定されていません。");
    return std::nullopt;
}

void FillTableGrids(BacktestFormState& form) {
    const BacktestTable& t = form.table;
    Grid& g = form.figures;
    // The first figureRows rows of the table go to the eight-column figures grid: row 0 is the
    // heading and the last figure row is the bold total.
    g.Resize(8, t.figureRows);
    g.SetFixed(0, 1);
    g.ClearCells();
    for (int r = 0; r < t.figureRows; ++r) {
        const std::vector<std::string>& row = t.rows[static_cast<size_t>(r)];
        const bool total = r == t.figureRows - 1;
        for (int c = 0; c < static_cast<int>(row.size()); ++c) {
            g.SetText(c, r, row[static_cast<size_t>(c)]);
            CellStyle style;
            // Figures are right-aligned, while the heading row and the label column stay left.
            style.align = r > 0 && c > 0 ? Align::Right : Align::Left;
            if (r == 0) style.background = kColorFixed;
            style.bold = total;
            g.SetStyle(c, r, style);
        }
    }
    for (int c = 0; c < 8; ++c) g.SetColWidth(c, 72);

    Grid& s = form.summary;
    // Summary lines are whatever rows follow the figure rows. Their cells 0 and 1 are read, so
    // each such row needs at least two cells.
    const int lines = static_cast<int>(t.rows.size()) - t.figureRows;
    s.Resize(2, lines);
    s.SetFixed(0, 0);
    s.ClearCells();
    for (int r = 0; r < lines; ++r) {
        const std::vector<std::string>& row = t.rows[static_cast<size_t>(t.figureRows + r)];
        s.SetText(0, r, row[0]);
        s.SetText(1, r, row[1]);
        CellStyle right;
        right.align = Align::Right;
        s.SetStyle(1, r, right);
    }
    s.SetColWidth(0, 150);
    s.SetColWidth(1, 150);
}

void FillChart(BacktestFormState& form, const BacktestTally& t) {
    form.balance.clear();
    // A default point stands for the start (day 0). One point per tallied day follows, numbered
    // from 1.
    form.balance.push_back({});
    for (size_t i = 0; i < t.days.size(); ++i)
        form.balance.push_back({static_cast<int>(i) + 1, t.days[i].date, t.days[i].balance});
    // The largest fall from an earlier peak, the start counting as one: the first such fall
    // where several are as large, as RunOfDays measures it.
    form.peak = form.trough = -1;
    int64_t largest = 0;
    size_t peak = 0;
    // Trace: for balances 0, 500, -200, 300, -200, the peak moves to index 1 and the fall of 700
    // at index 2 is recorded. The equal fall at index 4 is not larger, so peak 1 and trough 2
    // stay. The peak moves only on a strictly higher balance.
    for (size_t i = 1; i < form.balance.size(); ++i) {
        if (form.balance[i].balance > form.balance[peak].balance) peak = i;
        const int64_t fall = form.balance[peak].balance - form.balance[i].balance;
        if (fall > largest) {
            largest = fall;
            form.peak = static_cast<int>(peak);
            form.trough = static_cast<int>(i);
        }
    }
    form.chartTitle = Sj("収支の推移");
    // The date span is added to the title only when some day was tallied.
    if (!t.days.empty()) {
        form.chartTitle += ' ';
        form.chartTitle += FullDate(t.days.front().date);
        form.chartTitle += Sj("～");
        form.chartTitle += FullDate(t.days.back().date);
    }
    form.balanceLegend = Sj("収支 (累計)");
    form.drawdownLegend = Sj("最大ドローダウン ") + BacktestYenText(largest) + Sj("円");
    // With no fall at all, peak and trough stay -1, and the legend shows 0 yen with no span.
    if (form.peak >= 0) {
        const BacktestBalancePoint& p = form.balance[static_cast<size_t>(form.peak)];
        const BacktestBalancePoint& q = form.balance[static_cast<size_t>(form.trough)];
        form.drawdownLegend += " (";
        // The start point has no date, so a drawdown from it is labelled as the start.
        form.drawdownLegend += p.day == 0 ? Sj("開始") : MonthDay(p.date);
        form.drawdownLegend += Sj("～");
        form.drawdownLegend += MonthDay(q.date);
        form.drawdownLegend += ')';
    }
    form.dayAxisTitle = Sj("開催日 (日目)");
    form.yenAxisTitle = Sj("円");
}

}  // namespace

const BacktestFormTexts& BacktestTexts() {
    // The texts are built once, on the first call, and shared afterwards.
    static const BacktestFormTexts texts = [] {
        BacktestFormTexts t;
        t.caption = Sj("バックテスト");
        t.rangeCaption = Sj("期間");
        t.rangeBetween = Sj("～");
        t.setCaption = Sj("買い目設定");
        t.kindsCaption = Sj("券種");
        t.modeCaption = Sj("配分");
        t.amountCaption = Sj("投資金額");
        t.yenUnit = Sj("円");
        t.oddsCaption = Sj("オッズ");
        t.oddsChoices[0] = Sj("最終オッズ");
        t.oddsChoices[1] = Sj("時系列オッズ (無いレースは最終オッズ)");
        t.startButton = Sj("実行");
        t.cancelButton = Sj("中止");
        t.copyButton = Sj("結果をコピー");
        t.closeButton = Sj("閉じる");
        return t;
    }();
    return texts;
}

void OpenBacktestForm(AppShell& shell, BacktestFormState& form) {
    // The range bounds come from the first and last listed race days, and they are 0 when there
    // are none.
    const std::vector<std::string> stamps = ListRaceDays(shell.folder());
    form.firstDay = stamps.empty() ? 0 : DateNumberOf(stamps.front());
    form.lastDay = stamps.empty() ? 0 : DateNumberOf(stamps.back());

    UserKaimeFormState& sets = shell.userKaimeForm();
    // The saved sets are read only if the user-set window has not loaded them. A read failure is
    // shown, and the list is built from whatever is there.
    if (!sets.loaded) {
        try {
            PeekUserKaimeForm(shell, sets);
        } catch (const FileError& e) {
            shell.ui().ShowError(SjisFromUtf8(e.what()));
        }
    }
    // Item 0 always stands for the current set, and saved sets follow from item 1. That is why
    // setIndex n later maps to sets.lines[n-1].
    form.setItems.assign(1, Sj("現在の設定"));
    for (const std::string& name : sets.setList) form.setItems.push_back(TrimmedName(name));
    if (form.setIndex < 0 || form.setIndex >= static_cast<int>(form.setItems.size()))
        form.setIndex = 0;

    // Everything below runs on the first open only, so later opens keep the user's range, mode and
    // amount.
    if (form.opened) return;
    form.opened = true;
    // With no race days, from and to default to today, but firstDay and lastDay are then set back
    // to 0.
    if (form.lastDay == 0) {
        const LocalTime now = shell.clock().Now();
        form.firstDay = form.lastDay = now.year * 10000 + now.month * 100 + now.day;
    }
    form.from = form.firstDay;
    form.to = form.lastDay;
    if (stamps.empty()) form.firstDay = form.lastDay = 0;
    const SettingsFile& settings = shell.settings();
    // An unknown HaibunSet number falls back to Kinto. A stored default amount below 100 is raised
    // to 100.
    form.mode =
        static_cast<int>(HaibunModeFromNumber(settings.ReadInteger("KaimeSet", "HaibunSet", 0))
                             .value_or(HaibunMode::Kinto));
    form.amount = std::to_string(
        std::max<int64_t>(kMinAmount, settings.ReadInteger("KaimeSet", "DefaultAmount", 3000)));
}

std::optional<BacktestOptions> BacktestStartBtn(AppShell& shell, BacktestFormState& form) {
    // A press during a run is ignored.
    if (form.running) return std::nullopt;
    if (std::optional<std::string> why = FieldError(shell, form)) {
        shell.ui().WarningBeep();
        shell.ui().Inform(*why);
        return std::nullopt;
    }
    // The range is checked for race days as well, so options are never returned for an empty
    // range.
    const std::vector<std::string> stamps = BacktestDayStamps(shell.folder(), form.from, form.to);
    if (stamps.empty()) {
        shell.ui().WarningBeep();
        shell.ui().Inform(Sj("期間内に開催日のデータがありません。"));
        return std::nullopt;
    }

    BacktestOptions o;
    o.from = form.from;
    o.to = form.to;
    const UserKaimeFormState& sets = shell.userKaimeForm();
    const size_t line = static_cast<size_t>(form.setIndex);
    // Index 0, or an index past the saved lines, uses the current set. line - 1 is unsigned, but
    // setIndex > 0 is tested first, so it cannot wrap.
    o.set = form.setIndex > 0 && line - 1 < sets.lines.size() ? ParseSetLine(sets.lines[line - 1])
                                                              : sets.current;
    o.kinds = form.kinds;
    o.mode = HaibunModeFromNumber(form.mode).value_or(HaibunMode::Kinto);
    o.amount = ToInt64(form.amount);
    const SettingsFile& settings = shell.settings();
    o.multi = KaimeMulti{settings.ReadBool("KaimeSet", "CheckMulti", true),
                         settings.ReadBool("KaimeSet", "CheckMulti12", false),
                         settings.ReadBool("KaimeSet", "CheckMulti23", false),
                         settings.ReadBool("KaimeSet", "CheckMulti13", false)};
    o.snapshots = form.snapshots;
    // 0 makes RunBacktest use one worker per processor.
    o.workers = 0;

    // The running state is set, and the previous result, grids and chart are emptied, before the
    // options are returned.
    form.running = true;
    form.cancelling = false;
    form.progressValue = 0;
    form.progressMax = static_cast<int>(stamps.size());
    form.progressText.clear();
    form.hasResult = false;
    form.table = {};
    form.figures.Resize(8, 1);
    form.figures.ClearCells();
    form.summary.Resize(2, 0);
    form.balance.clear();
    form.peak = form.trough = -1;
    return o;
}

// The counts are always updated, but once cancelling the text is left alone, so the cancelling
// message stays up.
void BacktestProgress(BacktestFormState& form, const std::string& dayStamp, int begun, int days) {
    form.progressValue = begun;
    form.progressMax = days;
    if (form.cancelling) return;
    form.progressText = dayStamp + Sj("を検証中") + Format(" (%d/%d)", begun, days);
}

void BacktestCancelBtn(BacktestFormState& form) {
    // With no run there is nothing to cancel. This only marks the form and changes the text.
    if (!form.running) return;
    form.cancelling = true;
    form.progressText = Sj("中止しています…");
}

void BacktestDone(BacktestFormState& form, const BacktestResult& result,
                  const BacktestOptions& options) {
    form.running = false;
    form.cancelling = false;
    form.hasResult = true;
    const BacktestTally& t = result.tally;
    // The table is built from the replayed days, the tally, the chosen kinds and the odds choice.
    form.table = MakeBacktestTable(result.days, t, options.kinds, options.snapshots);
    FillTableGrids(form);
    FillChart(form, t);

    // The bar shows days replayed against days in the range. After a cancel this may be, for
    // example, 3 of 10, and the text says so.
    form.progressMax = static_cast<int>(result.dayStamps.size());
    form.progressValue = static_cast<int>(result.days.size());
    if (result.cancelled) {
        form.progressText = Sj("中止しました: ") +
                            Format("%zu/%zu", result.days.size(), result.dayStamps.size()) +
                            Sj("日の結果");
    } else {
        form.progressText = Format("%zu", result.days.size()) + Sj("日を検証しました");
    }
    // Days that could not be read come from the tally and are added to the text.
    if (t.daysFailed > 0)
        form.progressText += Sj(" (読めなかった日: ") + Format("%d", t.daysFailed) + ")";
}

void BacktestCopyBtn(AppShell& shell, const BacktestFormState& form) {
    // Without a result there is nothing to copy, so only a beep is given.
    if (!form.hasResult) {
        shell.ui().Beep();
        return;
    }
    // The result table is put on the clipboard as tab-separated text.
    shell.platform().SetClipboardText(BacktestTableTsv(form.table));
}

}  // namespace sorvane
