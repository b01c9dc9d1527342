// The windows of one run of the program: the main window, the bonus round and the editor.
#pragma once

#include "puzzle_files.h"
#include "random_source.h"
#include "ui_services.h"

#include <QPointer>
#include <functional>

#include "bround.h"
#include "edit.h"
#include "form1.h"

namespace talvoria::app {

class Session final : public ui::WindowHost {
public:
    Session(ui::UiServices& ui, storage::PuzzleFiles& files, storage::RandomSource& random);
    ~Session() override;

    void show(ui::Window window) override;
    void unload(ui::Window window) override;
    void endProgram(int status) override;

    bool ended() const { return m_ended; }
    int status() const { return m_status; }
    // Called once when the program is to end; the default leaves the event loop.
    void setEndHandler(std::function<void(int)> handler) { m_onEnd = std::move(handler); }

    game::Form1* mainWindow() const { return m_main; }
    bonus::Bround* bonusWindow() const { return m_bonus; }
    editor::Edit* editorWindow() const { return m_editor; }

private:
    ui::UiServices& m_ui;
    storage::PuzzleFiles& m_files;
    storage::RandomSource& m_random;
    QPointer<game::Form1> m_main;
    QPointer<bonus::Bround> m_bonus;
    QPointer<editor::Edit> m_editor;
    bool m_ended = false;
    int m_status = 0;
    std::function<void(int)> m_onEnd;
};

}  // namespace talvoria::app
