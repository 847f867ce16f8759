// Painting of the grid cells: tall cells from their laid-out runs, the rest as styled items.
#include "grid_delegate.h"

#include <QBrush>
#include <QPainter>

#include "cell_layout.h"
#include "grid_model.h"

namespace {

// Draws each laid-out run at its offset from the cell's top-left corner. The clip keeps runs
// inside the cell, and the caller's save and restore undo the clip, font and pen.
void PaintLines(QPainter* p, const QStyleOptionViewItem& option,
                const std::vector<GridModel::ShownLine>& lines) {
    const QRect r = option.rect;
    p->setClipRect(r);
    RunFonts fonts(option.font);
    for (const PlacedRun& placed : LayOutTallCell(lines, fonts).runs) {
        p->setFont(placed.font->font);
        p->setPen(placed.run->color);
        p->drawText(QPoint(r.left() + placed.x, r.top() + placed.baseline), placed.run->text);
    }
}

}  // namespace

// Cells for which the model returns lines get their background fill and run-by-run painting; every
// other cell takes the standard styled painting. Either way, a true BottomRuleRole adds a black
// line along the cell's bottom edge.
void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    const auto* model = qobject_cast<const GridModel*>(index.model());
    const std::vector<GridModel::ShownLine>* lines = model ? model->linesAt(index) : nullptr;
    if (lines) {
        painter->save();
        painter->fillRect(option.rect, index.data(Qt::BackgroundRole).value<QBrush>());
        PaintLines(painter, option, *lines);
        painter->restore();
    } else {
        QStyledItemDelegate::paint(painter, option, index);
    }
    if (index.data(GridModel::BottomRuleRole).toBool()) {
        painter->save();
        painter->setPen(Qt::black);
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        painter->restore();
    }
}
