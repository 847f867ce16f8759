/*
 * Shows the investment-amount dialog. OpenAmountForm supplies the captions and the starting
 * amount. On OK, the spin box value goes to the core through AmountOkBtn, and the amount it
 * returns is kept in the dialog's state before the dialog closes.
 */
#include "amount_form.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/bet_menu.h"
#include "qt_text.h"

AmountForm::AmountForm(sorvane::AppShell& shell, QWidget* parent)
    : QDialog(parent), shell_(shell), state_(sorvane::OpenAmountForm(shell)) {
    setObjectName(QStringLiteral("AmountForm"));
    setWindowTitle(QtFromSjis(state_.caption));
    auto* col = new QVBoxLayout(this);
    auto* text = new QLabel(QtFromSjis(state_.explanation), this);
    text->setWordWrap(true);
    col->addWidget(text);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QtFromSjis(state_.fieldLabel), this));
    spin_ = new QSpinBox(this);
    spin_->setObjectName(QStringLiteral("AmountEdit"));
    spin_->setRange(0, 999999);  // six digits of whole yen
    spin_->setValue(state_.amount);
    row->addWidget(spin_);
    row->addWidget(new QLabel(QtFromSjis(state_.unit), this));
    row->addStretch(1);
    col->addLayout(row);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // Cancel only closes the dialog; the core is called solely from accept.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    col->addWidget(buttons);
}

void AmountForm::accept() {
    // Keeps the amount returned by the core rather than the raw spin box value.
    state_.amount = sorvane::AmountOkBtn(shell_, spin_->value());
    QDialog::accept();
}
