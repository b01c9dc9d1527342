#include "scripted_ui.h"
#include "storage/puzzle_files.h"

#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace talvoria::storage {
namespace {

// Forks a child that runs `write` on the folder's puzzle files until it is killed, a random
// moment (up to `maxDelay`) after it started; returns the regular list as the kill left it.
std::vector<std::string> listAfterKilling(const testing::TempFolder& folder, std::mt19937& random,
                                          std::chrono::microseconds maxDelay,
                                          const std::function<void(PuzzleFiles&)>& write)
{
    std::uniform_int_distribution<int> delayMicroseconds(0, static_cast<int>(maxDelay.count()));
    // The delay counts from the moment the child is running, so that a busy machine starting
    // it slowly does not land every kill before the first append.
    int ready[2];
    EXPECT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    EXPECT_GE(child, 0);
    if (child == 0) {
        ::close(ready[0]);
        PuzzleFiles files(folder.path());
        const char go = 1;
        (void)!::write(ready[1], &go, 1);
        write(files);
        ::_exit(0);
    }
    ::close(ready[1]);
    char go = 0;
    (void)!::read(ready[0], &go, 1);
    ::close(ready[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    return PuzzleFiles(folder.path()).readAll(PuzzleList::Regular);
}

// A child process appends numbered phrases until it is killed; whatever the moment of the
// kill, the list must read as a list: every phrase the count covers is the one appended there.
TEST(KilledWriter, LeavesTheOldListOrTheNewOneNeverACountAheadOfItsPhrase)
{
    testing::TempFolder folder;
    std::mt19937 random(20261222);
    constexpr int kKills = 60;
    int listsSeen = 0;
    std::size_t previous = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        const std::vector<std::string> phrases =
            listAfterKilling(folder, random, std::chrono::microseconds(12000), [](PuzzleFiles& files) {
                for (int i = 0; i < 100000; ++i) {
                    const std::int32_t next = files.readCount(PuzzleList::Regular) + 1;
                    files.append(PuzzleList::Regular, "P" + std::to_string(next));
                }
            });
        ASSERT_GE(phrases.size(), previous) << "a kill never shortens the list";
        for (std::size_t i = 0; i < phrases.size(); ++i) {
            ASSERT_EQ(phrases[i], "P" + std::to_string(i + 1)) << "after kill " << kill << ", phrase " << i + 1;
        }
        listsSeen += phrases.size() > previous ? 1 : 0;
        previous = phrases.size();
    }
    EXPECT_GT(listsSeen, kKills / 4) << "most kills land after some appends";
}

// The same with batches stored in one go: a kill leaves whole batches only, and never a list
// that reads as damaged. Every other child starts on a new folder, so that kills land in the
// first batch of a list that has no count yet.
TEST(KilledWriter, LeavesWholeBatchesOfAnAppendAll)
{
    testing::TempFolder growing;
    std::mt19937 random(20261223);
    constexpr int kKills = 40;
    constexpr std::int32_t kBatch = 500;
    int listsSeen = 0;
    std::size_t previous = 0;
    const auto writeBatches = [](PuzzleFiles& files) {
        std::vector<std::string> batch(kBatch);
        for (int round = 0; round < 1000; ++round) {
            const std::int32_t first = files.readCount(PuzzleList::Regular) + 1;
            for (std::int32_t i = 0; i < kBatch; ++i) {
                batch[static_cast<std::size_t>(i)] = "P" + std::to_string(first + i);
            }
            const std::vector<std::string_view> views(batch.begin(), batch.end());
            std::size_t kept = 0;
            files.appendAll(PuzzleList::Regular, views, kept);
        }
    };
    for (int kill = 0; kill < kKills; ++kill) {
        const bool fresh = kill % 2 == 1;
        const testing::TempFolder newFolder;
        const std::vector<std::string> phrases = listAfterKilling(
            fresh ? newFolder : growing, random, std::chrono::microseconds(fresh ? 8000 : 15000), writeBatches);
        if (!fresh) {
            ASSERT_GE(phrases.size(), previous) << "a kill never shortens the list";
            listsSeen += phrases.size() > previous ? 1 : 0;
            previous = phrases.size();
        }
        ASSERT_EQ(phrases.size() % kBatch, 0u) << "after kill " << kill;
        for (std::size_t i = 0; i < phrases.size(); ++i) {
            ASSERT_EQ(phrases[i], "P" + std::to_string(i + 1)) << "after kill " << kill << ", phrase " << i + 1;
        }
    }
    EXPECT_GT(listsSeen, kKills / 8) << "most kills land after some batches";
}

}  // namespace
}  // namespace talvoria::storage
