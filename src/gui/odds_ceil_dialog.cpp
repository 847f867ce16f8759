/*
 * Builds the odds ceiling dialog: a wrapped explanation, one numeric field filled through
 * OpenOddsCeilForm from the settings, and OK and Close buttons. OK goes through the overridden
 * accept(), which hands the field's text to the core and closes only on its approval. Close
 * rejects without any check.
 */
#include "odds_ceil_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "odds/odds_ceil_form.h"
#include "qt_text.h"

namespace {
QString U(const char* utf8) { return QString::fromUtf8(utf8); }
}  // namespace

OddsCeilDialog::OddsCeilDialog(sorvane::AppShell& shell, QWidget* parent)
    : QDialog(parent), shell_(shell) {
    setObjectName(QStringLiteral("OddsSpanForm"));
    setWindowTitle(U(sorvane::kOddsCeilFormCaption));
    auto* col = new QVBoxLayout(this);
    auto* text = new QLabel(U(sorvane::kOddsCeilFormText), this);
    text->setWordWrap(true);
    col->addWidget(text);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(U(sorvane::kOddsCeilFormLabel), this));
    field_ = new QLineEdit(QtFromSjis(sorvane::OpenOddsCeilForm(shell.settings())), this);
    field_->setObjectName(QStringLiteral("MaskEdit1"));
    // The validator that follows takes up to two digits and an optional single decimal, so "12.5"
    // and "3." pass while "123" and "1.25" are blocked; the empty text also passes it, so judging
    // the content is left to the core.
    field_->setFixedWidth(60);
    // Two integer digits and one decimal, as the numeric field of the window takes them.
    field_->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,2}(\\.[0-9]?)?")), field_));
    row->addWidget(field_);
    row->addStretch(1);
    col->addLayout(row);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    col->addWidget(buttons);
}

// The text goes to OddsCeilFormOk as toStdString (UTF-8) together with the settings and ui. On
// false, QDialog::accept is skipped, so exec() keeps running and the typed value stays in the
// field.
void OddsCeilDialog::accept() {
    if (sorvane::OddsCeilFormOk(field_->text().toStdString(), shell_.settings(), shell_.ui()))
        QDialog::accept();
}
