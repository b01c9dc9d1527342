/*
 * Runs the whole program on puzzle folders it cannot use and checks that it ends by itself with
 * status 1 and a last dialog of exactly the expected text. A test damages a folder, then a forked
 * child enters it, starts Qt without a display, plays with scripted answers and leaves its last
 * dialog in a report file. The parent waits for the child and joins its exit status and the report
 * into one result to compare. Because a run has its own process, the environment, language,
 * working directory and mounts it changes do not reach the next one.
 */
#include "app/qt/program.h"
#include "dialog_driver.h"
#include "scripted_ui.h"
#include "ui/qt/language.h"
#include "ui/qt/qt_services.h"

#include <QApplication>
#include <QTemporaryDir>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace talvoria {
namespace {

namespace fs = std::filesystem;

// How a child ended, as the parent sees it; exited and signalled exclude each other.
struct Outcome {
    bool exited = false;
    // The exit code when the child exited, otherwise -1, which no exit code can be.
    int status = -1;
    bool signalled = false;
    // Title and text in one string, as in "Talvoria: stats.dat, record 1: ...". Empty when the run
    // showed no dialog.
    std::string lastDialog;
};

// Runs the whole program in a child process in `folder` (its working directory), every name
// prompt answered empty, speaking `language` (English unless given), and reports how it ended
// and what its last dialog said.
Outcome runProgramIn(const fs::path& folder, const std::function<void()>& inChild = {}, const char* language = nullptr)
{
    // The report lies beside the folder, not in it: for "gone" it is "gone.dialogs" in the parent.
    // So it adds nothing to the folder under test and can be written even when that folder is
    // read-only or removed.
    const fs::path report = folder.parent_path() / (folder.filename().string() + ".dialogs");
    const pid_t child = ::fork();
    if (child == 0) {
        // The body is a lambda so that its locals, the application and the temporary configuration
        // folder among them, are destroyed on return. std::exit does not unwind the stack and
        // would skip them.
        const int status = [&] {
            if (::chdir(folder.c_str()) != 0) {
                // Differs from the 1 that the tests expect, so a folder that could not be entered
                // is not taken for a reported damage.
                return 99;
            }
            // Runs once the child is inside the folder, so it can remove the folder under itself,
            // and before Qt starts, so that threads started later share a changed mount namespace.
            if (inChild) {
                inChild();
            }
            // Must be set before the QApplication is made, which picks its platform then.
            qputenv("QT_QPA_PLATFORM", "offscreen");
            // Choices made on the machine never reach the program under test.
            const QTemporaryDir config;
            qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
            // QApplication keeps a reference to argc and uses argv for as long as it lives, so
            // these are declared before it and outlive it.
            int argc = 1;
            char name[] = "talvoria";
            char* argv[] = {name, nullptr};
            QApplication app(argc, argv);
            // The language is set after the application exists and before the services and the
            // game are created.
            if (language) {
                ui::speak(QString::fromLatin1(language));
            }
            ui::QtServices ui;
            testing::FixedRandom random;
            testing::DialogDriver driver;
            const int result = app::runGame(ui, random);
            // Reached only when the game returns; a crash leaves no report. The list is checked
            // first because last() needs at least one entry.
            std::ofstream(report) << (driver.seen.isEmpty() ? std::string() : driver.seen.last().toStdString());
            return result;
        }();
        // The child must end here. Returning would carry on with the remaining tests in a second
        // copy of the test runner.
        std::exit(status);
    }
    int wait = 0;
    ::waitpid(child, &wait, 0);
    Outcome outcome;
    outcome.exited = WIFEXITED(wait);
    // WEXITSTATUS has a meaning only for a child that exited normally.
    outcome.status = outcome.exited ? WEXITSTATUS(wait) : -1;
    outcome.signalled = WIFSIGNALED(wait);
    outcome.lastDialog = testing::readFile(report);
    fs::remove(report);
    return outcome;
}

// One kind of damage and the complaint it must lead to.
struct DamageCase {
    // Also becomes the last part of the test's name, so it must be unique and made of letters and
    // digits.
    const char* name;
    std::function<void(const fs::path&)> damage;
    // Just the part that differs between cases; the test adds the title before it and the closing
    // sentence after it.
    std::string message;
};

// GoogleTest finds this by its name and argument type and prints the case by name instead of as
// raw bytes.
void PrintTo(const DamageCase& c, std::ostream* out)
{
    *out << c.name;
}

class DamagedFilesTest : public ::testing::TestWithParam<DamageCase> {};

// The damage is done before the fork, so the child finds it in place when it starts.
TEST_P(DamagedFilesTest, EndTheProgramWithAMessageNamingFileRecordAndFailure)
{
    testing::TempFolder folder;
    GetParam().damage(folder.path());
    const Outcome outcome = runProgramIn(folder.path());
    EXPECT_TRUE(outcome.exited) << "no signal, no core";
    EXPECT_FALSE(outcome.signalled);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.lastDialog, "Talvoria: " + GetParam().message + "\nThe game cannot go on and will now close.");
}

// Gives the regular list a count, so that a case about words.dat is not met first by the complaint
// that stats.dat is missing.
void countOne(const fs::path& folder)
{
    testing::writeFile(folder / "stats.dat", testing::record("0200 0100"));
}

// The hex digits stand in file order, low byte first, as the messages show: "0900" is reported as
// tag 9, "7d00" as length 125, "feffffff" as -2 and "ffffff7f" as 2147483647.
INSTANTIATE_TEST_SUITE_P(
    EveryClass, DamagedFilesTest,
    ::testing::Values(
        DamageCase{"UnknownTag",
                   [](const fs::path& f) { testing::writeFile(f / "stats.dat", testing::record("0900")); },
                   "stats.dat, record 1: unknown tag 9"},
        DamageCase{"TextLengthPastTheRecord",
                   [](const fs::path& f) {
                       countOne(f);
                       // The record claims 125 bytes of text and is given none.
                       testing::writeFile(f / "words.dat", testing::record("0800 7d00"));
                   },
                   "words.dat, record 1: the text length 125 runs past the end of the record"},
        DamageCase{"TextCutShort",
                   [](const fs::path& f) {
                       countOne(f);
                       // The text claims 9 bytes and the file stops after 3. The size 7 is passed
                       // because the zero bytes would otherwise end the string early. The literal
                       // is split before ABC because a hex escape takes in every hex digit that
                       // follows it.
                       testing::writeFile(f / "words.dat", std::string("\x08\x00\x09\x00"
                                                                       "ABC",
                                                                       7));
                   },
                   "words.dat, record 1: the file ends inside the text"},
        DamageCase{"NegativeCount",
                   [](const fs::path& f) { testing::writeFile(f / "stats.dat", testing::record("0300 feffffff")); },
                   "stats.dat, record 1: the count -2 is negative"},
        DamageCase{"AbsurdCount",
                   [](const fs::path& f) { testing::writeFile(f / "stats.dat", testing::record("0300 ffffff7f")); },
                   "stats.dat, record 1: the count 2147483647 is more than a phrase file can hold"},
        DamageCase{"CountFileIsAFolder", [](const fs::path& f) { fs::create_directory(f / "stats.dat"); },
                   "stats.dat: is a folder, not a file"},
        DamageCase{"PhraseFileIsAPipe",
                   [](const fs::path& f) {
                       // Opening a pipe for reading normally waits for a writer, and none comes
                       // here. A program that opened it without looking at its type first would
                       // hang, and the parent with it.
                       countOne(f);
                       ::mkfifo((f / "words.dat").c_str(), 0644);
                   },
                   "words.dat: is a pipe, not a file"},
        DamageCase{"CountFileIsAPipe", [](const fs::path& f) { ::mkfifo((f / "pstats.dat").c_str(), 0644); },
                   "pstats.dat: is a pipe, not a file"},
        DamageCase{"CountFileMissingBesidePhrases",
                   [](const fs::path& f) { testing::writeFile(f / "words.dat", testing::record("0800 0100 41")); },
                   "stats.dat: is missing while words.dat holds phrases: the list is damaged"},
        // No crash leaves a count without a value beside more than one phrase record.
        DamageCase{"CountFileEmptyBesidePhrases",
                   [](const fs::path& f) {
                       testing::writeFile(f / "stats.dat", "");
                       testing::writeFile(f / "words.dat",
                                          testing::record("0800 0100 41") + testing::record("0800 0100 42"));
                   },
                   "stats.dat: holds no count while words.dat holds 2 records: the list is damaged"},
        DamageCase{"CountRecordZeroedBesidePhrases",
                   [](const fs::path& f) {
                       // This record is there but given no content, unlike the empty file of the
                       // case before; both must be reported as holding no count. It also covers
                       // the bonus list's pair of files.
                       testing::writeFile(f / "pstats.dat", testing::record(""));
                       testing::writeFile(f / "bonus.dat",
                                          testing::record("0800 0100 41") + testing::record("0800 0100 42"));
                   },
                   "pstats.dat: holds no count while bonus.dat holds 2 records: the list is damaged"},
        DamageCase{"CountFileALinkToNothing",
                   [](const fs::path& f) { fs::create_symlink("gone.dat", f / "stats.dat"); },
                   "stats.dat: is a link to a file that does not exist: the list is damaged"}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

// The sentence is translated while the file names inside it stay as they are on disk.
TEST(DamagedFiles, TheMessageIsInThePlayersLanguageWithTheFileAsItIsNamed)
{
    const struct {
        const char* language;
        std::function<void(const fs::path&)> damage;
        // The full dialog, unlike the message of a DamageCase, because the closing sentence is
        // translated too.
        std::string message;
    } cases[] = {
        {"de", [](const fs::path& f) { testing::writeFile(f / "stats.dat", testing::record("0900")); },
         "Talvoria: stats.dat, Datensatz 1: unbekannte Kennung 9\nDas Spiel kann nicht weiterlaufen und wird jetzt "
         "beendet."},
        {"fr", [](const fs::path& f) { fs::create_directory(f / "stats.dat"); },
         "Talvoria: stats.dat\u00A0: est un dossier, pas un fichier\nLe jeu ne peut pas continuer et va maintenant se "
         "fermer."},
        {"es", [](const fs::path& f) { testing::writeFile(f / "stats.dat", testing::record("0300 feffffff")); },
         "Talvoria: stats.dat, registro 1: la cuenta -2 es negativa\nEl juego no puede continuar y se cerrará "
         "ahora."},
        // A list damaged as a whole, the other file it concerns named as it is.
        {"de",
         [](const fs::path& f) {
             testing::writeFile(f / "stats.dat", "");
             // Two records, so that the message has to carry a number as well as the second file's
             // name.
             testing::writeFile(f / "words.dat", testing::record("0800 0100 41") + testing::record("0800 0100 42"));
         },
         "Talvoria: stats.dat: enthält keine Anzahl, während words.dat 2 Datensätze enthält: die Liste ist "
         "beschädigt\nDas Spiel kann nicht weiterlaufen und wird jetzt beendet."},
        {"fr", [](const fs::path& f) { testing::writeFile(f / "words.dat", testing::record("0800 0100 41")); },
         "Talvoria: stats.dat\u00A0: manque alors que words.dat contient des énigmes\u00A0: la liste est "
         "endommagée\nLe jeu ne "
         "peut pas continuer et va maintenant se fermer."},
        {"es", [](const fs::path& f) { fs::create_symlink("gone.dat", f / "stats.dat"); },
         "Talvoria: stats.dat: es un enlace a un archivo que no existe: la lista está dañada\nEl juego no puede "
         "continuar y se cerrará ahora."},
    };
    for (const auto& c : cases) {
        // A fresh folder for each row, so that one row's damage does not add to the next.
        testing::TempFolder folder;
        c.damage(folder.path());
        const Outcome outcome = runProgramIn(folder.path(), {}, c.language);
        // The checks do not stop the loop: a failure in one language is reported with its code and
        // the others still run.
        EXPECT_EQ(outcome.status, 1) << c.language;
        EXPECT_EQ(outcome.lastDialog, c.message) << c.language;
    }
}

// Reporting a damaged list must not change it: the missing file stays missing and the phrases keep
// their bytes.
TEST(DamagedFiles, MissingCountBesidePhrasesIsLeftMissing)
{
    testing::TempFolder folder;
    const std::string phrases = testing::record("0800 0100 41") + testing::record("0800 0100 42");
    testing::writeFile(folder.path() / "bonus.dat", phrases);
    const Outcome outcome = runProgramIn(folder.path());
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.lastDialog, "Talvoria: pstats.dat: is missing while bonus.dat holds phrases: the list is "
                                  "damaged\nThe game cannot go on and will now close.");
    EXPECT_FALSE(fs::exists(folder.path() / "pstats.dat")) << "no empty count is made up for the phrases";
    EXPECT_EQ(testing::readFile(folder.path() / "bonus.dat"), phrases);
}

TEST(DamagedFiles, WorkingDirectoryWhereNoFileCanBeCreatedEndsTheProgram)
{
    testing::TempFolder folder;
    // A folder inside the temporary one, so that the report beside it still has a place once this
    // one is removed.
    const fs::path gone = folder.path() / "gone";
    fs::create_directory(gone);
    // The working directory disappears under the program: nothing can be created in it.
    const Outcome outcome = runProgramIn(gone, [&] { ::rmdir(gone.c_str()); });
    // The name is gone but the process still stands in the removed directory, so creating
    // stats.dat fails with the system's "No such file or directory".
    EXPECT_TRUE(outcome.exited);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(
        outcome.lastDialog,
        "Talvoria: stats.dat: cannot be created: No such file or directory\nThe game cannot go on and will now close.");
}

// The child's own status for a setup that failed, apart from the 1 the test expects and the 99 of
// a folder that could not be entered.
constexpr int kCannotMakeReadOnly = 77;

TEST(DamagedFiles, ReadOnlyWorkingDirectoryEndsTheProgram)
{
    testing::TempFolder folder;
    const fs::path& path = folder.path();
    // Without the write bit the folder can be entered and listed, but nothing can be created in
    // it. This is enough for an ordinary user.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_exec);
    // Root's steps depend on their order. The child takes its own mount namespace and makes it
    // private, so that its mounts do not spread outside. The folder is bound onto itself because a
    // read-only remount needs a mount point. The last chdir enters the new mount, since the old
    // working directory still refers to the writable folder beneath it.
    const Outcome outcome = runProgramIn(path, [&] {
        if (::geteuid() != 0) {
            return;
        }
        // Root writes through permission bits: the child mounts the folder read-only instead, in
        // a mount namespace of its own that goes with it.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount(path.c_str(), path.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
            ::mount(nullptr, path.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0 ||
            ::chdir(path.c_str()) != 0) {
            // Ends the child at once, without a report or any exit handlers; the parent recognises
            // the status.
            std::_Exit(kCannotMakeReadOnly);
        }
    });
    // Comes before the checks, so that a machine that forbids these mounts skips the test instead
    // of failing it.
    if (outcome.status == kCannotMakeReadOnly) {
        GTEST_SKIP() << "no read-only folder can be made here";
    }
    // The two ways of blocking writes fail with different system errors. The child inherits the
    // parent's user, so asking here gives the answer it acted on.
    const std::string reason = ::geteuid() == 0 ? "Read-only file system" : "Permission denied";
    EXPECT_TRUE(outcome.exited);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.lastDialog,
              "Talvoria: stats.dat: cannot be created: " + reason + "\nThe game cannot go on and will now close.");
}

}  // namespace
}  // namespace talvoria
