// The hit-list buttons of the top bar: "的中" (TekiAnaBtn) and "穴的中" (TekiAnaBtn2) run the
// core's hit list over the loaded day and show the race it leaves selected.
#pragma once

#include <QObject>

#include "app/app_shell.h"

class MainWindow;

class HitListControls : public QObject {
    Q_OBJECT

  public:
    // Connects the two buttons (found by their names) to the core.
    HitListControls(MainWindow& window, sorvane::AppShell& shell);

  private:
    void run(bool anaOnly);

    MainWindow& window_;
    sorvane::AppShell& shell_;
    // The walk lets window messages run at every race; a second click meanwhile is ignored
    // rather than starting a walk inside the walk.
    bool running_ = false;
};
