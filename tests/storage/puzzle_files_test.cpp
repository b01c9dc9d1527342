/*
 * Checks how `PuzzleFiles` keeps two phrase lists on disk, each as a count file beside a phrase
 * file of 128-byte records. Most tests build those files byte by byte or through `files`, call one
 * or more operations, then compare the raw bytes, the phrases read back or the exact error text.
 * The count and the phrase file must agree, so many cases set one against the other: missing,
 * empty, too large or full. Parameterized suites run the same operations over a set of bad files,
 * and the draw tests join the stored count to a `core::DrawMemory` that lives only in the process.
 */
#include "storage_fixture.h"

#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace talvoria::storage {
namespace {

// The first draw of a run from the regular list, as the game draws: the count, then a phrase.
void firstDraw(const PuzzleFiles& files)
{
    // A memory with nothing drawn depends on the count alone: with three phrases, 0.5 picks record
    // 2.
    core::DrawMemory drawn;
    // The count is read while the arguments are worked out, so a damaged count throws before
    // `readPhrase` is entered.
    files.readPhrase(PuzzleList::Regular, drawn.draw(files.readCount(PuzzleList::Regular), 0.5));
}

using testing::FixedRandom;
using testing::hex;
using testing::readFile;
using testing::record;
using testing::TempFolder;
using testing::writeFile;

// GoogleTest builds a new fixture object for each test, so a setting changed on `files`, such as
// `setLeaveMissingFiles`, does not carry into the next test.
class PuzzleFilesTest : public testing::StorageFixture {};

// Numbers are little-endian. A count record is tag 2 and a 16-bit value, so `0200 0100` is 1; a
// phrase record is tag 8, a 16-bit length and the text, so `0800 0300 414243` is the three bytes
// of ABC.
TEST_F(PuzzleFilesTest, AppendToEmptyListWritesExactRecords)
{
    files.append(PuzzleList::Regular, "ABC");
    EXPECT_EQ(hex(readFile(file("stats.dat"))), hex(record("0200 0100")));
    EXPECT_EQ(hex(readFile(file("words.dat"))), hex(record("0800 0300 414243")));
    files.append(PuzzleList::Bonus, "HI");
    EXPECT_EQ(hex(readFile(file("pstats.dat"))), hex(record("0200 0100")));
    EXPECT_EQ(hex(readFile(file("bonus.dat"))), hex(record("0800 0200 4849")));
}

// A new list is two files of no bytes, not a count record holding 0; both forms read as count 0,
// but only the first is expected here.
TEST_F(PuzzleFilesTest, FirstAccessCreatesEmptyFilesAndEmptyLists)
{
    EXPECT_EQ(files.readCount(PuzzleList::Regular), 0);
    EXPECT_EQ(files.readPhrase(PuzzleList::Bonus, 1), "");
    files.createMissing();
    for (const char* name : {"stats.dat", "words.dat", "pstats.dat", "bonus.dat"}) {
        EXPECT_TRUE(std::filesystem::exists(file(name))) << name;
        EXPECT_EQ(std::filesystem::file_size(file(name)), 0u) << name;
    }
}

// The count decides how many phrases `readAll` returns, and the phrase file only fills them in.
// With a count of 5 over three records, record 2 is all zeros and records 4 and 5 lie past the
// end, and all of them come back as empty strings rather than errors.
TEST_F(PuzzleFilesTest, RecordsPastTheEndAndBelowTheCountReadEmpty)
{
    writeFile(file("stats.dat"), record("0200 0500"));
    writeFile(file("words.dat"), record("0800 0100 41") + record("") + record("0800 0100 43"));
    EXPECT_EQ(files.readCount(PuzzleList::Regular), 5);
    EXPECT_EQ(files.readPhrase(PuzzleList::Regular, 1), "A");
    EXPECT_EQ(files.readPhrase(PuzzleList::Regular, 2), "");
    EXPECT_EQ(files.readPhrase(PuzzleList::Regular, 5), "");
    EXPECT_EQ(files.readAll(PuzzleList::Regular), (std::vector<std::string>{"A", "", "C", "", ""}));
}

// Record n starts at (n - 1) * 128, so writing record 3 into a new list puts it at byte 256 and
// leaves two zeroed records before it. Any change to the record size or to the numbering from 1
// breaks this layout.
TEST_F(PuzzleFilesTest, PhraseNStartsAtItsOwnOffsetWhateverTheOtherLengths)
{
    files.replace(PuzzleList::Regular, 3, "XYZ");
    const std::string bytes = readFile(file("words.dat"));
    ASSERT_EQ(bytes.size(), 3 * 128u);
    EXPECT_EQ(hex(bytes), hex(record("") + record("") + record("0800 0300 58595a")));
    EXPECT_EQ(files.readCount(PuzzleList::Regular), 0) << "replace leaves the count alone";
}

// Readers must trust the stored length and not look for zeros after the text: here 4 header bytes
// and 2 of text leave 122 bytes of filler. They must also accept a file that stops as soon as its
// value or text is complete.
TEST_F(PuzzleFilesTest, OtherWritersFillerAndShortLastRecordReadCorrectly)
{
    std::string filled = record("0800 0200 4f4b");
    filled.replace(6, 122, std::string(122, '\xAA'));
    // The length 4 is passed because the literal holds zero bytes, at which a plain conversion to
    // a string would stop.
    writeFile(file("stats.dat"), std::string("\x02\x00\x03\x00", 4));  // stops right after its value
    writeFile(file("words.dat"), filled + record("0800 0100 58") + std::string("\x08\x00\x02\x00YZ", 6));
    EXPECT_EQ(files.readAll(PuzzleList::Regular), (std::vector<std::string>{"OK", "X", "YZ"}));
    EXPECT_EQ(files.readPhrase(PuzzleList::Regular, 3), "YZ");
}

TEST_F(PuzzleFilesTest, ARangeOfPhrasesReadsThoseRecordsWhateverTheCount)
{
    // 600 records cross the 512 records the reader takes at a time; the last one stops short.
    std::string words;
    // Each text is one to three digits long, so one hex digit is enough for the length: 510 gives
    // `0800 0300 353130`.
    for (int i = 1; i < 600; ++i) {
        const std::string text = std::to_string(i);
        words += record("0800 0" + std::to_string(text.size()) + "00" + hex(text));
    }
    // Only 4 header bytes and 3 of text, so the file ends 121 bytes before the record would.
    words.append("\x08\x00\x03\x00", 4).append("600");
    writeFile(file("words.dat"), words);
    // A count of 2 over 600 records shows that `readPhrases` does not stop at the count, unlike
    // `readAll`.
    writeFile(file("stats.dat"), record("0200 0200"));
    const struct {
        std::int64_t first;
        std::int64_t count;
        std::vector<std::string> phrases;
    } cases[] = {
        {1, 3, {"1", "2", "3"}},
        {510, 5, {"510", "511", "512", "513", "514"}},
        {599, 4, {"599", "600", "", ""}},
        {5000, 2, {"", ""}},
        {7, 0, {}},
    };
    // The range at 599 takes in a whole record, the short one and two past the end, which still
    // reach the callback as empty phrases. A count of 0 calls it for nothing.
    for (const auto& c : cases) {
        std::vector<std::string> got;
        files.readPhrases(PuzzleList::Regular, c.first, c.count, [&](std::string_view p) { got.emplace_back(p); });
        EXPECT_EQ(got, c.phrases) << c.first << "+" << c.count;
    }
    // Records are numbered from 1, so 0 is refused instead of being turned into an offset before
    // the start of the file.
    EXPECT_EQ(errorOf([&] { files.readPhrases(PuzzleList::Regular, 0, 1, [](std::string_view) {}); }),
              "words.dat: there is no record 0");
    // The error must give the record's number in the file. Tag 2 marks a number, which is valid in
    // a count file but not here.
    writeFile(file("bonus.dat"), record("0800 0100 41") + record("0200 0700"));
    EXPECT_EQ(errorOf([&] { files.readPhrases(PuzzleList::Bonus, 1, 2, [](std::string_view) {}); }),
              "bonus.dat, record 2: holds a number where a phrase belongs");
}

// 32767 (`ff7f`) is the largest value a signed 16-bit record holds, so the next append has to
// switch from tag 2 to tag 3, whose value takes four bytes: 32768 is `00800000`.
TEST_F(PuzzleFilesTest, CountCrossesFromSixteenToThirtyTwoBits)
{
    writeFile(file("stats.dat"), record("0200 fe7f"));  // 32766
    writeFile(file("words.dat"), "");
    // The phrase file must hold as many records as the count says, or the append would be refused
    // as damage before it reached the boundary.
    std::filesystem::resize_file(file("words.dat"), std::uintmax_t{32766} * 128);  // as many empty records
    files.append(PuzzleList::Regular, "A");
    EXPECT_EQ(hex(readFile(file("stats.dat"))), hex(record("0200 ff7f")));
    files.append(PuzzleList::Regular, "B");
    EXPECT_EQ(hex(readFile(file("stats.dat"))), hex(record("0300 00800000")));
    EXPECT_EQ(files.readCount(PuzzleList::Regular), 32768);
    EXPECT_EQ(files.readPhrase(PuzzleList::Regular, 32768), "B");
    EXPECT_EQ(std::filesystem::file_size(file("words.dat")), 32768u * 128u);
}

// The phrase has to be checked before either file is touched, which is why both are compared byte
// for byte afterwards. The limit of 124 is the 128-byte record less 2 bytes of tag and 2 of
// length. A refused append names record 2, the one it would have filled after KEEP.
TEST_F(PuzzleFilesTest, RefusedPhrasesChangeNothing)
{
    files.append(PuzzleList::Regular, "KEEP");
    const std::string count = readFile(file("stats.dat"));
    const std::string words = readFile(file("words.dat"));
    EXPECT_EQ(errorOf([&] { files.append(PuzzleList::Regular, std::string(125, 'A')); }),
              "words.dat, record 2: the phrase is 125 bytes long; a record holds at most 124");
    // The text is refused as a whole; no substitute character is stored in place of one the code
    // page lacks.
    EXPECT_EQ(errorOf([&] { files.append(PuzzleList::Regular, "TOKYO \xE6\x9D\xB1\xE4\xBA\xAC"); }),
              "words.dat, record 2: the phrase holds a character that cannot be written in the Windows-1252 code page");
    EXPECT_EQ(errorOf([&] { files.replace(PuzzleList::Regular, 1, std::string(200, 'B')); }),
              "words.dat, record 1: the phrase is 200 bytes long; a record holds at most 124");
    EXPECT_EQ(readFile(file("stats.dat")), count);
    EXPECT_EQ(readFile(file("words.dat")), words);

    // Exactly 124 bytes still fit, and the phrase lands in record 2, so the refused appends used
    // up no record.
    files.append(PuzzleList::Regular, std::string(124, 'C'));
    EXPECT_EQ(files.readPhrase(PuzzleList::Regular, 2), std::string(124, 'C'));
}

// Callers pass and receive UTF-8, while the file holds one byte per character. The 9 bytes given
// here become 6 (É is `c9`, € is `80`), and the stored length counts those 6.
TEST_F(PuzzleFilesTest, TextIsStoredInTheCodePage)
{
    files.append(PuzzleList::Bonus, "CAF\xC3\x89 \xE2\x82\xAC");  // CAFÉ €
    EXPECT_EQ(hex(readFile(file("bonus.dat"))), hex(record("0800 0600 434146c9 2080")));
    EXPECT_EQ(files.readPhrase(PuzzleList::Bonus, 1), "CAF\xC3\x89 \xE2\x82\xAC");
}

TEST_F(PuzzleFilesTest, DamagedRecordsNameFileRecordAndFailure)
{
    // One bad file state and the message it must give. `count` and `words` are the whole contents
    // of the two files, and an empty string makes a file of no bytes.
    struct Case {
        const char* what;
        std::string count;
        std::string words;
        int phrase;  // 0 reads the count
        std::string error;
    };
    // The values sit just past a limit: `ffff` is -1 as a signed 16-bit number, `01000001` is
    // 16777217, one more than the largest count, and `7d00` is 125, one more than the text a
    // record can hold. The two files that are cut short end inside a field, which is an error,
    // unlike a file that ends right after its text.
    const Case cases[] = {
        {"unknown tag", record("0700 0100"), "", 0, "stats.dat, record 1: unknown tag 7"},
        {"negative count", record("0200 ffff"), "", 0, "stats.dat, record 1: the count -1 is negative"},
        {"negative 32-bit count", record("0300 ffffffff"), "", 0, "stats.dat, record 1: the count -1 is negative"},
        {"absurd count", record("0300 01000001"), "", 0,
         "stats.dat, record 1: the count 16777217 is more than a phrase file can hold"},
        {"text for a count", record("0800 0100 35"), "", 0, "stats.dat, record 1: holds text where the count belongs"},
        {"length past the record", "", record("0800 7d00"), 1,
         "words.dat, record 1: the text length 125 runs past the end of the record"},
        {"text cut short", "",
         std::string("\x08\x00\x05\x00"
                     "AB",
                     6),
         1, "words.dat, record 1: the file ends inside the text"},
        {"tag cut short", "", record("") + std::string("\x08", 1), 2,
         "words.dat, record 2: the file ends inside the tag"},
        {"number for a phrase", "", record("0200 0500"), 1,
         "words.dat, record 1: holds a number where a phrase belongs"},
    };
    // Both files are rewritten for each case, so no damage carries over from the one before.
    for (const Case& c : cases) {
        writeFile(file("stats.dat"), c.count);
        writeFile(file("words.dat"), c.words);
        EXPECT_EQ(errorOf([&] {
                      if (c.phrase == 0) {
                          files.readCount(PuzzleList::Regular);
                      } else {
                          files.readPhrase(PuzzleList::Regular, c.phrase);
                      }
                  }),
                  c.error)
            << c.what;
    }
    EXPECT_EQ(errorOf([&] { files.readPhrase(PuzzleList::Regular, 0); }), "words.dat: there is no record 0");
}

// An append has to read the count first to know which record to write. Failing there leaves no
// phrase file behind.
TEST_F(PuzzleFilesTest, FolderInPlaceOfAFileIsAnError)
{
    std::filesystem::create_directory(file("stats.dat"));
    EXPECT_EQ(errorOf([&] { files.readCount(PuzzleList::Regular); }), "stats.dat: is a folder, not a file");
    EXPECT_EQ(errorOf([&] { files.append(PuzzleList::Regular, "A"); }), "stats.dat: is a folder, not a file");
    EXPECT_FALSE(std::filesystem::exists(file("words.dat"))) << "nothing is written before the count is read";
}

// One thing that is not a regular file, and the error expected when it stands where a puzzle file
// belongs.
struct NonFileCase {
    const char* what;
    const char* name;  // the file put in place of a puzzle file
    std::function<void(const std::filesystem::path&)> make;
    std::string error;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// `NonFileCase`. Without it a failing case would be printed as raw bytes.
void PrintTo(const NonFileCase& c, std::ostream* out)
{
    *out << c.what;
}

// `StorageFixture` supplies the folder and `files`; `WithParamInterface` adds only `GetParam`.
class NonFileTest : public testing::StorageFixture, public ::testing::WithParamInterface<NonFileCase> {};

// A pipe once opened without blocking read as a file of no bytes: every record empty.
TEST_P(NonFileTest, IsRefusedAtOpeningByEveryOperation)
{
    const NonFileCase& c = GetParam();
    writeFile(file("stats.dat"), record("0200 0300"));
    // Clears the name, since `mkfifo`, `bind` and the creation of a link fail on one that exists.
    // For `words.dat` there is nothing to remove, which `remove` reports by its result and not by
    // throwing.
    std::filesystem::remove(file(c.name));
    c.make(file(c.name));
    const bool isCount = std::string(c.name) == "stats.dat";
    // Reads, writes and `createMissing` must all give the same error, whichever of the two files
    // is the bad one. The last entry reads the bad file directly; its casts to void give both arms
    // of the conditional one type.
    const std::function<void()> operations[] = {
        [&] { files.readAll(PuzzleList::Regular); },
        [&] { files.forEachPhrase(PuzzleList::Regular, [](std::string_view) {}); },
        [&] { firstDraw(files); },
        [&] { files.append(PuzzleList::Regular, "NEW"); },
        [&] { files.replace(PuzzleList::Regular, 1, "NEW"); },
        [&] { files.createMissing(); },
        [&] { isCount ? void(files.readCount(PuzzleList::Regular)) : void(files.readPhrase(PuzzleList::Regular, 1)); },
    };
    for (std::size_t i = 0; i < std::size(operations); ++i) {
        EXPECT_EQ(errorOf(operations[i]), c.error) << "operation " << i;
    }
    // When `stats.dat` is itself the pipe or socket it has no contents to compare. Otherwise
    // append and replace must have failed before changing the count.
    if (!isCount) {
        EXPECT_EQ(hex(readFile(file("stats.dat"))), hex(record("0200 0300"))) << "the count stays as it was";
    }
}

// The lambda at the end turns `what` into the test name, so each must be unique and made of
// letters, digits or underscores. The device is a link to `/dev/null` because making a device node
// needs privileges. A socket cannot be opened at all, so its message carries the system's reason
// instead of the kind of file.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, NonFileTest,
    ::testing::Values(NonFileCase{"PhraseFileIsAPipe", "words.dat", [](const auto& p) { ::mkfifo(p.c_str(), 0644); },
                                  "words.dat: is a pipe, not a file"},
                      NonFileCase{"CountFileIsAPipe", "stats.dat", [](const auto& p) { ::mkfifo(p.c_str(), 0644); },
                                  "stats.dat: is a pipe, not a file"},
                      NonFileCase{"PhraseFileIsADevice", "words.dat",
                                  [](const auto& p) { std::filesystem::create_symlink("/dev/null", p); },
                                  "words.dat: is a device, not a file"},
                      NonFileCase{"PhraseFileIsAFolder", "words.dat",
                                  [](const auto& p) { std::filesystem::create_directory(p); },
                                  "words.dat: is a folder, not a file"},
                      NonFileCase{"CountFileIsASocket", "stats.dat",
                                  [](const std::filesystem::path& p) {
                                      sockaddr_un address{};
                                      address.sun_family = AF_UNIX;
                                      // `sun_path` is a small fixed array, and the strict
                                      // comparison leaves room for the terminating zero copied
                                      // below. A failed ASSERT leaves this lambda only, not the
                                      // test that called it.
                                      ASSERT_LT(p.string().size(), sizeof(address.sun_path));
                                      std::memcpy(address.sun_path, p.c_str(), p.string().size() + 1);
                                      const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
                                      // `bind` is what creates the socket's name in the folder,
                                      // and the name stays there after the descriptor is closed.
                                      ASSERT_EQ(
                                          ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
                                      ::close(fd);
                                  },
                                  "stats.dat: cannot be opened: No such device or address"}),
    [](const ::testing::TestParamInfo<NonFileCase>& info) { return std::string(info.param.what); });

// Reading a missing count as 0 would make the next append overwrite record 1, so phrases without a
// count file are an error for readers and writers alike. Even a replace of record 1, which exists,
// is refused.
TEST_F(PuzzleFilesTest, MissingCountBesidePhrasesIsADamagedListNotAnEmptyOne)
{
    const std::string words = record("0800 0100 41") + record("0800 0100 42");
    writeFile(file("words.dat"), words);
    const std::function<void()> operations[] = {
        [&] { files.readCount(PuzzleList::Regular); },
        [&] { files.readAll(PuzzleList::Regular); },
        [&] { firstDraw(files); },
        [&] { files.append(PuzzleList::Regular, "C"); },
        [&] { files.replace(PuzzleList::Regular, 1, "C"); },
        [&] { files.createMissing(); },
    };
    for (std::size_t i = 0; i < std::size(operations); ++i) {
        EXPECT_EQ(errorOf(operations[i]), "stats.dat: is missing while words.dat holds phrases: the list is damaged")
            << "operation " << i;
    }
    // `createMissing` ran last, and this is the file it would otherwise have made.
    EXPECT_FALSE(std::filesystem::exists(file("stats.dat"))) << "no empty count is made up";
    EXPECT_EQ(readFile(file("words.dat")), words);

    // Beside a phrase file of no bytes the missing count is a new, empty list.
    writeFile(file("bonus.dat"), "");
    // What matters is whether the phrase file holds anything, not whether it exists.
    EXPECT_EQ(files.readCount(PuzzleList::Bonus), 0);
    files.append(PuzzleList::Bonus, "HI");
    EXPECT_EQ(files.readAll(PuzzleList::Bonus), std::vector<std::string>{"HI"});
}

// The game's draw of a puzzle: the run's memory of what was drawn, over the list as it stands.
std::string draw(const PuzzleFiles& files, core::DrawMemory& drawn, PuzzleList list, double r)
{
    // The count is read again for every draw, which is how a phrase added during a run can be
    // drawn.
    return files.readPhrase(list, drawn.draw(files.readCount(list), r));
}

// With nothing drawn yet, r picks record floor(r * count) + 1. Over four phrases, 0.2499 gives
// 0.9996 and so record 1, 0.25 gives record 2, and 0.9999 gives 3.9996 and so record 4.
TEST_F(PuzzleFilesTest, ADrawTakesFromTheWholeList)
{
    for (const char* phrase : {"ONE", "TWO", "THREE", "FOUR"}) {
        files.append(PuzzleList::Regular, phrase);
    }
    // The first draw of a run: nothing drawn yet.
    const std::pair<double, const char*> cases[] = {{0.0, "ONE"}, {0.2499, "ONE"}, {0.25, "TWO"}, {0.9999, "FOUR"}};
    // Each case needs its own memory, or the phrases drawn by earlier cases would be left out of
    // the choice.
    for (const auto& [r, expected] : cases) {
        core::DrawMemory fresh;
        EXPECT_EQ(draw(files, fresh, PuzzleList::Regular, r), expected) << r;
    }
    core::DrawMemory none;
    // A count of 0 has no phrase to pick, so the draw asks for record 1, which is past the end and
    // reads as empty.
    EXPECT_EQ(draw(files, none, PuzzleList::Bonus, 0.7), "") << "an empty list reads record 1";
}

TEST_F(PuzzleFilesTest, DrawsGiveNoPhraseTwiceUntilAllWereDrawn)
{
    for (const char* phrase : {"ONE", "TWO", "THREE"}) {
        files.append(PuzzleList::Regular, phrase);
    }
    files.append(PuzzleList::Bonus, "GREEN TEA");
    // Joins the bytes of all four files, so that a write to either list during the draws would
    // show.
    auto stored = [&] {
        std::string bytes;
        for (const char* name : {"stats.dat", "words.dat", "pstats.dat", "bonus.dat"}) {
            bytes += readFile(file(name));
        }
        return bytes;
    };
    const std::string before = stored();
    core::DrawMemory regular;
    core::DrawMemory bonus;
    std::vector<std::string> drawn;
    for (const double r : {0.5, 0.5, 0.5}) {
        drawn.push_back(draw(files, regular, PuzzleList::Regular, r));
    }
    EXPECT_EQ(drawn, (std::vector<std::string>{"TWO", "THREE", "ONE"}));
    EXPECT_EQ(draw(files, bonus, PuzzleList::Bonus, 0.0), "GREEN TEA");
    EXPECT_EQ(draw(files, regular, PuzzleList::Regular, 0.5), "THREE")
        << "all three were drawn: the draws start over, but not with the one just drawn";
    EXPECT_EQ(draw(files, regular, PuzzleList::Regular, 0.0), "ONE");
    EXPECT_EQ(stored(), before) << "drawing stores nothing";

    // A second `PuzzleFiles` on the same folder plays the other program. The count is now 4 with
    // TWO and FOUR undrawn, so 0.9 takes the later one and the draw after it can only give TWO.
    PuzzleFiles(folder.path()).append(PuzzleList::Regular, "FOUR");
    EXPECT_EQ(draw(files, regular, PuzzleList::Regular, 0.9), "FOUR")
        << "a phrase another program added is new to this run";
    EXPECT_EQ(draw(files, regular, PuzzleList::Regular, 0.9), "TWO");
}

TEST_F(PuzzleFilesTest, HundredThousandPuzzlesReadInOnePass)
{
    constexpr int kCount = 100000;
    std::string words;
    words.reserve(std::size_t{kCount} * 128);
    for (int i = 1; i <= kCount; ++i) {
        const std::string text = "P" + std::to_string(i);
        // Starts from a zeroed text record and sets only the low byte of the length. The longest
        // text, P100000, has 7 bytes, so the high byte stays 0.
        std::string r = record("0800");
        r[2] = static_cast<char>(text.size());
        r.replace(4, text.size(), text);
        words += r;
    }
    writeFile(file("words.dat"), words);
    // `a0860100` is 0x000186a0, or 100000, which needs the 32-bit form.
    writeFile(file("stats.dat"), record("0300 a0860100"));
    const std::vector<std::string> all = files.readAll(PuzzleList::Regular);
    ASSERT_EQ(all.size(), static_cast<std::size_t>(kCount));
    EXPECT_EQ(all.front(), "P1");
    EXPECT_EQ(all.back(), "P100000");
    files.append(PuzzleList::Regular, "LAST");
    EXPECT_EQ(files.readCount(PuzzleList::Regular), kCount + 1);
    EXPECT_EQ(files.readPhrase(PuzzleList::Regular, kCount + 1), "LAST");
}

// The states of a count beside two phrases that no writer and no crash leaves: every write is
// refused as damage, with nothing written, and the count files that cannot be read are refused
// by the reads too.
struct DamageCase {
    // `make` leaves `stats.dat` in the bad state, and `error` is what every write must report.
    const char* what;
    std::function<void(const std::filesystem::path&)> make;  // makes stats.dat
    std::string error;
    bool readsRefuse;  // the count cannot be read either
};

void PrintTo(const DamageCase& c, std::ostream* out)
{
    *out << c.what;
}

class DamagedListTest : public testing::StorageFixture, public ::testing::WithParamInterface<DamageCase> {};

// Runs every kind of write, then checks that neither file changed, and only then tries the reads.
// `createMissing` is tried among the reads, since it too must leave a readable count alone.
TEST_P(DamagedListTest, IsRefusedByEveryWriterWithNothingWritten)
{
    const DamageCase& c = GetParam();
    const std::string words = record("0800 0100 41") + record("0800 0100 42");
    writeFile(file("words.dat"), words);
    c.make(file("stats.dat"));
    // `readFile` would follow a dangling link to nothing, so the link is recognised by
    // `symlink_status`, which looks at the link itself.
    const auto count = [&] {
        return std::filesystem::is_symlink(std::filesystem::symlink_status(file("stats.dat")))
                   ? std::string("link")
                   : readFile(file("stats.dat"));
    };
    const std::string before = count();
    const std::vector<std::string_view> two{"C", "D"};
    // Starts at a value no call here could store, so that the 0 checked later proves a refused
    // `appendAll` sets it.
    std::size_t kept = 99;
    const std::function<void()> writes[] = {
        [&] { files.append(PuzzleList::Regular, "C"); },
        [&] { files.appendAll(PuzzleList::Regular, two, kept); },
        [&] { files.appendAll(PuzzleList::Regular, two, kept, PuzzleFiles::Into::EmptyList); },
        [&] { files.replace(PuzzleList::Regular, 1, "C"); },
        [&] { files.replace(PuzzleList::Regular, 2, "C"); },
    };
    for (std::size_t i = 0; i < std::size(writes); ++i) {
        // Each write runs twice, once for the exception type and once for its text, so the first
        // refusal must not alter what the second one meets.
        EXPECT_THROW(writes[i](), ListDamaged) << "write " << i;
        EXPECT_EQ(errorOf(writes[i]), c.error) << "write " << i;
    }
    EXPECT_EQ(kept, 0u);
    EXPECT_EQ(readFile(file("words.dat")), words);
    EXPECT_EQ(count(), before);
    const std::function<void()> reads[] = {
        [&] { files.readCount(PuzzleList::Regular); },
        [&] { files.readAll(PuzzleList::Regular); },
        [&] { firstDraw(files); },
        [&] { files.createMissing(); },
    };
    // A count of 3 over 2 records can still be read, since missing records read as empty. Only
    // writers refuse that state.
    for (std::size_t i = 0; i < std::size(reads); ++i) {
        EXPECT_EQ(errorOf(reads[i]), c.readsRefuse ? c.error : "no error") << "read " << i;
    }
}

// Two records are what make an empty or zeroed count damage; beside a single record the same count
// is accepted as an empty list. The link's target is relative, so it is looked for in the test's
// own folder, where it does not exist.
INSTANTIATE_TEST_SUITE_P(
    EveryState, DamagedListTest,
    ::testing::Values(
        DamageCase{"EmptyCount", [](const auto& p) { writeFile(p, ""); },
                   "stats.dat: holds no count while words.dat holds 2 records: the list is damaged", true},
        DamageCase{"ZeroedCount", [](const auto& p) { writeFile(p, record("")); },
                   "stats.dat: holds no count while words.dat holds 2 records: the list is damaged", true},
        DamageCase{"DanglingLink", [](const auto& p) { std::filesystem::create_symlink("gone.dat", p); },
                   "stats.dat: is a link to a file that does not exist: the list is damaged", true},
        DamageCase{"CountPastTheRecords", [](const auto& p) { writeFile(p, record("0200 0300")); },
                   "stats.dat, record 1: the count 3 runs past the 2 records of words.dat: the list is damaged; "
                   "nothing was stored",
                   false}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.what); });

// A crash after the first phrase went in and before its count leaves a count with no value beside
// one record: the next add writes over it.
TEST_F(PuzzleFilesTest, ACountWithNoValueBesideOneRecordIsAnEmptyList)
{
    // A count with no value comes in two forms, a file of no bytes and a whole record of zeros,
    // and both must be treated alike.
    for (const std::string& count : {std::string(), record("")}) {
        writeFile(file("stats.dat"), count);
        writeFile(file("words.dat"), record("0800 0400 4c454654"));  // LEFT
        EXPECT_EQ(files.readCount(PuzzleList::Regular), 0);
        files.append(PuzzleList::Regular, "NEW");
        EXPECT_EQ(files.readAll(PuzzleList::Regular), std::vector<std::string>{"NEW"});
        // NEW is shorter than LEFT, so comparing the whole record shows that the old fourth letter
        // was cleared and not left as filler.
        EXPECT_EQ(hex(readFile(file("words.dat"))), hex(record("0800 0300 4e4557")));
    }
}

// Writers never leave a count with no value beside more than one record, so that such a count
// can be told from the one a crash leaves (the order of the writes: fault_test.cpp).
TEST_F(PuzzleFilesTest, WritersOfASecondRecordGiveTheCountItsValueFirst)
{
    // Writing record 2 makes the phrase file two records long, which beside a valueless count
    // would be damage. The count therefore gets an explicit 0 (`0200 0000`), and the list still
    // reads as empty.
    files.replace(PuzzleList::Regular, 2, "TWO");
    EXPECT_EQ(hex(readFile(file("stats.dat"))), hex(record("0200 0000")));
    EXPECT_EQ(files.readAll(PuzzleList::Regular), std::vector<std::string>{});
    files.replace(PuzzleList::Bonus, 1, "ONE");
    EXPECT_EQ(readFile(file("pstats.dat")), "") << "one record beside no count is an empty list already";
}

// `appendAll` returns the length of the whole list and puts the number stored by this call in
// `kept`: 20001 and 20000 here, with FIRST already in place.
TEST_F(PuzzleFilesTest, AppendAllStoresEveryPhraseInOrderBehindTheList)
{
    files.append(PuzzleList::Regular, "FIRST");
    std::vector<std::string> many;
    for (int i = 1; i <= 20000; ++i) {  // more than one run of writes
        many.push_back(i % 3 == 0 ? "CAF\xC3\x89 " + std::to_string(i) : "P" + std::to_string(i));
    }
    const std::vector<std::string_view> views(many.begin(), many.end());
    std::size_t kept = 0;
    EXPECT_EQ(files.appendAll(PuzzleList::Regular, views, kept), 20001);
    EXPECT_EQ(kept, 20000u);
    const std::vector<std::string> all = files.readAll(PuzzleList::Regular);
    ASSERT_EQ(all.size(), 20001u);
    EXPECT_EQ(all.front(), "FIRST");
    EXPECT_TRUE(std::equal(many.begin(), many.end(), all.begin() + 1));
    EXPECT_EQ(std::filesystem::file_size(file("words.dat")), 20001u * 128u);
    // FIRST holds record 1, so the third phrase of the batch is record 4, at byte 3 * 128.
    EXPECT_EQ(hex(readFile(file("words.dat")).substr(std::size_t{3} * 128, 128)),
              hex(record("0800 0600 434146c9 2033")))
        << "phrase 3 in the code page";

    // An empty batch stores nothing but still returns the length and sets `kept` back to 0 from
    // the 20000 of the call before.
    EXPECT_EQ(files.appendAll(PuzzleList::Regular, {}, kept), 20001);
    EXPECT_EQ(kept, 0u);
    const std::vector<std::string_view> late{"LATE"};
    // With `Into::EmptyList` a list that already holds phrases is no error: the call returns its
    // length, and `kept` of 0 is what tells the caller that nothing went in.
    EXPECT_EQ(files.appendAll(PuzzleList::Regular, late, kept, PuzzleFiles::Into::EmptyList), 20001)
        << "a list that holds phrases is not seeded";
    EXPECT_EQ(kept, 0u);
    EXPECT_EQ(files.appendAll(PuzzleList::Bonus, late, kept, PuzzleFiles::Into::EmptyList), 1);
    EXPECT_EQ(kept, 1u);
    EXPECT_EQ(files.readAll(PuzzleList::Bonus), std::vector<std::string>{"LATE"});
}

TEST_F(PuzzleFilesTest, AFullListRefusesEveryAddAndAnAppendAllKeepsWhatFits)
{
    // With no phrase file this count also runs past the records, yet the error must be that the
    // list is full, so that limit is reported ahead of the damage.
    writeFile(file("stats.dat"), record("0300 00000001"));  // 16,777,216 and no phrase file
    const std::vector<std::string_view> two{"ONE", "TWO"};
    std::size_t kept = 99;
    const std::string full = "stats.dat: the list is full: it holds 16777216 phrases, the most a list can hold; "
                             "nothing was stored";
    EXPECT_THROW(files.append(PuzzleList::Regular, "ONE"), ListFull);
    EXPECT_EQ(errorOf([&] { files.append(PuzzleList::Regular, "ONE"); }), full);
    EXPECT_EQ(errorOf([&] { files.appendAll(PuzzleList::Regular, two, kept); }), full);
    EXPECT_EQ(kept, 0u);
    EXPECT_FALSE(std::filesystem::exists(file("words.dat"))) << "a refusal creates nothing";

    // Two short of full, over a phrase file that holds every record (sparse).
    writeFile(file("stats.dat"), record("0300 feffff00"));
    writeFile(file("words.dat"), "");
    std::filesystem::resize_file(file("words.dat"), static_cast<std::uintmax_t>(kMaxCount - 2) * kRecordSize);
    const std::vector<std::string_view> three{"ONE", "TWO", "THREE"};
    // This exception does not mean that nothing was stored: the first two phrases stay in the
    // list, and `kept` is how a caller learns where the batch stopped.
    EXPECT_THROW(files.appendAll(PuzzleList::Regular, three, kept), ListFull);
    EXPECT_EQ(kept, 2u);
    EXPECT_EQ(files.readCount(PuzzleList::Regular), kMaxCount);
    EXPECT_EQ(files.readPhrase(PuzzleList::Regular, kMaxCount), "TWO");
    // The size is 16777216 * 128 = 2147483648, one more than a signed 32-bit integer holds, hence
    // the cast before the multiplication.
    EXPECT_EQ(std::filesystem::file_size(file("words.dat")), static_cast<std::uintmax_t>(kMaxCount) * kRecordSize);
    std::filesystem::remove(file("words.dat"));
}

// In this mode missing files read as an empty list, and even `createMissing` must create nothing.
TEST_F(PuzzleFilesTest, LookingWithoutCreatingLeavesMissingFilesMissing)
{
    files.setLeaveMissingFiles(true);
    EXPECT_FALSE(files.listExists(PuzzleList::Regular));
    EXPECT_EQ(files.readCount(PuzzleList::Regular), 0);
    EXPECT_EQ(files.readAll(PuzzleList::Regular), std::vector<std::string>{});
    EXPECT_EQ(files.readPhrase(PuzzleList::Bonus, 3), "");
    files.createMissing();
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));

    // A count file alone is enough for the list to exist. Its two phrases read as empty, and the
    // missing phrase file is not created to read them.
    writeFile(file("pstats.dat"), record("0200 0200"));
    EXPECT_TRUE(files.listExists(PuzzleList::Bonus));
    EXPECT_EQ(files.readAll(PuzzleList::Bonus), (std::vector<std::string>{"", ""}));
    EXPECT_FALSE(std::filesystem::exists(file("bonus.dat")));
    // Leaving missing files alone does not relax the damage check: phrases without a count are
    // still refused.
    writeFile(file("words.dat"), record("0800 0100 41"));
    EXPECT_EQ(errorOf([&] { files.readCount(PuzzleList::Regular); }),
              "stats.dat: is missing while words.dat holds phrases: the list is damaged");
}

}  // namespace
}  // namespace talvoria::storage
