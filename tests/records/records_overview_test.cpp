// The Records window's logic on the scripted dialogs and a real database.
#include "records/records_overview.h"
#include "records/sqlite_records.h"
#include "records_fixture.h"
#include "scripted_ui.h"

#include <gtest/gtest.h>

namespace talvoria::records {
namespace {

namespace fs = std::filesystem;

class RecordsOverviewTest : public ::testing::Test {
protected:
    fs::path file() const { return folder.path() / "records.sqlite"; }
    void keepAGame()
    {
        const auto entry = records.gameFinished(testing::aGame({"ANN", "BOB", "CY"}, {900, 300, 400}, {1, 1, 1}, 1));
        records.bonusFinished(entry.value_or(0), {"PUZZLE", true, 25900});
    }
    // Overwrites the file with 4096 bytes that are no database; the tests call it before their
    // first use of the records.
    void damage() { testing::writeFile(file(), std::string(4096, 'x')); }

    // The folder is declared before the records because file() needs it during their construction;
    // it is also destroyed after them.
    testing::TempFolder folder;
    SqliteRecords records{file()};
    testing::ScriptedUi ui;
};

TEST_F(RecordsOverviewTest, ClearRecordsAsksFirstAndOnlyYesClears)
{
    // The refusal comes first, so its game is still there when the second pass adds another, and
    // the yes then has to clear both.
    for (const bool yes : {false, true}) {
        keepAGame();
        RecordsOverview overview(records, ui);
        // Emptied on each pass, so that the comparison below sees just the one question of this
        // pass.
        ui.log.clear();
        ui.questions = {yes};
        overview.clearClicked();
        EXPECT_EQ(ui.log, std::vector<std::string>{
                              "ask: Clear the records of every finished game?\r\nThey cannot be brought back."});
        EXPECT_EQ(overview.state().names.empty(), yes);
        EXPECT_EQ(overview.state().bestGames.empty(), yes);
        EXPECT_EQ(records.nameStatistics().empty(), yes) << "the database itself";
        EXPECT_EQ(overview.state().canClear(), !yes);
    }
}

TEST_F(RecordsOverviewTest, WithNothingKeptClearRecordsAsksNothing)
{
    // No game was kept in this fixture's new folder, so canClear() is false and a click must leave
    // the log empty.
    RecordsOverview overview(records, ui);
    EXPECT_FALSE(overview.state().canClear());
    overview.clearClicked();
    EXPECT_TRUE(ui.log.empty());
}

TEST_F(RecordsOverviewTest, AFaultIsToldOnceWhateverTheWindowDoesAfter)
{
    damage();
    // Building the overview already meets the damage and turns keeping off, but the message waits
    // for tellFault().
    RecordsOverview overview(records, ui);
    EXPECT_TRUE(ui.log.empty()) << "told only once the window shows";
    EXPECT_FALSE(overview.state().keeping);
    overview.tellFault();
    // Refreshing, clicking and telling again must add nothing, so the log still holds the single
    // message from the first tellFault().
    overview.refresh();
    overview.clearClicked();
    overview.tellFault();
    EXPECT_EQ(ui.log, std::vector<std::string>{"message: " + file().string() +
                                               ": is damaged (file is not a database)\r\n"
                                               "The game goes on without keeping records."});
    EXPECT_FALSE(overview.state().canClear());
}

TEST_F(RecordsOverviewTest, AFaultTheGameHasToldIsNotToldAgain)
{
    damage();
    EXPECT_FALSE(records.gameFinished(testing::aGame({"A", "B", "C"}, {1, 2, 3}, {1, 1, 1}, 3)).has_value());
    // Taking the fault here uses it up: the overview built afterwards finds nothing to tell,
    // though it still shows that no records are kept.
    EXPECT_TRUE(records.takeFault().has_value()) << "the game shows it";
    RecordsOverview overview(records, ui);
    overview.tellFault();
    EXPECT_TRUE(ui.log.empty());
    EXPECT_FALSE(overview.state().keeping);
}

}  // namespace
}  // namespace talvoria::records
