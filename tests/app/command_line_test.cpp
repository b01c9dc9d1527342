/*
 * Feeds lists of program arguments to readCommandLine and checks its verdict: play on, or print
 * something and leave with a status. A table covers plain starts, the two informational options
 * and the refusals, comparing the play flag, the status and both output texts of the returned
 * value. A second test ties the help text to what the reader accepts. The checks read the returned
 * value alone, so the cases share no state and their order does not matter.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace talvoria::app {
namespace {

struct Case {
    // Becomes the last part of the test's name, so it must be unique in the table and hold
    // letters, digits or underscores.
    const char* name;
    std::vector<std::string_view> args;
    bool play;
    int status;
    std::string out;  // the start of standard output
    std::string err;  // all of standard error
};

// GoogleTest finds this by argument-dependent lookup, so a failing case shows its name instead of
// a dump of the struct's bytes.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

class CommandLineTest : public ::testing::TestWithParam<Case> {};

TEST_P(CommandLineTest, AnswersOrRefusesWithoutStartingTheGame)
{
    const Case& c = GetParam();
    const CommandLine command = readCommandLine(c.args);
    EXPECT_EQ(command.play, c.play);
    EXPECT_EQ(command.status, c.status);
    // An output shorter than the expected start is compared as it is, so it fails here without an
    // exception.
    EXPECT_EQ(command.out.substr(0, c.out.size()), c.out);
    // An empty expectation matches the start of any output, so this line is what makes a refusal
    // that also prints to standard output fail.
    EXPECT_EQ(command.out.empty(), c.out.empty());
    EXPECT_EQ(command.err, c.err);
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, CommandLineTest,
    ::testing::Values(
        Case{"NoArgumentsPlays", {}, true, 0, "", ""}, Case{"AnEndOfOptionsAlonePlays", {"--"}, true, 0, "", ""},
        Case{"Help", {"--help"}, false, 0, "Usage: talvoria [--help | --version]\n", ""},
        Case{"ShortHelp", {"-h"}, false, 0, "Usage: talvoria [--help | --version]\n", ""},
        Case{"HelpWinsOverWhatFollows", {"--help", "--bogus"}, false, 0, "Usage: talvoria", ""},
        Case{"Version", {"--version"}, false, 0, "talvoria " TALVORIA_VERSION "\n", ""},
        Case{"UnknownLongOption",
             {"--bogus"},
             false,
             2,
             "",
             "talvoria: unknown option '--bogus'\nTry 'talvoria --help'.\n"},
        Case{"UnknownShortOption", {"-x"}, false, 2, "", "talvoria: unknown option '-x'\nTry 'talvoria --help'.\n"},
        Case{"QtsOwnOptionsAreNotTaken",
             {"-platform", "offscreen"},
             false,
             2,
             "",
             "talvoria: unknown option '-platform'\nTry 'talvoria --help'.\n"},
        Case{"AnOptionWithAValue",
             {"--help=all"},
             false,
             2,
             "",
             "talvoria: unknown option '--help=all'\nTry 'talvoria --help'.\n"},
        Case{"AnArgument",
             {"words.dat"},
             false,
             2,
             "",
             "talvoria: unexpected argument 'words.dat': the game takes none\nTry 'talvoria --help'.\n"},
        Case{"ALoneDashIsAnArgument",
             {"-"},
             false,
             2,
             "",
             "talvoria: unexpected argument '-': the game takes none\nTry 'talvoria --help'.\n"},
        Case{"AnArgumentAfterTheEndOfOptions",
             {"--", "--help"},
             false,
             2,
             "",
             "talvoria: unexpected argument '--help': the game takes none\nTry 'talvoria --help'.\n"}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(CommandLine, HelpNamesEveryOptionItAccepts)
{
    const std::string help = readCommandLine({"--help"}).out;
    for (const char* option : {"-h, --help", "--version"}) {
        EXPECT_NE(help.find(option), std::string::npos) << option;
        // "-h, --help" is cut at the comma to "-h"; "--version" has none, so find gives npos and
        // substr keeps the whole text.
        const std::string_view first = std::string_view(option).substr(0, std::string_view(option).find(','));
        // A refused option gives status 2, so 0 shows that an option named in the help is really
        // taken.
        EXPECT_EQ(readCommandLine({first}).status, 0) << first;
    }
}

}  // namespace
}  // namespace talvoria::app
