// A main game on scripted dialogs, a fixed random source and puzzle files in a fresh folder.
#pragma once

#include "core/codepage.h"
#include "game/main_game.h"
#include "scripted_ui.h"

#include <gtest/gtest.h>

namespace talvoria::game {

class MainGameTest : public ::testing::Test {
protected:
    // Starts a game whose first draw is `phrase` (none for an empty list), the names answered
    // with `names`, and clears the log and the sounds.
    void start(std::optional<std::string> phrase, std::vector<std::string> names = {"ANN", "BOB", "CY"})
    {
        if (phrase) {
            files.append(storage::PuzzleList::Regular, *phrase);
        }
        ui.prompts.assign(names.begin(), names.end());
        game = std::make_unique<MainGame>(ui, ui, files, random, ui.drawnRegular);
        game->load();
        ui.log.clear();
        ui.heard.clear();
        ui.timeline.clear();
    }
    const MainState& s() const { return game->state(); }
    std::vector<std::string> takeLog() { return std::exchange(ui.log, {}); }
    // Spins onto the wheel position.
    void spinAt(int position)
    {
        random.values.push_back(testing::wheelDraw(position));
        game->spinClicked();
    }
    void call(const std::string& letter)
    {
        game->setLetterText(letter);
        game->letterEnter();
    }
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i) {
            ui.tick();
        }
    }
    // Which cells (1-based) are visible, revealed, and what they show, as three strings of 52.
    std::string visibility() const
    {
        std::string out;
        for (const Cell& c : s().board.cells()) {
            out += c.visible ? (c.revealed ? 'r' : 'b') : '.';
        }
        return out;
    }

    testing::TempFolder folder;
    storage::PuzzleFiles files{folder.path()};
    testing::ScriptedUi ui;
    testing::FixedRandom random;
    std::unique_ptr<MainGame> game;
};

}  // namespace talvoria::game
