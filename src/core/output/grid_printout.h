// A grid printed as a table on landscape A4 pages: the heading text at the top of every page,
// the grid's heading row repeated under it, the rows that fit, then the next page. The
// two-horse comparison prints StringGrid6 this way.
#pragma once

#include <string>

#include "ports/page_model.h"
#include "shell/grid.h"

namespace sorvane {

class GridPrintout : public PageSource {
  public:
    // The grid is copied: the print-out keeps what was shown when it was asked for.
    GridPrintout(const Grid& grid, std::string heading, std::string title);
    int PageCount() const override;
    Page MakePage(int index) const override;
    std::string Title() const override { return title_; }

    static constexpr int kPoints = 8;     // the grid's font, made smaller for a wide grid
    static constexpr int kMinPoints = 5;  // below it the columns are narrowed instead
    // Where the heading stands and where the table begins, tenths of a millimetre.
    static constexpr int kHeadingX = 50;
    static constexpr int kHeadingY = 40;
    static constexpr int kTableTop = 100;

    int points() const { return points_; }
    int rowHeight() const { return rowHeight_; }

  private:
    int RowsPerPage() const;
    Grid grid_;
    std::string heading_;
    std::string title_;
    int points_ = kPoints;
    int rowHeight_ = 45;
    std::vector<int> columnX_;  // left edge of each column and the right edge of the last
};

// The heading of the comparison print-out: the two names joined by " vs ".
std::string ComparisonHeading(const std::string& nameA, const std::string& nameB);

}  // namespace sorvane
