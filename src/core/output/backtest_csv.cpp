/*
 * Builds the backtest CSV as one string and writes it out. BacktestCsvText emits the heading line
 * first, then walks every day's rows in order, quoting each cell through AddCell. WriteBacktestCsv
 * hands the finished text to the atomic file write.
 */
#include "output/backtest_csv.h"

#include "base/sjis.h"
#include "base/text_format.h"

namespace sorvane {
namespace {

// Appends one quoted cell, with a comma before it unless it opens the line. A quote inside is
// doubled, so a"b becomes "a""b".
void AddCell(std::string& out, const std::string& text, bool first) {
    if (!first) out += ',';
    out += '"';
    for (char ch : text) {
        // 0x22 is never the second byte of a Shift-JIS character: every one is a real quote.
        if (ch == '"') out += '"';
        out += ch;
    }
    out += '"';
}

std::string DateText(int yyyymmdd) {
    // 20240105 gives 2024/01/05: the year, month and day are cut out by division and remainder.
    return Format("%04d/%02d/%02d", yyyymmdd / 10000, yyyymmdd / 100 % 100, yyyymmdd % 100);
}

}  // namespace

const std::string& FinalOddsCaption() {
    static const std::string caption = Sj("最終オッズ");
    return caption;
}

const std::string& SnapshotOddsCaption() {
    static const std::string caption = Sj("時系列オッズ");
    return caption;
}

std::string BacktestCsvText(const std::vector<BacktestDay>& days) {
    static const std::vector<std::string> heading = {Sj("日付"),     Sj("レース"),   Sj("券種"),
                                                     Sj("買い点数"), Sj("投票金額"), Sj("回収金額"),
                                                     Sj("オッズ")};
    std::string out;
    for (size_t c = 0; c < heading.size(); ++c) AddCell(out, heading[c], c == 0);
    // CR LF ends the heading and every data line, the last one too.
    out += "\r\n";
    for (const BacktestDay& day : days) {
        for (const BacktestRaceKind& r : day.rows) {
            AddCell(out, DateText(r.date), true);
            AddCell(out, r.race, false);
            AddCell(out, BetKindName(r.kind), false);
            AddCell(out, std::to_string(r.bets), false);
            AddCell(out, BacktestYenText(r.stake), false);
            AddCell(out, BacktestYenText(r.payback), false);
            // Per row, the caption tells whether that race's stake used a time-series snapshot or
            // the stored final odds.
            AddCell(out, r.snapshotOdds ? SnapshotOddsCaption() : FinalOddsCaption(), false);
            out += "\r\n";
        }
    }
    return out;
}

void WriteBacktestCsv(const std::vector<BacktestDay>& days, const fs::path& path) {
    WriteFileAtomic(path, BacktestCsvText(days));
}

}  // namespace sorvane
