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
    delete m_main.data();
}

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
            if (m_ended) {
                return;
            }
        }
        m_main->showMaximized();
        m_main->activateWindow();
        break;
    case ui::Window::Bonus:
    case ui::Window::Editor: break;
    }
}

void Session::unload(ui::Window window)
{
    switch (window) {
    case ui::Window::Main:
        if (m_main) {
            // The window's own handler is still running: it goes once control is back in the loop.
            m_main->hide();
            m_main->deleteLater();
            m_main = nullptr;
        }
        break;
    case ui::Window::Bonus:
    case ui::Window::Editor: break;
    }
}

void Session::endProgram(int status)
{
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
