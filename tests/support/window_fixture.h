// A window and its logic on the scripted services and the puzzle files of a fresh folder.
#pragma once

#include "bonus/bonus_round.h"
#include "game/main_game.h"
#include "scripted_ui.h"
#include "storage/puzzle_files.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace talvoria::testing {

template <class Window> class WindowTest : public ::testing::Test {
protected:
    using Logic = std::remove_reference_t<decltype(std::declval<Window&>().logic())>;

    // Stores the phrases, then creates the logic and its window and shows the window. `load`
    // runs the logic's load handler, as the program does before it shows a window.
    template <class Load> void open(Load&& load)
    {
        if constexpr (std::is_same_v<Logic, game::MainGame>) {
            logic = std::make_unique<Logic>(ui, ui, files, random, ui.drawnRegular);
        } else if constexpr (std::is_same_v<Logic, bonus::BonusRound>) {
            logic = std::make_unique<Logic>(ui, ui, files, random, ui.drawnBonus);
        } else {
            logic = std::make_unique<Logic>(ui, ui, files);
        }
        window = std::make_unique<Window>(*logic);
        load(*logic);
        window->show();
        QApplication::setActiveWindow(window.get());
    }

    void store(storage::PuzzleList list, const std::vector<std::string>& phrases)
    {
        for (const std::string& phrase : phrases) {
            files.append(list, phrase);
        }
    }

    TempFolder folder;
    storage::PuzzleFiles files{folder.path()};
    ScriptedUi ui;
    FixedRandom random;
    std::unique_ptr<Logic> logic;
    // Destroyed before the logic it shows.
    std::unique_ptr<Window> window;
};

}  // namespace talvoria::testing
