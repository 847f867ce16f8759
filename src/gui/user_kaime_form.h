// The user-set window TUserKaimeForm: shows the shell's UserKaimeFormState (three role groups
// of six check lists, the sixteen odds bounds, the set list and the add field) and forwards
// every edit and command to the core. Opened modal from the main window's menu.
#pragma once

#include <QDialog>
#include <array>

#include "app/app_shell.h"

class QLineEdit;
class QListWidget;
class QSpinBox;

class UserKaimeForm : public QDialog {
    Q_OBJECT

  public:
    UserKaimeForm(sorvane::AppShell& shell, QWidget* parent = nullptr);

    // The check list of a role (0 ◎, 1 〇, 2 ▲) and group (0 Ptv .. 5 Vct).
    QListWidget* checkList(int role, int group) const;
    QListWidget* setList() const { return setList_; }
    QLineEdit* addEdit() const { return addEdit_; }
    QSpinBox* boundField(int index) const { return bounds_[static_cast<size_t>(index)]; }

  public slots:
    void syncFromState();
    void addSet();     // "追加"
    void deleteSet();  // "削除"
    void checkAll();   // "全選択"
    void clearAll();   // "全クリア"

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    QWidget* BuildRoleGroup(int role);
    QWidget* BuildBounds();
    QWidget* BuildSetPanel();

    sorvane::AppShell& shell_;
    sorvane::UserKaimeFormState& state_;
    std::array<std::array<QListWidget*, sorvane::kPositionGroups>, sorvane::kKaimeRoles> lists_{};
    std::array<QSpinBox*, sorvane::kOddsBounds> bounds_{};
    QListWidget* setList_ = nullptr;
    QLineEdit* addEdit_ = nullptr;
    bool syncing_ = false;
};
