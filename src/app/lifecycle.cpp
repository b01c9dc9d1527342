#include "app/lifecycle.h"

namespace talvoria::app {

Lifecycle::Lifecycle(ui::UiServices& ui, storage::PuzzleFiles& files, core::RandomSource& random, WindowViews& views)
    : m_ui(ui), m_files(files), m_random(random), m_views(views)
{
}

Lifecycle::~Lifecycle() = default;

void Lifecycle::show(ui::Window window)
{
    if (m_ended) {
        return;
    }
    switch (window) {
    case ui::Window::Main:
        if (!m_main) {
            m_main = std::make_unique<game::MainGame>(m_ui, *this, m_files, m_random);
            m_views.wrap(*m_main);
            m_main->load();
        }
        break;
    case ui::Window::Bonus:
        if (!m_bonus) {
            const long long carried = m_main ? m_main->state().bmoney : 0;
            m_bonus = std::make_unique<bonus::BonusRound>(m_ui, *this, m_files, m_random);
            m_views.wrap(*m_bonus);
            m_bonus->load(carried);
        }
        break;
    case ui::Window::Editor:
        if (!m_editor) {
            m_editor = std::make_unique<editor::PhraseEditor>(m_ui, *this, m_files);
            m_views.wrap(*m_editor);
            m_editor->load();
        }
        break;
    }
    if (!m_ended) {
        m_views.present(window);
    }
}

template <class Logic> void Lifecycle::retire(ui::Window window, std::unique_ptr<Logic>& logic)
{
    if (!logic) {
        return;
    }
    m_views.release(window);
    core::WindowLogic* retired = logic.get();
    m_retired.push_back(std::move(logic));
    m_views.later(
        [this, retired] { std::erase_if(m_retired, [retired](const auto& held) { return held.get() == retired; }); });
}

void Lifecycle::unload(ui::Window window)
{
    switch (window) {
    case ui::Window::Main: retire(window, m_main); break;
    case ui::Window::Bonus: retire(window, m_bonus); break;
    case ui::Window::Editor: retire(window, m_editor); break;
    }
}

void Lifecycle::endProgram(int status)
{
    if (m_ended) {
        return;
    }
    m_ended = true;
    m_status = status;
    m_views.end(status);
}

}  // namespace talvoria::app
