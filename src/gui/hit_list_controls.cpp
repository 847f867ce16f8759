/*
 * Connects the two hit-list buttons to the core's TekiAnaBtn, the first with anaOnly false and the
 * second with true. After each walk it makes the main window resync from state, and a flag drops
 * clicks that come in while a walk runs.
 */
#include "hit_list_controls.h"

#include <QPushButton>

#include "app/hit_list_chain.h"
#include "main_window.h"

HitListControls::HitListControls(MainWindow& window, sorvane::AppShell& shell)
    : QObject(&window), window_(window), shell_(shell) {
    if (auto* all = window_.findChild<QPushButton*>(QStringLiteral("TekiAnaBtn")))
        connect(all, &QPushButton::clicked, this, [this] { run(false); });
    if (auto* ana = window_.findChild<QPushButton*>(QStringLiteral("TekiAnaBtn2")))
        connect(ana, &QPushButton::clicked, this, [this] { run(true); });
}

void HitListControls::run(bool anaOnly) {
    if (running_) return;
    running_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{running_};
    sorvane::TekiAnaBtn(shell_, anaOnly);
    window_.syncFromState();
}
