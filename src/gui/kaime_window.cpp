/*
 * Builds a stay-on-top window with one grid page per bet kind, a summary grid, the HaibunMode
 * radio buttons, the KaimeMultiOption check boxes, an amount field and a vote button, each tied to
 * a core action on the shell's form state. Each user action calls the core and then emits changed,
 * which is connected to syncFromState, so the widgets are rewritten from the core's state.
 * syncFromState sets syncing_ while it writes, so the toggled and currentChanged signals it raises
 * do not call back into the core. Show, hide and loss of activation pass the window's geometry to
 * the core.
 */
#include "kaime_window.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/kaime_actions.h"
#include "app/vote_chain.h"
#include "grid_view.h"
#include "qt_text.h"

namespace {

using namespace sorvane;

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// Pixels a cell needs beyond its text: the view's margins and grid line, and a little air.
constexpr int kCellPadding = 12;

// The width of a text at the font; ASCII texts (the figures, labels and numbers of nearly every
// cell) are summed from the advances of their characters, kept per character.
class TextWidths {
  public:
    explicit TextWidths(const QFontMetrics& fm) : fm_(fm) {}
    // At the first non-ASCII character the whole text is measured by the font, so mixed text is
    // never summed. ASCII advances are fetched once each: "121" asks the font about '1' and '2'
    // only, then sums advance('1') twice plus advance('2').
    int Of(const QString& text) {
        int w = 0;
        for (QChar c : text) {
            if (c.unicode() >= 0x80) return fm_.horizontalAdvance(text);
            auto it = advances_.find(c);
            if (it == advances_.end()) it = advances_.insert(c, fm_.horizontalAdvance(c));
            w += *it;
        }
        return w;
    }

  private:
    QFontMetrics fm_;
    QHash<QChar, int> advances_;
};

}  // namespace

// Build must run first, because syncFromState writes to the widgets Build creates.
KaimeWindow::KaimeWindow(AppShell& shell, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint), shell_(shell) {
    setObjectName(QStringLiteral("KaimeForm"));
    Build();
    syncFromState();
}

void KaimeWindow::Build() {
    setWindowTitle(QtFromSjis(form().caption));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);

    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("PageControl1"));
    // The tab and views_ index is k, while pageView and syncFromState look pages up by
    // BetKindNumber, so the two numberings must agree.
    for (int k = 0; k < kBetKinds; ++k) {
        const auto kind = static_cast<BetKind>(k);
        auto* view = new GridView(form().pages[static_cast<size_t>(k)], pages_);
        view->setSelectionMode(QAbstractItemView::NoSelection);
        view->setHandCursorRule(
            [](int col, int row) { return KaimeGridCursor(col, row) == CellCursor::Hand; });
        view->horizontalHeader()->setCursor(Qt::PointingHandCursor);
        view->horizontalHeader()->setSectionsClickable(true);
        // The press, not the click, acts on a cell, and changed is emitted only when
        // KaimeGridClick reports a change.
        connect(view, &GridView::cellPressed, this, [this](int col, int row) {
            if (KaimeGridClick(shell_, form(), col, row)) emit changed();
        });
        // A click on a column header reaches KaimeGridClick as a press on grid row 0.
        connect(view->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int col) {
            if (KaimeGridClick(shell_, form(), col, 0)) emit changed();
        });
        views_[static_cast<size_t>(k)] = view;
        pages_->addTab(view, QtFromSjis(BetKindCaption(kind)));
    }
    connect(pages_, &QTabWidget::currentChanged, this, [this](int index) {
        // index < 0 means no current tab. syncing_ drops the signal raised by syncFromState's own
        // setCurrentIndex.
        if (syncing_ || index < 0) return;
        SetKaimePage(shell_, form(), static_cast<BetKind>(index));
        emit changed();
    });
    column->addWidget(pages_, 1);

    summary_ = new GridView(form().summary, this);
    summary_->setSelectionMode(QAbstractItemView::NoSelection);
    // The scroll bars are off because syncFromState sizes the summary to hold all its rows.
    summary_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    summary_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column->addWidget(summary_);

    auto* side = new QHBoxLayout;
    auto* mode = new QGroupBox(U("資金配分"), this);
    mode->setObjectName(QStringLiteral("RadioGroup1"));
    auto* modeRow = new QGridLayout(mode);
    modeRow->setContentsMargins(4, 0, 4, 0);
    for (int m = 0; m < kHaibunModes; ++m) {
        auto* b = new QRadioButton(QtFromSjis(HaibunModeCaption(static_cast<HaibunMode>(m))), mode);
        connect(b, &QRadioButton::toggled, this, [this, m](bool on) {
            // Only the button turned on acts; the one turned off in the same exclusive switch also
            // emits toggled and is ignored here.
            if (syncing_ || !on) return;
            SetKaimeMode(shell_, form(), static_cast<HaibunMode>(m));
            emit changed();
        });
        modes_[static_cast<size_t>(m)] = b;
        modeRow->addWidget(b, m / 2, m % 2);
    }
    side->addWidget(mode);

    auto* multi = new QGroupBox(U("マルチ指定"), this);
    multi->setObjectName(QStringLiteral("GroupBox1"));
    auto* multiGrid = new QGridLayout(multi);
    multiGrid->setContentsMargins(4, 0, 4, 0);
    for (int o = 0; o < kKaimeMultiOptions; ++o) {
        const auto option = static_cast<KaimeMultiOption>(o);
        auto* b = new QCheckBox(QtFromSjis(KaimeMultiCaption(option)), multi);
        connect(b, &QCheckBox::toggled, this, [this, option](bool on) {
            // Unlike the radio buttons, check boxes act on both states.
            if (syncing_) return;
            ChangeKaimeMulti(shell_, option, on);
            emit changed();
        });
        multis_[static_cast<size_t>(o)] = b;
        multiGrid->addWidget(b, o / 2, o % 2);
    }
    side->addWidget(multi);

    auto* amountRow = new QHBoxLayout;
    amountRow->setAlignment(Qt::AlignTop);
    amountRow->addWidget(new QLabel(U("入力投票金額"), this));
    amount_ = new QLineEdit(this);
    amount_->setObjectName(QStringLiteral("KaimeAmount"));
    amount_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,8}")), amount_));
    amount_->setAlignment(Qt::AlignRight);
    // Wide enough for nine zeros plus 16 pixels of margin.
    amount_->setMaximumWidth(amount_->fontMetrics().horizontalAdvance(QStringLiteral("000000000")) +
                             16);
    // textEdited fires only on user input, not on setText, so the write in syncFromState cannot
    // loop back into the core.
    connect(amount_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (SetKaimeAmount(shell_, form(), SjisFromQt(text))) emit changed();
    });
    amountRow->addWidget(amount_);
    amountRow->addWidget(new QLabel(U("円"), this));
    tohyo_ = new QPushButton(U("投票"), this);
    tohyo_->setObjectName(QStringLiteral("TohyoBtn"));
    tohyo_->setToolTip(U("投票を実行します"));
    tohyo_->setStatusTip(U("投票を実行します"));
    connect(tohyo_, &QPushButton::clicked, this, [this] {
        // Held while the vote runs: the service's calls let events through, and a second
        // press or a timer must not start another vote.
        tohyo_->setEnabled(false);
        sorvane::TohyoVoteBtn(shell_);
        tohyo_->setEnabled(true);
        // The resync that follows sets tohyo_'s enabled state again from f.voting.
        emit changed();
    });
    amountRow->addWidget(tohyo_);
    side->addLayout(amountRow);
    side->addStretch(1);
    column->addLayout(side);

    // Connected last, once every widget syncFromState touches exists.
    connect(this, &KaimeWindow::changed, this, &KaimeWindow::syncFromState);
}

GridView* KaimeWindow::pageView(BetKind kind) const {
    return views_[static_cast<size_t>(BetKindNumber(kind))];
}

void KaimeWindow::syncFromState() {
    syncing_ = true;
    const KaimeFormState& f = form();
    tohyo_->setEnabled(!f.voting);
    pages_->setCurrentIndex(BetKindNumber(f.page));
    // modes_ is indexed by the HaibunMode value itself; checking one button unchecks the others in
    // the group.
    modes_[static_cast<size_t>(f.mode)]->setChecked(true);
    for (int o = 0; o < kKaimeMultiOptions; ++o)
        multis_[static_cast<size_t>(o)]->setChecked(
            f.MultiOption(static_cast<KaimeMultiOption>(o)));
    const QString amount = QtFromSjis(shell_.main().kaimeAmount);
    // setText runs only on a real difference, so typing in progress keeps its cursor position and
    // undo history.
    if (amount_->text() != amount) amount_->setText(amount);
    syncing_ = false;

    // Only the shown page and the summary are refreshed, and they are refitted only when refresh
    // reports a new revision; the other pages catch up when a later sync shows them.
    GridView* shown = pageView(f.page);
    if (shown->gridModel()->refresh()) FitColumns(shown);
    if (summary_->gridModel()->refresh()) {
        FitColumns(summary_);
        // The height is the header, two frame widths and every row. With a 20 px header, a 1 px
        // frame and three 18 px rows, h = 20 + 2 + 54 = 76.
        int h = summary_->horizontalHeader()->height() + 2 * summary_->frameWidth();
        for (int r = 0; r < summary_->model()->rowCount(); ++r) h += summary_->rowHeight(r);
        summary_->setFixedHeight(h);
    }
    // This only shows the window; it never hides it.
    if (f.visible && !isVisible()) show();
}

// Each column gets the wider of its header text and its widest cell, plus kCellPadding. Cells are
// measured at the view's font whatever their FontRole says; for example, header "ABC" and cell
// "12345" give max(width("ABC"), width("12345")) + 12.
void KaimeWindow::FitColumns(GridView* view) {
    const QAbstractItemModel* model = view->model();
    TextWidths cells(view->fontMetrics());
    TextWidths heads(view->horizontalHeader()->fontMetrics());
    for (int c = 0; c < model->columnCount(); ++c) {
        int w = heads.Of(model->headerData(c, Qt::Horizontal).toString());
        for (int r = 0; r < model->rowCount(); ++r)
            w = std::max(w, cells.Of(model->index(r, c).data().toString()));
        view->setColumnWidth(c, w + kCellPadding);
    }
}

void KaimeWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The core is activated before the stored place is applied. Setting visible keeps the next
    // syncFromState from calling show again.
    ActivateKaimeForm(shell_, form());
    const WindowPlace& p = form().place;
    setGeometry(p.left, p.top, p.width, p.height);
    form().visible = true;
}

void KaimeWindow::hideEvent(QHideEvent* event) {
    // The place is stored while the geometry is still that of the shown window, before visible
    // drops to false.
    StorePlace();
    form().visible = false;
    QWidget::hideEvent(event);
}

void KaimeWindow::changeEvent(QEvent* event) {
    // Losing activation while visible also stores the place, so the core holds the current
    // geometry without waiting for a hide.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible()) StorePlace();
    QWidget::changeEvent(event);
}

void KaimeWindow::StorePlace() {
    const QRect r = geometry();
    // WindowPlace is filled in member order with y before x, matching the top and left read back
    // in showEvent.
    DeactivateKaimeForm(shell_, form(), WindowPlace{r.y(), r.x(), r.width(), r.height()});
}
