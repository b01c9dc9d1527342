/*
 * Turns the arguments into a CommandLine: start the game, or end with a status and a text for one
 * output stream. The first argument alone decides, so `--help extra` still prints the help; only
 * after `--` is the second one looked at, to be named in the refusal.
 */
#include "app/command_line.h"

#include "core/catalogue.h"

namespace talvoria::app {
namespace {

CommandLine usageError(const Words& words, const core::Message& what)
{
    return {false, 2, {}, "talvoria: " + words(what) + "\n" + words({core::Text::GameTryHelp}) + "\n"};
}

core::Message unexpected(std::string_view argument)
{
    return {.text = core::Text::GameUnexpectedArgument, .argument = std::string(argument)};
}

}  // namespace

CommandLine readCommandLine(const std::vector<std::string_view>& args)
{
    return readCommandLine(args, [](const core::Message& message) { return core::english(message); });
}

CommandLine readCommandLine(const std::vector<std::string_view>& args, const Words& words)
{
    if (args.empty()) {
        return {};
    }
    const std::string_view first = args.front();
    if (first == "--") {  // the end of the options: what follows is an argument
        if (args.size() == 1) {
            return {};
        }
        return usageError(words, unexpected(args[1]));
    }
    if (first == "--help" || first == "-h") {
        return {false, 0, words({core::Text::GameHelp}), {}};
    }
    if (first == "--version") {
        return {false, 0, "talvoria " TALVORIA_VERSION "\n", {}};
    }
    // A lone `-` or an empty argument falls through to the unexpected-argument refusal; `-x` is an
    // unknown option.
    if (first.size() > 1 && first.front() == '-') {
        return usageError(words, {.text = core::Text::GameUnknownOption, .argument = std::string(first)});
    }
    return usageError(words, unexpected(first));
}

}  // namespace talvoria::app
