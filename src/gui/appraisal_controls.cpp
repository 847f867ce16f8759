/*
 * Connects the appraisal button and the copy commands of two grids to core commands through Run.
 * Run calls the command on the shell, syncs the button's enabled state from the shell, then
 * notifies the owner through the changed callback.
 */
#include "appraisal_controls.h"

#include <QAction>
#include <QPushButton>

#include "grid_view.h"
#include "results/appraisal.h"

namespace {

// Each call switches the grid to an actions context menu and appends one item; grid must not be
// null.
QAction* MenuItem(GridView* grid, const char* name, const char* caption) {
    grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* item = new QAction(QString::fromUtf8(caption), grid);
    item->setObjectName(QString::fromUtf8(name));
    grid->addAction(item);
    return item;
}

}  // namespace

AppraisalControls::AppraisalControls(sorvane::AppShell& shell, QPushButton* kanteBtn,
                                     GridView* stringGrid9, GridView* stringGrid10,
                                     std::function<void()> changed, QObject* parent)
    : QObject(parent), shell_(shell), kanteBtn_(kanteBtn), changed_(std::move(changed)) {
    connect(kanteBtn_, &QPushButton::clicked, this, [this] {
        // Disabled before the run so it cannot be pressed again meanwhile; sync then restores
        // whatever enabled state the core set.
        kanteBtn_->setEnabled(false);
        Run(sorvane::KanteBtn);
    });
    connect(MenuItem(stringGrid9, "N16", "採用データ表をコピー"), &QAction::triggered, this,
            [this] { Run(sorvane::CopyAdoptedData); });
    connect(MenuItem(stringGrid10, "N18", "マトリクス表をコピー"), &QAction::triggered, this,
            [this] { Run(sorvane::CopyMatrix); });
}

// shell_ is passed where the command expects a DayContext. The button is synced before the owner's
// callback runs, so the callback sees the updated button.
void AppraisalControls::Run(void (*command)(sorvane::DayContext&)) {
    command(shell_);
    sync();
    if (changed_) changed_();
}

void AppraisalControls::sync() { kanteBtn_->setEnabled(shell_.main().kanteBtnEnabled); }
