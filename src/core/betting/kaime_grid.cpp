/*
 * Turns bet tables into display grids. FillKaimePageGrid lays out one kind's page: texts from
 * kaime_cells, a coloured heading row and "No." column, and a highlighted label on rows that hit.
 * FillKaimeSummaryGrid puts the four figures of every kind side by side. The shown kind is marked
 * by background, and losing figures are marked in red. KaimeGridCursor tells the view where clicks
 * act, matching the cells KaimeGridClick handles.
 */
#include "betting/kaime_grid.h"

#include <array>
#include <cstdlib>

#include "betting/kaime_cells.h"
#include "betting/kaime_kekka.h"

namespace sorvane {

namespace {

// Starting widths in pixels; the window widens a column to its longest text at its font.
constexpr std::array<int, kKaimeColumns> kPageWidths{24, 40, 70, 60, 56, 60, 56, 64, 64, 64};
// Width of column 0, which holds the figure captions.
constexpr int kSummaryCaptionWidth = 80;
// Width of each kind's column in the summary.
constexpr int kSummaryFigureWidth = 64;

// Every cell of both grids is centred; only the colours vary.
CellStyle Centred(uint32_t background, uint32_t color = kColorText) {
    CellStyle s;
    s.background = background;
    s.color = color;
    s.align = Align::Center;
    return s;
}

// The text colour of a summary figure: red for a losing expectation or result.
uint32_t FigureColor(const KaimeSummary& s, KaimeFigure figure, const std::string& text) {
    // Example: an expected rate of 100.04 is shown as " 100.0", reads back as 100.0, and is red.
    if (figure == KaimeFigure::ExpectedRate && s.expectedRate) {
        // Judged as shown, with one decimal.
        const double shown = std::strtod(text.c_str(), nullptr);
        if (shown > 0 && shown <= 100.0) return kKaimeRed;
    }
    // An absent total stake counts as 0, so a return without any stake is never red.
    if (figure == KaimeFigure::ResultReturn && s.resultReturn &&
        *s.resultReturn < s.totalStake.value_or(0))
        return kKaimeRed;
    return kColorText;
}

}  // namespace

void FillKaimePageGrid(const KaimeTable& table, Grid& grid) {
    // The grid always has one row more than the table, for the heading.
    const int rows = static_cast<int>(table.rows.size());
    grid.Resize(kKaimeColumns, rows + 1);
    grid.SetFixed(0, 1);
    const CellStyle heading = Centred(kKaimeHeadingColor);
    const CellStyle plain = Centred(kColorWindow);
    const CellStyle no = Centred(kKaimeNoColor);
    const CellStyle hit = Centred(kKaimeHitColor);
    for (int c = 0; c < kKaimeColumns; ++c) {
        grid.SetColWidth(c, kPageWidths[static_cast<size_t>(c)]);
        grid.SetText(c, 0, KaimeHeading(table.kind, c));
        grid.SetStyle(c, 0, heading);
    }
    for (int r = 0; r < rows; ++r) {
        const KaimeRow& row = table.rows[static_cast<size_t>(r)];
        for (int c = 0; c < kKaimeColumns; ++c) {
            // Cells are written through Mutable rather than SetText and SetStyle, which is why the
            // heading is set again at the end.
            Cell* cell = grid.Mutable(c, r + 1);
            cell->text = KaimeCellText(table.kind, row, c);
            cell->lines.clear();
            // Only the label cell takes the hit colour; the other cells of a hit row stay plain.
            if (c == static_cast<int>(KaimeColumn::No))
                cell->style = no;
            else if (c == static_cast<int>(KaimeColumn::Label) && KaimeRowHit(row))
                cell->style = hit;
            else
                cell->style = plain;
        }
    }
    // Cells written in place: one more change so that views refresh.
    grid.SetText(0, 0, KaimeHeading(table.kind, 0));
}

void FillKaimeSummaryGrid(const KaimeTables& tables, BetKind shown, Grid& grid) {
    // Nine columns, one per kind plus the captions, by five rows, one per figure plus the kind
    // names.
    grid.Resize(1 + kBetKinds, 1 + kKaimeFigures);
    grid.SetFixed(1, 1);
    grid.SetColWidth(0, kSummaryCaptionWidth);
    const CellStyle fixed = Centred(kColorFixed);
    grid.SetText(0, 0, "");
    grid.SetStyle(0, 0, fixed);
    for (int f = 0; f < kKaimeFigures; ++f) {
        grid.SetText(0, f + 1, KaimeFigureCaption(static_cast<KaimeFigure>(f)));
        grid.SetStyle(0, f + 1, fixed);
    }
    for (int k = 0; k < kBetKinds; ++k) {
        const auto kind = static_cast<BetKind>(k);
        const KaimeSummary& s = tables[static_cast<size_t>(k)].summary;
        grid.SetColWidth(k + 1, kSummaryFigureWidth);
        grid.SetText(k + 1, 0, BetKindName(kind));
        grid.SetStyle(k + 1, 0, fixed);
        const uint32_t background = kind == shown ? kKaimeShownFigure : kKaimeOtherFigure;
        for (int f = 0; f < kKaimeFigures; ++f) {
            const auto figure = static_cast<KaimeFigure>(f);
            std::string text = KaimeFigureText(s, figure);
            // The colour is judged on the same text the cell shows.
            grid.SetStyle(k + 1, f + 1, Centred(background, FigureColor(s, figure, text)));
            grid.SetText(k + 1, f + 1, std::move(text));
        }
    }
}

CellCursor KaimeGridCursor(int col, int row) {
    // The heading cell of the "消" column also gets the hand, since a heading click sorts.
    if (row == 0 || col == static_cast<int>(KaimeColumn::Cancel)) return CellCursor::Hand;
    return CellCursor::Default;
}

}  // namespace sorvane
