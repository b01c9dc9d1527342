#include "scripted_ui.h"
#include "storage/puzzle_files.h"

#include <gtest/gtest.h>
#include <random>
#include <signal.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace talvoria::storage {
namespace {

// A child process appends numbered phrases until it is killed; whatever the moment of the
// kill, the list must read as a list: every phrase the count covers is the one appended there.
TEST(KilledWriter, LeavesTheOldListOrTheNewOneNeverACountAheadOfItsPhrase)
{
    testing::TempFolder folder;
    std::mt19937 random(20261222);
    std::uniform_int_distribution<int> delayMicroseconds(0, 12000);
    constexpr int kKills = 60;
    int listsSeen = 0;
    std::int32_t previous = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        // The delay counts from the moment the child is running, so that a busy machine starting
        // it slowly does not land every kill before the first append.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            PuzzleFiles files(folder.path());
            const char go = 1;
            (void)!::write(ready[1], &go, 1);
            for (int i = 0; i < 100000; ++i) {
                const std::int32_t next = files.readCount(PuzzleList::Regular) + 1;
                files.append(PuzzleList::Regular, "P" + std::to_string(next));
            }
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

        const PuzzleFiles files(folder.path());
        const std::vector<std::string> phrases = files.readAll(PuzzleList::Regular);
        ASSERT_GE(phrases.size(), static_cast<std::size_t>(previous)) << "a kill never shortens the list";
        for (std::size_t i = 0; i < phrases.size(); ++i) {
            ASSERT_EQ(phrases[i], "P" + std::to_string(i + 1)) << "after kill " << kill << ", phrase " << i + 1;
        }
        listsSeen += phrases.size() > static_cast<std::size_t>(previous) ? 1 : 0;
        previous = static_cast<std::int32_t>(phrases.size());
    }
    EXPECT_GT(listsSeen, kKills / 4) << "most kills land after some appends";
}

}  // namespace
}  // namespace talvoria::storage
