// The windows of one run of the program: the lifecycle of their logic, each wrapped in its widget.
#pragma once

#include "app/lifecycle.h"
#include "bonus/widgets/bround.h"
#include "editor/widgets/edit.h"
#include "game/widgets/form1.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

namespace talvoria::app {

class Session final : public WindowViews {
public:
    Session(ui::UiServices& ui, storage::PuzzleFiles& files, core::RandomSource& random);
    ~Session() override;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    ui::WindowHost& host() { return m_lifecycle; }
    void show(ui::Window window) { m_lifecycle.show(window); }

    bool ended() const { return m_lifecycle.ended(); }
    int status() const { return m_lifecycle.status(); }
    // Called once when the program is to end; the default leaves the event loop.
    void setEndHandler(std::function<void(int)> handler) { m_onEnd = std::move(handler); }

    // The main window, from when it is first presented.
    game::Form1* mainWindow() const { return m_main; }
    bonus::Bround* bonusWindow() const { return m_bonus; }
    editor::Edit* editorWindow() const { return m_editor; }

private:
    void wrap(game::MainGame& logic) override;
    void wrap(bonus::BonusRound& logic) override;
    void wrap(editor::PhraseEditor& logic) override;
    void present(ui::Window window) override;
    void release(ui::Window window) override;
    void later(std::function<void()> call) override;
    void end(int status) override;

    Lifecycle m_lifecycle;
    game::MainGame* m_mainLogic = nullptr;  // the main game wrapped last; its window waits for present
    QPointer<game::Form1> m_main;
    QPointer<bonus::Bround> m_bonus;
    QPointer<editor::Edit> m_editor;
    // Windows released but not yet destroyed: they go before the logic they show.
    std::vector<QPointer<QMainWindow>> m_released;
    // Parent of the pending later calls: one still pending when the session ends runs then.
    QObject m_pending;
    std::function<void(int)> m_onEnd;
};

}  // namespace talvoria::app
