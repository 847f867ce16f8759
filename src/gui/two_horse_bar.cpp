/*
 * Builds one row that mirrors the two-horse part of the shell's MainFormState: two name fields,
 * seven labels and four command buttons, plus two pop-up actions added to a grid. Typing in a name
 * field writes straight into the state. Each button or action runs a core command on the shell and
 * then the changed_ callback. sync() only copies the state into the widgets.
 */
#include "two_horse_bar.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "app/print_chain.h"
#include "compare/two_horse.h"
#include "grid_view.h"
#include "qt_text.h"

namespace {

QLabel* NamedLabel(QWidget* parent, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromUtf8(name));
    return l;
}

// Comparing first leaves a field that already shows the state untouched, so a sync() during typing
// does not reset its cursor and undo history the way setText would.
void SetIfChanged(QLineEdit* e, const std::string& sjis) {
    const QString t = QtFromSjis(sjis);
    if (e->text() != t) e->setText(t);
}

}  // namespace

TwoHorseBar::TwoHorseBar(sorvane::AppShell& shell, std::function<void()> changed, QWidget* parent)
    : QWidget(parent), shell_(shell), changed_(std::move(changed)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 0, 2, 0);
    edit1_ = new QLineEdit(this);
    edit1_->setObjectName(QStringLiteral("Edit1"));
    edit2_ = new QLineEdit(this);
    edit2_->setObjectName(QStringLiteral("Edit2"));
    // textEdited fires only on user edits, not on the setText calls in sync(), so showing the
    // state never writes it back into the state.
    connect(edit1_, &QLineEdit::textEdited, this,
            [this](const QString& t) { shell_.main().edit1 = SjisFromQt(t); });
    connect(edit2_, &QLineEdit::textEdited, this,
            [this](const QString& t) { shell_.main().edit2 = SjisFromQt(t); });
    kinryoA_ = NamedLabel(this, "kinryoAlabel");
    kinryoB_ = NamedLabel(this, "kinryoBlabel");
    pt1_ = NamedLabel(this, "pt1Label");
    pt2_ = NamedLabel(this, "pt2Label");
    dpt1_ = NamedLabel(this, "dpt1Label");
    dpt2_ = NamedLabel(this, "dpt2Label");
    ct_ = NamedLabel(this, "CtLabel");
    row->addWidget(edit1_);
    row->addWidget(kinryoA_);
    row->addWidget(pt1_);
    row->addWidget(dpt1_);
    row->addWidget(edit2_);
    row->addWidget(kinryoB_);
    row->addWidget(pt2_);
    row->addWidget(dpt2_);
    row->addWidget(ct_);

    auto* clear = new QToolButton(this);
    clear->setObjectName(QStringLiteral("SpeedButton12"));
    clear->setText(QString::fromUtf8("クリア"));
    // Clear and both comparisons go through Run, which gives the command the shell and then calls
    // changed_.
    connect(clear, &QToolButton::clicked, this, [this] { Run(sorvane::ClearPickedHorses); });
    row->addWidget(clear);
    auto* compare = new QPushButton(QString::fromUtf8("２頭の比較"), this);
    compare->setObjectName(QStringLiteral("Search2Btn"));
    connect(compare, &QPushButton::clicked, this, [this] { Run(sorvane::Search2Btn); });
    row->addWidget(compare);
    auto* print = new QToolButton(this);
    print->setObjectName(QStringLiteral("SpeedButton13"));
    print->setText(QString::fromUtf8("印刷"));
    // Printing is called directly but ends the same way as Run: changed_ runs only when one was
    // given.
    connect(print, &QToolButton::clicked, this, [this] {
        sorvane::PrintComparison(shell_);
        if (changed_) changed_();
    });
    row->addWidget(print);
    auto* direct = new QPushButton(QString::fromUtf8("直接対決の比較"), this);
    direct->setObjectName(QStringLiteral("Search2DirectBtn"));
    const QString hint = QString::fromUtf8("指定された２頭の直接対決を比較します");
    direct->setToolTip(hint);
    direct->setStatusTip(hint);
    connect(direct, &QPushButton::clicked, this, [this] { Run(sorvane::Search2DirectBtn); });
    row->addWidget(direct);
    // Fills the new widgets from the current state at once, before the first command has run.
    sync();
}

// shell_ is passed where the command expects a DayContext&. changed_ may be empty, so it is tested
// before the call.
void TwoHorseBar::Run(void (*command)(sorvane::DayContext&)) {
    command(shell_);
    if (changed_) changed_();
}

void TwoHorseBar::sync() {
    const sorvane::MainFormState& m = shell_.main();
    SetIfChanged(edit1_, m.edit1);
    SetIfChanged(edit2_, m.edit2);
    kinryoA_->setText(QtFromSjis(m.kinryoALabel));
    kinryoB_->setText(QtFromSjis(m.kinryoBLabel));
    pt1_->setText(QtFromSjis(m.pt1Label));
    pt2_->setText(QtFromSjis(m.pt2Label));
    dpt1_->setText(QtFromSjis(m.dpt1Label));
    dpt2_->setText(QtFromSjis(m.dpt2Label));
    ct_->setText(QtFromSjis(m.ctLabel));
}

void TwoHorseBar::attachGridMenu(GridView* grid) {
    // With ActionsContextMenu, the grid's own actions form its right-click menu, so the two
    // actions added below make up that menu; they are children of the grid and are destroyed with
    // it.
    grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* copy = new QAction(QString::fromUtf8("比較結果をｸﾘｯﾌﾟﾎﾞｰﾄﾞへｺﾋﾟｰ(&C)"), grid);
    copy->setObjectName(QStringLiteral("CopyComparisonItem"));
    connect(copy, &QAction::triggered, this, [this] { Run(sorvane::CopyComparisonResult); });
    grid->addAction(copy);
    auto* print = new QAction(QString::fromUtf8("比較結果を印刷(&P)"), grid);
    print->setObjectName(QStringLiteral("PrintComparisonItem"));
    connect(print, &QAction::triggered, this, [this] {
        sorvane::PrintComparison(shell_);
        if (changed_) changed_();
    });
    grid->addAction(print);
}
