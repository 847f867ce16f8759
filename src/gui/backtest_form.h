// The backtest window "バックテスト" (File menu): shows the core's BacktestFormState (fields,
// progress, the result grids and the balance chart with its largest drawdown) and forwards the
// buttons. The run goes on a thread of its own with the core's cancel flag; each day begun and
// the end come back to the window's thread as queued calls, so the window stays responsive.
// Closing the window while a run goes on cancels it and waits for the days begun.
#pragma once

#include <QDialog>
#include <array>
#include <atomic>
#include <memory>
#include <optional>

#include "app/app_shell.h"

class GridView;
class QChart;
class QChartView;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QThread;

class BacktestForm : public QDialog {
    Q_OBJECT

  public:
    explicit BacktestForm(sorvane::AppShell& shell, QWidget* parent = nullptr);
    ~BacktestForm() override;

    // The window is opened from the menu: the core's lists read afresh, then shown.
    void openForm();
    // Shows the state: fields, progress, buttons, grids and the chart when the result changed.
    void syncFromState();

    // "実行": the fields into the state, checked by the core; the run started when right.
    void start();
    // "中止": no further day is begun; the days begun finish and are shown.
    void cancel();
    bool running() const { return thread_ != nullptr; }

    QChartView* chartView() const { return chartView_; }

  signals:
    // The run ended and its result is shown.
    void finished();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    sorvane::BacktestFormState& state() { return shell_.backtestForm(); }
    void TakeFields();
    void OnDay(const QString& stamp, int begun, int days);
    void OnRunEnded();
    void StopAndWait();
    void ShowChart();

    sorvane::AppShell& shell_;
    QDateEdit* from_ = nullptr;
    QDateEdit* to_ = nullptr;
    QComboBox* set_ = nullptr;
    std::array<QCheckBox*, sorvane::kBetKinds> kinds_{};
    QComboBox* mode_ = nullptr;
    QLineEdit* amount_ = nullptr;
    QComboBox* odds_ = nullptr;
    QPushButton* start_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* copy_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* progressText_ = nullptr;
    GridView* figures_ = nullptr;
    GridView* summary_ = nullptr;
    QChartView* chartView_ = nullptr;

    // The run: its thread, options (with the cancel flag) and result, handed over at its end.
    QThread* thread_ = nullptr;
    std::atomic<bool> cancelFlag_{false};
    sorvane::BacktestOptions options_;
    std::optional<sorvane::BacktestResult> result_;
    bool chartShown_ = false;
};
