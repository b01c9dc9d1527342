// One run of the game on the puzzle files of the working directory.
#pragma once

#include "core/random_source.h"
#include "storage/puzzle_files.h"
#include "ui/qt/qt_services.h"

#include <QIcon>
#include <chrono>
#include <filesystem>

namespace talvoria::app {

// The game's icon from the desktop's icon theme, where the game is installed, else the icon's
// PNGs in the source tree, so that a game run from its build folder shows it too.
QIcon gameIcon();

// Makes gameIcon() the window icon of every window once the first frame is on the screen:
// looking it up in the icon themes and decoding its sizes would otherwise hold that frame back.
// Needs a QApplication.
void setIconAfterFirstFrame();

// How long the game waits for another program that is changing a puzzle list before it stores
// nothing and says so: the editor runs in the game's process and must not freeze for long.
inline constexpr std::chrono::milliseconds kGameLockWait{2000};

// The puzzle lists as the game keeps them, in `folder` (the working directory by default).
storage::PuzzleFiles gamePuzzleFiles(const std::filesystem::path& folder = {});

// Creates any missing puzzle file, starts the first game and runs the event loop until the
// program ends; returns the exit status. A puzzle file that cannot be created or read ends it
// with a message and status 1. Needs a QApplication.
int runGame(ui::QtServices& services, core::RandomSource& random);

}  // namespace talvoria::app
