/*
 * Two modal dialogs run in sequence. The first asks for a year within the request's range and, on
 * OK, asks the core whether that year has unprocessed days. Only then does it close and open the
 * second dialog, which is built from the shell's unprocessedList state. That dialog's button runs
 * the processing and then the refresh callback.
 */
#include "unprocessed_days_form.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/unprocessed_chain.h"
#include "qt_text.h"

namespace {

QString Utf8(const char* text) { return QString::fromUtf8(text); }

}  // namespace

UnprocessedDaysForm::UnprocessedDaysForm(sorvane::AppShell& shell,
                                         const sorvane::UnprocessedDaysRequest& request,
                                         std::function<void()> refresh, QWidget* parent)
    : QDialog(parent), shell_(shell), refresh_(std::move(refresh)) {
    setObjectName(QStringLiteral("UnprocessedDaysForm"));
    setWindowTitle(Utf8("未読込データ処理"));
    auto* column = new QVBoxLayout(this);
    auto* explanation = new QLabel(
        Utf8(
            "今まで一度も「全レース比較」をしていない開催日のデータがある場合は、そのレース出走馬の"
            "順当馬及び裏切り馬のカウントができません。まだ未処理の開催日データを処理してください。"
            "なお、処理は年単位で行われます。"),
        this);
    explanation->setWordWrap(true);
    column->addWidget(explanation);
    auto* row = new QHBoxLayout;
    year_ = new QSpinBox(this);
    year_->setObjectName(QStringLiteral("YearEdit"));
    // The range is set before the value, so request.year is clamped to minYear..maxYear rather
    // than to QSpinBox's default 0–99, which would cut any year above 99.
    year_->setRange(request.minYear, request.maxYear);
    year_->setValue(request.year);
    row->addWidget(year_);
    row->addWidget(new QLabel(Utf8("年の未処理開催日データを読み込む。"), this));
    row->addStretch();
    column->addLayout(row);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &UnprocessedDaysForm::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(buttons);
    resize(420, sizeHint().height());
}

// On a refusal from FindUnprocessedDaysOk the year dialog stays open. Otherwise it is closed first
// and the list then runs modally inside this call, parented to this dialog's parent. The caller's
// exec() therefore returns only after the list closes, and afterwards the shell's list state is
// marked not visible.
void UnprocessedDaysForm::accept() {
    if (!sorvane::FindUnprocessedDaysOk(shell_, year_->value())) return;
    QDialog::accept();
    UnprocessedListForm list(shell_, refresh_, parentWidget());
    list.exec();
    shell_.unprocessedList().visible = false;
}

UnprocessedListForm::UnprocessedListForm(sorvane::AppShell& shell, std::function<void()> refresh,
                                         QWidget* parent)
    : QDialog(parent), shell_(shell), refresh_(std::move(refresh)) {
    // The title, text and days are read once here, so the shown list stays as built even after
    // Start.
    const sorvane::UnprocessedListState& state = shell_.unprocessedList();
    setObjectName(QStringLiteral("UnprocessedListForm"));
    setWindowTitle(Utf8("未処理データリスト"));
    auto* column = new QVBoxLayout(this);
    column->addWidget(new QLabel(QtFromSjis(state.title), this));
    column->addWidget(new QLabel(QtFromSjis(state.text), this));
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("DayList"));
    for (const std::string& day : state.days) list_->addItem(QtFromSjis(day));
    column->addWidget(list_);
    start_ = new QPushButton(QStringLiteral("Start"), this);
    start_->setObjectName(QStringLiteral("StartBtn"));
    connect(start_, &QPushButton::clicked, this, &UnprocessedListForm::Start);
    column->addWidget(start_);
}

// The button is disabled while ProcessUnprocessedDays runs, so it cannot start a second run.
// Afterwards, the state's startEnabled decides whether it can be pressed again.
void UnprocessedListForm::Start() {
    start_->setEnabled(false);
    sorvane::ProcessUnprocessedDays(shell_);
    start_->setEnabled(shell_.unprocessedList().startEnabled);
    if (refresh_) refresh_();
}
