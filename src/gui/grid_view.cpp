// Shape of a grid view (the core's widths and heights in pixels, widened to the content at the
// view's fonts), its drawing, cursor and mouse reports.
#include "grid_view.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QStyle>
#include <algorithm>

#include "cell_layout.h"
#include "grid_delegate.h"
#include "qt_text.h"

namespace {

QFont RoleFont(const QVariant& role, const QFont& base) {
    return role.isValid() ? role.value<QFont>().resolve(base) : base;
}

}  // namespace

GridView::GridView(const sorvane::Grid& grid, QWidget* parent) : QTableView(parent) {
    setObjectName(QtFromSjis(grid.name()));
    model_ = new GridModel(grid, this);
    setModel(model_);
    setItemDelegate(new GridDelegate(this));
    Setup();
    connect(model_, &QAbstractItemModel::modelReset, this, &GridView::ApplyShape);
    connect(this, &QAbstractItemView::pressed, this, [this](const QModelIndex& i) {
        // The right button opens the pop-up menu; only the left one acts on a cell.
        if (QApplication::mouseButtons() & Qt::LeftButton)
            emit cellPressed(i.column(), model_->gridRow(i.row()));
    });
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
        emit cellClicked(i.column(), model_->gridRow(i.row()));
    });
    ApplyShape();
}

void GridView::Setup() {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    // Columns and rows are made to hold every text; eliding would only hide a fault.
    setTextElideMode(Qt::ElideNone);
    horizontalHeader()->setTextElideMode(Qt::ElideNone);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
}

void GridView::refresh() {
    if (model_) model_->refresh();
}

void GridView::setHandCursorRule(std::function<bool(int, int)> rule) {
    handRule_ = std::move(rule);
    setMouseTracking(static_cast<bool>(handRule_));
}

void GridView::mouseMoveEvent(QMouseEvent* event) {
    if (handRule_) {
        const QModelIndex i = indexAt(event->position().toPoint());
        const bool hand = i.isValid() && handRule_(i.column(), model_->gridRow(i.row()));
        viewport()->setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    QTableView::mouseMoveEvent(event);
}

void GridView::mouseReleaseEvent(QMouseEvent* event) {
    QTableView::mouseReleaseEvent(event);
    if (clearOnRelease_) clearSelection();
}

void GridView::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    if (model_ && (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange))
        ApplyShape();
}

// The grid's widths and heights are the least ones; a column or row grows to hold its longest
// or tallest text as the view's fonts draw it. A section is one grid line wider than the cell
// drawn in it.
void GridView::ApplyShape() {
    const sorvane::Grid& g = model_->grid();
    const int cols = model_->columnCount();
    const int rows = model_->rowCount();
    const int gridLine = showGrid() ? 1 : 0;
    const int textMargin = ItemTextMargin(this);
    std::vector<int> widths(static_cast<size_t>(cols));
    std::vector<int> heights(static_cast<size_t>(rows));
    for (int c = 0; c < cols; ++c) widths[static_cast<size_t>(c)] = g.ColWidth(c);
    for (int r = 0; r < rows; ++r)
        heights[static_cast<size_t>(r)] = g.RowHeight(model_->gridRow(r));

    RunFonts fonts(font());
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const QModelIndex i = model_->index(r, c);
            QSize need;
            if (const std::vector<GridModel::ShownLine>* lines = model_->linesAt(i)) {
                need = LayOutTallCell(*lines, fonts).size;
                if (i.data(GridModel::BottomRuleRole).toBool()) need.rheight() += 1;
            } else {
                const QString text = i.data().toString();
                if (text.isEmpty()) continue;
                need = OneLineCellSize(text, RoleFont(i.data(Qt::FontRole), font()), textMargin);
            }
            int& w = widths[static_cast<size_t>(c)];
            int& h = heights[static_cast<size_t>(r)];
            w = std::max(w, need.width() + gridLine);
            h = std::max(h, need.height() + gridLine);
        }
    }

    QHeaderView* header = horizontalHeader();
    header->setVisible(model_->headerRows() > 0);
    if (model_->headerRows() > 0) {
        // The header draws its label inside a header margin on each side.
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        int height = g.RowHeight(0);
        for (int c = 0; c < cols; ++c) {
            const QString text = model_->headerData(c, Qt::Horizontal).toString();
            if (text.isEmpty()) continue;
            const QSize need = OneLineCellSize(
                text, RoleFont(model_->headerData(c, Qt::Horizontal, Qt::FontRole), header->font()),
                margin);
            widths[static_cast<size_t>(c)] = std::max(widths[static_cast<size_t>(c)], need.width());
            height = std::max(height, need.height());
        }
        header->setFixedHeight(height);
    }

    for (int c = 0; c < cols; ++c) setColumnWidth(c, widths[static_cast<size_t>(c)]);
    verticalHeader()->setDefaultSectionSize(g.DefaultRowHeight());
    for (int r = 0; r < rows; ++r)
        if (heights[static_cast<size_t>(r)] != g.DefaultRowHeight())
            setRowHeight(r, heights[static_cast<size_t>(r)]);
}
