/*
 * Builds the dialog over the shell's userKaimeForm state. It has a group of check lists for each
 * role (one list per position group), a lower and an upper spin box for each bet kind, and a panel
 * to pick, delete and add named sets. Single ticks, bounds and the typed name go straight into
 * state_. Set-wide commands call the core and then syncFromState(), which repaints every widget
 * from state_ with syncing_ raised so the repaint is not written back. Showing and hiding exchange
 * the window position with the core.
 */
#include "user_kaime_form.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "betting/user_kaime_commands.h"
#include "qt_text.h"

namespace {

using sorvane::KaimeRole;
using sorvane::PositionGroup;

// Indexed by role: each role's group box is named with "Group" appended, and each of its lists
// with the GroupKey appended.
const char* const kRoleNames[] = {"Jiku1", "Jiku2", "Himo"};

QLabel* Text(QWidget* parent, const std::string& sjis) {
    auto* l = new QLabel(QtFromSjis(sjis), parent);
    l->setWordWrap(true);
    return l;
}

}  // namespace

UserKaimeForm::UserKaimeForm(sorvane::AppShell& shell, QWidget* parent)
    : QDialog(parent), shell_(shell), state_(shell.userKaimeForm()) {
    const sorvane::UserKaimeFormTexts& t = sorvane::UserKaimeTexts();
    setObjectName(QStringLiteral("UserKaimeForm"));
    setWindowTitle(QtFromSjis(t.caption));
    // Loading runs only while state_.loaded is false, so a state that is already loaded is shown
    // as it stands.
    if (!state_.loaded) sorvane::LoadUserKaimeForm(shell_, state_);

    auto* col = new QVBoxLayout(this);
    for (const std::string& e : t.explanations) col->addWidget(Text(this, e));
    auto* roles = new QHBoxLayout;
    for (int r = 0; r < sorvane::kKaimeRoles; ++r) roles->addWidget(BuildRoleGroup(r));
    col->addLayout(roles);
    auto* lower = new QHBoxLayout;
    lower->addWidget(BuildBounds());
    lower->addWidget(BuildSetPanel());
    col->addLayout(lower);
    // This runs last because it reads every list, spin box, setList_ and addEdit_ built above.
    syncFromState();
}

QWidget* UserKaimeForm::BuildRoleGroup(int role) {
    const sorvane::UserKaimeFormTexts& t = sorvane::UserKaimeTexts();
    auto* box = new QGroupBox(QtFromSjis(t.roleCaptions[role]), this);
    box->setObjectName(QStringLiteral("%1Group").arg(QString::fromLatin1(kRoleNames[role])));
    auto* grid = new QGridLayout(box);
    grid->setSpacing(2);
    for (int g = 0; g < sorvane::kPositionGroups; ++g) {
        const auto group = static_cast<PositionGroup>(g);
        grid->addWidget(new QLabel(QtFromSjis(sorvane::GroupCaption(group)), box), 0, g);
        auto* list = new QListWidget(box);
        list->setObjectName(QString::fromLatin1(kRoleNames[role]) +
                            QString::fromLatin1(sorvane::GroupKey(group)));
        for (const std::string& item : t.itemTexts) {
            auto* it = new QListWidgetItem(QtFromSjis(item), list);
            // Items are checkable but not selectable. syncFromState reads items 0 to
            // kSetPositions-1 of every list, so itemTexts must supply at least kSetPositions
            // entries.
            it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            it->setCheckState(Qt::Unchecked);
        }
        list->setMinimumWidth(60);
        list->setContextMenuPolicy(Qt::CustomContextMenu);
        list->viewport()->installEventFilter(this);
        connect(list, &QListWidget::itemChanged, this,
                [this, role, group, list](QListWidgetItem* it) {
                    // Changes are ignored while syncFromState sets the boxes. Otherwise the row
                    // maps to a 1-based position, so ticking the third row calls SetTick with
                    // position 3.
                    if (syncing_) return;
                    state_.current.SetTick(static_cast<KaimeRole>(role), group, list->row(it) + 1,
                                           it->checkState() == Qt::Checked);
                });
        // The menu's actions pass no list or role to checkAll or clearAll; eventFilter has already
        // reported the pressed list through PressCheckList on the mouse press that comes before
        // the menu. The menu lives on the stack for the blocking exec().
        connect(list, &QWidget::customContextMenuRequested, this, [this, list](const QPoint& at) {
            const sorvane::UserKaimeFormTexts& tx = sorvane::UserKaimeTexts();
            QMenu menu(this);
            connect(menu.addAction(QtFromSjis(tx.checkAllItem)), &QAction::triggered, this,
                    &UserKaimeForm::checkAll);
            connect(menu.addAction(QtFromSjis(tx.clearAllItem)), &QAction::triggered, this,
                    &UserKaimeForm::clearAll);
            menu.exec(list->viewport()->mapToGlobal(at));
        });
        lists_[static_cast<size_t>(role)][static_cast<size_t>(g)] = list;
        grid->addWidget(list, 1, g);
    }
    return box;
}

QWidget* UserKaimeForm::BuildBounds() {
    const sorvane::UserKaimeFormTexts& t = sorvane::UserKaimeTexts();
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setSpacing(2);
    for (int k = 0; k < sorvane::kBetKinds; ++k) {
        grid->addWidget(new QLabel(QtFromSjis(t.boundCaptions[k]), box), k, 0);
        for (int side = 0; side < 2; ++side) {
            // Each bet kind gets two spin boxes: side 0 is the lower bound and side 1 the upper.
            // Kind 1, for example, gets indices 2 and 3, placed in columns 1 and 3, with their
            // unit labels in columns 2 and 4.
            const int index = 2 * k + side;
            const sorvane::BoundRange range = sorvane::BoundRangeOf(index);
            auto* spin = new QSpinBox(box);
            spin->setObjectName(QStringLiteral("Bound%1").arg(index));
            spin->setRange(range.min, range.max);
            // setValue in syncFromState emits valueChanged as well; syncing_ keeps that signal
            // from reaching SetBound.
            connect(spin, &QSpinBox::valueChanged, this, [this, index](int v) {
                if (!syncing_) sorvane::SetBound(state_, index, v);
            });
            bounds_[static_cast<size_t>(index)] = spin;
            grid->addWidget(spin, k, 1 + 2 * side);
            grid->addWidget(new QLabel(QtFromSjis(side == 0 ? t.lowerUnit : t.upperUnit), box), k,
                            2 + 2 * side);
        }
    }
    return box;
}

QWidget* UserKaimeForm::BuildSetPanel() {
    const sorvane::UserKaimeFormTexts& t = sorvane::UserKaimeTexts();
    auto* panel = new QWidget(this);
    auto* col = new QVBoxLayout(panel);
    auto* select = new QGroupBox(QtFromSjis(t.selectCaption), panel);
    auto* selectCol = new QVBoxLayout(select);
    setList_ = new QListWidget(select);
    setList_->setObjectName(QStringLiteral("SetList"));
    // itemClicked comes only from user clicks, so the clear() and refill in syncFromState never
    // trigger SelectSet.
    connect(setList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) {
        sorvane::SelectSet(shell_, state_, setList_->row(it));
        syncFromState();
    });
    selectCol->addWidget(setList_);
    auto* deleteBtn = new QPushButton(QtFromSjis(t.deleteButton), select);
    deleteBtn->setObjectName(QStringLiteral("DeleteBtn"));
    connect(deleteBtn, &QPushButton::clicked, this, &UserKaimeForm::deleteSet);
    selectCol->addWidget(deleteBtn);
    col->addWidget(select);

    auto* add = new QGroupBox(QtFromSjis(t.addCaption), panel);
    auto* addRow = new QHBoxLayout(add);
    addEdit_ = new QLineEdit(add);
    addEdit_->setObjectName(QStringLiteral("AddEdit"));
    connect(addEdit_, &QLineEdit::textEdited, this,
            [this](const QString& text) { state_.addName = SjisFromQt(text); });
    addRow->addWidget(addEdit_);
    auto* addBtn = new QPushButton(QtFromSjis(t.addButton), add);
    addBtn->setObjectName(QStringLiteral("AddBtn"));
    connect(addBtn, &QPushButton::clicked, this, &UserKaimeForm::addSet);
    addRow->addWidget(addBtn);
    col->addWidget(add);

    auto* close = new QPushButton(QString::fromUtf8("閉じる"), panel);
    close->setObjectName(QStringLiteral("CloseBtn"));
    close->setToolTip(QtFromSjis(t.closeHint));
    close->setStatusTip(QtFromSjis(t.closeHint));
    // Closing goes through accept(), which hides the dialog, so hideEvent reports its position.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    col->addWidget(close);
    col->addStretch(1);
    return panel;
}

QListWidget* UserKaimeForm::checkList(int role, int group) const {
    return lists_[static_cast<size_t>(role)][static_cast<size_t>(group)];
}

// Every setCheckState and setValue here emits the same signals as a user edit, so syncing_ stays
// raised for the whole repaint and the handlers skip them. The set list is rebuilt from scratch
// each time. The name field is written only when it differs, which keeps the cursor in place while
// typing.
void UserKaimeForm::syncFromState() {
    syncing_ = true;
    for (int r = 0; r < sorvane::kKaimeRoles; ++r)
        for (int g = 0; g < sorvane::kPositionGroups; ++g) {
            QListWidget* list = checkList(r, g);
            for (int p = 1; p <= sorvane::kSetPositions; ++p)
                list->item(p - 1)->setCheckState(
                    state_.current.Ticked(static_cast<KaimeRole>(r), static_cast<PositionGroup>(g),
                                          p)
                        ? Qt::Checked
                        : Qt::Unchecked);
        }
    // This reads kOddsBounds entries of bounds_, and BuildBounds fills 2*kBetKinds of them.
    for (int i = 0; i < sorvane::kOddsBounds; ++i)
        bounds_[static_cast<size_t>(i)]->setValue(state_.current.bounds[static_cast<size_t>(i)]);
    setList_->clear();
    for (const std::string& name : state_.setList) setList_->addItem(QtFromSjis(name));
    setList_->setCurrentRow(state_.setListIndex);
    if (addEdit_->text() != QtFromSjis(state_.addName))
        addEdit_->setText(QtFromSjis(state_.addName));
    syncing_ = false;
}

// The field's current text is taken again here, so AddSet sees exactly what is shown.
void UserKaimeForm::addSet() {
    state_.addName = SjisFromQt(addEdit_->text());
    sorvane::AddSet(shell_, state_);
    syncFromState();
}

void UserKaimeForm::deleteSet() {
    sorvane::DeleteSet(shell_, state_);
    syncFromState();
}

void UserKaimeForm::checkAll() {
    sorvane::CheckAll(state_);
    syncFromState();
}

void UserKaimeForm::clearAll() {
    sorvane::ClearAll(state_);
    syncFromState();
}

// Finds the role and position group a press landed in by matching the watched viewport against
// every list. Each event is passed on afterwards, so the list still handles the press itself.
bool UserKaimeForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        for (int r = 0; r < sorvane::kKaimeRoles; ++r)
            for (int g = 0; g < sorvane::kPositionGroups; ++g)
                if (checkList(r, g)->viewport() == watched)
                    sorvane::PressCheckList(
                        state_, {static_cast<KaimeRole>(r), static_cast<PositionGroup>(g)});
    }
    return QDialog::eventFilter(watched, event);
}

void UserKaimeForm::showEvent(QShowEvent* event) {
    sorvane::ActivateUserKaimeForm(shell_, state_);
    // The saved left and top are applied before QDialog shows the window.
    move(state_.left, state_.top);
    QDialog::showEvent(event);
}

void UserKaimeForm::hideEvent(QHideEvent* event) {
    // The core call takes the top (y) before the left (x).
    sorvane::DeactivateUserKaimeForm(shell_, state_, pos().y(), pos().x());
    QDialog::hideEvent(event);
}
