// The records as other processes meet them: damaged, locked, unwritable or newer databases, two
// games ending at once, and a game killed in the middle of its write. The writer program plays
// the game's part in a child process.
#include "records/sqlite_records.h"
#include "records_fixture.h"
#include "scripted_ui.h"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <random>
#include <thread>
#include <unistd.h>

namespace talvoria::records {
namespace {

namespace fs = std::filesystem;
using testing::Database;
using testing::Writer;

constexpr const char* kWithoutRecords = "\r\nThe game goes on without keeping records.";
constexpr int kCannotMakeReadOnly = 77;

void keepGames(const fs::path& file, int count)
{
    SqliteRecords records(file);
    for (int i = 0; i < count; ++i) {
        const auto entry = records.gameFinished(testing::aGame({"ANN", "BOB", "CY"}, {900, 300, 400}, {1, 1, 1}, 1, i));
        ASSERT_TRUE(entry.has_value());
        records.bonusFinished(*entry, {"PUZZLE", true, 25900});
    }
}

// Every file of the folder with its size and a digest of its bytes.
std::map<std::string, std::string> contents(const fs::path& folder)
{
    std::map<std::string, std::string> out;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string bytes = entry.is_regular_file() ? testing::readFile(entry.path()) : "(folder)";
        out[entry.path().filename().string()] =
            std::to_string(bytes.size()) + " bytes, digest " + std::to_string(std::hash<std::string>{}(bytes));
    }
    return out;
}

struct Damage {
    const char* name;
    // Makes the case in the folder of `file`.
    std::function<void(const fs::path& file)> setUp;
    std::vector<std::string> options;
    std::string expected;  // FILE stands for the file's path
    bool exact = true;     // else the message starts with `expected`
    // Taken once the folder's contents are noted, and held while the writer runs: a lock goes
    // with the first file of its database that its process closes.
    std::function<std::shared_ptr<void>(const fs::path& file)> hold = nullptr;
};

void PrintTo(const Damage& damage, std::ostream* out)
{
    *out << damage.name;
}

bool asRoot()
{
    return ::geteuid() == 0;
}

void readOnlyFolder(const fs::path& file)
{
    fs::permissions(file.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
}

const Damage kDamages[] = {
    {"NotADatabase",
     [](const fs::path& file) {
         fs::create_directories(file.parent_path());
         std::string text;
         while (text.size() < 2048) {
             text += "These are not the records of any game.\n";
         }
         testing::writeFile(file, text);
     },
     {},
     "FILE: is damaged (file is not a database)"},
    {"DamagedPage",
     [](const fs::path& file) {
         keepGames(file, 300);
         std::string bytes = testing::readFile(file);
         EXPECT_GT(bytes.size(), 4 * 4096U);
         bytes.replace(std::size_t{2} * 4096, 4096, std::string(4096, '\x5A'));
         testing::writeFile(file, bytes);
     },
     {},
     "FILE: is damaged (",
     false},
    {"LockedByAnotherProgram",
     [](const fs::path& file) { keepGames(file, 1); },
     {"--busy-timeout", "300"},
     "FILE: is locked by another program (database is locked)",
     true,
     [](const fs::path& file) -> std::shared_ptr<void> {
         auto holder = std::make_shared<Database>(file);
         holder->rows("BEGIN EXCLUSIVE");
         return holder;
     }},
    {"ReadOnlyFolderWithoutRecords",
     [](const fs::path& file) {
         fs::create_directories(file.parent_path());
         readOnlyFolder(file);
     },
     {"--read-only-folder"},
     std::string("FILE: cannot be created: ") + (asRoot() ? "Read-only file system" : "Permission denied")},
    {"RecordsInAReadOnlyFolder",
     [](const fs::path& file) {
         keepGames(file, 1);
         readOnlyFolder(file);
     },
     {"--read-only-folder"},
     std::string("FILE: cannot be written: ") + (asRoot() ? "Read-only file system" : "Permission denied")},
    {"FolderThatCannotBeMade",
     [](const fs::path& file) {
         // A file stands where the data folder would be.
         testing::writeFile(file.parent_path(), "not a folder");
     },
     {},
     "FILE: cannot be created: Not a directory"},
    {"NewerVersion",
     [](const fs::path& file) {
         keepGames(file, 1);
         Database(file).rows("PRAGMA user_version = 3");
     },
     {},
     "FILE: was written by a newer version of Talvoria (records version 3; this version reads version 2)"},
    // A database of version 1 that cannot be written stays as it was, never half brought up to date.
    {"Version1LockedByAnotherProgram",
     testing::writeVersion1Records,
     {"--busy-timeout", "300"},
     "FILE: is locked by another program (database is locked)",
     true,
     [](const fs::path& file) -> std::shared_ptr<void> {
         auto holder = std::make_shared<Database>(file);
         holder->rows("BEGIN EXCLUSIVE");
         return holder;
     }},
    {"Version1InAReadOnlyFolder",
     [](const fs::path& file) {
         testing::writeVersion1Records(file);
         readOnlyFolder(file);
     },
     {"--read-only-folder"},
     std::string("FILE: cannot be written: ") + (asRoot() ? "Read-only file system" : "Permission denied")},
};

class DamagedRecords : public ::testing::TestWithParam<Damage> {};

// One message naming the file, then no records for the rest of the run; and the folder exactly as it was.
TEST_P(DamagedRecords, GiveOneMessageNamingTheFileThenNoRecordsAndLeaveTheFolderAsItWas)
{
    const Damage& damage = GetParam();
    testing::TempFolder folder;
    const fs::path file = folder.path() / "talvoria" / "records.sqlite";
    damage.setUp(file);
    const fs::path parent = fs::is_directory(file.parent_path()) ? file.parent_path() : folder.path();
    const auto before = contents(parent);
    const std::shared_ptr<void> held = damage.hold ? damage.hold(file) : nullptr;

    std::vector<std::string> arguments = {"once", file.string()};
    arguments.insert(arguments.end(), damage.options.begin(), damage.options.end());
    Writer writer(arguments);
    const std::string entry = writer.readLine();
    const std::string fault = writer.readLine();
    const std::string second = writer.readLine();
    const std::string secondFault = writer.readLine();
    const int status = writer.wait();
    std::error_code ignored;
    fs::permissions(file.parent_path(), fs::perms::owner_all, ignored);
    if (status == kCannotMakeReadOnly) {
        GTEST_SKIP() << "no read-only folder can be made here";
    }
    ASSERT_EQ(status, 0);

    EXPECT_EQ(entry, "entry: none");
    ASSERT_EQ(fault.rfind("fault: ", 0), 0U) << fault;
    std::string expected = damage.expected;
    expected.replace(expected.find("FILE"), 4, file.string());
    const std::string message = testing::unescaped(fault.substr(7));
    if (damage.exact) {
        EXPECT_EQ(message, expected + kWithoutRecords);
    } else {
        EXPECT_EQ(message.rfind(expected, 0), 0U) << message;
        EXPECT_TRUE(message.ends_with(std::string(")") + kWithoutRecords)) << message;
    }
    EXPECT_EQ(second, "second entry: none") << "the records are off for the rest of the run";
    EXPECT_EQ(secondFault, "second fault: none") << "the message is given once";
    EXPECT_EQ(contents(parent), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedRecords, ::testing::ValuesIn(kDamages),
                         [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

// The bonus round's result the writer gives an entry, told from the entry alone.
QString bonusOf(qint64 entry)
{
    const bool won = entry % 2 == 0;
    return QStringLiteral("%1|PUZZLE %2|%3").arg(won ? "won" : "lost").arg(entry).arg(won ? 25900 : 900);
}

// Two games end while a third program is in the middle of its write: each waits for the
// transaction before it, and every entry lands in the database the first of them creates.
TEST(TwoGamesEndingAtOnce, EachWaitsForTheWriteBeforeItAndBothKeepEveryEntry)
{
    testing::TempFolder folder;
    const fs::path file = folder.path() / "talvoria" / "records.sqlite";
    fs::create_directories(file.parent_path());
    constexpr int kGames = 20;
    Writer first({"games", file.string(), std::to_string(kGames), "FIRST"});
    Writer second({"games", file.string(), std::to_string(kGames), "SECOND"});
    ASSERT_EQ(first.readLine(), "ready");
    ASSERT_EQ(second.readLine(), "ready");
    {
        Database writing(file);
        writing.rows("BEGIN IMMEDIATE");
        first.send("go");
        second.send("go");
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        writing.rows("COMMIT");
    }
    const std::string expected = "kept: " + std::to_string(kGames) + "\nfault: none\n";
    EXPECT_EQ(first.readAll(), expected);
    EXPECT_EQ(second.readAll(), expected);
    EXPECT_EQ(first.wait(), 0);
    EXPECT_EQ(second.wait(), 0);

    Database db(file);
    EXPECT_EQ(db.value("PRAGMA integrity_check"), "ok");
    EXPECT_EQ(db.value("PRAGMA user_version"), "2");
    const QStringList games = db.rows("SELECT g.id, g.bonus, g.bonus_puzzle, g.grand_total FROM games g ORDER BY g.id");
    ASSERT_EQ(games.size(), 2 * kGames);
    for (qsizetype i = 0; i < games.size(); ++i) {
        EXPECT_EQ(games.at(i), QString::number(i + 1) + "|" + bonusOf(i + 1));
    }
    EXPECT_EQ(db.rows("SELECT substr(name, 1, instr(name, ' ') - 1), count(*) FROM players GROUP BY 1 ORDER BY 1"),
              (QStringList{"FIRST|" + QString::number(3 * kGames), "SECOND|" + QString::number(3 * kGames)}));
}

// A child process keeps games until it is killed; whatever the moment of the kill, the database
// opens whole afterwards and holds every entry committed before it, each as written.
TEST(KilledWriter, LeavesTheDatabaseWholeWithEveryEntryAsWritten)
{
    testing::TempFolder folder;
    const fs::path file = folder.path() / "talvoria" / "records.sqlite";
    const fs::path journal = file.string() + "-journal";
    std::mt19937 random(20250301);
    std::uniform_int_distribution<int> delayMicroseconds(0, 30000);
    constexpr int kKills = 40;
    int killedInsideAWrite = 0;
    qsizetype previous = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        {
            Writer writer({"forever", file.string()});
            ASSERT_EQ(writer.readLine(), "ready");
            std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
            writer.kill();
            ASSERT_EQ(writer.wait(), 128 + SIGKILL);
        }
        killedInsideAWrite += fs::exists(journal) ? 1 : 0;

        Database db(file);
        ASSERT_EQ(db.value("PRAGMA integrity_check"), "ok") << "after kill " << kill;
        const QStringList games =
            db.rows("SELECT g.id, g.bonus, g.bonus_puzzle, g.grand_total,"
                    " (SELECT group_concat(line, ',') FROM (SELECT p.name || ' ' || p.total || ' ' || p.rounds_won"
                    " AS line FROM players p WHERE p.game_id = g.id ORDER BY p.seat)) FROM games g ORDER BY g.id");
        ASSERT_GT(games.size(), previous) << "each run keeps a game before it is killed, and a kill loses none";
        for (qsizetype i = 0; i < games.size(); ++i) {
            const QStringList game = games.at(i).split(u'|');
            ASSERT_EQ(game.at(0).toLongLong(), i + 1) << "after kill " << kill;
            ASSERT_EQ(game.at(4), "KILLED ANN 900 1,KILLED BOB 300 1,KILLED CY 400 1") << "entry " << i + 1;
            const QString bonus = game.mid(1, 3).join(u'|');
            // A kill between the game's end and its bonus round's leaves the bonus round unfinished.
            if (bonus != "unfinished|NULL|NULL") {
                ASSERT_EQ(bonus, bonusOf(i + 1)) << "entry " << i + 1;
            }
        }
        previous = games.size();
    }
    EXPECT_GT(killedInsideAWrite, 0) << "no kill landed inside a write";
}

}  // namespace
}  // namespace talvoria::records
