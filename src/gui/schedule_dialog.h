// The schedule settings window (T2): the odds fetch's lead before each post, the result
// requests' interval and the hours of the automatic requests. OK writes them through the core.
#pragma once

#include <QDialog>

#include "app/app_shell.h"
#include "odds/schedule_form.h"

class QLineEdit;
class QSpinBox;

class ScheduleDialog : public QDialog {
    Q_OBJECT

  public:
    ScheduleDialog(sorvane::AppShell& shell, QWidget* parent = nullptr);

    QSpinBox* minutes() const { return minutes_; }
    QSpinBox* seconds() const { return seconds_; }
    QSpinBox* interval() const { return interval_; }
    QLineEdit* start() const { return start_; }
    QLineEdit* end() const { return end_; }
    void accept() override;

  private:
    sorvane::AppShell& shell_;
    sorvane::ScheduleFormState state_;
    QSpinBox* minutes_ = nullptr;
    QSpinBox* seconds_ = nullptr;
    QSpinBox* interval_ = nullptr;
    QLineEdit* start_ = nullptr;
    QLineEdit* end_ = nullptr;
};
