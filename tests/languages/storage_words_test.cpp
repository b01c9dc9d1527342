// Faults of writing, flushing and locking the puzzle files, met for real under the storage's
// system calls, read in the player's language: the file named as it is and the system's own
// description of the failure as it gives it.
#include "core/catalogue.h"
#include "fault_shim.h"
#include "scripted_ui.h"
#include "storage/puzzle_files.h"
#include "ui/qt/language.h"
#include "ui/qt/words.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <string>

namespace talvoria {
namespace {

using storage::PuzzleFiles;
using storage::PuzzleList;
using testing::Call;
using testing::Fault;
using testing::FaultShim;

constexpr int kAlways = 1 << 20;

struct StorageWords {
    const char* name;
    const char* language;
    std::vector<Fault> faults;
    // The refusal as the player reads it, from the files' folder and the system's words.
    std::function<std::string(const std::string& folder)> said;
};

void PrintTo(const StorageWords& c, std::ostream* out)
{
    *out << c.name;
}

class StorageWordsTest : public ::testing::TestWithParam<StorageWords> {
protected:
    void TearDown() override { ui::speak(QStringLiteral("en")); }
};

TEST_P(StorageWordsTest, AFailedAddIsToldInThePlayersLanguage)
{
    testing::TempFolder folder;
    PuzzleFiles files(folder.path());
    files.append(PuzzleList::Regular, "ONE");
    ui::speak(QString::fromLatin1(GetParam().language));
    std::string said;
    {
        FaultShim shim(GetParam().faults);
        try {
            files.append(PuzzleList::Regular, "TWO");
            ADD_FAILURE() << "the add went through";
        } catch (const storage::LockUnavailable& error) {
            // As the editor refuses the add.
            said = ui::words({.text = core::Text::ListCannotBeLocked, .cause = {error.message()}}).toStdString();
        } catch (const storage::StorageError& error) {
            said = ui::words(error.message()).toStdString();
        }
    }
    EXPECT_EQ(said, GetParam().said(folder.path().string() + "/"));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, StorageWordsTest,
    ::testing::Values(
        StorageWords{"NoLockOfEitherKind",
                     "de",
                     {{Call::Flock, "stats.dat", 0, kAlways, ENOLCK}, {Call::Fcntl, "stats.dat", 0, kAlways, ENOLCK}},
                     [](const std::string& at) {
                         const std::string system = std::strerror(ENOLCK);
                         return "Die Rätseldateien lassen sich hier nicht sperren, darum wurde nichts gespeichert: " +
                                at + "stats.dat: kann nicht gesperrt werden (flock: " + system + "; fcntl: " + system +
                                "): es wurde nichts gespeichert, denn zwei Programme, die die Liste zugleich ändern, "
                                "könnten Rätsel verlieren";
                     }},
        StorageWords{"CountNotFlushed",
                     "fr",
                     {{Call::Fdatasync, "stats.dat", 0, kAlways, EIO}},
                     [](const std::string& at) {
                         return at +
                                "stats.dat\u00A0: ne peut pas être écrit sur le disque\u00A0: " + std::strerror(EIO) +
                                "\u00A0; l'énigme est dans la liste mais n'a peut-être pas atteint le disque";
                     }},
        StorageWords{"PhraseNotWritten",
                     "es",
                     {{Call::Pwrite, "words.dat", 0, kAlways, ENOSPC}},
                     [](const std::string& at) {
                         return at +
                                "words.dat, registro 2: no se puede escribir: " + std::string(std::strerror(ENOSPC));
                     }},
        StorageWords{"PhraseNotWrittenNorCutOff",
                     "de",
                     // Half the record goes in before the disk fills, and the file cannot be cut back: the
                     // phrase is there, but the count that would make it part of the list is not.
                     {{Call::Pwrite, "words.dat", 0, 1, 0, 64},
                      {Call::Pwrite, "words.dat", 1, kAlways, ENOSPC},
                      {Call::Ftruncate, "words.dat", 0, kAlways, EIO}},
                     [](const std::string& at) {
                         return at + "words.dat, Datensatz 2: kann nicht geschrieben werden: " + std::strerror(ENOSPC) +
                                "; der alte Datensatz ließ sich nicht zurückschreiben: " + std::strerror(EIO) +
                                ", und der Datensatz enthält den neuen Wert; die Liste ist wie zuvor, da ihre Anzahl "
                                "nicht erhöht wurde";
                     }}),
    [](const ::testing::TestParamInfo<StorageWords>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace talvoria
