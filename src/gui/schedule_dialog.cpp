/*
 * Builds the schedule dialog from a ScheduleFormState that OpenScheduleForm reads once from the
 * settings. It has three titled sections, each holding a wrapped text above a row of inputs. While
 * the user edits, the widgets are not tied to state_. accept() copies them back and lets
 * ScheduleFormOk judge and store them, and the dialog closes only on success.
 */
#include "schedule_dialog.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

#include "qt_text.h"

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// The range is set before the value, so f.value is clamped to f.min..f.max rather than to
// QSpinBox's default 0–99; a value of 150 with a max of 300 would otherwise be cut to 99.
QSpinBox* Spin(QWidget* parent, const char* name, const sorvane::ScheduleField& f) {
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(QString::fromUtf8(name));
    spin->setRange(f.min, f.max);
    spin->setValue(f.value);
    return spin;
}

// Up to four digits and nothing else, e.g. "0930" or "17" but not "9:30". The empty text also
// passes the validator, so the real check of the content happens in ScheduleFormOk.
QLineEdit* Hours(QWidget* parent, const char* name, const std::string& value) {
    auto* edit = new QLineEdit(QString::fromStdString(value), parent);
    edit->setObjectName(QString::fromUtf8(name));
    edit->setMaxLength(4);
    edit->setFixedWidth(56);
    edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), edit));
    return edit;
}

// The box gets a QVBoxLayout here, and the constructor relies on that when it static_casts each
// section's layout() to QVBoxLayout to append its input row.
QGroupBox* Section(QWidget* parent, const char* title, const char* text) {
    auto* box = new QGroupBox(U(title), parent);
    auto* col = new QVBoxLayout(box);
    auto* label = new QLabel(U(text), box);
    label->setWordWrap(true);
    col->addWidget(label);
    return box;
}

}  // namespace

ScheduleDialog::ScheduleDialog(sorvane::AppShell& shell, QWidget* parent)
    : QDialog(parent), shell_(shell), state_(sorvane::OpenScheduleForm(shell.settings())) {
    setObjectName(QStringLiteral("TimeSetForm"));
    setWindowTitle(U(sorvane::kScheduleFormCaption));
    auto* col = new QVBoxLayout(this);

    QGroupBox* odds = Section(this, sorvane::kScheduleOddsTitle, sorvane::kScheduleOddsText);
    auto* oddsRow = new QHBoxLayout;
    minutes_ = Spin(odds, "SpinEdit1", state_.autoOzGet);
    seconds_ = Spin(odds, "SpinEdit2", state_.autoOzGetSec);
    oddsRow->addWidget(new QLabel(U("発走"), odds));
    oddsRow->addWidget(minutes_);
    oddsRow->addWidget(new QLabel(U("分"), odds));
    oddsRow->addWidget(seconds_);
    oddsRow->addWidget(new QLabel(U("秒前"), odds));
    oddsRow->addStretch(1);
    static_cast<QVBoxLayout*>(odds->layout())->addLayout(oddsRow);
    col->addWidget(odds);

    QGroupBox* results = Section(this, sorvane::kScheduleResultTitle, sorvane::kScheduleResultText);
    auto* resultRow = new QHBoxLayout;
    interval_ = Spin(results, "SpinEdit5", state_.autoRdataGet);
    resultRow->addWidget(interval_);
    resultRow->addWidget(new QLabel(U("分間隔"), results));
    resultRow->addStretch(1);
    static_cast<QVBoxLayout*>(results->layout())->addLayout(resultRow);
    col->addWidget(results);

    QGroupBox* hours = Section(this, sorvane::kScheduleHoursTitle, sorvane::kScheduleHoursText);
    auto* hoursRow = new QHBoxLayout;
    start_ = Hours(hours, "AutoStartEdit", state_.autoStart);
    end_ = Hours(hours, "AutoEndEdit", state_.autoEnd);
    hoursRow->addWidget(start_);
    hoursRow->addWidget(new QLabel(U("から"), hours));
    hoursRow->addWidget(end_);
    hoursRow->addWidget(new QLabel(U("まで"), hours));
    hoursRow->addStretch(1);
    static_cast<QVBoxLayout*>(hours->layout())->addLayout(hoursRow);
    col->addWidget(hours);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    col->addWidget(buttons);
}

// Every widget is copied back into state_ first. If ScheduleFormOk refuses, the dialog stays open
// and state_ keeps the edited values for the next try.
void ScheduleDialog::accept() {
    state_.autoOzGet.value = minutes_->value();
    state_.autoOzGetSec.value = seconds_->value();
    state_.autoRdataGet.value = interval_->value();
    state_.autoStart = start_->text().toStdString();
    state_.autoEnd = end_->text().toStdString();
    if (sorvane::ScheduleFormOk(state_, shell_.settings(), shell_.ui())) QDialog::accept();
}
