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
    // Screen pixels of the grid's columns become tenths of a millimetre at the scale that
    // fits the page's width, never wider than one pixel to 0.25 mm.
    int pixels = 0;
    for (int c = 0; c < grid_.ColCount(); ++c) pixels += std::max(0, grid_.ColWidth(c));
    const double scale =
        pixels > 0 ? std::min(2.5, static_cast<double>(kPageWidth - 2 * kMargin) / pixels) : 1;
    int x = kMargin;
    columnX_.push_back(x);
    for (int c = 0; c < grid_.ColCount(); ++c) {
        x += static_cast<int>(std::max(0, grid_.ColWidth(c)) * scale);
        columnX_.push_back(x);
    }
}

int GridPrintout::RowsPerPage() const {
    return std::max(1, (kPageHeight - kMargin - kTableTop) / kRowHeight - 1);
}

int GridPrintout::PageCount() const {
    const int data = std::max(0, grid_.RowCount() - 1);
    return std::max(1, (data + RowsPerPage() - 1) / RowsPerPage());
}

Page GridPrintout::MakePage(int index) const {
    Page p;
    p.width = kPageWidth;
    p.height = kPageHeight;
    if (index < 0 || index >= PageCount()) return p;
    p.Text(kHeadingX, kHeadingY, kPoints + 2, true, heading_);
    const int first = 1 + index * RowsPerPage();
    const int last = std::min(grid_.RowCount() - 1, first + RowsPerPage() - 1);
    const int right = columnX_.back();
    const int bottom = kTableTop + kRowHeight * (last - first + 2);
    p.Box(kMargin, kTableTop, right, kTableTop + kRowHeight, true, kHeadingFill, 0);
    const auto row = [&](int gridRow, int y) {
        for (int c = 0; c < grid_.ColCount(); ++c) {
            const std::string& text = grid_.Text(c, gridRow);
            if (IsBlank(text)) continue;
            p.Text(columnX_[static_cast<size_t>(c)] + kCellPadding, y + kCellPadding, kPoints,
                   gridRow == 0, text);
        }
        p.Line(kMargin, y + kRowHeight, right, y + kRowHeight, kThinLine);
    };
    row(0, kTableTop);
    for (int r = first; r <= last; ++r) row(r, kTableTop + kRowHeight * (r - first + 1));
    p.Box(kMargin, kTableTop, right, bottom, false, kPageBlack, kNormalLine);
    for (size_t c = 1; c + 1 < columnX_.size(); ++c)
        p.Line(columnX_[c], kTableTop, columnX_[c], bottom, kThinLine);
    return p;
}

std::string ComparisonHeading(const std::string& nameA, const std::string& nameB) {
    return nameA + " vs " + nameB;
}

}  // namespace sorvane
