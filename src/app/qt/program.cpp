#include "app/qt/program.h"

#include "app/qt/session.h"
#include "records/sqlite_records.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <functional>

namespace talvoria::app {
namespace {

// Watches the application's events for the first paint of a window. A widget's paint is flushed
// to the screen before control is back in the event loop, so a call queued then follows the
// first frame.
class FirstFrame final : public QObject {
public:
    explicit FirstFrame(std::function<void()> then) : QObject(QCoreApplication::instance()), m_then(std::move(then))
    {
        m_after.setSingleShot(true);
        m_after.setInterval(0);
        connect(&m_after, &QTimer::timeout, this, [this] {
            m_then();
            deleteLater();
        });
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            QCoreApplication::instance()->removeEventFilter(this);
            m_after.start();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_then;
    QTimer m_after;  // once control is back in the event loop
};

}  // namespace

QIcon gameIcon()
{
    const QString name = QStringLiteral("org.talvoria.Talvoria");
    QIcon icon = QIcon::fromTheme(name);
    if (icon.isNull()) {
        for (const int size : {16, 32, 48, 64, 128, 256}) {
            icon.addFile(QStringLiteral(TALVORIA_SOURCE_ICONS "/%1x%1/%2.png").arg(size).arg(name), QSize(size, size));
        }
    }
    return icon;
}

void setIconAfterFirstFrame()
{
    new FirstFrame([] { QApplication::setWindowIcon(gameIcon()); });
}

storage::PuzzleFiles gamePuzzleFiles(const std::filesystem::path& folder)
{
    storage::PuzzleFiles files(folder);
    files.setLockWait(kGameLockWait);
    return files;
}

int runGame(ui::QtServices& services, core::RandomSource& random)
{
    storage::PuzzleFiles files = gamePuzzleFiles();
    try {
        files.createMissing();
    } catch (const storage::StorageError& error) {
        services.dialogs.message({.text = core::Text::Closing, .cause = {error.message()}});
        return 1;
    }
    records::SqliteRecords records(records::defaultRecordsFile());
    Session session(services.all(), files, random, records);
    session.show(services::Window::Main);
    if (session.ended()) {
        return session.status();
    }
    return QApplication::exec();
}

}  // namespace talvoria::app
