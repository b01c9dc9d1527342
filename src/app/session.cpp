/*
 * Builds a window the first time it is asked for, runs the load of the logic inside it and only
 * then puts it on the screen; a later request brings the same window forward. Each logic object
 * gets this session as its host, so it can call show, unload and endProgram from its own handlers,
 * even during its load. The three window pointers are the shared state: a null one makes the next
 * show build and load afresh. Once the program has ended, show does nothing.
 */
#include "session.h"

#include "form1.h"

#include <QCoreApplication>

namespace talvoria::app {

Session::Session(ui::UiServices& ui, storage::PuzzleFiles& files, storage::RandomSource& random)
    : m_ui(ui), m_files(files), m_random(random)
{
}

Session::~Session()
{
    // A window already destroyed reads as null here, and deleting null does nothing.
    delete m_main.data();
    delete m_bonus.data();
    delete m_editor.data();
}

namespace {

// Hides a window whose own handler may still be running and destroys it once control is back
// in the event loop.
template <class W> void unloadLater(QPointer<W>& window)
{
    if (window) {
        window->hide();
        window->deleteLater();
        // Cleared at once, so a show that comes before the deferred deletion builds a new window.
        window = nullptr;
    }
}

}  // namespace

void Session::show(ui::Window window)
{
    if (m_ended) {
        return;
    }
    switch (window) {
    case ui::Window::Main:
        if (!m_main) {
            m_main = new game::Form1(std::make_unique<game::MainGame>(m_ui, *this, m_files, m_random));
            m_main->logic().load();
            // The load may have called endProgram; the window then stays hidden.
            if (m_ended) {
                return;
            }
        }
        m_main->showMaximized();
        m_main->activateWindow();
        break;
    case ui::Window::Bonus:
        // Without a main window the round starts from a total of 0.
        if (!m_bonus) {
            // The carried total is read from the main window while it is still loaded.
            const long long carried = m_main ? m_main->logic().state().bmoney : 0;
            m_bonus = new bonus::Bround(std::make_unique<bonus::BonusRound>(m_ui, *this, m_files, m_random));
            m_bonus->logic().load(carried);
            if (m_ended) {
                return;
            }
        }
        m_bonus->showMaximized();
        m_bonus->activateWindow();
        break;
    case ui::Window::Editor:
        if (!m_editor) {
            m_editor = new editor::Edit(std::make_unique<editor::PhraseEditor>(m_ui, *this, m_files));
            m_editor->logic().load();
            if (m_ended) {
                return;
            }
        }
        m_editor->show();
        m_editor->raise();
        m_editor->activateWindow();
        break;
    }
}

void Session::unload(ui::Window window)
{
    switch (window) {
    case ui::Window::Main: unloadLater(m_main); break;
    case ui::Window::Bonus: unloadLater(m_bonus); break;
    case ui::Window::Editor: unloadLater(m_editor); break;
    }
}

void Session::endProgram(int status)
{
    // The first status stands: a second call neither changes it nor reaches the handler.
    if (m_ended) {
        return;
    }
    m_ended = true;
    m_status = status;
    if (m_onEnd) {
        m_onEnd(status);
    } else {
        QCoreApplication::exit(status);
    }
}

}  // namespace talvoria::app
