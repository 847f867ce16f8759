// The buttons of the tab "検証資料": the day tally "集計" (ShukeiDayBtn), the copy of the tally
// grid (ClipBtn2) and its CSV export ("CSVファイル").
#pragma once

#include <QObject>

#include "app/app_shell.h"

class MainWindow;
class QPushButton;

class TallyControls : public QObject {
    Q_OBJECT

  public:
    // Connects the tab's buttons (found by their names) to the core.
    TallyControls(MainWindow& window, sorvane::AppShell& shell);

    // The tally button is held while the tally walks the races.
    void syncFromState();

  private:
    MainWindow& window_;
    sorvane::AppShell& shell_;
    QPushButton* tallyButton_ = nullptr;
};
