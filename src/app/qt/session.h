// The windows of one run of the program: the lifecycle of their logic, each wrapped in its widget.
#pragma once

#include "app/lifecycle.h"
#include "bonus/widgets/bonus_window.h"
#include "editor/widgets/editor_window.h"
#include "game/widgets/main_window.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

namespace talvoria::app {

class Session final : public WindowViews {
public:
    Session(const services::Services& services, storage::PuzzleFiles& files, core::RandomSource& random,
            records::GameRecords& records = records::NoRecords::shared());
    ~Session() override;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    services::WindowHost& host() { return m_lifecycle; }
    // What the computer players play with, in place of Debian's word lists (for tests).
    void setComputerSources(players::WordLists& words, core::RandomSource& random)
    {
        m_lifecycle.setComputerSources(words, random);
    }
    void show(services::Window window) { m_lifecycle.show(window); }

    bool ended() const { return m_lifecycle.ended(); }
    int status() const { return m_lifecycle.status(); }
    // Called once when the program is to end; the default leaves the event loop.
    void setEndHandler(std::function<void(int)> handler) { m_onEnd = std::move(handler); }

    // The main window, from when it is first presented.
    game::MainWindow* mainWindow() const { return m_main; }
    bonus::BonusWindow* bonusWindow() const { return m_bonus; }
    editor::EditorWindow* editorWindow() const { return m_editor; }

private:
    void wrap(game::MainGame& logic) override;
    void wrap(bonus::BonusRound& logic) override;
    void wrap(editor::PhraseEditor& logic) override;
    void present(services::Window window) override;
    void release(services::Window window) override;
    void later(std::function<void()> call) override;
    void end(int status) override;

    Lifecycle m_lifecycle;
    game::MainGame* m_mainLogic = nullptr;  // the main game wrapped last; its window waits for present
    QPointer<game::MainWindow> m_main;
    QPointer<bonus::BonusWindow> m_bonus;
    QPointer<editor::EditorWindow> m_editor;
    // Windows released but not yet destroyed: they go before the logic they show.
    std::vector<QPointer<QMainWindow>> m_released;
    // Parent of the pending later calls: one still pending when the session ends runs then.
    QObject m_pending;
    std::function<void(int)> m_onEnd;
};

}  // namespace talvoria::app
