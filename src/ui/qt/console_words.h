// The words of a program without windows, such as talvoria-puzzles, in the game's language.
#pragma once

#include "core/message.h"

#include <memory>
#include <string>

class QCoreApplication;

namespace talvoria::ui {

// Makes the program's QCoreApplication (no display needed) and installs the translation of the
// language the game would speak: the players' choice, else the environment's, English under the
// C locale. Holds no Qt type in its interface, so a plain C++ program can use it.
class ConsoleWords {
public:
    ConsoleWords(int& argc, char** argv);
    ConsoleWords(const ConsoleWords&) = delete;
    ConsoleWords& operator=(const ConsoleWords&) = delete;
    ~ConsoleWords();

    // The message in the installed language, UTF-8.
    std::string operator()(const core::Message& message) const;
    // The code of the language the constructor installed ("de"), "en" for English.
    static std::string language();

private:
    std::unique_ptr<QCoreApplication> m_application;
};

}  // namespace talvoria::ui
