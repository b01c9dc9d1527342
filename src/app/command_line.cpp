#include "app/command_line.h"

namespace talvoria::app {
namespace {

constexpr const char* kUsage = R"(Usage: talvoria [--help | --version]

Plays Talvoria, the word-puzzle game for three players at one computer, on the
puzzle files of the current folder (stats.dat and words.dat for the regular
list, pstats.dat and bonus.dat for the bonus list), creating any that are
missing as empty files. talvoria-launch starts it in your data folder with the
starter puzzles.

Options:
  -h, --help     show this text and exit
      --version  show the version and exit

The choices of the Options menu are kept in $XDG_CONFIG_HOME/talvoria/talvoria.ini
(else ~/.config/talvoria/talvoria.ini).
)";

CommandLine usageError(const std::string& what)
{
    return {false, 2, {}, "talvoria: " + what + "\nTry 'talvoria --help'.\n"};
}

}  // namespace

CommandLine readCommandLine(const std::vector<std::string_view>& args)
{
    if (args.empty()) {
        return {};
    }
    const std::string_view first = args.front();
    if (first == "--") {  // the end of the options: what follows is an argument
        if (args.size() == 1) {
            return {};
        }
        return usageError("unexpected argument '" + std::string(args[1]) + "': the game takes none");
    }
    if (first == "--help" || first == "-h") {
        return {false, 0, kUsage, {}};
    }
    if (first == "--version") {
        return {false, 0, "talvoria " TALVORIA_VERSION "\n", {}};
    }
    if (first.size() > 1 && first.front() == '-') {
        return usageError("unknown option '" + std::string(first) + "'");
    }
    return usageError("unexpected argument '" + std::string(first) + "': the game takes none");
}

}  // namespace talvoria::app
