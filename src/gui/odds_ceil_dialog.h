// The odds threshold window (O1): the upper win-odds limit of the reverse popularity ranks,
// checked and written by the core; the window stays open after a refusal.
#pragma once

#include <QDialog>

#include "app/app_shell.h"

class QLineEdit;

class OddsCeilDialog : public QDialog {
    Q_OBJECT

  public:
    OddsCeilDialog(sorvane::AppShell& shell, QWidget* parent = nullptr);

    QLineEdit* field() const { return field_; }
    void accept() override;

  private:
    sorvane::AppShell& shell_;
    QLineEdit* field_ = nullptr;
};
