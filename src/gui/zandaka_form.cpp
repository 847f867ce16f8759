/*
 * Builds the balance dialog as a grid of four caption and figure label pairs, moves it to the
 * place kept in the shell's ZandakaFormState and fills it from that state. syncFromState can be
 * called again whenever the state changes. Each time the window stops being the active one, its
 * position is handed back to the shell, so the next dialog built opens where this one was left.
 */
#include "zandaka_form.h"

#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>

#include "betting/rakuten_account.h"
#include "qt_text.h"

ZandakaForm::ZandakaForm(sorvane::AppShell& shell, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint), shell_(shell) {
    setObjectName(QStringLiteral("ZandakaForm"));
    auto* grid = new QGridLayout(this);
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    for (int i = 0; i < 4; ++i) {
        grid->addWidget(new QLabel(QtFromSjis(sorvane::ZandakaCaption(i)), this), i, 0);
        figures_[i] = new QLabel(this);
        figures_[i]->setObjectName(QStringLiteral("Figure%1").arg(i + 1));
        figures_[i]->setFont(fixed);
        figures_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(figures_[i], i, 1);
    }
    // RestoreZandakaPlace must run before move, because it is what fills state.left and state.top.
    sorvane::ZandakaFormState& state = shell_.zandakaForm();
    sorvane::RestoreZandakaPlace(shell_, state);
    move(state.left, state.top);
    syncFromState();
}

void ZandakaForm::syncFromState() {
    const sorvane::ZandakaFormState& state = shell_.zandakaForm();
    setWindowTitle(QtFromSjis(state.caption));
    // The order here matches captions 0 to 3, so figure i shows beside ZandakaCaption(i).
    const std::string* values[] = {&state.purchaseLimit, &state.purchasedToday, &state.paidToday,
                                   &state.votesLeft};
    for (int i = 0; i < 4; ++i) figures_[i]->setText(QtFromSjis(*values[i]));
}

void ZandakaForm::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        sorvane::StoreZandakaPlace(shell_, shell_.zandakaForm(), y(), x());
    QDialog::changeEvent(event);
}
