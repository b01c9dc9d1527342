// The lifecycle of the three windows' logic: loading on show, the carried total, unloading, and
// destruction once the running handler has returned.
#pragma once

#include "bonus/bonus_round.h"
#include "core/draw_memory.h"
#include "core/random_source.h"
#include "editor/phrase_editor.h"
#include "game/main_game.h"
#include "records/game_records.h"
#include "services/services.h"
#include "services/windows.h"
#include "storage/puzzle_files.h"

#include <functional>
#include <memory>
#include <vector>

namespace talvoria::app {

// What the lifecycle asks of the toolkit's side: a window around each logic object, and a call
// made once the running handler has returned.
class WindowViews {
public:
    virtual ~WindowViews() = default;
    // A window for logic that has just been created and is about to load. The logic outlives it.
    virtual void wrap(game::MainGame& logic) = 0;
    virtual void wrap(bonus::BonusRound& logic) = 0;
    virtual void wrap(editor::PhraseEditor& logic) = 0;
    // Shows the window of loaded logic and brings it to the front.
    virtual void present(services::Window window) = 0;
    // Takes the window away: hidden at once, destroyed once the running handler has returned and
    // before the logic it shows.
    virtual void release(services::Window window) = 0;
    // Runs `call` once the running handler has returned, after the windows released before it
    // are destroyed.
    virtual void later(std::function<void()> call) = 0;
    // The program is to end with the status.
    virtual void end(int status) = 0;
};

class Lifecycle final : public services::WindowHost {
public:
    // Every finished game is kept in `records`.
    Lifecycle(const services::Services& services, storage::PuzzleFiles& files, core::RandomSource& random,
              WindowViews& views, records::GameRecords& records = records::NoRecords::shared());
    ~Lifecycle() override;
    Lifecycle(const Lifecycle&) = delete;
    Lifecycle& operator=(const Lifecycle&) = delete;

    // A window not loaded is created and loaded first (with its dialogs); a bonus round shown
    // this way carries a total of 0 and completes no record.
    void show(services::Window window) override;
    void showBonusRound(const services::BonusStart& start) override;
    // The logic stops being the window's at once and is destroyed once the handler returns.
    void unload(services::Window window) override;
    void endProgram(int status) override;

    // What the computer players of the windows made from now on play with, in place of
    // Debian's word lists and draws of their own (for tests and the tournament).
    void setComputerSources(players::WordLists& words, core::RandomSource& random)
    {
        m_computerWords = &words;
        m_computerRandom = &random;
    }

    bool ended() const { return m_ended; }
    int status() const { return m_status; }

    // The loaded logic of each window, or null.
    game::MainGame* mainGame() const { return m_main.get(); }
    bonus::BonusRound* bonusRound() const { return m_bonus.get(); }
    editor::PhraseEditor* phraseEditor() const { return m_editor.get(); }

private:
    template <class Logic> void retire(services::Window window, std::unique_ptr<Logic>& logic);
    void load(services::Window window, const services::BonusStart& start);

    services::Services m_services;
    storage::PuzzleFiles& m_files;
    core::RandomSource& m_random;
    // The puzzles drawn in this run, regular and bonus: none comes up twice until all have.
    core::DrawMemory m_drawnRegular;
    core::DrawMemory m_drawnBonus;
    WindowViews& m_views;
    records::GameRecords& m_records;
    std::unique_ptr<game::MainGame> m_main;
    std::unique_ptr<bonus::BonusRound> m_bonus;
    std::unique_ptr<editor::PhraseEditor> m_editor;
    std::vector<std::unique_ptr<services::WindowLogic>> m_retired;  // unloaded, waiting for the handler to return
    players::WordLists* m_computerWords = nullptr;
    core::RandomSource* m_computerRandom = nullptr;
    bool m_ended = false;
    int m_status = 0;
};

}  // namespace talvoria::app
