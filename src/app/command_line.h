// The game's command line: --help, --version, and the refusal of anything else.
#pragma once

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
// No argument at all starts the game. Touches no file and needs no display.
CommandLine readCommandLine(const std::vector<std::string_view>& args);

}  // namespace talvoria::app
