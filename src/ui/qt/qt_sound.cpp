#include "ui/qt/qt_sound.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QStandardPaths>
#include <QUrl>
#include <cstdio>
#include <string>

namespace talvoria::ui {
namespace {

constexpr std::size_t indexOf(Sound sound)
{
    return static_cast<std::size_t>(sound);
}

// Chimes overlap by this many at most: one lasts a little over two spacings.
constexpr std::size_t kChimeVoices = 3;

QtMessageHandler g_passOn = nullptr;

// Qt Multimedia's own complaints about a missing sound server; the game says it once itself.
void dropAudioComplaints(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.startsWith(QLatin1String("PulseAudioService")) ||
        QLatin1String(context.category ? context.category : "").startsWith(QLatin1String("qt.multimedia"))) {
        return;
    }
    if (g_passOn) {
        g_passOn(type, context, text);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
    }
}

// Why the game is silent, said once however many sound services give up.
void sayOnce(const std::string& line)
{
    static bool said = false;
    if (!said) {
        said = true;
        std::fprintf(stderr, "talvoria: %s; the game plays without sound\n", line.c_str());
    }
}

bool hasAudioOutput()
{
    g_passOn = qInstallMessageHandler(dropAudioComplaints);
    const bool any = !QMediaDevices::audioOutputs().isEmpty();
    qInstallMessageHandler(g_passOn);
    g_passOn = nullptr;
    return any;
}

}  // namespace

QStringList soundFolders(const QString& programDir)
{
    QStringList folders{QDir::cleanPath(programDir + QStringLiteral("/../share/talvoria/sounds"))};
    for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        folders << QDir::cleanPath(data + QStringLiteral("/talvoria/sounds"));
    }
#ifdef TALVORIA_BUILD_SOUNDS_DIR
    folders << QStringLiteral(TALVORIA_BUILD_SOUNDS_DIR);
#endif
    folders.removeDuplicates();
    return folders;
}

QString findSounds(const QString& programDir)
{
    for (const QString& folder : soundFolders(programDir)) {
        bool all = true;
        for (const Sound sound : kSounds) {
            all = all && QFileInfo::exists(folder + u'/' + QLatin1String(soundFile(sound).data()));
        }
        if (all) {
            return folder;
        }
    }
    return {};
}

QtSound::QtSound(const Choices& choices, QString folder) : m_choices(choices), m_folder(std::move(folder))
{
    m_chimeTurns.setTimerType(Qt::PreciseTimer);
    m_chimeTurns.setInterval(kChimeSpacingMs);
    QObject::connect(&m_chimeTurns, &QTimer::timeout, [this] {
        if (m_waitingChimes == 0) {
            m_chimeTurns.stop();
            return;
        }
        --m_waitingChimes;
        if (m_choices.sound) {
            start(Sound::Chime);
        }
    });
}

QtSound::~QtSound() = default;

bool QtSound::open()
{
    if (m_output != Output::Closed) {
        return m_output == Output::Open;
    }
    m_output = Output::Silent;
    if (!hasAudioOutput()) {
        sayOnce("no audio output was found");
        return false;
    }
    const QString programDir = QCoreApplication::applicationDirPath();
    if (m_folder.isEmpty()) {
        m_folder = findSounds(programDir);
    }
    if (m_folder.isEmpty()) {
        sayOnce("the sounds were not found in " + soundFolders(programDir).join(QStringLiteral(", ")).toStdString());
        return false;
    }
    for (const Sound sound : kSounds) {
        const std::size_t voices = sound == Sound::Chime ? kChimeVoices : 1;
        const QUrl source = QUrl::fromLocalFile(m_folder + u'/' + QLatin1String(soundFile(sound).data()));
        for (std::size_t k = 0; k < voices; ++k) {
            auto effect = std::make_unique<QSoundEffect>();
            effect->setSource(source);
            m_effects[indexOf(sound)].push_back(std::move(effect));
        }
    }
    m_output = Output::Open;
    return true;
}

void QtSound::play(Sound sound)
{
    if (!m_choices.sound || !open()) {
        return;
    }
    if (sound != Sound::Chime) {
        start(sound);
        return;
    }
    if (m_chimeTurns.isActive()) {
        ++m_waitingChimes;
        return;
    }
    start(sound);
    m_chimeTurns.start();
}

void QtSound::start(Sound sound)
{
    auto& voices = m_effects[indexOf(sound)];
    std::size_t& next = m_nextEffect[indexOf(sound)];
    QSoundEffect& effect = *voices[next];
    next = (next + 1) % voices.size();
    effect.stop();
    effect.play();
}

void QtSound::silence()
{
    m_chimeTurns.stop();
    m_waitingChimes = 0;
    for (auto& voices : m_effects) {
        for (auto& effect : voices) {
            effect->stop();
        }
    }
}

}  // namespace talvoria::ui
