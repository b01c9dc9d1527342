// The puzzle files over failing system calls: each failure named, no record left half written,
// no count raised for a phrase that was not stored, no descriptor left open.
#include "fault_shim.h"
#include "storage_fixture.h"

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sys/file.h>
#include <unistd.h>

namespace talvoria::storage {
namespace {

using testing::Call;
using testing::Fault;
using testing::FaultShim;
using testing::readFile;

constexpr int kAlways = 1 << 20;

struct FailureCase {
    const char* what;
    std::vector<Fault> faults;
    std::function<void(PuzzleFiles&)> action;
    std::string error;
    std::optional<std::vector<std::string>> listAfter;  // nothing: not looked at
    bool countUnchanged;
    bool phrasesUnchanged;
};

void PrintTo(const FailureCase& c, std::ostream* out)
{
    *out << c.what;
}

void addThree(PuzzleFiles& files)
{
    files.append(PuzzleList::Regular, "THREE");
}

void replaceFirst(PuzzleFiles& files)
{
    files.replace(PuzzleList::Regular, 1, "NEW");
}

void replaceFifth(PuzzleFiles& files)
{
    files.replace(PuzzleList::Regular, 5, "NEW");
}

const std::vector<std::string> kOld{"ONE", "TWO"};

class FailureTest : public testing::StorageFixture, public ::testing::WithParamInterface<FailureCase> {};

// The list holds ONE and TWO when the faults are put in place.
TEST_P(FailureTest, IsNamedAndLeavesEachRecordWhollyOldOrWhollyNew)
{
    const FailureCase& c = GetParam();
    files.append(PuzzleList::Regular, "ONE");
    files.append(PuzzleList::Regular, "TWO");
    const std::string count = readFile(file("stats.dat"));
    const std::string phrases = readFile(file("words.dat"));
    {
        FaultShim shim(c.faults);
        EXPECT_EQ(errorOf([&] { c.action(files); }), c.error);
        EXPECT_GT(shim.faultsMade(), 0) << "the planned faults were met";
        EXPECT_EQ(shim.openFiles(), 0u) << "every file opened was closed";
    }
    if (c.listAfter) {
        EXPECT_EQ(files.readAll(PuzzleList::Regular), *c.listAfter);
    }
    if (c.countUnchanged) {
        EXPECT_EQ(testing::hex(readFile(file("stats.dat"))), testing::hex(count));
    }
    if (c.phrasesUnchanged) {
        EXPECT_EQ(testing::hex(readFile(file("words.dat"))), testing::hex(phrases));
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryFault, FailureTest,
    ::testing::Values(
        FailureCase{"PhraseWriteOutOfSpace",
                    {{Call::Pwrite, "words.dat", 0, 1, ENOSPC}},
                    addThree,
                    "words.dat, record 3: cannot be written: No space left on device",
                    kOld,
                    true,
                    true},
        FailureCase{"PhraseWriteShortThenOutOfSpace",
                    {{Call::Pwrite, "words.dat", 0, 1, 0, 50}, {Call::Pwrite, "words.dat", 1, 1, ENOSPC}},
                    addThree,
                    "words.dat, record 3: cannot be written: No space left on device",
                    kOld,
                    true,
                    true},
        FailureCase{"PhraseWriteTakesNoBytes",
                    {{Call::Pwrite, "words.dat", 0, kAlways, 0, 0}},
                    addThree,
                    "words.dat, record 3: cannot be written: the system took none of the bytes",
                    kOld,
                    true,
                    true},
        FailureCase{"CutBackInterrupted",
                    {{Call::Pwrite, "words.dat", 0, 1, 0, 50},
                     {Call::Pwrite, "words.dat", 1, 1, ENOSPC},
                     {Call::Ftruncate, "words.dat", 0, 3, EINTR}},
                    addThree,
                    "words.dat, record 3: cannot be written: No space left on device",
                    kOld,
                    true,
                    true},
        // Three bytes of the new count 3 over the old 2 would read as 3.
        FailureCase{"CountWriteShortThenFails",
                    {{Call::Pwrite, "stats.dat", 0, 1, 0, 3}, {Call::Pwrite, "stats.dat", 1, 1, EIO}},
                    addThree,
                    "stats.dat, record 1: cannot be written: Input/output error",
                    kOld,
                    true,
                    false},
        FailureCase{"CountWriteTakesNoBytes",
                    {{Call::Pwrite, "stats.dat", 0, kAlways, 0, 0}},
                    addThree,
                    "stats.dat, record 1: cannot be written: the system took none of the bytes",
                    kOld,
                    true,
                    false},
        FailureCase{"ReplaceShortThenOutOfSpace",
                    {{Call::Pwrite, "words.dat", 0, 1, 0, 60}, {Call::Pwrite, "words.dat", 1, 1, ENOSPC}},
                    replaceFirst,
                    "words.dat, record 1: cannot be written: No space left on device",
                    kOld,
                    true,
                    true},
        FailureCase{"ReplacePastTheEndShortThenFails",
                    {{Call::Pwrite, "words.dat", 0, 1, 0, 60}, {Call::Pwrite, "words.dat", 1, 1, EIO}},
                    replaceFifth,
                    "words.dat, record 5: cannot be written: Input/output error",
                    kOld,
                    true,
                    true},
        FailureCase{"ReplaceCannotPutTheOldRecordBack",
                    {{Call::Pwrite, "words.dat", 0, 1, 0, 60}, {Call::Pwrite, "words.dat", 1, 2, EIO}},
                    replaceFirst,
                    "words.dat, record 1: cannot be written: Input/output error; the old record could not be put "
                    "back: Input/output error",
                    std::nullopt,
                    true,
                    false},
        FailureCase{"PhraseFlushFails",
                    {{Call::Fdatasync, "words.dat", 0, 1, EIO}},
                    addThree,
                    "words.dat: cannot be flushed to the disk: Input/output error",
                    kOld,
                    true,
                    false},
        FailureCase{"CountFlushFails",
                    {{Call::Fdatasync, "stats.dat", 0, 1, EIO}},
                    addThree,
                    "stats.dat: cannot be flushed to the disk: Input/output error; the phrase is in the list but "
                    "may not have reached the disk",
                    std::vector<std::string>{"ONE", "TWO", "THREE"},
                    false,
                    false},
        FailureCase{"ReplaceFlushFails",
                    {{Call::Fdatasync, "words.dat", 0, 1, EIO}},
                    replaceFirst,
                    "words.dat: cannot be flushed to the disk: Input/output error; the new phrase is in the list but "
                    "may not have reached the disk",
                    std::vector<std::string>{"NEW", "TWO"},
                    true,
                    false},
        FailureCase{"CountReadFails",
                    {{Call::Pread, "stats.dat", 0, 1, EIO}},
                    addThree,
                    "stats.dat, record 1: cannot be read: Input/output error",
                    kOld,
                    true,
                    true},
        FailureCase{"OldRecordReadFails",
                    {{Call::Pread, "words.dat", 0, 1, EIO}},
                    replaceFirst,
                    "words.dat, record 1: cannot be read: Input/output error",
                    kOld,
                    true,
                    true},
        FailureCase{"OpenedFileCannotBeExamined",
                    {{Call::Fstat, "words.dat", 0, 1, EIO}},
                    addThree,
                    "words.dat: cannot be examined: Input/output error",
                    kOld,
                    true,
                    true},
        FailureCase{"TooManyOpenFiles",
                    {{Call::Open, "stats.dat", 0, 1, EMFILE}},
                    addThree,
                    "stats.dat: cannot be opened: Too many open files",
                    kOld,
                    true,
                    true},
        FailureCase{"LockFails",
                    {{Call::Flock, "stats.dat", 0, 1, EINVAL}},
                    replaceFirst,
                    "stats.dat: cannot be locked: Invalid argument",
                    kOld,
                    true,
                    true}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.what); });

// The same actions with and without the faults end in the same bytes.
void everyAction(PuzzleFiles& files)
{
    files.createMissing();
    files.append(PuzzleList::Regular, "ONE");
    files.append(PuzzleList::Regular, "TWO");
    files.append(PuzzleList::Bonus, "CAF\xC3\x89");
    files.replace(PuzzleList::Regular, 1, "UNO");
    files.replace(PuzzleList::Regular, 4, "FOUR");
    EXPECT_EQ(files.readAll(PuzzleList::Regular), (std::vector<std::string>{"UNO", "TWO"}));
    EXPECT_EQ(files.readPhrase(PuzzleList::Regular, 4), "FOUR");
    EXPECT_EQ(files.pick(PuzzleList::Bonus, 0.5), "CAF\xC3\x89");
}

struct HarmlessCase {
    const char* what;
    Call call;
    int error;
    std::size_t bytes;
};

void PrintTo(const HarmlessCase& c, std::ostream* out)
{
    *out << c.what;
}

class HarmlessFaultTest : public testing::StorageFixture, public ::testing::WithParamInterface<HarmlessCase> {};

TEST_P(HarmlessFaultTest, ChangesNothing)
{
    const HarmlessCase& c = GetParam();
    const testing::TempFolder plain;
    PuzzleFiles plainFiles(plain.path());
    everyAction(plainFiles);
    {
        FaultShim shim;
        for (const char* name : {"stats.dat", "words.dat", "pstats.dat", "bonus.dat"}) {
            shim.add({c.call, name, 0, c.error == EINTR ? 3 : kAlways, c.error, c.bytes});
        }
        everyAction(files);
        EXPECT_GT(shim.faultsMade(), 0);
        EXPECT_EQ(shim.openFiles(), 0u);
    }
    for (const char* name : {"stats.dat", "words.dat", "pstats.dat", "bonus.dat"}) {
        EXPECT_EQ(testing::hex(readFile(file(name))), testing::hex(readFile(plain.path() / name))) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, HarmlessFaultTest,
                         ::testing::Values(HarmlessCase{"OpenInterrupted", Call::Open, EINTR, 0},
                                           HarmlessCase{"FstatInterrupted", Call::Fstat, EINTR, 0},
                                           HarmlessCase{"FlockInterrupted", Call::Flock, EINTR, 0},
                                           HarmlessCase{"PreadInterrupted", Call::Pread, EINTR, 0},
                                           HarmlessCase{"PwriteInterrupted", Call::Pwrite, EINTR, 0},
                                           HarmlessCase{"FdatasyncInterrupted", Call::Fdatasync, EINTR, 0},
                                           HarmlessCase{"ShortReads", Call::Pread, 0, 5},
                                           HarmlessCase{"ShortWrites", Call::Pwrite, 0, 7},
                                           HarmlessCase{"CloseReportsAFailure", Call::Close, EIO, 0}),
                         [](const ::testing::TestParamInfo<HarmlessCase>& info) {
                             return std::string(info.param.what);
                         });

using FaultTest = testing::StorageFixture;

TEST_F(FaultTest, WhereNothingCanBeLockedTheWritersSaySoOnceAndGoOn)
{
    FaultShim shim({{Call::Flock, "stats.dat", 0, 1, ENOLCK},
                    {Call::Flock, "stats.dat", 1, kAlways, EOPNOTSUPP},
                    {Call::Flock, "pstats.dat", 0, kAlways, ENOSYS}});
    files.setLockWait(std::chrono::milliseconds(100));
    ::testing::internal::CaptureStderr();
    files.append(PuzzleList::Regular, "ONE");
    files.append(PuzzleList::Regular, "TWO");
    files.replace(PuzzleList::Regular, 1, "UNO");
    files.setLockWait(std::nullopt);
    files.append(PuzzleList::Bonus, "HI");
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(files.readAll(PuzzleList::Regular), (std::vector<std::string>{"UNO", "TWO"}));
    EXPECT_EQ(files.readAll(PuzzleList::Bonus), std::vector<std::string>{"HI"});
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find(file("stats.dat").string() +
                        ": cannot be locked: No locks available; going on without the "
                        "lock, so two programs changing the list at once may lose phrases"),
              std::string::npos)
        << said;
}

TEST_F(FaultTest, TheLockIsHeldFromTheCountReadToTheLastFlush)
{
    files.createMissing();
    const int probe = ::open(file("stats.dat").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(probe, 0);
    std::vector<std::string> unlocked;
    {
        FaultShim shim;
        shim.beforeCall = [&](Call call, const std::string& name) {
            if (call != Call::Pread && call != Call::Pwrite && call != Call::Fdatasync) {
                return;
            }
            if (::flock(probe, LOCK_EX | LOCK_NB) == 0) {
                unlocked.push_back(name);
                ::flock(probe, LOCK_UN);
            }
        };
        files.append(PuzzleList::Regular, "ONE");
        files.append(PuzzleList::Regular, "TWO");
        files.replace(PuzzleList::Regular, 2, "DUO");
        EXPECT_EQ(shim.calls(Call::Fdatasync, "stats.dat"), 2);
        EXPECT_EQ(shim.calls(Call::Fdatasync, "words.dat"), 3);
    }
    EXPECT_EQ(unlocked, std::vector<std::string>{}) << "a write that some other writer could have come between";
    EXPECT_EQ(::flock(probe, LOCK_EX | LOCK_NB), 0) << "the lock goes with the count file's closing";
    ::close(probe);
    EXPECT_EQ(files.readAll(PuzzleList::Regular), (std::vector<std::string>{"ONE", "DUO"}));
}

// A count taken as sound however far it runs past the phrases: the pass over them reads no
// more than the file holds.
TEST_F(FaultTest, TheLargestCountOverAShortFileReadsOnlyTheFile)
{
    testing::writeFile(file("stats.dat"), testing::record("0300 00000001"));  // kMaxCount
    testing::writeFile(file("words.dat"), testing::record("0800 0100 41") + testing::record("0800 0100 42"));
    FaultShim shim;
    std::int64_t handed = 0;
    std::int64_t nonEmpty = 0;
    files.forEachPhrase(PuzzleList::Regular, [&](std::string_view phrase) {
        ++handed;
        nonEmpty += phrase.empty() ? 0 : 1;
    });
    EXPECT_EQ(handed, kMaxCount);
    EXPECT_EQ(nonEmpty, 2);
    EXPECT_EQ(shim.bytesRead(), 3 * kRecordSize) << "the count record and the two phrases";
}

}  // namespace
}  // namespace talvoria::storage
