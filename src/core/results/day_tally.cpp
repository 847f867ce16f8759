/*
 * Fills and colours the day's tally grid with one row per race. PutTallyRow writes the race's
 * header fields and win payout, and for each runner finishing 1st to 3rd a block of its analysis
 * figures, odds and popularity; it then styles the row. StartTally resets the grid to its heading
 * and one empty data row. A row's style depends on the column and, in rank columns, on the number
 * shown, so PaintRow runs after the texts are written. CopyTallyGrid puts StringGrid3, headings
 * included, on the clipboard.
 */
#include "results/day_tally.h"

#include "base/fields.h"
#include "base/text_format.h"
#include "raceday/race_day.h"
#include "shell/code_tables.h"
#include "shell/code_tables_format.h"
#include "shell/shell_context.h"
#include "store/records.h"

namespace sorvane {
namespace {

constexpr uint32_t kHeading = 0xE4E03F;      // olive yellow
constexpr uint32_t kRaceColumns = 0xFFFBF0;  // cream: date, track, race
constexpr uint32_t kPayout = 0xFFC1FF;       // pink
// One colour per finisher block, indexed by how many whole blocks a column lies past the first
// block's start.
constexpr uint32_t kBlockColors[3] = {0xFFACFF, 0xCADBFD, 0xD0FFD0};
constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kBlue = 0x0000FF;

constexpr FieldPos kWinPayout{104, 9};  // HR: the first 単勝 entry's payout

// Offsets within a finisher's block (m).
enum BlockColumn {
    kWins = 0,
    kWinsRank,
    kWinsRevRank,
    kLosses,
    kWinRate,
    kWinRateRank,
    kWinPt,
    kPtRevRank,
    kLossPt,
    kPtWinRate,
    kPtWinRateRank,
    kOdds,
    kPopularity
};

// These columns are drawn bold and coloured by the rank they show.
bool IsRankColumn(int m) {
    return m == kWinsRank || m == kWinsRevRank || m == kWinRateRank || m == kPtRevRank ||
           m == kPtWinRateRank || m == kPopularity;
}

CellStyle StyleOf(const Grid& g, int col, int row) {
    CellStyle s;
    s.align = Align::Center;
    // Columns 0-2 identify the race, 3-10 describe it, 11 is the payout, and every later column
    // belongs to a finisher block.
    if (col <= 2)
        s.background = kRaceColumns;
    else if (col <= 10)
        s.background = kColorWindow;
    else if (col == 11)
        s.background = kPayout;
    else
        s.background = kBlockColors[(col - TallyBlockStart(1)) / kTallyBlockColumns];
    // Column 6 holds the race label, which is aligned left.
    if (col == 6) s.align = Align::Left;
    if (col >= TallyBlockStart(1) &&
        IsRankColumn((col - TallyBlockStart(1)) % kTallyBlockColumns)) {
        s.bold = true;
        // Rank 1 is red and ranks 2 and 3 are blue; any other reading keeps the default text
        // colour.
        int v = ToInt(g.Text(col, row));
        if (v == 1)
            s.color = kRed;
        else if (v == 2 || v == 3)
            s.color = kBlue;
    }
    return s;
}

void PaintRow(Grid& g, int row) {
    for (int c = 0; c < kTallyColumns; ++c) g.SetStyle(c, row, StyleOf(g, c, row));
}

// A counter or rank: "%2d" when above 0.
void PutPositive(Grid& g, int col, int row, int v, const char* format = "%2d") {
    // A zero or negative value leaves the cell blank.
    if (v > 0) g.SetText(col, row, Format(format, v));
}
// A rate as a percentage, "%5.1f", when it is not negative (none).
void PutRate(Grid& g, int col, int row, double rate) {
    // The rate is a fraction: 0.253 shows as " 25.3". A negative rate leaves the cell blank.
    if (rate >= 0) g.SetText(col, row, Format("%5.1f", rate * 100));
}

// The block of finishing position `position` for runner slot `runner`. A dead heat puts two
// horses in one block: the block is emptied first, so it shows the later runner slot alone and
// never a mixture of two horses' figures.
void PutFinisher(Grid& g, int row, const RaceDay& day, int race, int runner, int position) {
    const RaceAnalysis& a = day.raceAnalysis[race];
    const int c = TallyBlockStart(position);
    for (int m = 0; m < kTallyBlockColumns; ++m) g.SetText(c + m, row, {});
    PutPositive(g, c + kWins, row, a.wins[runner]);
    PutPositive(g, c + kWinsRank, row, a.winsRank[runner]);
    PutPositive(g, c + kWinsRevRank, row, a.winsRevRank[runner]);
    PutPositive(g, c + kLosses, row, a.losses[runner]);
    PutRate(g, c + kWinRate, row, a.winRate[runner]);
    PutPositive(g, c + kWinRateRank, row, a.winRateRank[runner]);
    PutPositive(g, c + kWinPt, row, a.winPt[runner], "%4d");
    PutPositive(g, c + kPtRevRank, row, a.ptRevRank[runner]);
    PutPositive(g, c + kLossPt, row, a.lossPt[runner], "%4d");
    PutRate(g, c + kPtWinRate, row, a.ptWinRate[runner]);
    PutPositive(g, c + kPtWinRateRank, row, a.ptWinRateRank[runner]);
    SeRecord se(day.runnerTable.At(race, runner));
    int odds = se.WinOdds();
    // Odds are held in tenths: 35 shows as "  3.5". Zero or less leaves the cell blank.
    if (odds > 0) g.SetText(c + kOdds, row, Format("%5.1f", odds / 10.0));
    PutPositive(g, c + kPopularity, row, se.WinPopularity());
}

}  // namespace

int WinPayoutOf(const RaceDay& day, int race) {
    // The payout is read as an integer from that field of the race's payout record.
    return FieldInt(day.payoutTable.At(race), kWinPayout);
}

void PaintTallyHeading(Grid& grid) {
    for (int c = 0; c < grid.ColCount(); ++c) {
        CellStyle s;
        s.background = kHeading;
        s.align = Align::Center;
        grid.SetStyle(c, 0, s);
    }
}

void StartTally(Grid& grid) {
    // Keeps one data row, with its texts and styles reset, so that PutTallyRow can write row 1
    // first.
    grid.SetRowCount(2);
    for (int c = 0; c < grid.ColCount(); ++c) {
        grid.SetText(c, 1, {});
        grid.SetStyle(c, 1, CellStyle{});
    }
    PaintTallyHeading(grid);
}

void PutTallyRow(Grid& g, int row, const RaceDay& day, int race) {
    // Grows the grid when the row lies past the end; clearing the row first means a reused row
    // keeps no earlier race's blocks.
    if (g.RowCount() < row + 1) g.SetRowCount(row + 1);
    for (int c = 0; c < kTallyColumns; ++c) g.SetText(c, row, {});
    RaRecord ra(day.raceTable.At(race));
    // The date is joined as year/month/day from the record's raw field texts.
    std::string date(ra.YearText());
    date += '/';
    date += ra.At(hdr::kMonth);
    date += '/';
    date += ra.At(hdr::kDay);
    g.SetText(0, row, date);
    g.SetText(1, row, TrackName(ra.TrackCode()));
    g.SetText(2, row, RightAlignNumber(ra.RaceNumberText()) + "R");
    g.SetText(3, row, RightAlignNumber(ra.RegisteredRunnersText()));
    g.SetText(4, row, TrackSurfaceShort(ra.TrackSurfaceCode()));
    g.SetText(5, row, RightAlignNumber(ra.DistanceText()));
    g.SetText(6, row, RaceShortLabel(ra.RaceKindCode(), ra.YoungestConditionCode()));
    g.SetText(7, row, GradeName(ra.GradeCode()));
    g.SetText(8, row, std::string(ra.RaceShortName3()));
    g.SetText(9, row, GoingName(ra.TurfGoingCode()));
    g.SetText(10, row, GoingName(ra.DirtGoingCode()));
    g.SetText(11, row, Format("%2d", WinPayoutOf(day, race)));
    const int runners = day.RegisteredRunners(race);
    for (int j = 0; j < runners; ++j) {
        int position = SeRecord(day.runnerTable.At(race, j)).FinishPosition();
        // Runners finishing outside 1..3, or with no position, get no block, so a finisher block
        // can stay blank.
        if (position >= 1 && position <= 3) PutFinisher(g, row, day, race, j, position);
    }
    // Styled last, because the rank colours depend on the texts just written.
    PaintRow(g, row);
}

void CopyTallyGrid(ShellContext& shell) {
    shell.platform().SetClipboardText(ClipboardText(shell.main().stringGrid3));
}

}  // namespace sorvane
