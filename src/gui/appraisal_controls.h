// The appraisal on the verification tab: the button KanteBtn and the pop-up menus of the
// adopted-data grid (N16) and the matrix (N18), wired to the core's appraisal.
#pragma once

#include <QObject>
#include <functional>

#include "app/app_shell.h"

class GridView;
class QPushButton;

class AppraisalControls : public QObject {
    Q_OBJECT

  public:
    // `changed` runs after every command, so the window shows the new state.
    AppraisalControls(sorvane::AppShell& shell, QPushButton* kanteBtn, GridView* stringGrid9,
                      GridView* stringGrid10, std::function<void()> changed,
                      QObject* parent = nullptr);

    // The button is enabled unless an appraisal runs.
    void sync();

  private:
    void Run(void (*command)(sorvane::DayContext&));

    sorvane::AppShell& shell_;
    QPushButton* kanteBtn_;
    std::function<void()> changed_;
};
