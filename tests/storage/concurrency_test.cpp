// Programs writing one list at once: the list's lock lets none of them lose or overwrite a phrase.
#include "core/phrase.h"
#include "storage_fixture.h"

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sys/file.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace talvoria::storage {
namespace {

namespace fs = std::filesystem;

// A file of `count` lines "PREFIX 1" to "PREFIX count".
fs::path linesFile(const fs::path& folder, const std::string& prefix, int count)
{
    fs::path path = folder / (prefix + ".txt");
    // The stream is flushed and closed when the function returns, so the file is complete before
    // an importer can be started on it.
    std::ofstream out(path);
    for (int i = 1; i <= count; ++i) {
        out << prefix << ' ' << i << '\n';
    }
    return path;
}

// Starts the puzzle tool importing `lines` into the regular list of `folder`, its output in `output`.
pid_t startImport(const fs::path& folder, const fs::path& lines, const fs::path& output)
{
    // The names are made before the fork, so that the child allocates nothing and makes only plain
    // system calls until it is replaced.
    const std::string folderName = folder.string();
    const std::string linesName = lines.string();
    const std::string outputName = output.string();
    const pid_t child = ::fork();
    if (child == 0) {
        // The close-on-exec flag drops this extra descriptor when the tool starts; the copies dup2
        // makes as 1 and 2 do not carry the flag and stay open.
        const int out = ::open(outputName.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        // The output is opened before chdir, but the tool opens `lines` after it, so a relative
        // `lines` would be looked up in `folder`. The statuses 99 and 98 tell a failed setup from
        // a failed exec, and _exit leaves the parent's copied buffers unflushed.
        if (out < 0 || ::dup2(out, 1) < 0 || ::dup2(out, 2) < 0 || ::chdir(folderName.c_str()) != 0) {
            ::_exit(99);
        }
        ::execl(TALVORIA_PUZZLES_TOOL, "talvoria-puzzles", "import", "regular", linesName.c_str(), nullptr);
        ::_exit(98);
    }
    return child;
}

// Blocks until the child ends and reaps it, so it can be used once per child. A child ended by a
// signal gives -1, which no exit status can equal.
int exitStatusOf(pid_t child)
{
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The numbers of each prefix's phrases in the order the list holds them.
std::map<std::string, std::vector<int>> numbersByPrefix(const std::vector<std::string>& phrases)
{
    std::map<std::string, std::vector<int>> out;
    for (const std::string& phrase : phrases) {
        const std::string words = core::unlay(phrase);
        const std::size_t space = words.find(' ');
        // "ALPHA 12" adds 12 under ALPHA. A phrase without a space goes under its whole text with
        // the number 0, so it shows up as an extra prefix or a wrong sequence instead of being
        // passed over.
        out[words.substr(0, space)].push_back(space == std::string::npos ? 0 : std::stoi(words.substr(space + 1)));
    }
    return out;
}

// The sequence numbersByPrefix must yield for an intact file: oneTo(3) is 1, 2, 3. Comparing whole
// vectors catches a lost, a repeated and a misplaced phrase alike.
std::vector<int> oneTo(int count)
{
    std::vector<int> numbers(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        numbers[static_cast<std::size_t>(i)] = i + 1;
    }
    return numbers;
}

// The import files and the tools' outputs go in a folder of their own, apart from the one that
// holds the lists.
class ConcurrencyTest : public testing::StorageFixture {
protected:
    testing::TempFolder inputs;
};

// Unlocked, two imports of 300 each left 300 phrases, three of 3,600 left about 3,000.
TEST_F(ConcurrencyTest, ThreeImportsAtOnceKeepEveryPhrase)
{
    const std::map<std::string, int> sizes{{"ALPHA", 300}, {"BRAVO", 300}, {"CHARLIE", 3000}};
    std::map<std::string, pid_t> children;
    // All the imports are started before the first is waited for; waiting in this loop would run
    // them one after another, with nothing to contend for.
    for (const auto& [prefix, count] : sizes) {
        children[prefix] =
            startImport(folder.path(), linesFile(inputs.path(), prefix, count), inputs.path() / (prefix + ".out"));
    }
    // The order of waiting does not matter: a child that has already ended keeps its status until
    // it is asked for.
    for (const auto& [prefix, child] : children) {
        EXPECT_EQ(exitStatusOf(child), 0) << prefix;
        const std::string said = testing::readFile(inputs.path() / (prefix + ".out"));
        EXPECT_NE(said.find("Added " + std::to_string(sizes.at(prefix)) + " phrases"), std::string::npos) << said;
    }
    const std::vector<std::string> phrases = files.readAll(PuzzleList::Regular);
    EXPECT_EQ(phrases.size(), 3600u);
    const auto numbers = numbersByPrefix(phrases);
    // Exactly three prefixes means that no phrase was garbled into something with another first
    // word.
    EXPECT_EQ(numbers.size(), 3u);
    for (const auto& [prefix, count] : sizes) {
        EXPECT_EQ(numbers.contains(prefix) ? numbers.at(prefix) : std::vector<int>{}, oneTo(count))
            << prefix << ": each phrase once, in the order of its file";
    }
}

// Unlocked, an import beside the editor's adds lost editor phrases and overwrote imported ones.
TEST_F(ConcurrencyTest, AnImportRacingTheEditorsAddsKeepsBoth)
{
    const pid_t child =
        startImport(folder.path(), linesFile(inputs.path(), "IMPORTED", 3000), inputs.path() / "import.out");
    // A second object on the same folder, so that the longer lock wait applies to the editor's
    // adds only and `files` is left as it was for the reading afterwards.
    PuzzleFiles editorFiles(folder.path());
    editorFiles.setLockWait(std::chrono::seconds(2));  // as the game sets it
    int added = 0;
    int status = 0;
    bool importRunning = true;
    // Goes on until the import has ended and at least 300 phrases are in, so the adds run
    // alongside the whole import however long it takes. `added` is therefore known only
    // afterwards, and the totals below are built from it.
    while (importRunning || added < 300) {
        editorFiles.append(PuzzleList::Regular, "EDITOR " + std::to_string(added + 1));
        ++added;
        // WNOHANG returns 0 while the import runs. Once it has been reaped it must not be waited
        // for again, hence the test of `importRunning` first; `status` keeps its result for the
        // check below.
        if (importRunning && ::waitpid(child, &status, WNOHANG) == child) {
            importRunning = false;
        }
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << testing::readFile(inputs.path() / "import.out");

    const std::vector<std::string> phrases = files.readAll(PuzzleList::Regular);
    EXPECT_EQ(phrases.size(), static_cast<std::size_t>(3000 + added));
    const auto numbers = numbersByPrefix(phrases);
    EXPECT_EQ(numbers.size(), 2u);
    EXPECT_EQ(numbers.contains("IMPORTED") ? numbers.at("IMPORTED") : std::vector<int>{}, oneTo(3000));
    EXPECT_EQ(numbers.contains("EDITOR") ? numbers.at("EDITOR") : std::vector<int>{}, oneTo(added));
    const auto firstEditor =
        std::find_if(phrases.begin(), phrases.end(), [](const std::string& p) { return p.rfind("EDITOR", 0) == 0; });
    const auto lastImported = std::find_if(phrases.rbegin(), phrases.rend(),
                                           [](const std::string& p) { return p.rfind("IMPORTED", 0) == 0; });
    // The reverse iterator is turned into a forward index: in five phrases with the last imported
    // one at index 3, `rend - lastImported` is 4, less 1 is 3. An editor phrase must come before
    // that one.
    EXPECT_LT(firstEditor - phrases.begin(), phrases.rend() - lastImported - 1) << "the two writers took turns";
}

TEST_F(ConcurrencyTest, AWriterThatWillNotWaitLongerGivesUpWritingNothing)
{
    files.append(PuzzleList::Regular, "ONE");
    const std::string count = testing::readFile(file("stats.dat"));
    const std::string phrases = testing::readFile(file("words.dat"));
    // A flock lock belongs to the open file, not to the process, so a lock taken through this
    // separate open shuts out `files` within the same program.
    const int other = ::open(file("stats.dat").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(other, LOCK_EX), 0);
    // Covers both giving up at once and giving up after a wait that runs out.
    for (const auto wait : {std::chrono::milliseconds(0), std::chrono::milliseconds(20)}) {
        files.setLockWait(wait);
        const std::string busy = "stats.dat: another program is changing the list; nothing was stored";
        EXPECT_THROW(files.append(PuzzleList::Regular, "TWO"), ListBusy);
        EXPECT_EQ(errorOf([&] { files.append(PuzzleList::Regular, "TWO"); }), busy);
        EXPECT_EQ(errorOf([&] { files.replace(PuzzleList::Regular, 1, "UNO"); }), busy);
        EXPECT_EQ(files.readAll(PuzzleList::Regular), std::vector<std::string>{"ONE"}) << "readers take no lock";
    }
    // After six refused writes, three for each wait, both files must still match byte for byte.
    EXPECT_EQ(testing::readFile(file("stats.dat")), count);
    EXPECT_EQ(testing::readFile(file("words.dat")), phrases);
    EXPECT_EQ(errorOf([&] { files.append(PuzzleList::Bonus, "HI"); }), "no error") << "each list has its own lock";

    ::close(other);
    // Closing the only descriptor of that open file released its lock, so the same object can
    // write again, still with the 20 ms wait.
    files.append(PuzzleList::Regular, "TWO");
    EXPECT_EQ(files.readAll(PuzzleList::Regular), (std::vector<std::string>{"ONE", "TWO"}));
}

// Behind a writer that stopped while it held the lock, the tool says once that it waits, and
// waits on until the lock is let go.
TEST_F(ConcurrencyTest, TheToolSaysOnceThatItWaitsForAnotherProgramAndWaitsOn)
{
    // The holder opens stats.dat without O_CREAT, so the file has to exist before the fork.
    files.createMissing();
    const std::string countName = file("stats.dat").string();
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    // The child takes the lock and then stops itself. A stopped process keeps its descriptors open
    // and thus the lock, for as long as the test needs it.
    if (holder == 0) {
        const int fd = ::open(countName.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0 || ::flock(fd, LOCK_EX) != 0) {
            ::_exit(1);
        }
        ::raise(SIGSTOP);
        ::_exit(0);
    }
    int status = 0;
    // WUNTRACED makes waitpid return when the child stops, not only when it ends; without it this
    // would block for good. As the stop comes after the flock, the lock is surely held from here
    // on.
    ASSERT_EQ(::waitpid(holder, &status, WUNTRACED), holder);
    ASSERT_TRUE(WIFSTOPPED(status));

    const fs::path output = inputs.path() / "waiting.out";
    const fs::path lines = inputs.path() / "waited.txt";
    testing::writeFile(lines, "ONE\nTWO\nTHREE\nFOUR\nFIVE\n");
    const pid_t import = startImport(folder.path(), lines, output);
    const std::string waiting =
        "talvoria-puzzles: another program is changing the regular list; waiting for it to finish\n";
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Polls because the tool's start takes an unknown time. If the message never comes, the loop
    // ends after 60 seconds and the comparison below fails.
    while (testing::readFile(output).find(waiting) == std::string::npos && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Leaves time for a second message or an early write to appear; the comparison is with the
    // whole output, so either would show.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(testing::readFile(output), waiting) << "said once, and nothing stored yet";
    EXPECT_EQ(::waitpid(import, &status, WNOHANG), 0) << "still waiting";

    ::kill(holder, SIGKILL);
    ::waitpid(holder, &status, 0);
    // SIGKILL ends even a stopped process, and the lock went with its descriptor, so the waiting
    // import can now take it and finish.
    EXPECT_EQ(exitStatusOf(import), 0);
    EXPECT_EQ(testing::readFile(output), waiting + "Added 5 phrases.\n");
    EXPECT_EQ(files.readAll(PuzzleList::Regular).size(), 5u);
}

}  // namespace
}  // namespace talvoria::storage
