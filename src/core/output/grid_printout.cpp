/*
 * Lays a grid out as a table on landscape A4 pages, in tenths of a millimetre. The constructor
 * fixes the font size, the row height and the column edges once. RowsPerPage and PageCount depend
 * on that row height. MakePage draws the heading text, the grid's row 0 and that page's slice of
 * data rows.
 */
#include "output/grid_printout.h"

#include <algorithm>

#include "base/fields.h"

namespace sorvane {
namespace {

constexpr int kPageWidth = 2970;  // landscape A4
constexpr int kPageHeight = 2100;
constexpr int kMargin = 50;
constexpr int kCellPadding = 8;
constexpr uint32_t kHeadingFill = 0xE0E0E0;

}  // namespace

GridPrintout::GridPrintout(const Grid& grid, std::string heading, std::string title)
    : grid_(grid), heading_(std::move(heading)), title_(std::move(title)) {
    // Each column as wide as its widest text in the fixed-pitch gothic (a Shift-JIS byte is
    // half an em wide), never narrower than the grid shows it at 0.25 mm a pixel; a grid too
    // wide for the page is set smaller, down to kMinPoints, then narrowed to fit.
    std::vector<int> bytes(static_cast<size_t>(grid_.ColCount()), 0);
    for (int c = 0; c < grid_.ColCount(); ++c)
        for (int r = 0; r < grid_.RowCount(); ++r)
            bytes[static_cast<size_t>(c)] =
                std::max(bytes[static_cast<size_t>(c)], static_cast<int>(grid_.Text(c, r).size()));
    const int available = kPageWidth - 2 * kMargin;
    std::vector<int> widths;
    const auto layOut = [&](int points) {
        widths.clear();
        int total = 0;
        for (int c = 0; c < grid_.ColCount(); ++c) {
            // Tenths of a millimetre: half a point per byte, 0.3528 mm a point.
            const int text = static_cast<int>(bytes[static_cast<size_t>(c)] * points * 1.764 + 0.5);
            const int shown = std::max(0, grid_.ColWidth(c)) * 5 / 2;
            // An empty column gets at most twice the padding. Otherwise the column gets the text
            // plus padding, or the on-screen width capped at text + 40, whichever is wider.
            // Example: 141 text, shown 160 gives max(157, min(160, 181)) = 160.
            const int w = bytes[static_cast<size_t>(c)] == 0
                              ? std::min(shown, 2 * kCellPadding)
                              : std::max(text + 2 * kCellPadding, std::min(shown, text + 40));
            widths.push_back(w);
            total += w;
        }
        return total;
    };
    points_ = kPoints;
    int total = layOut(points_);
    while (total > available && points_ > kMinPoints) total = layOut(--points_);
    // If even 5 points is too wide, every column is scaled by the same factor. A total of 3444
    // gives 2870/3444 ≈ 0.83.
    const double narrow = total > available ? static_cast<double>(available) / total : 1.0;
    // 8 points gives 44, 5 points gives 27.
    rowHeight_ = points_ * 55 / 10;
    int x = kMargin;
    columnX_.push_back(x);
    for (int w : widths) {
        x += static_cast<int>(w * narrow);
        columnX_.push_back(x);
    }
}

int GridPrintout::RowsPerPage() const {
    // At 8 points: 1950 / 44 = 44 rows, less one for the repeated heading row, gives 43. The
    // result is never below 1.
    return std::max(1, (kPageHeight - kMargin - kTableTop) / rowHeight_ - 1);
}

int GridPrintout::PageCount() const {
    const int data = std::max(0, grid_.RowCount() - 1);
    // Row 0 is the heading, so only the rest are paged. 100 data rows at 43 a page make 3 pages,
    // and an empty grid still makes 1.
    return std::max(1, (data + RowsPerPage() - 1) / RowsPerPage());
}

Page GridPrintout::MakePage(int index) const {
    Page p;
    p.width = kPageWidth;
    p.height = kPageHeight;
    // An index outside the pages yields a blank sheet of the right size.
    if (index < 0 || index >= PageCount()) return p;
    p.Text(kHeadingX, kHeadingY, kPoints + 2, true, heading_);
    const int first = 1 + index * RowsPerPage();
    const int last = std::min(grid_.RowCount() - 1, first + RowsPerPage() - 1);
    const int right = columnX_.back();
    // The +2 covers the heading row and the inclusive count of data rows.
    const int bottom = kTableTop + rowHeight_ * (last - first + 2);
    p.Box(kMargin, kTableTop, right, kTableTop + rowHeight_, true, kHeadingFill, 0);
    const auto row = [&](int gridRow, int y) {
        for (int c = 0; c < grid_.ColCount(); ++c) {
            const std::string& text = grid_.Text(c, gridRow);
            if (IsBlank(text)) continue;
            p.Text(columnX_[static_cast<size_t>(c)] + kCellPadding, y + kCellPadding, points_,
                   gridRow == 0, text);
        }
        p.Line(kMargin, y + rowHeight_, right, y + rowHeight_, kThinLine);
    };
    row(0, kTableTop);
    for (int r = first; r <= last; ++r) row(r, kTableTop + rowHeight_ * (r - first + 1));
    p.Box(kMargin, kTableTop, right, bottom, false, kPageBlack, kNormalLine);
    // Only the inner column edges are drawn here, because the outer box already draws the first
    // and last.
    for (size_t c = 1; c + 1 < columnX_.size(); ++c)
        p.Line(columnX_[c], kTableTop, columnX_[c], bottom, kThinLine);
    return p;
}

std::string ComparisonHeading(const std::string& nameA, const std::string& nameB) {
    return nameA + " vs " + nameB;
}

}  // namespace sorvane
