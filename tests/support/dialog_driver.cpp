/*
 * Polls on a short timer for the active modal dialog, records its words and answers it from the
 * queues; the timer also fires inside a dialog's own event loop, so a test blocked there still
 * gets through.
 */
#include "dialog_driver.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace talvoria::testing {

DialogDriver::DialogDriver()
{
    connect(&m_timer, &QTimer::timeout, this, &DialogDriver::poll);
    m_timer.start(2);
}

void DialogDriver::poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) {
        return;
    }
    // On false the dialog is neither recorded nor answered, and inspect runs on it again at the
    // next poll.
    if (inspect && !inspect(modal)) {
        return;
    }
    if (auto* input = qobject_cast<QInputDialog*>(modal)) {
        seen << input->windowTitle() + ": " + input->labelText();
        Answer answer;
        if (!prompts.empty()) {
            answer = prompts.front();
            prompts.pop_front();
        }
        input->setTextValue(answer.typed);
        answer.accept ? input->accept() : input->reject();
    } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        seen << box->windowTitle() + ": " + box->text();
        // A box with an Ok button takes nothing from questions; one without it is answered as Yes
        // or No.
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        if (!ok) {
            bool yes = true;
            if (!questions.empty()) {
                yes = questions.front();
                questions.pop_front();
            }
            ok = box->button(yes ? QMessageBox::Yes : QMessageBox::No);
        }
        ok->click();
    }
}

}  // namespace talvoria::testing
