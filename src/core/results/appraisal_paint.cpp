#include "results/appraisal_paint.h"

#include <string>

#include "base/fields.h"
#include "base/sjis.h"
#include "results/appraisal_extract.h"

namespace sorvane {
namespace {

constexpr uint32_t kSilver = 0xC0C0C0;
constexpr uint32_t kLightCyan = 0x80FFFF;
constexpr uint32_t kGreen = 0x008000;
constexpr uint32_t kMaroon = 0x800000;
constexpr uint32_t kLightYellow = 0xFFFF80;
constexpr uint32_t kLightGreen = 0x80FF80;
constexpr uint32_t kMagenta = 0xFF00FF;
constexpr uint32_t kPink = 0xFFC1FF;
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kBlue = 0x0000FF;
// The matrix.
constexpr uint32_t kGrey = 0x808080;
constexpr uint32_t kPaleYellow = 0xFFFFAC;  // a difference of 0.0
constexpr uint32_t kCream = 0xFFFBF0;
constexpr uint32_t kPaleCyan = 0xC6FFFF;  // a negative difference

bool StartsWith(const std::string& s, const std::string& prefix) {
    return s.compare(0, prefix.size(), prefix) == 0;
}

CellStyle AdoptedStyle(int col, const std::string& text) {
    static const std::string turf = Sj("芝");
    static const std::string dirt = Sj("ダ");
    static const std::string mark = Sj("○");
    CellStyle s;
    s.align = Align::Center;
    switch (col) {
        case 0:
        case 16:
            s.background = kLightCyan;
            break;
        case 1:
        case 17:
            if (StartsWith(text, turf)) {
                s.background = kGreen;
                s.color = kWhite;
            } else if (StartsWith(text, dirt)) {
                s.background = kMaroon;
                s.color = kWhite;
            }
            break;
        case 2:
        case 6:
        case 18:
        case 22:
            s.background = kLightYellow;
            s.align = Align::Left;
            break;
        case 3:
        case 4:
        case 5:
        case 7:
        case 8:
        case 9:
        case 19:
        case 20:
        case 21:
        case 23:
        case 24:
        case 25:
            s.background = kInfoBackground;
            break;
        case 10:
        case 11:
        case 12:
        case 26:
        case 27:
        case 28:
            s.background = kLightGreen;
            break;
        case 13:
        case 14:
        case 29:
        case 30:
            s.background = std::string(TrimBlanks(text)) == mark ? kMagenta : kWhite;
            break;
        case 15:
            s.background = kBlack;
            break;
        case 31:
        case 32:
        case 33:
            s.background = kPink;
            break;
        default:
            break;
    }
    if (col == 4 || col == 8 || col == 20 || col == 24) {
        const int pos = ToInt(text);
        if (pos == 1) s.color = kRed;
        if (pos == 2 || pos == 3) s.color = kBlue;
    }
    return s;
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
    for (int r = 1; r < adopted.RowCount(); ++r) StyleAdoptedRow(adopted, r);
    Grid& matrix = m.stringGrid10;
    for (int r = 0; r < matrix.RowCount(); ++r)
        for (int c = 0; c < matrix.ColCount(); ++c) StyleMatrixCell(matrix, c, r);
}

}  // namespace sorvane
