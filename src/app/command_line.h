// The game's command line: --help, --version, and the refusal of anything else.
#pragma once

#include "core/message.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace talvoria::app {

// What the command line asks of the program.
struct CommandLine {
    // Whether the game is to start. Otherwise the program ends at once with `status`, once `out`
    // is written to standard output and `err` to standard error.
    bool play = true;
    int status = 0;
    std::string out;
    std::string err;
};

// Reads the arguments after the program's name, in order: --help (or -h) and --version answer
// and end the program with status 0; any other option or argument is a usage error (status 2).
// No argument at all starts the game. Touches no file and needs no display. The help and the
// refusals are in the words `words` gives the catalogue's texts, asked only when the game is not
// to start; in English without them.
using Words = std::function<std::string(const core::Message&)>;
CommandLine readCommandLine(const std::vector<std::string_view>& args, const Words& words);
CommandLine readCommandLine(const std::vector<std::string_view>& args);

}  // namespace talvoria::app
