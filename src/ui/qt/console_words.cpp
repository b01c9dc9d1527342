#include "ui/qt/console_words.h"

#include "ui/qt/language.h"
#include "ui/qt/words.h"

#include <QCoreApplication>
#include <QtGlobal>

namespace talvoria::ui {

ConsoleWords::ConsoleWords(int& argc, char** argv)
{
    // QCoreApplication warns on standard error when it moves a C locale to UTF-8; the tool's
    // output is its own.
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    m_application = std::make_unique<QCoreApplication>(argc, argv);
    qInstallMessageHandler(previous);
    speakTheChosenLanguage();
}

ConsoleWords::~ConsoleWords() = default;

std::string ConsoleWords::operator()(const core::Message& message) const
{
    return words(message).toStdString();
}

std::string ConsoleWords::language()
{
    return spokenLanguage().toStdString();
}

}  // namespace talvoria::ui
