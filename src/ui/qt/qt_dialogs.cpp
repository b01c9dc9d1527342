#include "ui/qt/qt_dialogs.h"

#include "ui/qt/dialog_text.h"
#include "ui/qt/words.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QScreen>

namespace talvoria::ui {
namespace {

// The free part of the screen a dialog of `parent` opens on.
QSize roomFor(const QWidget* parent)
{
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().size() : QSize(640, 480);
}

// The text for a dialog of `parent`, in the font its label shows.
QString dialogText(const core::Message& text, const QWidget* parent)
{
    return fitToScreen(toDisplay(fromQt(ui::words(text))), QApplication::font("QLabel"), roomFor(parent));
}

}  // namespace

void QtDialogs::message(const core::Message& text)
{
    const QtClocks::Hold hold(m_clocks);
    QWidget* parent = QApplication::activeWindow();
    QMessageBox box(QMessageBox::NoIcon, ui::words(core::Text::Title), dialogText(text, parent), QMessageBox::Ok,
                    parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool QtDialogs::ask(const core::Message& question, Preferred preferred)
{
    const QtClocks::Hold hold(m_clocks);
    QWidget* parent = QApplication::activeWindow();
    QMessageBox box(QMessageBox::NoIcon, ui::words(core::Text::Title), dialogText(question, parent),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(preferred == Preferred::Yes ? QMessageBox::Yes : QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

std::string QtDialogs::prompt(const core::Message& text, const core::Message& title, const std::string& typed)
{
    const QtClocks::Hold hold(m_clocks);
    QWidget* parent = QApplication::activeWindow();
    QInputDialog dialog(parent);
    dialog.setWindowTitle(ui::words(title));
    dialog.setLabelText(dialogText(text, parent));
    dialog.setMaximumSize(roomFor(parent));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(QString::fromStdString(typed));
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    return fromQt(dialog.textValue());
}

std::string QtDialogs::words(const core::Message& message) const
{
    return fromQt(ui::words(message));
}

}  // namespace talvoria::ui
