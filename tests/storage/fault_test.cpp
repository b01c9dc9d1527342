// The puzzle files over failing system calls: each failure named, no record left half written,
// no count raised for a phrase that was not stored, no descriptor left open.
#include "fault_shim.h"
#include "storage_fixture.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <span>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace talvoria::storage {
namespace {

using testing::Call;
using testing::Fault;
using testing::FaultShim;
using testing::readFile;

// Stands for a fault that outlasts every call a test makes: 1 << 20 is 1048576 calls. It is kept
// well below the largest int, so that adding it to a small `first` does not overflow.
constexpr int kAlways = 1 << 20;

// One planned failure and what it may leave behind. A false `countUnchanged` or `phrasesUnchanged`
// means only that the bytes of that file are not compared. It goes with cases that raise the
// count, leave a record past the count, or leave a new or torn record in place.
struct FailureCase {
    const char* what;
    // Call numbers in here start at 0 when the shim is built, after ONE and TWO are stored, so the
    // writes of the set-up do not shift them.
    std::vector<Fault> faults;
    std::function<void(PuzzleFiles&)> action;
    // The whole message is compared, including the tail that says what state the list is in, so a
    // change of wording in the storage must be made here as well.
    std::string error;
    std::optional<std::vector<std::string>> listAfter;  // nothing: not looked at
    bool countUnchanged;
    bool phrasesUnchanged;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of its
// type. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const FailureCase& c, std::ostream* out)
{
    *out << c.what;
}

// With two phrases in the list this goes into record 3, the record number the expected messages
// name.
void addThree(PuzzleFiles& files)
{
    files.append(PuzzleList::Regular, "THREE");
}

// Record numbers start at 1, so this overwrites ONE. The old record exists and has to be put back
// when the write fails part of the way.
void replaceFirst(PuzzleFiles& files)
{
    files.replace(PuzzleList::Regular, 1, "NEW");
}

// Record 5 lies past the end of a file of two records. There is no old record to restore, so
// undoing a partial write means bringing the file back to its old length.
void replaceFifth(PuzzleFiles& files)
{
    files.replace(PuzzleList::Regular, 5, "NEW");
}

const std::vector<std::string> kOld{"ONE", "TWO"};

using FaultTest = testing::StorageFixture;

class FailureTest : public testing::StorageFixture, public ::testing::WithParamInterface<FailureCase> {};

// The list holds ONE and TWO when the faults are put in place.
TEST_P(FailureTest, IsNamedAndLeavesEachRecordWhollyOldOrWhollyNew)
{
    const FailureCase& c = GetParam();
    files.append(PuzzleList::Regular, "ONE");
    files.append(PuzzleList::Regular, "TWO");
    // Both files are read before the shim exists, so these reads neither meet a fault nor use up a
    // call number.
    const std::string count = readFile(file("stats.dat"));
    const std::string phrases = readFile(file("words.dat"));
    {
        // The shim lives only in this block. The checks after it read the files through the real
        // system calls, so a fault planned with kAlways cannot spoil them.
        FaultShim shim(c.faults);
        EXPECT_EQ(errorOf([&] { c.action(files); }), c.error);
        // A plan that names a call the storage never makes would otherwise let the case pass
        // without testing anything.
        EXPECT_GT(shim.faultsMade(), 0) << "the planned faults were met";
        EXPECT_EQ(shim.openFiles(), 0u) << "every file opened was closed";
    }
    // Read through the storage, the list ends at the count. A record left past the count therefore
    // does not show here, while the byte comparisons below do see it.
    if (c.listAfter) {
        EXPECT_EQ(files.readAll(PuzzleList::Regular), *c.listAfter);
    }
    if (c.countUnchanged) {
        // Compared as hex because the files are binary: a mismatch then prints as text that can be
        // read.
        EXPECT_EQ(testing::hex(readFile(file("stats.dat"))), testing::hex(count));
    }
    if (c.phrasesUnchanged) {
        EXPECT_EQ(testing::hex(readFile(file("words.dat"))), testing::hex(phrases));
    }
}

// Most partial writes here are a pair of faults on one file. In ReplaceShortThenOutOfSpace call 0
// moves 60 bytes of the record and call 1, which should write the rest, fails; call 2, which puts
// ONE back, goes through, so nothing has changed. With `times` 2 the fault covers calls 1 and 2,
// so the put-back fails as well. What then stands in the record depends on the bytes moved: 60
// hold all of NEW, while 6 hold the four bytes before the text and only N and E.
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
                    "back: Input/output error, and the record holds the new value",
                    std::vector<std::string>{"NEW", "TWO"},
                    true,
                    false},
        // The first six bytes of NEW over ONE read NEE: neither.
        FailureCase{"ReplaceTornWhenTheOldRecordCannotBePutBack",
                    {{Call::Pwrite, "words.dat", 0, 1, 0, 6}, {Call::Pwrite, "words.dat", 1, 2, EIO}},
                    replaceFirst,
                    "words.dat, record 1: cannot be written: Input/output error; the old record could not be put "
                    "back: Input/output error, and the record holds neither the old value nor the new one: the "
                    "list is damaged",
                    std::vector<std::string>{"NEE", "TWO"},
                    true,
                    false},
        // Past the count a torn record is no part of the list.
        FailureCase{"PhraseTornWhenTheOldEndCannotBePutBack",
                    {{Call::Pwrite, "words.dat", 0, 1, 0, 6},
                     {Call::Pwrite, "words.dat", 1, 1, ENOSPC},
                     {Call::Ftruncate, "words.dat", 0, 1, EIO}},
                    addThree,
                    "words.dat, record 3: cannot be written: No space left on device; the old record could not be "
                    "put back: Input/output error, and the record holds neither the old value nor the new one; the "
                    "list is as it was, as its count was not raised",
                    kOld,
                    true,
                    false},
        // Three bytes of the new count 3 over the old 2 read as 3.
        FailureCase{"CountNewWhenTheOldCountCannotBePutBack",
                    {{Call::Pwrite, "stats.dat", 0, 1, 0, 3}, {Call::Pwrite, "stats.dat", 1, 2, EIO}},
                    addThree,
                    "stats.dat, record 1: cannot be written: Input/output error; the old record could not be put "
                    "back: Input/output error, and the record holds the new value: the phrase is in the list",
                    std::vector<std::string>{"ONE", "TWO", "THREE"},
                    false,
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

// appendAll over failing calls: however far it got, `kept` is what the list holds of the phrases.
struct AppendAllCase {
    // Unlike a single append, a run can fail in the middle and still keep its first phrases. An
    // error and a `kept` above 0 therefore go together: a failed flush of the count reports an
    // error with `kept` 3, as the count had already been raised.
    const char* what;
    std::vector<Fault> faults;
    std::vector<std::string> phrases;
    std::string error;
    std::size_t kept;
    bool phrasesUnchanged;
    bool wholeRecords = true;  // the phrase file ends at the end of a record
};

void PrintTo(const AppendAllCase& c, std::ostream* out)
{
    *out << c.what;
}

class AppendAllFailureTest : public testing::StorageFixture, public ::testing::WithParamInterface<AppendAllCase> {};

// The list holds ONE and TWO when the faults are put in place.
TEST_P(AppendAllFailureTest, KeepsAndCountsTheWholePhrasesBeforeTheFailure)
{
    const AppendAllCase& c = GetParam();
    files.append(PuzzleList::Regular, "ONE");
    files.append(PuzzleList::Regular, "TWO");
    const std::string phrases = readFile(file("words.dat"));
    // The views point into the strings of the case, which outlive the call.
    const std::vector<std::string_view> views(c.phrases.begin(), c.phrases.end());
    // A value no case expects, so that the check below fails if appendAll throws without having
    // set `kept`.
    std::size_t kept = 99;
    {
        FaultShim shim(c.faults);
        EXPECT_EQ(errorOf([&] { files.appendAll(PuzzleList::Regular, views, kept); }), c.error);
        // Compares two truth values: a case with faults must meet at least one, and
        // PhraseNotStorable, which plans none, must meet none.
        EXPECT_EQ(shim.faultsMade() > 0, !c.faults.empty()) << "the planned faults were met";
        EXPECT_EQ(shim.openFiles(), 0u);
    }
    EXPECT_EQ(kept, c.kept);
    std::vector<std::string> expected = kOld;
    // The expected list is ONE and TWO followed by the first `kept` phrases. With `kept` 2 out of
    // kFive that is ONE, TWO, A, B. This ties the number reported to what the count on disk says.
    expected.insert(expected.end(), c.phrases.begin(), c.phrases.begin() + static_cast<std::ptrdiff_t>(c.kept));
    EXPECT_EQ(files.readAll(PuzzleList::Regular), expected);
    if (c.phrasesUnchanged) {
        EXPECT_EQ(testing::hex(readFile(file("words.dat"))), testing::hex(phrases));
    }
    // The remainder is compared with 0 first, and that truth value with `wholeRecords`. Only the
    // case whose cut-back fails expects a file that ends inside a record.
    EXPECT_EQ(std::filesystem::file_size(file("words.dat")) % kRecordSize == 0, c.wholeRecords);
}

// Five phrases after ONE and TWO take records 3 to 7, so a message naming record 5 means that A
// and B went in and C did not.
const std::vector<std::string> kFive{"A", "B", "C", "D", "E"};

// Records are 128 bytes long, so the bytes moved by call 0 decide both `kept` and the record
// named. 200 bytes are record 3 whole and 72 bytes of record 4: `kept` is 1, record 4 is named,
// and the failed ftruncate leaves those 72 bytes in the file. PhraseNotStorable needs no fault: A
// and B go into records 3 and 4, the 125 bytes of the third phrase are refused at record 5, and D
// is not stored.
INSTANTIATE_TEST_SUITE_P(
    EveryFault, AppendAllFailureTest,
    ::testing::Values(
        // 320 bytes: two records and half of the third.
        AppendAllCase{"RunShortThenOutOfSpace",
                      {{Call::Pwrite, "words.dat", 0, 1, 0, 320}, {Call::Pwrite, "words.dat", 1, 1, ENOSPC}},
                      kFive,
                      "words.dat, record 5: cannot be written: No space left on device",
                      2,
                      false},
        AppendAllCase{"RunCannotStart",
                      {{Call::Pwrite, "words.dat", 0, 1, EFBIG}},
                      kFive,
                      "words.dat, record 3: cannot be written: File too large",
                      0,
                      true},
        AppendAllCase{"PartOfARecordCannotBeCutOff",
                      {{Call::Pwrite, "words.dat", 0, 1, 0, 200},
                       {Call::Pwrite, "words.dat", 1, 1, ENOSPC},
                       {Call::Ftruncate, "words.dat", 0, 1, EIO}},
                      kFive,
                      "words.dat, record 4: cannot be written: No space left on device; the part of the record that "
                      "went in could not be cut off: Input/output error",
                      1,
                      false,
                      false},
        AppendAllCase{"PhraseNotStorable",
                      {},
                      {"A", "B", std::string(125, 'C'), "D"},
                      "words.dat, record 5: the phrase is 125 bytes long; a record holds at most 124",
                      2,
                      false},
        AppendAllCase{"PhraseFlushFails",
                      {{Call::Fdatasync, "words.dat", 0, 1, EIO}},
                      kFive,
                      "words.dat: cannot be flushed to the disk: Input/output error; nothing was added, as the count "
                      "was not raised",
                      0,
                      false},
        AppendAllCase{"CountWriteFails",
                      {{Call::Pwrite, "stats.dat", 0, 1, EIO}},
                      kFive,
                      "stats.dat, record 1: cannot be written: Input/output error",
                      0,
                      false},
        AppendAllCase{"CountNewWhenTheOldCannotBePutBack",
                      {{Call::Pwrite, "stats.dat", 0, 1, 0, 3}, {Call::Pwrite, "stats.dat", 1, 2, EIO}},
                      {"A", "B", "C"},
                      "stats.dat, record 1: cannot be written: Input/output error; the old record could not be put "
                      "back: Input/output error, and the record holds the new value: the 3 phrases are in the list",
                      3,
                      false},
        AppendAllCase{"CountFlushFails",
                      {{Call::Fdatasync, "stats.dat", 0, 1, EIO}},
                      {"A", "B", "C"},
                      "stats.dat: cannot be flushed to the disk: Input/output error; the 3 phrases are in the list "
                      "but may not have reached the disk",
                      3,
                      false},
        AppendAllCase{"LockFails",
                      {{Call::Flock, "stats.dat", 0, 1, EINVAL}},
                      kFive,
                      "stats.dat: cannot be locked: Invalid argument",
                      0,
                      true}),
    [](const ::testing::TestParamInfo<AppendAllCase>& info) { return std::string(info.param.what); });

// One lock, the records, one flush, then the count and its flush: into a count file with no
// value, a count of 0 goes first, so that a crash leaves no empty count beside records.
TEST_F(FaultTest, AnAppendAllWritesItsRecordsBeforeItsCountAndFlushesEachOnce)
{
    // An empty count file has no value yet, which is what brings about the first write and flush
    // of the count in the expected steps.
    testing::writeFile(file("stats.dat"), "");
    std::vector<std::string> steps;
    std::vector<std::string> many;
    many.reserve(20000);
    for (int i = 0; i < 20000; ++i) {
        many.push_back("P" + std::to_string(i));
    }
    // Taken only once `many` is complete. A vector that grows may move its strings, and a view of
    // a short string would then point at memory no longer in use.
    const std::vector<std::string_view> views(many.begin(), many.end());
    {
        FaultShim shim;
        shim.beforeCall = [&](Call call, const std::string& name) {
            const char* kind = call == Call::Pwrite      ? "write "
                               : call == Call::Fdatasync ? "flush "
                               : call == Call::Flock     ? "lock "
                                                         : nullptr;
            // Repeats of the same step are folded into one, so the list shows the order of the
            // phases however many writes the records take. The exact number of writes is left open
            // and only bounded below.
            if (kind != nullptr && (steps.empty() || steps.back() != kind + name)) {
                steps.push_back(kind + name);
            }
        };
        std::size_t kept = 0;
        files.appendAll(PuzzleList::Regular, views, kept);
        EXPECT_EQ(shim.calls(Call::Flock, "stats.dat"), 1);
        // 20000 records of 128 bytes are 2560000 bytes, so 20 writes allow an average of 128000
        // bytes each.
        EXPECT_LE(shim.calls(Call::Pwrite, "words.dat"), 20) << "a few large writes, not one a record";
    }
    EXPECT_EQ(steps,
              (std::vector<std::string>{"lock stats.dat", "write stats.dat", "flush stats.dat", "write words.dat",
                                        "flush words.dat", "write stats.dat", "flush stats.dat"}));
    EXPECT_EQ(files.readCount(PuzzleList::Regular), 20000);
}

// 32767 to 32768 changes the tag: the first three bytes of the new count over the old read as
// 32512, neither.
TEST_F(FaultTest, ACountTornByAWriteAndAFailedPutBackIsNamedAsDamage)
{
    // Tag 2 is followed by a count of two bytes, lowest byte first: ff 7f is 32767, the largest
    // that fits in them as a signed number. One more phrase needs tag 3 and a count of four bytes.
    testing::writeFile(file("stats.dat"), testing::record("0200 ff7f"));
    testing::writeFile(file("words.dat"), "");
    // Lengthens the file with zero bytes to 32767 records, so that its size agrees with the count
    // without writing each phrase.
    std::filesystem::resize_file(file("words.dat"), 32767u * kRecordSize);
    // Call 0 writes three bytes of the new count, call 1 fails to write the rest and call 2 fails
    // to put the old count back.
    FaultShim shim({{Call::Pwrite, "stats.dat", 0, 1, 0, 3}, {Call::Pwrite, "stats.dat", 1, 2, EIO}});
    EXPECT_THROW(files.append(PuzzleList::Regular, "LAST"), ListDamaged);
    // The old count is 02 00 ff 7f 00 00 and the new one 03 00 00 80 00 00. Three new bytes before
    // three old ones give 03 00 00 7f 00 00, which reads as 0x7f00, or 32512.
    EXPECT_EQ(testing::hex(readFile(file("stats.dat")).substr(0, 6)), "030000"
                                                                      "7f0000");
}

// The same actions with and without the faults end in the same bytes.
void everyAction(PuzzleFiles& files)
{
    // Runs against both lists and checks what it reads as it goes, so under a shim the reads are
    // tested as well as the bytes left at the end.
    files.createMissing();
    files.append(PuzzleList::Regular, "ONE");
    files.append(PuzzleList::Regular, "TWO");
    files.append(PuzzleList::Bonus, "CAF\xC3\x89");
    files.replace(PuzzleList::Regular, 1, "UNO");
    // Writes past the count of 2 and does not raise it. FOUR is therefore missing from readAll and
    // still found by readPhrase, which goes by the record number.
    files.replace(PuzzleList::Regular, 4, "FOUR");
    EXPECT_EQ(files.readAll(PuzzleList::Regular), (std::vector<std::string>{"UNO", "TWO"}));
    EXPECT_EQ(files.readPhrase(PuzzleList::Regular, 4), "FOUR");
    // The phrase just appended is the last one, so it is looked up by the count and not by a fixed
    // number. That holds whatever the bonus list had in it before.
    EXPECT_EQ(files.readPhrase(PuzzleList::Bonus, files.readCount(PuzzleList::Bonus)), "CAF\xC3\x89");
}

// A fault the storage has to get over by itself. `error` 0 makes it a short transfer of at most
// `bytes` bytes, and otherwise `bytes` is 0 and has no part in the case.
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
    // Run before the shim is built, so these files come from undisturbed calls and can serve as
    // the pattern for the others.
    everyAction(plainFiles);
    {
        FaultShim shim;
        for (const char* name : {"stats.dat", "words.dat", "pstats.dat", "bonus.dat"}) {
            // An interruption ends after three calls, because a call that is repeated until it
            // gets through would never end under a lasting EINTR. Short transfers and failing
            // closes can last, as each short call still makes progress: at 7 bytes a write, a
            // record of 128 bytes takes 19 writes, the last of 2 bytes.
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

// Whether another opening could take the fcntl lock of the whole file just now.
bool fcntlLockFree(int probe)
{
    // Zeroed on purpose: a length of 0 means up to the end of the file however far it grows, and
    // locks of this kind require l_pid to be 0.
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    // A lock of the open file description, not of the process. With an ordinary fcntl lock the
    // probe and the writer, being in one process, would not get in each other's way and the lock
    // would always look free. The call does not wait, so a held lock comes back as a failure at
    // once.
    if (::fcntl(probe, F_OFD_SETLK, &whole) != 0) {
        return false;
    }
    // Gives the lock back straight away, as the probe would otherwise shut out the very writer it
    // is watching.
    whole.l_type = F_UNLCK;
    ::fcntl(probe, F_OFD_SETLK, &whole);
    return true;
}

class FlockRefusedTest : public testing::StorageFixture, public ::testing::WithParamInterface<int> {};

// Where flock cannot lock (as on some network file systems) the writers take an fcntl lock of the
// whole file instead, from the count read to the last flush, and say nothing of it.
TEST_P(FlockRefusedTest, WritersTakeTheFcntlLockInstead)
{
    files.createMissing();
    // Opened for writing too, since a write lock through fcntl needs a descriptor that can write.
    // Being an opening of its own, it does not share the writer's lock.
    const int probe = ::open(file("stats.dat").c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(probe, 0);
    std::vector<std::string> unlocked;
    ::testing::internal::CaptureStderr();
    {
        FaultShim shim({{Call::Flock, "stats.dat", 0, kAlways, GetParam()}});
        shim.beforeCall = [&](Call call, const std::string& name) {
            // Looked at just before each read, write and flush. If the probe can take the lock at
            // that moment, the writer does not hold it, and the file's name is noted.
            if ((call == Call::Pread || call == Call::Pwrite || call == Call::Fdatasync) && fcntlLockFree(probe)) {
                unlocked.push_back(name);
            }
        };
        // The first append runs with a limit on the wait for the lock and the later calls without
        // one, so both ways of asking for the fcntl lock are covered.
        files.setLockWait(std::chrono::milliseconds(100));
        files.append(PuzzleList::Regular, "ONE");
        files.setLockWait(std::nullopt);
        const std::vector<std::string_view> two{"TWO", "THREE"};
        std::size_t kept = 0;
        files.appendAll(PuzzleList::Regular, two, kept);
        files.replace(PuzzleList::Regular, 1, "UNO");
        EXPECT_GT(shim.calls(Call::Fcntl, "stats.dat"), 0);
    }
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(unlocked, std::vector<std::string>{}) << "a write that some other writer could have come between";
    EXPECT_TRUE(fcntlLockFree(probe)) << "the lock goes with the count file's closing";
    ::close(probe);
    EXPECT_EQ(files.readAll(PuzzleList::Regular), (std::vector<std::string>{"UNO", "TWO", "THREE"}));
}

// With no lock to be had, writing unlocked could lose another program's phrases: nothing is written.
TEST_P(FlockRefusedTest, WhereNoLockWorksNothingIsWritten)
{
    files.append(PuzzleList::Regular, "ONE");
    const std::string count = readFile(file("stats.dat"));
    const std::string phrases = readFile(file("words.dat"));
    // Both kinds of lock are refused for as long as the shim lives, so the storage has nothing
    // left to fall back on.
    FaultShim shim(
        {{Call::Flock, "stats.dat", 0, kAlways, GetParam()}, {Call::Fcntl, "stats.dat", 0, kAlways, ENOLCK}});
    const std::vector<std::string_view> two{"TWO", "THREE"};
    std::size_t kept = 99;
    const std::string refusal = std::string("stats.dat: cannot be locked (flock: ") + std::strerror(GetParam()) +
                                "; fcntl: No locks available): nothing was stored, as two programs changing the "
                                "list at once could lose phrases";
    // Tried with no limit on the wait and with 50 ms, because neither waiting nor a time limit may
    // turn a lock that cannot work into an unlocked write or another message.
    for (const auto wait : {std::optional<std::chrono::milliseconds>(), std::optional(std::chrono::milliseconds(50))}) {
        files.setLockWait(wait);
        // The type is checked apart from the text, as errorOf gives back only the message. Both
        // appends have to be refused, or the comparison of the files below fails.
        EXPECT_THROW(files.append(PuzzleList::Regular, "TWO"), LockUnavailable);
        EXPECT_EQ(errorOf([&] { files.append(PuzzleList::Regular, "TWO"); }), refusal);
        EXPECT_EQ(errorOf([&] { files.appendAll(PuzzleList::Regular, two, kept); }), refusal);
        EXPECT_EQ(errorOf([&] { files.replace(PuzzleList::Regular, 1, "UNO"); }), refusal);
    }
    // Was 99 before the calls, so appendAll sets it to 0 even when it gets no further than the
    // lock.
    EXPECT_EQ(kept, 0u);
    EXPECT_EQ(readFile(file("stats.dat")), count);
    EXPECT_EQ(readFile(file("words.dat")), phrases);
    EXPECT_EQ(shim.openFiles(), 0u);
}

// Only these refusals lead to the fcntl lock. A flock that fails with EINVAL, as in the LockFails
// cases above, is reported as an error. The names given to the cases must differ from each other
// and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(EveryRefusal, FlockRefusedTest, ::testing::Values(ENOLCK, EOPNOTSUPP, ENOSYS),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == ENOLCK       ? "NoLocksAvailable"
                                                : info.param == EOPNOTSUPP ? "NotSupported"
                                                                           : "NotImplemented");
                         });

// Unlocked, three writers of 1,200 phrases each kept 1,433 of their 3,600. Forked after the shim
// is in place, each writer meets a flock that cannot lock.
TEST_F(FaultTest, WithoutFlockThreeWritersAtOnceKeepEveryPhrase)
{
    files.createMissing();
    FaultShim shim({{Call::Flock, "stats.dat", 0, kAlways, ENOLCK}});
    constexpr int kWriters = 3;
    constexpr int kEach = 400;
    std::vector<pid_t> children;
    for (int writer = 0; writer < kWriters; ++writer) {
        // Each child gets its own copy of the shim and its counts, so the fault starts afresh in
        // every writer and no state is shared but the files.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The status is the child's only way to report, since a failed expectation in it would
            // not reach the parent's results. The child leaves through _exit, so it runs neither
            // the destructors of the fixture and the shim nor the rest of the test program.
            int status = 0;
            try {
                // Opened by the child itself and without flushing. The test is about writers
                // shutting each other out, which does not depend on the data reaching the disk,
                // and 1200 phrases go in much faster this way.
                PuzzleFiles mine(folder.path(), PuzzleFiles::Flush::Never);
                for (int i = 1; i <= kEach; ++i) {
                    // The letter names the writer and the number its turn, as in B17, so the
                    // parent can tell from the list alone whose phrase is missing or doubled.
                    const std::string phrase = std::string(1, static_cast<char>('A' + writer)) + std::to_string(i);
                    if (i % 100 == 0) {  // now and then a batch of one, under one lock as well
                        const std::string_view one = phrase;
                        std::size_t kept = 0;
                        mine.appendAll(PuzzleList::Regular, std::span(&one, 1), kept);
                    } else {
                        mine.append(PuzzleList::Regular, phrase);
                    }
                }
            } catch (const StorageError&) {
                status = 1;
            }
            ::_exit(status);
        }
        children.push_back(child);
    }
    // All writers are waited for before the list is read, as a count taken earlier could miss
    // phrases still to come.
    for (const pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const std::vector<std::string> all = files.readAll(PuzzleList::Regular);
    EXPECT_EQ(all.size(), static_cast<std::size_t>(kWriters * kEach));
    std::map<char, int> last;
    for (const std::string& phrase : all) {
        // A letter not met yet starts at 0, so each writer's first phrase must be 1 and every
        // later one exactly one more: after B16 only B17 will do. The writers may alternate in any
        // way. Together with the total of 1200 this rules out lost, doubled and swapped phrases.
        ASSERT_EQ(std::stoi(phrase.substr(1)), last[phrase[0]] + 1) << "each writer's phrases once, in order";
        last[phrase[0]] = std::stoi(phrase.substr(1));
    }
}

TEST_F(FaultTest, TheLockIsHeldFromTheCountReadToTheLastFlush)
{
    files.createMissing();
    // Reading is enough here, as flock does not ask how the file was opened. Its lock belongs to
    // the opening, so this second opening competes with the writer's although both are in one
    // process.
    const int probe = ::open(file("stats.dat").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(probe, 0);
    std::vector<std::string> unlocked;
    {
        FaultShim shim;
        shim.beforeCall = [&](Call call, const std::string& name) {
            // Opening, examining, locking and closing are passed over, because they may come
            // before the lock is taken or while it is being given up.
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
        // Each append flushes both files, and the replace flushes only the phrases as the count
        // stays the same: 2 flushes of the count and 2 + 1 of the phrases.
        EXPECT_EQ(shim.calls(Call::Fdatasync, "stats.dat"), 2);
        EXPECT_EQ(shim.calls(Call::Fdatasync, "words.dat"), 3);
    }
    EXPECT_EQ(unlocked, std::vector<std::string>{}) << "a write that some other writer could have come between";
    // Taken through the probe after the last call, which fails if a writer left its count file
    // open or locked.
    EXPECT_EQ(::flock(probe, LOCK_EX | LOCK_NB), 0) << "the lock goes with the count file's closing";
    ::close(probe);
    EXPECT_EQ(files.readAll(PuzzleList::Regular), (std::vector<std::string>{"ONE", "DUO"}));
}

// A count taken as sound however far it runs past the phrases: the pass over them reads no
// more than the file holds.
TEST_F(FaultTest, TheLargestCountOverAShortFileReadsOnlyTheFile)
{
    // Tag 3 with the four bytes 00 00 00 01, lowest first, is 0x01000000, or 16777216 phrases,
    // over a file that holds two.
    testing::writeFile(file("stats.dat"), testing::record("0300 00000001"));  // kMaxCount
    testing::writeFile(file("words.dat"), testing::record("0800 0100 41") + testing::record("0800 0100 42"));
    // Has no faults and serves only to count the bytes read. It is built after the files are
    // written.
    FaultShim shim;
    std::int64_t handed = 0;
    std::int64_t nonEmpty = 0;
    // The callback still runs once for each phrase counted. Those past the end of the file arrive
    // empty, so only A and B add to `nonEmpty`.
    files.forEachPhrase(PuzzleList::Regular, [&](std::string_view phrase) {
        ++handed;
        nonEmpty += phrase.empty() ? 0 : 1;
    });
    EXPECT_EQ(handed, kMaxCount);
    EXPECT_EQ(nonEmpty, 2);
    // 3 records of 128 bytes make 384. Reading a record for every phrase counted would ask for
    // about 2 GB.
    EXPECT_EQ(shim.bytesRead(), 3 * kRecordSize) << "the count record and the two phrases";
}

}  // namespace
}  // namespace talvoria::storage
