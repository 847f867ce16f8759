/*
 * Builds the two-horse comparison grid: cell texts for past-run fields, and the style of each
 * column of a data row. ResetComparisonGrid cuts the grid back to its heading row plus one empty
 * row. StyleComparisonRow then draws a filled row by passing each cell's text through
 * ComparisonCellStyle with the fixed palette. The two horses' halves mirror each other around
 * separator column 15, so each style case pairs a column with the one 16 further on.
 */
#include "compare/comparison_grid.h"

#include "base/fields.h"
#include "base/sjis.h"
#include "base/text_format.h"
#include "compare/compare_rules.h"
#include "shell/code_tables.h"

namespace sorvane {
namespace {

constexpr uint32_t kSilver = 0xC0C0C0;
constexpr uint32_t kGreen = 0x008000;
constexpr uint32_t kMaroon = 0x800000;
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kBlue = 0x0000FF;

bool StartsWith(const std::string& s, const std::string& prefix) {
    return s.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

CellStyle ComparisonCellStyle(int col, const std::string& text, const ComparisonPalette& palette) {
    static const std::string turf = Sj("芝");
    static const std::string dirt = Sj("ダ");
    static const std::string mark = Sj("○");
    CellStyle s;
    s.align = Align::Center;
    switch (col) {
        case 0:
        case 16:
            s.background = palette.date;
            break;
        case 1:
        case 17:
            // Track cells are coloured by the surface label they start with; any other label keeps
            // the default colours.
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
            s.background = palette.names;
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
            s.background = palette.figures;
            break;
        case 10:
        case 11:
        case 12:
        case 26:
        case 27:
        case 28:
            s.background = palette.margins;
            break;
        case 13:
        case 14:
        case 29:
        case 30:
            // The point colour is used only when the trimmed text is exactly the mark; every other
            // text, blank included, is drawn on white.
            s.background = std::string(TrimBlanks(text)) == mark ? palette.point : kWhite;
            break;
        case kComparisonSeparator:
            s.background = kBlack;
            break;
        default:
            break;
    }
    // Position columns of both halves: a text reading 1 turns red, 2 or 3 blue, and any other
    // value keeps the colour set above.
    if (col == 4 || col == 8 || col == 20 || col == 24) {
        const int pos = ToInt(text);
        if (pos == 1) s.color = kRed;
        if (pos == 2 || pos == 3) s.color = kBlue;
    }
    return s;
}

std::string DateCell(const PastRunRecord& r) {
    std::string_view d = r.Date();
    return std::string(d.substr(0, 4)) + "/" + std::string(d.substr(4, 2)) + "/" +
           std::string(d.substr(6, 2));
}

std::string TrackCell(const PastRunRecord& r) {
    std::string label = TrackSurfaceShort(r.TrackSurfaceCode());
    // The label's first two bytes (one double-byte character) are followed by the distance
    // right-aligned in four places; e.g. 1200 gives the character plus "1200".
    return label.substr(0, 2) + Format("%4d", r.Distance());
}

std::string WeightCell(std::string_view w) {
    // Padded to three characters, then a point goes before the last one: "540" becomes "54.0".
    std::string s = PadRight(w, 3);
    return s.substr(0, 2) + "." + s.substr(2, 1);
}

// Position 0 becomes two blanks so the column keeps its width.
std::string PositionCell(int position) { return position == 0 ? "  " : Format("%2d", position); }

std::string TimeCell(std::string_view time4) {
    int v = ToInt(time4);
    std::string s = v == 0 ? std::string(4, ' ') : Format("%4d", v);
    // "%4d" right-aligns the value, so 1234 splits into "1.23.4"; a time of 0 stays four blanks
    // split by the same points.
    return s.substr(0, 1) + "." + s.substr(1, 2) + "." + s.substr(3);
}

void ResetComparisonGrid(Grid& g) {
    // Only row 1's text needs clearing, as the grid now has just the heading row and one data row;
    // the heading texts stay and are restyled silver.
    g.Resize(kComparisonColumns, 2);
    for (int c = 0; c < kComparisonColumns; ++c) {
        g.SetText(c, 1, "");
        CellStyle h;
        h.background = kSilver;
        h.align = Align::Center;
        g.SetStyle(c, 0, h);
        g.SetStyle(c, 1, CellStyle{});
    }
}

void StyleComparisonRow(Grid& g, int row) {
    // Every comparison row in this grid uses kComparisonPalette.
    for (int c = 0; c < g.ColCount(); ++c)
        g.SetStyle(c, row, ComparisonCellStyle(c, g.Text(c, row), kComparisonPalette));
}

}  // namespace sorvane
