// Qt message boxes, beeps and cursor for the user-interface port.
#include "gui_ui.h"

#include <QApplication>
#include <QCursor>
#include <QFileDialog>
#include <QMessageBox>

#include "qt_text.h"

// Every message call goes through this gate. In recording mode the call is kept in shown_, and
// true tells the caller to show nothing; otherwise nothing is kept and the real box or beep
// follows.
bool GuiUi::Record(Kind kind, const std::string& text) {
    if (!recording_) return false;
    shown_.push_back(Shown{kind, text});
    return true;
}

void GuiUi::Beep() {
    // In recording mode a beep is kept as its kind with empty text and makes no sound.
    if (!Record(Kind::Beep, {})) QApplication::beep();
}

void GuiUi::WarningBeep() {
    if (!Record(Kind::WarningBeep, {})) QApplication::beep();
}

void GuiUi::Inform(const std::string& sjisText) {
    if (Record(Kind::Inform, sjisText)) return;
    QMessageBox::information(parent_, title_, QtFromSjis(sjisText));
}

void GuiUi::Message(const std::string& sjisText) {
    if (Record(Kind::Message, sjisText)) return;
    // Unlike Inform, this box has no icon and only an OK button, and it runs modally.
    QMessageBox box(QMessageBox::NoIcon, title_, QtFromSjis(sjisText), QMessageBox::Ok, parent_);
    box.exec();
}

bool GuiUi::Confirm(const std::string& sjisText) {
    // Recorded confirmations take queued answers first in, first out. For example, after
    // queueAnswer(false), two calls give false and then defaultAnswer_, which is true unless
    // changed.
    if (Record(Kind::Confirm, sjisText)) {
        if (answers_.empty()) return defaultAnswer_;
        bool yes = answers_.front();
        answers_.pop_front();
        return yes;
    }
    // Closing the box without pressing Yes counts as no.
    return QMessageBox::question(parent_, title_, QtFromSjis(sjisText),
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void GuiUi::ShowError(const std::string& sjisText) {
    if (Record(Kind::Error, sjisText)) return;
    QMessageBox::critical(parent_, title_, QtFromSjis(sjisText));
}

void GuiUi::SetCursor(sorvane::CursorShape shape) {
    // One override at a time: a new shape replaces it, Default removes it.
    if (shape == sorvane::CursorShape::Default) {
        if (cursorOverridden_) QApplication::restoreOverrideCursor();
        cursorOverridden_ = false;
        return;
    }
    // HourGlass maps to the wait cursor and every other non-default shape to the busy cursor.
    // Using change instead of set keeps Qt's override stack one entry deep, and Default pops only
    // an entry this object pushed.
    const QCursor cursor(shape == sorvane::CursorShape::HourGlass ? Qt::WaitCursor
                                                                  : Qt::BusyCursor);
    if (cursorOverridden_)
        QApplication::changeOverrideCursor(cursor);
    else
        QApplication::setOverrideCursor(cursor);
    cursorOverridden_ = true;
}

void GuiUi::ProcessEvents() {
    // A loop's own hook takes precedence over the standing one; at most one of them runs per call,
    // before the queued events are processed.
    if (pumpHook_)
        pumpHook_();
    else if (standingHook_)
        standingHook_();
    QCoreApplication::processEvents();
}

std::optional<std::string> GuiUi::ChooseFolder(const std::string& sjisCaption,
                                               const std::string& sjisInitial) {
    // Recorded folder choices come from the queue; an empty queue and a queued nullopt both read
    // as a cancelled dialog.
    if (recording_) {
        if (folders_.empty()) return std::nullopt;
        std::optional<std::string> f = folders_.front();
        folders_.pop_front();
        return f;
    }
    const QString dir = QFileDialog::getExistingDirectory(parent_, QtFromSjis(sjisCaption),
                                                          QtFromSjis(sjisInitial));
    // An empty path from the dialog means it was cancelled.
    if (dir.isEmpty()) return std::nullopt;
    return SjisFromQt(dir);
}

std::optional<std::string> GuiUi::ChooseSaveFile(const std::string& sjisProposedPath,
                                                 const std::string& sjisFilter,
                                                 const std::string& defaultExtension) {
    if (recording_) {
        // The proposed path is kept even when no answer is queued.
        saveProposals_.push_back(sjisProposedPath);
        if (savePaths_.empty()) return std::nullopt;
        std::optional<std::string> p = savePaths_.front();
        savePaths_.pop_front();
        return p;
    }
    // The filter comes as "caption|.ext" (or "caption|*.ext"); Qt takes "caption (*.ext)".
    const QString filter = QtFromSjis(sjisFilter);
    const qsizetype bar = filter.indexOf(QLatin1Char('|'));
    QString qtFilter = filter;
    // For example, "CSV|.csv" gives "CSV (*.csv)" and "CSV|*.csv" gives the same; a filter with no
    // bar goes to the dialog unchanged.
    if (bar >= 0) {
        QString pattern = filter.mid(bar + 1);
        if (pattern.startsWith(QLatin1Char('.'))) pattern.prepend(QLatin1Char('*'));
        qtFilter = filter.left(bar) + QStringLiteral(" (") + pattern + QLatin1Char(')');
    }
    QFileDialog dialog(parent_, title_, QtFromSjis(sjisProposedPath), qtFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The default extension comes with its leading dot, which is dropped here, so ".csv" gives the
    // suffix "csv" that the dialog adds to a typed name that has none.
    dialog.setDefaultSuffix(QString::fromStdString(defaultExtension).remove(0, 1));
    // Cancelling, or accepting with no file, gives nullopt.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return SjisFromQt(dialog.selectedFiles().front());
}
