// The balance window "楽天競馬残高情報" (TZandakaForm): the four figures of the betting account,
// kept above other windows, its place restored when made and stored when it loses focus.
#pragma once

#include <QDialog>

#include "app/app_shell.h"

class QLabel;

class ZandakaForm : public QDialog {
    Q_OBJECT

  public:
    ZandakaForm(sorvane::AppShell& shell, QWidget* parent = nullptr);
    // Shows the state's caption and figures.
    void syncFromState();
    QLabel* figure(int i) const { return figures_[i]; }

  protected:
    void changeEvent(QEvent* event) override;

  private:
    sorvane::AppShell& shell_;
    QLabel* figures_[4] = {};
};
