// The live race day in the main window: "速報ｵｯｽﾞ", "結果情報", "直前ﾚｰｽ", the bulk odds
// request (N1O1), the schedule and threshold windows (T2, O1), and the Qt timer that runs the
// core's timers on the Clock port. The labels follow the core's state while requests pump
// events, so the status of a fetch shows as it runs.
#pragma once

#include <QObject>

#include "app/app_shell.h"

class MainWindow;
class QLabel;
class QPushButton;
class QTimer;

class LiveControls : public QObject {
    Q_OBJECT

  public:
    // Interval of the Qt timer that asks the core which of its timers are due (ms).
    static constexpr int kPollMs = 200;

    LiveControls(MainWindow& window, sorvane::AppShell& shell);

    // The labels and the result button from the core's state.
    void syncLabels();
    // One poll of the core's timers, as the Qt timer runs it.
    void poll();
    QTimer* timer() const { return timer_; }

  private:
    // Runs an action of the core, then shows the whole window again.
    template <class F>
    void Run(F&& action);

    MainWindow& window_;
    sorvane::AppShell& shell_;
    QTimer* timer_ = nullptr;
    QLabel* restTimeLabel_ = nullptr;
    QLabel* dlLabel_ = nullptr;
    QPushButton* kekkaGetBtn_ = nullptr;
};
