// The game's editor beside another program that holds a puzzle list's lock for a moment.
#include "app/qt/program.h"
#include "editor/phrase_editor.h"
#include "scripted_ui.h"
#include "storage/puzzle_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace talvoria {
namespace {

using storage::PuzzleList;

// Another process that holds the list's lock for `held`, as the puzzle tool does during a long
// import, with the lock both kinds of lock see: flock and a record lock.
pid_t holdLock(const std::filesystem::path& countFile, std::chrono::milliseconds held)
{
    int ready[2];
    EXPECT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        const int fd = ::open(countFile.c_str(), O_RDWR);
        struct flock whole {};
        whole.l_type = F_WRLCK;
        whole.l_whence = SEEK_SET;
        const bool locked = fd >= 0 && ::flock(fd, LOCK_EX) == 0 && ::fcntl(fd, F_SETLKW, &whole) == 0;
        const char said = locked ? 'y' : 'n';
        (void)!::write(ready[1], &said, 1);
        std::this_thread::sleep_for(held);
        ::_exit(0);
    }
    ::close(ready[1]);
    char said = 'n';
    EXPECT_EQ(::read(ready[0], &said, 1), 1);
    ::close(ready[0]);
    EXPECT_EQ(said, 'y') << "the other program holds the lock";
    return child;
}

TEST(EditorBesideAnotherProgram, AnAddWaitsOutALockHeldForHalfASecond)
{
    testing::TempFolder folder;
    storage::PuzzleFiles files = app::gamePuzzleFiles(folder.path());
    files.append(PuzzleList::Regular, "ONE");
    const pid_t holder = holdLock(folder.path() / "stats.dat", std::chrono::milliseconds(500));
    EXPECT_NO_THROW(files.append(PuzzleList::Regular, "TWO")) << "the game waits longer than a moment";
    ::waitpid(holder, nullptr, 0);
    EXPECT_EQ(files.readAll(PuzzleList::Regular), (std::vector<std::string>{"ONE", "TWO"}));
}

TEST(EditorBesideAnotherProgram, AnAddAfterAnotherProgramAddedToTheBonusListShowsTheBonusList)
{
    testing::TempFolder folder;
    storage::PuzzleFiles files(folder.path());
    files.append(PuzzleList::Regular, "ONE");
    files.append(PuzzleList::Bonus, "TEA");
    testing::ScriptedUi ui;
    editor::PhraseEditor editor(ui, ui, files);
    editor.load();
    editor.viewBonus();
    storage::PuzzleFiles(folder.path()).append(PuzzleList::Bonus, "SUN");
    editor.setAddText("moon");
    editor.addClicked();
    EXPECT_EQ(editor.state().existing.list, PuzzleList::Bonus);
    EXPECT_EQ(editor.state().listingCaption, core::Text::ExistingBonus);
    EXPECT_EQ(editor.listing().text(), "\r\n1. TEA\r\n2. SUN\r\n3. MOON");
}

}  // namespace
}  // namespace talvoria
