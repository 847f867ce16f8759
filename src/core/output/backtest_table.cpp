/*
 * Shapes a backtest tally into rows of Shift-JIS text for the terminal and the backtest window.
 * MakeBacktestTable puts the eight-cell figure rows first and records how many there are, then
 * adds the two-cell named lines. BacktestTableLine and BacktestTableTsv only join cells, so both
 * front ends print the same table.
 */
#include "output/backtest_table.h"

#include "base/sjis.h"
#include "output/backtest_csv.h"

namespace sorvane {
namespace {

// Races, bets, stake and return all pass through the yen formatter, so counts get the same digit
// grouping as amounts. The two rates and the largest single return follow, giving eight cells to
// match the heading.
std::vector<std::string> FiguresRow(const std::string& name, const BacktestFigures& f) {
    std::vector<std::string> row = {name};
    for (int64_t n : {f.races, f.bets, f.stake, f.payback}) row.push_back(BacktestYenText(n));
    row.push_back(BacktestRateText(f.ReturnRate()));
    row.push_back(BacktestRateText(f.HitRate()));
    row.push_back(BacktestYenText(f.largestReturn));
    return row;
}

}  // namespace

int64_t SnapshotRaces(const std::vector<BacktestDay>& days) {
    int64_t races = 0;
    for (const BacktestDay& d : days) {
        // The rows of one race are next to each other.
        const std::string* last = nullptr;
        for (const BacktestRaceKind& r : d.rows) {
            // A race is counted on its first snapshot row only. Rows R1 final, R1 snapshot, R1
            // snapshot, R2 final count 1. A final row leaves `last` unchanged, so a later snapshot
            // of the same race still counts. `last` restarts for each day.
            if (!r.snapshotOdds || (last != nullptr && *last == r.race)) continue;
            last = &r.race;
            ++races;
        }
    }
    return races;
}

BacktestTable MakeBacktestTable(const std::vector<BacktestDay>& days, const BacktestTally& t,
                                const std::array<bool, kBetKinds>& kinds, bool snapshots) {
    static const std::vector<std::string> heading = {Sj("券種"),     Sj("レース数"), Sj("買い点数"),
                                                     Sj("投票金額"), Sj("回収金額"), Sj("回収率"),
                                                     Sj("的中率"),   Sj("最大払戻")};
    BacktestTable table;
    table.rows.push_back(heading);
    for (int k = 0; k < kBetKinds; ++k)
        if (kinds[static_cast<size_t>(k)])
            table.rows.push_back(
                FiguresRow(BetKindName(static_cast<BetKind>(k)), t.kinds[static_cast<size_t>(k)]));
    table.rows.push_back(FiguresRow(Sj("合計"), t.total));
    // figureRows is taken before the named lines are added, so a reader can tell the eight-cell
    // rows from the two-cell lines that follow.
    table.figureRows = static_cast<int>(table.rows.size());

    auto named = [&](const char* utf8Name, std::string value) {
        table.rows.push_back({Sj(utf8Name), std::move(value)});
    };
    named("最大ドローダウン", BacktestYenText(t.run.largestDrawdown));
    named("最長不的中日数", std::to_string(t.run.longestDaysWithoutHit));
    if (!snapshots) {
        named("オッズ", FinalOddsCaption());
    } else {
        // Per race: the snapshot where one is stored, else the final odds.
        named("オッズ", SnapshotOddsCaption() + "/" + FinalOddsCaption());
        named("時系列オッズのレース数", BacktestYenText(SnapshotRaces(days)));
    }
    named("開催日数", std::to_string(t.daysReplayed));
    named("払戻のないレース数", BacktestYenText(t.racesWithoutPayouts));
    return table;
}

std::string BacktestTableLine(const std::vector<std::string>& row) {
    std::string line;
    for (size_t c = 0; c < row.size(); ++c) {
        // Cells are joined as they stand: a TAB inside a cell is not escaped.
        if (c > 0) line += '\t';
        line += row[c];
    }
    return line;
}

std::string BacktestTableTsv(const BacktestTable& table) {
    std::string text;
    for (const std::vector<std::string>& row : table.rows) {
        text += BacktestTableLine(row);
        // Every row ends with CR LF, the last one included.
        text += "\r\n";
    }
    return text;
}

}  // namespace sorvane
