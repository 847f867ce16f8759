/*
 * Connects the main window's live-day buttons and menu actions to core commands, and drives the
 * core's timers from a Qt timer. The constructor finds its widgets by object name, so the window
 * must already hold them; any it cannot find are skipped. Each button goes through Run, which
 * calls the core and then refreshes the whole window and the labels. poll runs every kPollMs and
 * compares the fetch and import counts and the selected race line before and after RunDueTimers,
 * to choose between a full refresh and the labels only.
 */
#include "live_controls.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "app/live_chain.h"
#include "app/main_timers.h"
#include "app/realtime_odds_chain.h"
#include "gui_ui.h"
#include "main_window.h"
#include "odds_ceil_dialog.h"
#include "qt_text.h"
#include "schedule_dialog.h"

LiveControls::LiveControls(MainWindow& window, sorvane::AppShell& shell)
    : QObject(&window), window_(window), shell_(shell) {
    // Looked up once; a null result is allowed, since syncLabels checks each pointer before use.
    restTimeLabel_ = window.findChild<QLabel*>(QStringLiteral("RestTimeLabel"));
    dlLabel_ = window.findChild<QLabel*>(QStringLiteral("DLlabel"));
    kekkaGetBtn_ = window.findChild<QPushButton*>(QStringLiteral("KekkaGetBtn"));

    // The action is copied into the slot lambda, so the temporary lambda passed here may go out of
    // scope; a button missing from the window is simply left unconnected.
    auto button = [&](const char* name, auto action) {
        if (auto* b = window.findChild<QPushButton*>(QString::fromUtf8(name)))
            connect(b, &QPushButton::clicked, this, [this, action] { Run(action); });
    };
    button("SokuhoOddsBtn", [](sorvane::AppShell& s) { sorvane::SokuhoOddsBtn(s); });
    button("KekkaGetBtn", [](sorvane::AppShell& s) { sorvane::KekkaGetBtn(s); });
    button("NextRaceBtn", [](sorvane::AppShell& s) { sorvane::NextRaceBtn(s); });
    if (auto* all = window.findChild<QAction*>(QStringLiteral("N1O1")))
        connect(all, &QAction::triggered, this,
                [this] { Run([](sorvane::AppShell& s) { sorvane::AllOddsBtn(s); }); });
    if (auto* t2 = window.findChild<QAction*>(QStringLiteral("T2")))
        connect(t2, &QAction::triggered, this, [this] {
            // Modal and on the stack: exec() blocks until the dialog closes, and nothing is
            // refreshed afterwards.
            ScheduleDialog dialog(shell_, &window_);
            dialog.exec();
        });
    if (auto* o1 = window.findChild<QAction*>(QStringLiteral("O1")))
        connect(o1, &QAction::triggered, this, [this] {
            OddsCeilDialog dialog(shell_, &window_);
            dialog.exec();
        });

    // Requests pump events while they work: the labels show their state meanwhile.
    if (auto* gui = dynamic_cast<GuiUi*>(&shell_.ui()))
        gui->setStandingPumpHook([this] { syncLabels(); });

    // Parented to this object, so it is deleted with it; it starts at once, so polling begins
    // during the main window's construction.
    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("LiveTimer"));
    timer_->setInterval(kPollMs);
    connect(timer_, &QTimer::timeout, this, &LiveControls::poll);
    timer_->start();
}

template <class F>
void LiveControls::Run(F&& action) {
    // The core acts first; only then do the window and labels read its changed state.
    action(shell_);
    window_.syncFromState();
    syncLabels();
}

void LiveControls::syncLabels() {
    const sorvane::MainFormState& m = shell_.main();
    if (restTimeLabel_) restTimeLabel_->setText(QtFromSjis(m.restTimeLabel));
    if (dlLabel_) dlLabel_->setText(QtFromSjis(m.dlLabel));
    // While the core reports that results cannot be fetched, the button is disabled and shows a
    // wait cursor.
    if (kekkaGetBtn_) {
        kekkaGetBtn_->setEnabled(shell_.live().kekkaGetBtnEnabled);
        if (shell_.live().kekkaGetBtnEnabled)
            kekkaGetBtn_->unsetCursor();
        else
            kekkaGetBtn_->setCursor(Qt::WaitCursor);
    }
}

void LiveControls::poll() {
    // While a long run holds the window (the all-race comparison) the timers wait; they are
    // still due when it ends.
    if (!shell_.main().enabled) return;
    // Copied by value, because `after` below is a reference into the same live state that
    // RunDueTimers updates.
    const sorvane::LiveStats before = shell_.live().stats;
    // Kept so that a timer which moves to another race line causes a full refresh even when both
    // counters stay the same.
    const int line = shell_.main().datListIndex;
    sorvane::RunDueTimers(shell_);
    const sorvane::LiveStats& after = shell_.live().stats;
    // A fetch or an import changed the day: the whole window; else the labels only.
    if (after.fetches != before.fetches || after.imports != before.imports ||
        shell_.main().datListIndex != line)
        window_.syncFromState();
    // Runs on every poll, so the countdown label advances even when nothing else changed.
    syncLabels();
}
