// The investment-amount dialog "投資金設定": the default stake per race in whole yen. OK stores
// it (at least 100) and shows the current race again.
#pragma once

#include <QDialog>

#include "app/app_shell.h"
#include "betting/amount_form.h"

class QSpinBox;

class AmountForm : public QDialog {
    Q_OBJECT

  public:
    AmountForm(sorvane::AppShell& shell, QWidget* parent = nullptr);

    QSpinBox* amountField() const { return spin_; }
    void accept() override;

  private:
    sorvane::AppShell& shell_;
    sorvane::AmountFormState state_;
    QSpinBox* spin_ = nullptr;
};
