#include "app/qt/session.h"

#include <QCoreApplication>

namespace talvoria::app {
namespace {

// Hides a window whose own handler may still be running and destroys it once control is back
// in the event loop; until then it is kept among the released ones.
template <class W> void releaseLater(QPointer<W>& window, std::vector<QPointer<QMainWindow>>& released)
{
    if (window) {
        window->hide();
        window->deleteLater();
        std::erase_if(released, [](const QPointer<QMainWindow>& gone) { return gone.isNull(); });
        released.emplace_back(window.data());
        window = nullptr;
    }
}

// A call made when the object is destroyed: deferred deletions run in the order they were
// asked for, and only once the handler that asked has returned to its event loop.
class DeferredCall final : public QObject {
public:
    DeferredCall(std::function<void()> call, QObject* parent) : QObject(parent), m_call(std::move(call)) {}
    ~DeferredCall() override { m_call(); }
    DeferredCall(const DeferredCall&) = delete;
    DeferredCall& operator=(const DeferredCall&) = delete;

private:
    std::function<void()> m_call;
};

template <class W> void presentMaximized(W* window)
{
    window->showMaximized();
    window->activateWindow();
}

}  // namespace

Session::Session(const services::Services& services, storage::PuzzleFiles& files, core::RandomSource& random,
                 records::GameRecords& records)
    : m_lifecycle(services, files, random, *this, records)
{
}

Session::~Session()
{
    // A session ended without its event loop running again still destroys every window before
    // the logic it shows.
    for (const QPointer<QMainWindow>& window : m_released) {
        delete window.data();
    }
    delete m_main.data();
    delete m_bonus.data();
    delete m_editor.data();
}

// The main window is built when it is first presented: its load asks the names and deals the
// round before it shows, and the first of those prompts is the player's first sight of the game.
void Session::wrap(game::MainGame& logic)
{
    m_mainLogic = &logic;
}

void Session::wrap(bonus::BonusRound& logic)
{
    m_bonus = new bonus::BonusWindow(logic);
}

void Session::wrap(editor::PhraseEditor& logic)
{
    m_editor = new editor::EditorWindow(logic);
}

void Session::present(services::Window window)
{
    switch (window) {
    case services::Window::Main:
        if (!m_main) {
            m_main = new game::MainWindow(*m_mainLogic);
        }
        presentMaximized(m_main.data());
        break;
    case services::Window::Bonus: presentMaximized(m_bonus.data()); break;
    case services::Window::Editor:
        m_editor->show();
        m_editor->raise();
        m_editor->activateWindow();
        break;
    }
}

void Session::release(services::Window window)
{
    switch (window) {
    case services::Window::Main:
        m_mainLogic = nullptr;
        releaseLater(m_main, m_released);
        break;
    case services::Window::Bonus: releaseLater(m_bonus, m_released); break;
    case services::Window::Editor: releaseLater(m_editor, m_released); break;
    }
}

void Session::later(std::function<void()> call)
{
    (new DeferredCall(std::move(call), &m_pending))->deleteLater();
}

void Session::end(int status)
{
    if (m_onEnd) {
        m_onEnd(status);
    } else {
        QCoreApplication::exit(status);
    }
}

}  // namespace talvoria::app
