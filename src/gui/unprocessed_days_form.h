// "未処理データの読込(&R)": the window "未読込データ処理" with its year field, then the list window
// "未処理データリスト" whose "Start" loads every listed day with the all-race comparison.
#pragma once

#include <QDialog>
#include <functional>

#include "app/app_shell.h"

class QListWidget;
class QPushButton;
class QSpinBox;

class UnprocessedDaysForm : public QDialog {
    Q_OBJECT

  public:
    UnprocessedDaysForm(sorvane::AppShell& shell, const sorvane::UnprocessedDaysRequest& request,
                        std::function<void()> refresh, QWidget* parent = nullptr);

    QSpinBox* yearField() const { return year_; }
    // "OK": the list window when the year has unprocessed days, else the message.
    void accept() override;

  private:
    sorvane::AppShell& shell_;
    std::function<void()> refresh_;
    QSpinBox* year_ = nullptr;
};

// The list window: the title line, the text, the days and "Start".
class UnprocessedListForm : public QDialog {
    Q_OBJECT

  public:
    UnprocessedListForm(sorvane::AppShell& shell, std::function<void()> refresh,
                        QWidget* parent = nullptr);

    QPushButton* startButton() const { return start_; }
    QListWidget* dayList() const { return list_; }

  private:
    void Start();

    sorvane::AppShell& shell_;
    std::function<void()> refresh_;
    QListWidget* list_ = nullptr;
    QPushButton* start_ = nullptr;
};
