/*
 * Hooks the main window's grids and actions, found by object name, to the core's entry functions,
 * and skips any widget that is not found. Presses, clicks and the odds import go to the core, and
 * then the window is repainted from the state. The lambdas hold the shell and the window by
 * reference, with the window as the connection context, so each must outlive those connections.
 */
#include <QAction>

#include "app/entry_actions.h"
#include "app/odds_chain.h"
#include "entry_grid_hooks.h"
#include "grid_view.h"
#include "main_window.h"
#include "odds/time_series_odds.h"
#include "raceday/entry_mouse.h"

void HookEntryGrids(MainWindow& window, sorvane::AppShell& shell) {
    // One repaint of the whole window after each command that can change the state.
    auto sync = [&window] { window.syncFromState(); };
    if (auto* entry = window.findChild<GridView*>(QStringLiteral("StringGrid4"))) {
        // The hand cursor shows just where the core's rule for stringGrid4 gives CellCursor::Hand.
        entry->setHandCursorRule([&shell](int col, int row) {
            return sorvane::EntryGridCursor(shell.main().stringGrid4, col, row) ==
                   sorvane::CellCursor::Hand;
        });
        QObject::connect(entry, &GridView::cellPressed, &window, [&shell, sync](int col, int row) {
            sorvane::EntryGridMouseDown(shell, col, row);
            sync();
        });
        QObject::connect(entry, &GridView::cellClicked, &window, [&shell, sync](int col, int row) {
            sorvane::EntryGridClick(shell, col, row);
            sync();
        });
        // Parented to the grid and shown through its actions context menu; the copy changes no
        // state, so no sync follows.
        auto* copy = new QAction(QString::fromUtf8("出馬表をｸﾘｯﾌﾟﾎﾞｰﾄﾞへｺﾋﾟｰ(&C)"), entry);
        copy->setObjectName(QStringLiteral("EntryCopyItem"));
        entry->setContextMenuPolicy(Qt::ActionsContextMenu);
        entry->addAction(copy);
        QObject::connect(copy, &QAction::triggered, &window,
                         [&shell] { sorvane::CopyEntryTableToClipboard(shell); });
    }
    if (auto* detail = window.findChild<GridView*>(QStringLiteral("StringGrid5")))
        detail->setClearSelectionOnRelease(true);
    // The odds import changes what the window shows, so it is followed by a sync; choosing the
    // folder with T3 is not.
    if (auto* t4 = window.findChild<QAction*>(QStringLiteral("T4")))
        QObject::connect(t4, &QAction::triggered, &window, [&shell, sync] {
            sorvane::ImportTimeSeriesOdds(shell);
            sync();
        });
    if (auto* t3 = window.findChild<QAction*>(QStringLiteral("T3")))
        QObject::connect(t3, &QAction::triggered, &window,
                         [&shell] { sorvane::ChooseTimeSeriesFolder(shell); });
}
