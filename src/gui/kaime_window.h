// The bet window TKaimeForm: the eight pages of combinations, the summary, the allocation mode,
// the multi options and the amount of the shell's KaimeFormState; clicks go to the core. It is
// kept above the other windows and keeps its place and page in the settings.
#pragma once

#include <QWidget>
#include <array>

#include "app/app_shell.h"

class GridView;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

class KaimeWindow : public QWidget {
    Q_OBJECT

  public:
    KaimeWindow(sorvane::AppShell& shell, QWidget* owner);

    // Shows the state again after the core changed it (and the window when the core says so).
    void syncFromState();
    GridView* pageView(sorvane::BetKind kind) const;
    GridView* summaryView() const { return summary_; }

  signals:
    // The tables changed by a click in this window.
    void changed();

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void Build();
    void StorePlace();
    void FitColumns(GridView* view);
    sorvane::KaimeFormState& form() { return shell_.kaimeForm(); }

    sorvane::AppShell& shell_;
    QTabWidget* pages_ = nullptr;
    std::array<GridView*, sorvane::kBetKinds> views_{};
    GridView* summary_ = nullptr;
    std::array<QRadioButton*, sorvane::kHaibunModes> modes_{};
    std::array<QCheckBox*, sorvane::kKaimeMultiOptions> multis_{};
    QLineEdit* amount_ = nullptr;
    QPushButton* tohyo_ = nullptr;
    bool syncing_ = false;
};
