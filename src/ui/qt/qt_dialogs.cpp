#include "ui/qt/qt_dialogs.h"

#include "ui/qt/dialog_text.h"
#include "ui/qt/language.h"
#include "ui/qt/stage.h"
#include "ui/qt/words.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QInputDialog>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace talvoria::ui {
namespace {

// The free part of the screen a dialog of `parent` opens on.
QSize roomFor(const QWidget* parent)
{
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().size() : QSize(640, 480);
}

// A dialog over a window laid out for the room is read from as far as the window: its capitals
// stand as tall against the window's height as the window's own texts' do.
constexpr qreal kRoomCapitals = 0.033;

// The font of a dialog of `parent`: the labels' own, or in the room layout one large enough to
// be read across the room.
QFont dialogFont(const QWidget* parent)
{
    QFont font = QApplication::font("QLabel");
    if (!parent) {
        return font;
    }
    // The stage names itself; it declares no meta-object of its own, so its type is told apart
    // by C++ alone.
    const auto* stage = dynamic_cast<const Stage*>(parent->findChild<const QWidget*>(QStringLiteral("stage")));
    if (!stage || !stage->inRoomLayout()) {
        return font;
    }
    // A face's capitals grow in step with its pixel size.
    QFont probe = font;
    probe.setPixelSize(100);
    const qreal capitalsPerPixel = QFontMetricsF(probe).capHeight() / 100;
    const int pixels = static_cast<int>(std::ceil(kRoomCapitals * parent->height() / capitalsPerPixel));
    font.setPixelSize(std::max(QFontInfo(font).pixelSize(), pixels));
    return font;
}

// The text for a dialog of `parent`, in the font its label shows.
QString dialogText(const core::Message& text, const QWidget* parent, const QFont& font)
{
    return fitToScreen(toDisplay(fromQt(ui::words(text))), font, roomFor(parent));
}

}  // namespace

void QtDialogs::message(const core::Message& text)
{
    const QtClocks::Hold hold(m_clocks);
    QWidget* parent = QApplication::activeWindow();
    const QFont font = dialogFont(parent);
    QMessageBox box(QMessageBox::NoIcon, ui::words(core::Text::Title), dialogText(text, parent, font), QMessageBox::Ok,
                    parent);
    box.setFont(font);
    box.setTextFormat(Qt::PlainText);
    closeUnattended(box, QMessageBox::Ok);
    box.exec();
}

void QtDialogs::closeUnattended(QMessageBox& box, QMessageBox::StandardButton answer) const
{
    if (m_unattended) {
        QTimer::singleShot(kUnattendedMs, &box, [&box, answer] { box.done(answer); });
    }
}

bool QtDialogs::ask(const core::Message& question, Preferred preferred)
{
    const QtClocks::Hold hold(m_clocks);
    QWidget* parent = QApplication::activeWindow();
    const QFont font = dialogFont(parent);
    QMessageBox box(QMessageBox::NoIcon, ui::words(core::Text::Title), dialogText(question, parent, font),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setFont(font);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(preferred == Preferred::Yes ? QMessageBox::Yes : QMessageBox::No);
    closeUnattended(box, preferred == Preferred::Yes ? QMessageBox::Yes : QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

std::string QtDialogs::prompt(const core::Message& text, const core::Message& title, const std::string& typed)
{
    const QtClocks::Hold hold(m_clocks);
    QWidget* parent = QApplication::activeWindow();
    QInputDialog dialog(parent);
    const QFont font = dialogFont(parent);
    dialog.setFont(font);
    dialog.setWindowTitle(ui::words(title));
    dialog.setLabelText(dialogText(text, parent, font));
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

const core::Letters& QtDialogs::letters() const
{
    return core::lettersOf(core::languageOfCode(spokenLanguage().toStdString()));
}

}  // namespace talvoria::ui
