// One run of the game on the puzzle files of the working directory.
#pragma once

#include "core/random_source.h"
#include "ui/ui_services.h"

namespace talvoria::app {

// Creates any missing puzzle file, starts the first game and runs the event loop until the
// program ends; returns the exit status. A puzzle file that cannot be created or read ends it
// with a message and status 1. Needs a QApplication.
int runGame(ui::UiServices& ui, core::RandomSource& random);

}  // namespace talvoria::app
