// Where a grid cell's text goes and how much room it takes: the places of a tall cell's runs
// (shared by the delegate's painting and the view's fitting) and the size a one-line cell needs
// at its font. Sizes are pixels.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QSize>
#include <map>
#include <utility>
#include <vector>

#include "grid_model.h"

class QWidget;

// The fonts of a tall cell's runs: the view's font at a run's size and weight, each made and
// measured once.
class RunFonts {
  public:
    explicit RunFonts(QFont base) : base_(std::move(base)) {}

    struct Entry {
        QFont font;
        QFontMetrics metrics;
    };
    // pointSize 0 keeps the base font's size.
    const Entry& Get(int pointSize, bool bold);
    const QFont& base() const { return base_; }

  private:
    QFont base_;
    std::map<std::pair<int, bool>, Entry> fonts_;
};

struct PlacedRun {
    const GridModel::ShownRun* run = nullptr;
    const RunFonts::Entry* font = nullptr;
    int x = 0;         // left edge, from the cell's left edge
    int baseline = 0;  // from the cell's top edge
};

struct TallCellLayout {
    std::vector<PlacedRun> runs;
    QSize size;  // the room the lines need from the cell's top-left corner, margins included
};

// Lines start 1 pixel inside the top-left corner; each next line one text height (the largest
// font of the previous line) lower, plus its own gap. A run stands at its x unless the text
// before it on the line reaches that far: then it follows that text, after a blank's width
// when the text does not end in one, so no run covers another in a wider font than the design's.
TallCellLayout LayOutTallCell(const std::vector<GridModel::ShownLine>& lines, RunFonts& fonts);

// The room an item view leaves on each side of a one-line cell's text.
int ItemTextMargin(const QWidget* view);

// Width and height a one-line text needs in an item view cell at this font.
QSize OneLineCellSize(const QString& text, const QFont& font, int textMargin);
