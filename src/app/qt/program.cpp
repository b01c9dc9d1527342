#include "app/qt/program.h"

#include "app/qt/session.h"
#include "records/sqlite_records.h"

#include <QApplication>

namespace talvoria::app {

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

int runGame(ui::QtServices& services, core::RandomSource& random)
{
    storage::PuzzleFiles files;
    files.setLockWait(kGameLockWait);
    try {
        files.createMissing();
    } catch (const storage::StorageError& error) {
        services.dialogs.message({.text = core::Text::Closing, .detail = error.what()});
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
