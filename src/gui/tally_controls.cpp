/*
 * Wires the day-tally tab's buttons to core commands; it finds them by objectName among the main
 * window's children, and a button that isn't found is left unconnected. The tally and the CSV
 * export redraw the whole window afterwards; the copy does not. As a child of the window, this
 * object is deleted with it.
 */
#include "tally_controls.h"

#include <QPushButton>

#include "app/day_tally_chain.h"
#include "main_window.h"
#include "output/tally_csv.h"
#include "results/day_tally.h"

TallyControls::TallyControls(MainWindow& window, sorvane::AppShell& shell)
    : QObject(&window), window_(window), shell_(shell) {
    tallyButton_ = window_.findChild<QPushButton*>(QStringLiteral("ShukeiDayBtn"));
    if (tallyButton_)
        connect(tallyButton_, &QPushButton::clicked, this, [this] {
            sorvane::ShukeiDayBtn(shell_);
            window_.syncFromState();
        });
    if (auto* copy = window_.findChild<QPushButton*>(QStringLiteral("ClipBtn2")))
        connect(copy, &QPushButton::clicked, this, [this] { sorvane::CopyTallyGrid(shell_); });
    if (auto* csv = window_.findChild<QPushButton*>(QStringLiteral("TallyCsvBtn")))
        connect(csv, &QPushButton::clicked, this, [this] {
            sorvane::ExportTallyCsv(shell_);
            window_.syncFromState();
        });
}

// tallyButton_ is null when no button of that name exists, hence the test.
void TallyControls::syncFromState() {
    if (tallyButton_) tallyButton_->setEnabled(shell_.main().shukeiDayBtnEnabled);
}
