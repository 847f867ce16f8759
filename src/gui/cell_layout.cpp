// Places of a tall cell's runs and the room one-line and tall cells need.
#include "cell_layout.h"

#include <QFontMetricsF>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <cmath>

const RunFonts::Entry& RunFonts::Get(int pointSize, bool bold) {
    const auto key = std::make_pair(pointSize, bold);
    auto it = fonts_.find(key);
    if (it == fonts_.end()) {
        QFont f = base_;
        if (pointSize > 0) f.setPointSize(pointSize);
        f.setBold(bold);
        it = fonts_.emplace(key, Entry{f, QFontMetrics(f)}).first;
    }
    return it->second;
}

TallCellLayout LayOutTallCell(const std::vector<GridModel::ShownLine>& lines, RunFonts& fonts) {
    constexpr int kInset = 1;  // from the cell's edges to the text, left, top and right
    TallCellLayout out;
    int top = kInset;
    int previousHeight = 0;
    int right = 0;
    for (const GridModel::ShownLine& line : lines) {
        top += previousHeight + line.gap;
        int height = 0;
        int end = 0;  // where the text so far on this line ends, from the text origin
        bool endsInBlank = true;
        for (const GridModel::ShownRun& run : line.runs) {
            const RunFonts::Entry& f = fonts.Get(run.pointSize, run.bold);
            int x = run.x;
            if (!endsInBlank && end + f.metrics.horizontalAdvance(QLatin1Char(' ')) > x)
                x = end + f.metrics.horizontalAdvance(QLatin1Char(' '));
            else
                x = std::max(x, end);
            out.runs.push_back(PlacedRun{&run, &f, kInset + x, top + f.metrics.ascent()});
            if (!run.text.isEmpty()) {
                end = x + f.metrics.horizontalAdvance(run.text);
                endsInBlank = run.text.back().isSpace();
            }
            height = std::max(height, f.metrics.height());
        }
        if (height == 0) height = fonts.Get(0, fonts.base().bold()).metrics.height();
        previousHeight = height;
        right = std::max(right, end);
    }
    out.size = QSize(kInset + right + kInset, top + previousHeight);
    return out;
}

int ItemTextMargin(const QWidget* view) {
    // As the style draws an item view's text: one focus frame margin and a pixel each side.
    return view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
}

QSize OneLineCellSize(const QString& text, const QFont& font, int textMargin) {
    const QFontMetricsF metrics(font);
    const int width = static_cast<int>(std::ceil(metrics.horizontalAdvance(text)));
    return QSize(width + 2 * textMargin, static_cast<int>(std::ceil(metrics.lineSpacing())));
}
