// The records on a real SQLite file in a private folder: the entries, the window's queries, clearing.
// The tests run with TZ=UTC, so that the dates kept read the same everywhere.
#include "records/sqlite_records.h"
#include "records_fixture.h"
#include "scripted_ui.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace talvoria::records {
namespace {

namespace fs = std::filesystem;
using testing::aGame;
using testing::Database;
using enum services::SeatPlayer;

// Each test has a folder of its own and makes its SqliteRecords itself, so that it can close and
// reopen the file or prepare one beforehand.
class SqliteRecordsTest : public ::testing::Test {
protected:
    // The "talvoria" folder does not exist at the start. The first write has to make it, and a
    // test that writes the file by hand makes it first.
    fs::path file() const { return folder.path() / "talvoria" / "records.sqlite"; }

    // A game whose bonus round ends, won or lost, with `grandTotal`; the winner is seat 1.
    static EntryId keep(SqliteRecords& records, const std::string& winner, long long grandTotal, bool won, int minutes)
    {
        // The game's total is worked back from the grand total wanted: 26000 won means the game
        // ended with 1000, while a lost round leaves the total as it was. A won grand total must
        // therefore be at least 25000.
        const long long total = won ? grandTotal - 25000 : grandTotal;
        const std::optional<EntryId> entry =
            records.gameFinished(aGame({winner, "BOB", "CY"}, {total, 0, 0}, {3, 0, 0}, 1, minutes));
        // An ASSERT can only be used in a function that returns nothing, so a missing entry is
        // noted here and the helper goes on with 0.
        EXPECT_TRUE(entry.has_value());
        records.bonusFinished(entry.value_or(0), {"PUZZLE", won, grandTotal});
        return entry.value_or(0);
    }

    testing::TempFolder folder;
};

TEST_F(SqliteRecordsTest, AFinishedGameIsOneEntryThatItsBonusRoundCompletes)
{
    SqliteRecords records(file());
    const std::optional<EntryId> entry =
        records.gameFinished(aGame({"Ann", "Bob", "Cy"}, {900, 300, 400}, {1, 1, 1}, 1, 0));
    ASSERT_TRUE(entry.has_value());
    {
        // The test's connection sees only committed data, so the entry is already in the file
        // before its bonus round ends. The block closes this connection again before the next
        // write.
        Database db(file());
        EXPECT_EQ(db.value("PRAGMA user_version"), "2");
        // Until the bonus round ends, the entry is "unfinished" and has neither puzzle nor grand
        // total.
        EXPECT_EQ(db.rows("SELECT id, finished_at, bonus_seat, bonus, bonus_puzzle, grand_total FROM games"),
                  QStringList{QString::number(*entry) + "|2025-03-01T20:15:04Z|1|unfinished|NULL|NULL"});
        EXPECT_EQ(db.rows("SELECT game_id, seat, name, total, rounds_won FROM players ORDER BY seat"),
                  (QStringList{"1|1|Ann|900|1", "1|2|Bob|300|1", "1|3|Cy|400|1"}));
    }
    // The puzzle arrives padded with spaces and is kept without them. The grand total is 900 +
    // 25000.
    records.bonusFinished(*entry, {"SPARE TIRE          ", true, 25900});
    Database db(file());
    EXPECT_EQ(db.rows("SELECT bonus, bonus_puzzle, grand_total FROM games"), QStringList{"won|SPARE TIRE|25900"});
    EXPECT_TRUE(records.keeping());
    EXPECT_EQ(records.takeFault(), std::nullopt);
}

TEST_F(SqliteRecordsTest, ABonusRoundTheProgramNeverEndedStaysUnfinishedAndOutOfTheBestGames)
{
    {
        // Leaving the block destroys the records with the second game's bonus round still open, as
        // when the program ends in the middle of it.
        SqliteRecords records(file());
        keep(records, "ANN", 26000, true, 0);
        // With 90000 this game would lead the best games if unfinished ones were counted.
        ASSERT_TRUE(records.gameFinished(aGame({"DEE", "EVE", "FAY"}, {90000, 100, 0}, {3, 0, 0}, 1, 5)));
        // The program ends here, in the bonus round.
    }
    SqliteRecords records(file());
    Database db(file());
    EXPECT_EQ(db.rows("SELECT bonus, grand_total FROM games ORDER BY id"),
              (QStringList{"won|26000", "unfinished|NULL"}));
    EXPECT_EQ(records.bestGames(), (std::vector<BestGame>{{"ANN", 26000, "2025-03-01T20:15:04Z"}}));
    const std::vector<NameStatistics> names = records.nameStatistics();
    // Two games without a shared name give six rows in the order of the alphabet: ANN, BOB, CY,
    // DEE, EVE, FAY. DEE is therefore at index 3.
    ASSERT_EQ(names.size(), 6U);
    EXPECT_EQ(names.at(3), (NameStatistics{"DEE", 1, 3, 0, 90000})) << "the total stands for the unknown grand total";
}

TEST_F(SqliteRecordsTest, ANobodyInTheBonusRoundIsKeptSoAndNeverCompleted)
{
    SqliteRecords records(file());
    // Seat 0 means that nobody plays the bonus round. It is kept as NULL with the state "none",
    // which differs from "unfinished".
    const std::optional<EntryId> entry = records.gameFinished(aGame({"A", "B", "C"}, {500, 500, 500}, {1, 1, 1}, 0));
    ASSERT_TRUE(entry.has_value());
    // A result for a round that nobody played is ignored: the state and the grand total stay as
    // they were.
    records.bonusFinished(*entry, {"PUZZLE", true, 25500});
    Database db(file());
    EXPECT_EQ(db.rows("SELECT bonus_seat, bonus, grand_total FROM games"), QStringList{"NULL|none|NULL"});
}

TEST_F(SqliteRecordsTest, BestGamesAreTheTenHighestGrandTotalsTheEarlierGameFirstOnATie)
{
    SqliteRecords records(file());
    // Thirteen games, three more than the list holds, so P13 with 100, P11 with 600 and P8 with
    // 700 must drop out. P2 and P5 tie at 26000.
    const std::vector<std::pair<long long, bool>> played = {
        {900, false}, {26000, true}, {40000, true}, {1200, false}, {26000, true}, {5000, false}, {30000, true},
        {700, false}, {27500, true}, {2500, false}, {600, false},  {31000, true}, {100, false},
    };
    for (std::size_t i = 0; i < played.size(); ++i) {
        // The index serves as the minute, so a later number is a later game: P1 ends at 20:15:04
        // and P13 at 20:27:04.
        keep(records, "P" + std::to_string(i + 1), played[i].first, played[i].second, static_cast<int>(i));
    }
    std::vector<std::string> shown;
    for (const BestGame& game : records.bestGames()) {
        shown.push_back(game.name + " " + std::to_string(game.grandTotal) + " " + game.finishedAt);
    }
    // P2 stands before P5 because it ended three minutes earlier with the same 26000.
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "P3 40000 2025-03-01T20:17:04Z",
                         "P12 31000 2025-03-01T20:26:04Z",
                         "P7 30000 2025-03-01T20:21:04Z",
                         "P9 27500 2025-03-01T20:23:04Z",
                         "P2 26000 2025-03-01T20:16:04Z",
                         "P5 26000 2025-03-01T20:19:04Z",
                         "P6 5000 2025-03-01T20:20:04Z",
                         "P10 2500 2025-03-01T20:24:04Z",
                         "P4 1200 2025-03-01T20:18:04Z",
                         "P1 900 2025-03-01T20:15:04Z",
                     }));
    const std::vector<BonusWin> wins = records.bonusWins();
    // Six of the thirteen rounds were won. This list goes by date and not by amount, so P12 comes
    // before P3 with its 40000.
    ASSERT_EQ(wins.size(), 6U);
    EXPECT_EQ(wins.front(), (BonusWin{"P12", "PUZZLE", 31000, "2025-03-01T20:26:04Z"})) << "the newest first";
    EXPECT_EQ(wins.back().name, "P2");
}

TEST_F(SqliteRecordsTest, ANamesGamesCountTogetherWhateverItsCaseAndTheSpacesAroundIt)
{
    SqliteRecords records(file());
    // Ann wins the bonus round once and loses it once; she also plays a seat that does not go.
    auto first = records.gameFinished(aGame({"Ann", "bob", "Élodie"}, {1200, 300, 0}, {2, 1, 0}, 1, 0));
    // Ann's 1200 becomes 26200, which stays her best although she later ends with 2000 and 0.
    records.bonusFinished(first.value_or(0), {"PUZZLE", true, 26200});
    auto second = records.gameFinished(aGame({"BOB", "  ann ", "ÉLODIE"}, {100, 2000, 50}, {0, 2, 1}, 2, 1));
    records.bonusFinished(second.value_or(0), {"PUZZLE", false, 2000});
    // This game's bonus round is never ended, so Bob's 5000 counts as it stands at the end of the
    // game.
    ASSERT_TRUE(records.gameFinished(aGame({" Bob", "Cy", "ANN"}, {5000, 0, 0}, {3, 0, 0}, 1, 2)));
    // ANN has 2 + 2 + 0 = 4 rounds and Bob 1 + 0 + 3 = 4. Each row shows the spelling of the
    // name's latest game, without its outer spaces. Élodie and ÉLODIE count as one too, which
    // SQLite's built-in NOCASE would not do, since it folds only ASCII letters.
    EXPECT_EQ(records.nameStatistics(), (std::vector<NameStatistics>{
                                            {"ANN", 3, 4, 1, 26200},
                                            {"Bob", 3, 4, 0, 5000},
                                            {"Cy", 1, 0, 0, 0},
                                            {"ÉLODIE", 2, 1, 0, 50},
                                        }));
}

TEST_F(SqliteRecordsTest, EachSeatIsKeptWithWhoPlayedItAndReadBackSo)
{
    // Ada is an easy computer in the first game and a hard one in the second, to show that the
    // skill belongs to the seat of a game and not to the name.
    SqliteRecords records(file());
    const auto first =
        records.gameFinished(aGame({"Ann", "Ada", "Max"}, {900, 1200, 0}, {1, 2, 0}, 2, 0, {Person, Easy, Hard}));
    records.bonusFinished(first.value_or(0), {"PUZZLE", true, 26200});
    const auto second =
        records.gameFinished(aGame({"Sam", "Ann", "Ada"}, {3000, 0, 100}, {3, 0, 0}, 1, 1, {Medium, Person, Hard}));
    records.bonusFinished(second.value_or(0), {"PUZZLE", false, 3000});

    Database db(file());
    // The kind of player is stored as a word beside each seat, which keeps it readable in a plain
    // query.
    EXPECT_EQ(db.rows("SELECT game_id, seat, name, player FROM players ORDER BY game_id, seat"),
              (QStringList{"1|1|Ann|person", "1|2|Ada|easy", "1|3|Max|hard", "2|1|Sam|medium", "2|2|Ann|person",
                           "2|3|Ada|hard"}));
    EXPECT_EQ(records.bestGames(), (std::vector<BestGame>{{"Ada", 26200, "2025-03-01T20:15:04Z", Easy},
                                                          {"Sam", 3000, "2025-03-01T20:16:04Z", Medium}}));
    EXPECT_EQ(records.bonusWins(), (std::vector<BonusWin>{{"Ada", "PUZZLE", 26200, "2025-03-01T20:15:04Z", Easy}}));
    // Ada has two rows, one for each skill, and neither takes anything from the other: 26200
    // belongs to the easy one and 100 to the hard one.
    EXPECT_EQ(records.nameStatistics(), (std::vector<NameStatistics>{
                                            {"Ada", 1, 2, 1, 26200, Easy},
                                            {"Ada", 1, 0, 0, 100, Hard},
                                            {"Ann", 2, 1, 0, 900, Person},
                                            {"Max", 1, 0, 0, 0, Hard},
                                            {"Sam", 1, 3, 0, 3000, Medium},
                                        }));
}

// Within one kind of player a name still counts as one whatever its case and spaces.
TEST_F(SqliteRecordsTest, APersonAndTheComputersOfOneNameEachHaveTheirOwnStatistics)
{
    // Each of the three games mixes kinds under the name Ada, with different case and spaces, so a
    // grouping by name alone or by exact spelling would give other rows.
    SqliteRecords records(file());
    auto first =
        records.gameFinished(aGame({"Ada", "ada ", "Max"}, {500, 1200, 0}, {1, 2, 0}, 2, 0, {Person, Easy, Hard}));
    records.bonusFinished(first.value_or(0), {"PUZZLE", true, 26200});
    auto second =
        records.gameFinished(aGame({" ADA", "Ada", "max"}, {0, 700, 800}, {0, 1, 2}, 3, 1, {Easy, Person, Hard}));
    records.bonusFinished(second.value_or(0), {"PUZZLE", false, 800});
    // Nobody plays this bonus round, so the hard Ada's 2000 is taken from the game's total.
    ASSERT_TRUE(
        records.gameFinished(aGame({"Ada", "ADA", "Max"}, {2000, 0, 100}, {3, 0, 0}, 0, 2, {Hard, Person, Person})));
    // The person Ada has 3 games, 1 + 1 + 0 = 2 rounds and a best of 700. The easy Ada joins "ada
    // " and " ADA": 2 games, 2 rounds and the bonus win of 26200. Rows of one name run from the
    // person to the hard computer.
    EXPECT_EQ(records.nameStatistics(), (std::vector<NameStatistics>{
                                            {"ADA", 3, 2, 0, 700, Person},
                                            {"ADA", 2, 2, 1, 26200, Easy},
                                            {"Ada", 1, 3, 0, 2000, Hard},
                                            {"Max", 1, 0, 0, 100, Person},
                                            {"max", 2, 2, 0, 800, Hard},
                                        }));
}

// Reading never writes, so that a database of version 1 shows its records even while another
// program holds its write lock; the first write brings it to version 2, its players people.
TEST_F(SqliteRecordsTest, AVersion1DatabaseIsReadAsItIsAndTheFirstWriteBringsItUpToDate)
{
    testing::writeVersion1Records(file());
    // The bytes are taken before anything opens the file, to be compared after the reading.
    const std::string written = testing::readFile(file());
    // The short wait for a lock makes a read that tried to write fail after 100 ms instead of
    // holding up the test.
    SqliteRecords records(file(), 100);
    {
        Database writing(file());
        // BEGIN IMMEDIATE takes the write lock at once, without waiting for a first change. Other
        // connections may still read but cannot write.
        writing.rows("BEGIN IMMEDIATE");
        // The old layout knows no kinds of player, so everyone read from it counts as a person.
        EXPECT_EQ(records.bestGames(), (std::vector<BestGame>{{"ANN", 26000, "2025-03-01T20:15:04Z", Person},
                                                              {"Ada", 1200, "2025-03-01T21:15:04Z", Person}}));
        EXPECT_EQ(records.bonusWins(),
                  (std::vector<BonusWin>{{"ANN", "OLD TIMES", 26000, "2025-03-01T20:15:04Z", Person}}));
        EXPECT_EQ(records.nameStatistics(), (std::vector<NameStatistics>{
                                                {"Ada", 2, 2, 0, 1200, Person},
                                                {"ANN", 2, 2, 1, 26000, Person},
                                                {"BOB", 2, 2, 0, 500, Person},
                                            }));
        // The lock is given back before the game below is kept; otherwise that write would run out
        // its 100 ms and fail.
        writing.rows("ROLLBACK");
    }
    EXPECT_TRUE(records.keeping());
    // Equal bytes show that not even the version number was touched by the three queries.
    EXPECT_EQ(testing::readFile(file()), written) << "reading left the file as it was";

    // This one call both changes the layout and adds the game, which becomes entry 3 after the two
    // old ones.
    ASSERT_TRUE(
        records.gameFinished(aGame({"Ada", "ANN", "BOB"}, {5000, 0, 0}, {3, 0, 0}, 0, 120, {Hard, Person, Person})));
    Database db(file());
    EXPECT_EQ(db.value("PRAGMA user_version"), "2");
    EXPECT_EQ(db.value("PRAGMA integrity_check"), "ok");
    // The old entries keep their numbers, seats and spellings and gain only the word "person". The
    // new game's Ada is kept as a hard computer.
    EXPECT_EQ(db.rows("SELECT game_id, seat, name, player FROM players ORDER BY game_id, seat"),
              (QStringList{"1|1|ANN|person", "1|2|BOB|person", "1|3|Ada|person", "2|1|ANN|person", "2|2|Ada|person",
                           "2|3|BOB|person", "3|1|Ada|hard", "3|2|ANN|person", "3|3|BOB|person"}));
    // Index 1, because the person Ada comes first and the hard Ada has a row of her own right
    // after.
    EXPECT_EQ(records.nameStatistics().at(1), (NameStatistics{"Ada", 1, 3, 0, 5000, Hard}));
    // Laid out as a database the game made new.
    const fs::path fresh = folder.path() / "fresh.sqlite";
    // The temporary object is gone at the end of this statement, so its file is closed before it
    // is read below.
    SqliteRecords(fresh).gameFinished(aGame({"A", "B", "C"}, {1, 2, 3}, {1, 1, 1}, 0));
    // For both tables the column names, types, NOT NULL marks, defaults and keys must agree, so a
    // change to the new layout has to be made in the step up from version 1 as well.
    for (const char* table : {"games", "players"}) {
        const QString layout =
            QStringLiteral("SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info('%1')")
                .arg(QString::fromLatin1(table));
        EXPECT_EQ(db.rows(layout), Database(fresh).rows(layout)) << table;
    }
}

TEST_F(SqliteRecordsTest, ClearRemovesEveryEntryAndAnEntryClearedBeforeItsBonusEndsStaysCleared)
{
    SqliteRecords records(file());
    keep(records, "ANN", 26000, true, 0);
    // This game's bonus round is still open when the records are cleared, so its entry number
    // outlives its entry.
    const std::optional<EntryId> playing = records.gameFinished(aGame({"A", "B", "C"}, {900, 0, 0}, {3, 0, 0}, 1, 1));
    records.clear();
    // The late result finds no entry to complete. It must neither bring the game back nor count as
    // a fault.
    records.bonusFinished(playing.value_or(0), {"PUZZLE", true, 25900});
    EXPECT_TRUE(records.bestGames().empty());
    EXPECT_TRUE(records.bonusWins().empty());
    EXPECT_TRUE(records.nameStatistics().empty());
    keep(records, "NEXT", 25100, true, 2);
    // Three rows are NEXT, BOB and CY. Had anything of the cleared games come back, A, B or C
    // would be here too.
    EXPECT_EQ(records.nameStatistics().size(), 3U);
    EXPECT_TRUE(records.keeping());
    Database db(file());
    EXPECT_EQ(db.value("PRAGMA integrity_check"), "ok");
}

TEST_F(SqliteRecordsTest, ReadingBeforeAnyGameEndedMakesNoFileAndTheFirstWriteMakesTheFolder)
{
    SqliteRecords records(file());
    EXPECT_TRUE(records.bestGames().empty());
    EXPECT_TRUE(records.nameStatistics().empty());
    // Clearing records that do not exist yet has nothing to remove and must not create a file
    // either.
    records.clear();
    // The folder is checked, not just the file, since opening a database for writing would have
    // needed it.
    EXPECT_FALSE(fs::exists(file().parent_path()));
    EXPECT_TRUE(records.gameFinished(aGame({"A", "B", "C"}, {1, 2, 3}, {1, 1, 1}, 3)).has_value());
    // The first game kept makes both the folder and the file, and no fault is left behind.
    EXPECT_TRUE(fs::exists(file()));
    EXPECT_EQ(records.takeFault(), std::nullopt);
}

TEST_F(SqliteRecordsTest, AnEmptyFileIsTakenForNewRecords)
{
    // The file is written by the test itself here, so its folder has to exist first.
    fs::create_directories(file().parent_path());
    // SQLite takes a file of no bytes for an empty database, so this is no damage: the tables are
    // laid out in it as in a new file.
    testing::writeFile(file(), "");
    SqliteRecords records(file());
    EXPECT_TRUE(records.gameFinished(aGame({"A", "B", "C"}, {1, 2, 3}, {1, 1, 1}, 3)).has_value());
    EXPECT_EQ(records.nameStatistics().size(), 3U);
}

// The environment belongs to the whole process, so the test saves both variables, changes them for
// each case and puts them back at the end.
TEST(DefaultRecordsFile, IsInTheDataFolderOfXdgDataHomeWhenItIsAbsoluteElseOfTheHome)
{
    struct Case {
        const char* dataHome;  // null: unset
        const char* expected;
    };
    // Only an absolute path is followed. Unset, empty and relative values all lead to .local/share
    // in the home folder.
    const Case cases[] = {
        {"/data/home", "/data/home/talvoria/records.sqlite"},
        {nullptr, "/home/player/.local/share/talvoria/records.sqlite"},
        {"", "/home/player/.local/share/talvoria/records.sqlite"},
        {"relative/data", "/home/player/.local/share/talvoria/records.sqlite"},
    };
    const char* homeFolder = std::getenv("HOME");
    // Copied into a string, because the pointer from getenv may no longer be valid once setenv has
    // changed the variable.
    const std::string home = homeFolder ? homeFolder : "";
    // After the loop this pointer is only compared with null, to know whether the variable was set
    // at all. Its text is taken from the copy.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const std::string savedDataHome = dataHome ? dataHome : "";
    ::setenv("HOME", "/home/player", 1);
    for (const Case& c : cases) {
        if (c.dataHome) {
            ::setenv("XDG_DATA_HOME", c.dataHome, 1);
        } else {
            ::unsetenv("XDG_DATA_HOME");
        }
        // The failure message names the case. A null pointer cannot be printed as text, hence the
        // words for the unset one.
        EXPECT_EQ(defaultRecordsFile(), fs::path(c.expected)) << (c.dataHome ? c.dataHome : "(unset)");
    }
    ::setenv("HOME", home.c_str(), 1);
    // A variable that was not set before is removed again and not left behind as an empty one.
    if (dataHome) {
        ::setenv("XDG_DATA_HOME", savedDataHome.c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
}

}  // namespace
}  // namespace talvoria::records
