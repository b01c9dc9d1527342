/*
 * Shows modal message, question and entry boxes, keeps the user's choices in a settings file, and
 * hands out clocks that pause while a box is open. Each dialog method holds a DialogScope, whose
 * count in m_dialogDepth decides when the clocks stop and start again, and passes its text through
 * toDisplay() and fitToScreen() first. The services hold plain pointers to the clocks they gave
 * away, so either side tells the other when it goes: a clock through forget(), the services
 * through detach().
 */
#include "ui/qt/qt_ui_services.h"

#include "ui/qt/qt_sound.h"

#include <QApplication>
#include <QFontMetrics>
#include <QInputDialog>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>

namespace talvoria::ui {

QString toDisplay(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            // Two different break characters in a row are one break, two equal ones are two: CR LF
            // LF gives two line breaks, and so does LF LF.
            const bool pair = i + 1 < text.size() && (text[i + 1] == '\r' || text[i + 1] == '\n') && text[i + 1] != c;
            out += '\n';
            if (pair) {
                ++i;
            }
        } else {
            out += c;
        }
    }
    return QString::fromStdString(out);
}

std::string fromQt(const QString& text)
{
    return text.toStdString();
}

namespace {

// Room a dialog takes beside its text: the frame and margins across, the title bar, buttons and
// entry box down.
constexpr int kDialogFrameWidth = 160;
constexpr int kDialogFrameHeight = 200;
// The widest a message box lets its text be, whatever the screen.
constexpr int kWidestText = 1000;
// The width a text that did not fit is wrapped to: what a message box wraps long text to.
constexpr int kWrapWidth = 500;

void chopCharacter(QString& text)
{
    // A character beyond the 16-bit range takes two QChars; chopping one would leave half a
    // character behind.
    const bool pair = text.size() >= 2 && text.back().isLowSurrogate();
    text.chop(pair ? 2 : 1);
}

}  // namespace

QString fitToScreen(const QString& text, const QFont& font, const QSize& room)
{
    const QFontMetrics metrics(font);
    const int widest = std::max(1, std::min(room.width() - kDialogFrameWidth, kWidestText));
    const int maxLines = std::max(1, (room.height() - kDialogFrameHeight) / metrics.lineSpacing());
    const QStringList lines = text.split(QLatin1Char('\n'));
    const bool fits = lines.size() <= maxLines && std::all_of(lines.begin(), lines.end(), [&](const QString& line) {
                          return metrics.horizontalAdvance(line) <= widest;
                      });
    if (fits) {
        return text;
    }
    // This is 400 pixels in that room and 500 from a room width of 1000 up.
    const int width = std::min(widest, std::min(room.width() / 2, kWrapWidth));
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QStringList out;
    for (const QString& line : lines) {
        // At most one line more than fits is gathered: the extra one shows below that the text has
        // to be cut.
        if (out.size() > maxLines) {
            break;
        }
        if (line.isEmpty()) {
            out << line;
            continue;
        }
        QTextLayout layout(line, font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine piece = layout.createLine(); piece.isValid() && out.size() <= maxLines;
             piece = layout.createLine()) {
            piece.setLineWidth(width);
            QString part = line.mid(piece.textStart(), piece.textLength());
            while (!part.isEmpty() && part.back().isSpace()) {
                part.chop(1);
            }
            out << part;
        }
        layout.endLayout();
    }
    if (out.size() > maxLines) {
        out.resize(maxLines);
        const QString ellipsis(QChar(0x2026));
        QString& last = out.back();
        // Makes room for the ellipsis within the wrap width; if it does not fit even alone, it is
        // left standing by itself.
        while (!last.isEmpty() && metrics.horizontalAdvance(last + ellipsis) > width) {
            chopCharacter(last);
        }
        last += ellipsis;
    }
    return out.join(QLatin1Char('\n'));
}

namespace {

// The free part of the screen a dialog of `parent` opens on.
QSize roomFor(const QWidget* parent)
{
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().size() : QSize(640, 480);
}

// The text for a dialog of `parent`, in the font its label shows.
QString dialogText(const std::string& text, const QWidget* parent)
{
    return fitToScreen(toDisplay(text), QApplication::font("QLabel"), roomFor(parent));
}

}  // namespace

// A QTimer that stands still while a dialog of its services is open. A start or stop during
// the dialog is kept and takes effect when the dialog closes.
class QtClock final : public Clock {
public:
    QtClock(QtUiServices& services, std::function<void()> onTick) : m_services(&services)
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(services.m_interval);
        QObject::connect(&m_timer, &QTimer::timeout, [this, onTick = std::move(onTick)] {
            if (m_services && !m_services->dialogOpen()) {
                onTick();
            }
        });
    }
    ~QtClock() override
    {
        if (m_services) {
            m_services->forget(this);
        }
    }

    void start() override
    {
        m_started = true;
        // While a dialog is open only m_started is set; resume() starts the timer from it when the
        // last dialog closes.
        if (!m_services || !m_services->dialogOpen()) {
            m_timer.start();
        }
    }
    void stop() override
    {
        m_started = false;
        m_timer.stop();
    }
    bool running() const override { return m_started; }

    void suspend() { m_timer.stop(); }
    void resume()
    {
        if (m_started) {
            // Counts a whole interval again: a clock stopped 700 ms into 1000 ticks 1000 ms after
            // the dialog closes.
            m_timer.start();
        }
    }
    // After this the timer's ticks no longer reach onTick, and the destructor has no list to
    // leave.
    void detach() { m_services = nullptr; }

private:
    QtUiServices* m_services;
    QTimer m_timer;
    bool m_started = false;
};

class QtUiServices::DialogScope {
public:
    explicit DialogScope(QtUiServices& s) : m_s(s)
    {
        // Dialogs can nest: only the first to open stops the clocks, and only the last to close
        // starts them again.
        if (m_s.m_dialogDepth++ == 0) {
            for (QtClock* clock : m_s.m_clocks) {
                clock->suspend();
            }
        }
    }
    ~DialogScope()
    {
        if (--m_s.m_dialogDepth == 0) {
            for (QtClock* clock : m_s.m_clocks) {
                clock->resume();
            }
        }
    }
    DialogScope(const DialogScope&) = delete;
    DialogScope& operator=(const DialogScope&) = delete;

private:
    QtUiServices& m_s;
};

namespace {

QSettings userSettings()
{
    return {QSettings::IniFormat, QSettings::UserScope, QStringLiteral("talvoria"), QStringLiteral("talvoria")};
}

}  // namespace

Choices loadChoices()
{
    const QSettings settings = userSettings();
    Choices choices;
    choices.fitToWindow = settings.value(QStringLiteral("fitToWindow"), choices.fitToWindow).toBool();
    const int factor = settings.value(QStringLiteral("clockFactor"), choices.clockFactor).toInt();
    // Text that is no number reads as 0, so it falls back to 1 just as 4 or -2 does.
    choices.clockFactor = factor >= 1 && factor <= 3 ? factor : 1;
    choices.sound = settings.value(QStringLiteral("sound"), choices.sound).toBool();
    choices.animations = settings.value(QStringLiteral("animations"), choices.animations).toBool();
    choices.keepWordsWhole = settings.value(QStringLiteral("keepWordsWhole"), choices.keepWordsWhole).toBool();
    return choices;
}

void saveChoices(const Choices& choices)
{
    QSettings settings = userSettings();
    settings.setValue(QStringLiteral("fitToWindow"), choices.fitToWindow);
    settings.setValue(QStringLiteral("clockFactor"), choices.clockFactor);
    settings.setValue(QStringLiteral("sound"), choices.sound);
    settings.setValue(QStringLiteral("animations"), choices.animations);
    settings.setValue(QStringLiteral("keepWordsWhole"), choices.keepWordsWhole);
}

// m_choices is declared before m_sound and so is filled first and destroyed last; the sound keeps
// a reference to it.
QtUiServices::QtUiServices(int clockIntervalMs)
    : m_interval(clockIntervalMs), m_choices(loadChoices()), m_sound(std::make_unique<QtSound>(m_choices))
{
}

// A change made through choices() counts at once, but is written to the settings here. Turning the
// sound off also has to stop what already plays, as play() checks the choice only when a sound is
// asked for.
void QtUiServices::keepChoices()
{
    saveChoices(m_choices);
    if (!m_choices.sound) {
        m_sound->silence();
    }
}

SoundService& QtUiServices::sounds()
{
    return *m_sound;
}

QtUiServices::~QtUiServices()
{
    // Clocks belong to their callers and may outlive the services.
    for (QtClock* clock : m_clocks) {
        clock->detach();
    }
}

void QtUiServices::forget(QtClock* clock)
{
    m_clocks.erase(std::remove(m_clocks.begin(), m_clocks.end(), clock), m_clocks.end());
}

std::unique_ptr<Clock> QtUiServices::createClock(std::function<void()> onTick)
{
    auto clock = std::make_unique<QtClock>(*this, std::move(onTick));
    // The list does not own the clock, whose destructor takes it out again through forget().
    m_clocks.push_back(clock.get());
    return clock;
}

void QtUiServices::message(const std::string& text)
{
    // Declared before the box, so that the clocks start again only after the box is gone.
    DialogScope scope(*this);
    QWidget* parent = QApplication::activeWindow();
    QMessageBox box(QMessageBox::NoIcon, kTitle, dialogText(text, parent), QMessageBox::Ok, parent);
    // Keeps text that looks like markup from being shown as rich text.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool QtUiServices::ask(const std::string& text)
{
    DialogScope scope(*this);
    QWidget* parent = QApplication::activeWindow();
    QMessageBox box(QMessageBox::NoIcon, kTitle, dialogText(text, parent), QMessageBox::Yes | QMessageBox::No, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

std::string QtUiServices::prompt(const std::string& text, const std::string& title)
{
    DialogScope scope(*this);
    QWidget* parent = QApplication::activeWindow();
    QInputDialog dialog(parent);
    dialog.setWindowTitle(QString::fromStdString(title));
    dialog.setLabelText(dialogText(text, parent));
    dialog.setMaximumSize(roomFor(parent));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(QString());
    if (dialog.exec() != QDialog::Accepted) {
        // Cancelling gives the same empty string as accepting an empty entry, so the caller cannot
        // tell them apart.
        return {};
    }
    return fromQt(dialog.textValue());
}

}  // namespace talvoria::ui
