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
    if (inspect && !inspect(modal)) {
        return;
    }
    Answer answer;
    if (!answers.empty()) {
        answer = answers.front();
        answers.pop_front();
    }
    if (auto* input = qobject_cast<QInputDialog*>(modal)) {
        seen << input->windowTitle() + ": " + input->labelText();
        input->setTextValue(answer.typed);
        answer.accept ? input->accept() : input->reject();
    } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        seen << box->windowTitle() + ": " + box->text();
        QAbstractButton* button = box->button(answer.accept ? QMessageBox::Yes : QMessageBox::No);
        if (!button) {
            button = box->button(QMessageBox::Ok);
        }
        button->click();
    }
}

}  // namespace talvoria::testing
