/*
 * Runs a game's opening and the actions that lie outside a turn: the name prompts, the first
 * board, a puzzle file that cannot be read, renaming and leaving. The fixture supplies the
 * scripted ui, the puzzle files and a random source that counts its reseeds. Some tests call
 * start(), which leaves a loaded game; where the construction or the file matters, the test builds
 * MainGame itself and then calls load(). Results are read from the state s() and from ui.log,
 * which takeLog() hands over and empties.
 */
#include "main_game_fixture.h"

namespace talvoria::game {
namespace {

// The game is built here without start(), so that the clock can be checked after the constructor
// and before load().
TEST_F(MainGameTest, StartUpAsksThreeNamesThenAnnouncesRoundOne)
{
    files.append(storage::PuzzleList::Regular, "HELLO WORLD");
    // One answer per prompt, in seat order. The empty second answer leaves seat 2 with "Player 2".
    ui.prompts = {"ANN", "", "CY"};
    game = std::make_unique<MainGame>(ui, ui, files, random, ui.drawnRegular);
    EXPECT_TRUE(game->turnClock().running()) << "the turn clock runs from creation";
    game->load();
    EXPECT_EQ(ui.log, (std::vector<std::string>{
                          "prompt: Player 1, Please enter your name",
                          "prompt: Player 2, Please enter your name",
                          "prompt: Player 3, Please enter your name",
                          "message: Prepare to start round 1",
                      }));
    EXPECT_EQ(s().names, (std::array<std::string, 3>{"ANN", "Player 2", "CY"}));
    // The rename items do not follow the names typed at start-up: seat 1 is ANN, yet its item
    // still reads "Player 1".
    EXPECT_EQ(s().renameItems, (std::array<std::string, 3>{"Player 1", "Player 2", "Player 3"}));
    EXPECT_EQ(s().round, 1);
    EXPECT_EQ(s().activePlayer, 1);
    EXPECT_EQ(s().lettersLeft, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_EQ(s().secondsLeft, 10);
    EXPECT_EQ(s().roundMoney, (std::array<long long, 3>{0, 0, 0}));
    EXPECT_EQ(random.reseeds, 1) << "the puzzle draw reseeds";
}

TEST_F(MainGameTest, EmptyNamesBecomeSeatNames)
{
    start("HELLO WORLD", {"", "", ""});
    EXPECT_EQ(s().names, (std::array<std::string, 3>{"Player 1", "Player 2", "Player 3"}));
}

TEST_F(MainGameTest, BoardHidesOnlyTheGaps)
{
    struct Case {
        std::optional<std::string> phrase;
        std::string cells;  // b = blue and visible, . = hidden
    };
    // 52 characters with gaps at zero-based positions 17 and 34: 17 letters, a gap, 16 letters, a
    // gap, 17 letters.
    const std::string fiftyTwo = "ABCDEFGHIJKLMNOPQ STUVWXYZABCDEFGH JKLMNOPQRSTUVWXYZ";
    // A short phrase (11 characters, so 41 hidden cells after it), one that fills the board
    // exactly, an empty list, and one of 55 characters whose last three get no cell.
    const Case cases[] = {
        {"HELLO WORLD", "bbbbb.bbbbb" + std::string(41, '.')},
        {fiftyTwo, std::string(17, 'b') + "." + std::string(16, 'b') + "." + std::string(17, 'b')},
        {std::nullopt, std::string(52, '.')},
        {fiftyTwo + "XYZ", std::string(17, 'b') + "." + std::string(16, 'b') + "." + std::string(17, 'b')},
    };
    for (const Case& c : cases) {
        // A folder for each case keeps the phrases of earlier cases out of the draw.
        testing::TempFolder other;
        storage::PuzzleFiles otherFiles(other.path());
        if (c.phrase) {
            otherFiles.append(storage::PuzzleList::Regular, *c.phrase);
        }
        testing::ScriptedUi otherUi;
        MainGame g(otherUi, otherUi, otherFiles, random, otherUi.drawnRegular);
        g.load();
        std::string cells;
        for (const Cell& cell : g.state().board.cells()) {
            // A visible cell that is already revealed or holds text becomes '?', which no expected
            // string contains, so a letter shown too early fails the comparison.
            cells += cell.visible ? (cell.revealed || !cell.text.empty() ? '?' : 'b') : '.';
        }
        EXPECT_EQ(cells, c.cells) << c.phrase.value_or("(empty list)");
        // The word is padded to 52 characters but not cut: 11 become 52, while 55 stay 55 although
        // the board has 52 cells.
        EXPECT_EQ(core::characterCount(g.state().board.word()),
                  std::max<std::size_t>(52, core::characterCount(c.phrase.value_or(""))));
        EXPECT_EQ(otherUi.log.back(), "message: Prepare to start round 1");
    }
}

TEST_F(MainGameTest, DamagedPuzzleFileEndsTheProgramWithItsMessage)
{
    testing::writeFile(folder.path() / "stats.dat", testing::record("0900"));
    // With a handler that does nothing, load() returns here after asking for the end, and the test
    // can go on to try the ended game.
    ui.onEnd = [](int) {};
    game = std::make_unique<MainGame>(ui, ui, files, random, ui.drawnRegular);
    game->load();
    // Asserted because the next lines index the log: three entries from the name prompts, then the
    // message and the end.
    ASSERT_EQ(ui.log.size(), 5u);
    EXPECT_EQ(ui.log[3], "message: " + (folder.path() / "stats.dat").string() +
                             ", record 1: unknown tag 9\r\nThe game cannot go on and will now close.");
    EXPECT_EQ(ui.log[4], "end: 1");
    EXPECT_FALSE(game->turnClock().running());
    game->spinClicked();
    ui.tick();
    EXPECT_EQ(ui.log.size(), 5u) << "nothing runs after the end";
}

TEST_F(MainGameTest, RenameShowsTheCurrentNameAndRenamesItemAndLabel)
{
    start("HELLO WORLD", {"ANN", "", ""});
    EXPECT_EQ(s().renameItems[0], "Player 1") << "the items keep the seat names after the prompts";
    ui.prompts = {"BOB"};
    game->renameClicked(2);
    // An empty answer is stored as it is when renaming, unlike at start-up, where it falls back to
    // the seat name.
    ui.prompts = {""};
    game->renameClicked(3);
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"prompt: Rename Player 2", "prompt: Rename Player 3"}));
    EXPECT_EQ(s().names, (std::array<std::string, 3>{"ANN", "BOB", ""}));
    EXPECT_EQ(s().renameItems, (std::array<std::string, 3>{"Player 1", "BOB", ""}));
}

TEST_F(MainGameTest, RenameDuringALetterEntryLeavesTheEntryAlone)
{
    start("HELLO WORLD");
    // Position 6 is a 300 wedge, so the spin opens a consonant entry, which the rename then
    // interrupts.
    spinAt(6);
    game->setLetterText("l");
    ui.prompts = {"DEE"};
    game->renameClicked(1);
    EXPECT_TRUE(s().letterBoxVisible);
    EXPECT_EQ(s().letterBox, "l");
    EXPECT_EQ(s().call, LetterCall::Consonant);
    EXPECT_EQ(s().activePlayer, 1);
    EXPECT_EQ(s().names[0], "DEE");
}

// No question or message comes first, and the exit code is 0, where a damaged puzzle file ends
// with 1.
TEST_F(MainGameTest, ExitEndsTheProgramAtOnce)
{
    start("HELLO WORLD");
    game->exitClicked();
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"end: 0"}));
}

}  // namespace
}  // namespace talvoria::game
