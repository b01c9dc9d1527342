// The lifecycle of the three windows' logic: loading on show, the carried total, unloading, and
// destruction once the running handler has returned.
#pragma once

#include "bonus/bonus_round.h"
#include "core/random_source.h"
#include "editor/phrase_editor.h"
#include "game/main_game.h"
#include "storage/puzzle_files.h"
#include "ui/ui_services.h"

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
    virtual void present(ui::Window window) = 0;
    // Takes the window away: hidden at once, destroyed once the running handler has returned and
    // before the logic it shows.
    virtual void release(ui::Window window) = 0;
    // Runs `call` once the running handler has returned, after the windows released before it
    // are destroyed.
    virtual void later(std::function<void()> call) = 0;
    // The program is to end with the status.
    virtual void end(int status) = 0;
};

class Lifecycle final : public ui::WindowHost {
public:
    Lifecycle(ui::UiServices& ui, storage::PuzzleFiles& files, core::RandomSource& random, WindowViews& views);
    ~Lifecycle() override;
    Lifecycle(const Lifecycle&) = delete;
    Lifecycle& operator=(const Lifecycle&) = delete;

    // A window not loaded is created and loaded first (with its dialogs); the bonus round reads
    // the carried total from the main game while that is still loaded.
    void show(ui::Window window) override;
    // The logic stops being the window's at once and is destroyed once the handler returns.
    void unload(ui::Window window) override;
    void endProgram(int status) override;

    bool ended() const { return m_ended; }
    int status() const { return m_status; }

    // The loaded logic of each window, or null.
    game::MainGame* mainGame() const { return m_main.get(); }
    bonus::BonusRound* bonusRound() const { return m_bonus.get(); }
    editor::PhraseEditor* phraseEditor() const { return m_editor.get(); }

private:
    template <class Logic> void retire(ui::Window window, std::unique_ptr<Logic>& logic);

    ui::UiServices& m_ui;
    storage::PuzzleFiles& m_files;
    core::RandomSource& m_random;
    WindowViews& m_views;
    std::unique_ptr<game::MainGame> m_main;
    std::unique_ptr<bonus::BonusRound> m_bonus;
    std::unique_ptr<editor::PhraseEditor> m_editor;
    std::vector<std::unique_ptr<core::WindowLogic>> m_retired;  // unloaded, waiting for the handler to return
    bool m_ended = false;
    int m_status = 0;
};

}  // namespace talvoria::app
