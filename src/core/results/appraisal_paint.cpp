/*
 * Colours the appraisal's two grids. StringGrid9 data rows take the comparison grid's per-column
 * style with the adopted palette, except for columns 31 to 33, which are centred pink; its heading
 * row is silver. StringGrid10 cells are coloured by their place and by the sign of their text.
 * Every style is computed from cell texts, so it must be applied after the texts are written, as
 * PutAdoptedRow and PaintAppraisalGrids do.
 */
#include "results/appraisal_paint.h"

#include <string>

#include "base/fields.h"
#include "base/sjis.h"
#include "compare/comparison_grid.h"
#include "results/appraisal_extract.h"

namespace sorvane {
namespace {

constexpr uint32_t kSilver = 0xC0C0C0;
constexpr uint32_t kLightCyan = 0x80FFFF;
constexpr uint32_t kLightYellow = 0xFFFF80;
constexpr uint32_t kLightGreen = 0x80FF80;
constexpr uint32_t kMagenta = 0xFF00FF;
constexpr uint32_t kPink = 0xFFC1FF;
constexpr uint32_t kBlack = 0x000000;
// The matrix.
constexpr uint32_t kGrey = 0x808080;
constexpr uint32_t kPaleYellow = 0xFFFFAC;  // a difference of 0.0
constexpr uint32_t kCream = 0xFFFBF0;
constexpr uint32_t kPaleCyan = 0xC6FFFF;  // a negative difference

// The adopted rows' backgrounds: light cyan, light yellow, the tooltip background, light
// green and magenta.
constexpr ComparisonPalette kAdoptedPalette{kLightCyan, kLightYellow, kInfoBackground, kLightGreen,
                                            kMagenta};

CellStyle AdoptedStyle(int col, const std::string& text) {
    // Columns 31 to 33 hold the pair and its two differences, as PutAdoptedRow writes them, so
    // they take one fixed style instead of the column palette.
    if (col >= 31 && col <= 33) {
        CellStyle s;
        s.align = Align::Center;
        s.background = kPink;
        return s;
    }
    return ComparisonCellStyle(col, text, kAdoptedPalette);
}

}  // namespace

void StyleAdoptedHeading(Grid& g) {
    CellStyle h;
    h.background = kSilver;
    h.align = Align::Center;
    for (int c = 0; c < g.ColCount(); ++c) g.SetStyle(c, 0, h);
}

void StyleAdoptedRow(Grid& g, int row) {
    for (int c = 0; c < g.ColCount(); ++c) g.SetStyle(c, row, AdoptedStyle(c, g.Text(c, row)));
}

void StyleMatrixCell(Grid& g, int col, int row) {
    CellStyle s;
    s.align = Align::Center;
    const std::string_view text = TrimBlanks(g.Text(col, row));
    // The tests are checked in order. A text that reads zero but is not exactly "0.0", such as
    // "-0.0" or text DecimalOf cannot read, falls through to cream.
    if (col == 0 || row == 0)
        s.background = kSilver;
    else if (col == row)
        s.background = kBlack;
    else if (text.empty())
        s.background = kGrey;
    else if (text == "0.0")
        s.background = kPaleYellow;
    else if (const double v = DecimalOf(text); v > 0)
        s.background = kPink;
    else if (v >= 0)
        s.background = kCream;
    else
        s.background = kPaleCyan;
    g.SetStyle(col, row, s);
}

void PaintAppraisalGrids(MainFormState& m) {
    Grid& adopted = m.stringGrid9;
    StyleAdoptedHeading(adopted);
    // Rows start at 1 because row 0 is the heading, which StyleAdoptedHeading covers.
    for (int r = 1; r < adopted.RowCount(); ++r) StyleAdoptedRow(adopted, r);
    Grid& matrix = m.stringGrid10;
    for (int r = 0; r < matrix.RowCount(); ++r)
        for (int c = 0; c < matrix.ColCount(); ++c) StyleMatrixCell(matrix, c, r);
}

}  // namespace sorvane
