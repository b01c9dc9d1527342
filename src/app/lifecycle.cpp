/*
 * Creates a window's logic on first show, keeps it while loaded, and parks it on unload until it
 * can be destroyed. Both show calls go through one load path: construct, wrap in a view, load,
 * present. Unloading empties the slot, so the next show builds fresh logic, while the draw
 * memories live here and carry over. Once the program has ended, nothing more is loaded or
 * presented.
 */
#include "app/lifecycle.h"

namespace talvoria::app {

Lifecycle::Lifecycle(const services::Services& services, storage::PuzzleFiles& files, core::RandomSource& random,
                     WindowViews& views, records::GameRecords& records)
    : m_services(services), m_files(files), m_random(random), m_views(views), m_records(records)
{
}

Lifecycle::~Lifecycle() = default;

void Lifecycle::show(services::Window window)
{
    load(window, {});
}

void Lifecycle::showBonusRound(const services::BonusStart& start)
{
    load(services::Window::Bonus, start);
}

void Lifecycle::load(services::Window window, const services::BonusStart& start)
{
    if (m_ended) {
        return;
    }
    switch (window) {
    case services::Window::Main:
        if (!m_main) {
            m_main = std::make_unique<game::MainGame>(m_services, *this, m_files, m_random, m_drawnRegular, m_records);
            // Computer sources go in before load() runs; logic that already exists keeps the ones
            // it has.
            if (m_computerWords != nullptr) {
                m_main->setComputerSources(*m_computerWords, *m_computerRandom);
            }
            m_views.wrap(*m_main);
            m_main->load();
        }
        break;
    case services::Window::Bonus:
        if (!m_bonus) {
            m_bonus =
                std::make_unique<bonus::BonusRound>(m_services, *this, m_files, m_random, m_drawnBonus, m_records);
            if (m_computerWords != nullptr) {
                m_bonus->setComputerSources(*m_computerWords, *m_computerRandom);
            }
            m_views.wrap(*m_bonus);
            m_bonus->load(start.carriedTotal, start.recordEntry, start.player);
        }
        break;
    case services::Window::Editor:
        if (!m_editor) {
            m_editor = std::make_unique<editor::PhraseEditor>(m_services, *this, m_files);
            m_views.wrap(*m_editor);
            m_editor->load();
        }
        break;
    }
    // Checked again because load() is handed this host and may end the program through it; its
    // window must then not appear.
    if (!m_ended) {
        m_views.present(window);
    }
}

template <class Logic> void Lifecycle::retire(services::Window window, std::unique_ptr<Logic>& logic)
{
    if (!logic) {
        return;
    }
    m_views.release(window);
    // The raw pointer serves only as a key to find the entry again: a std::function must be
    // copyable, so it cannot hold the unique_ptr itself.
    services::WindowLogic* retired = logic.get();
    m_retired.push_back(std::move(logic));
    // Queued after release(), so the window is gone before the logic it refers to.
    m_views.later(
        [this, retired] { std::erase_if(m_retired, [retired](const auto& held) { return held.get() == retired; }); });
}

void Lifecycle::unload(services::Window window)
{
    switch (window) {
    case services::Window::Main: retire(window, m_main); break;
    case services::Window::Bonus: retire(window, m_bonus); break;
    case services::Window::Editor: retire(window, m_editor); break;
    }
}

void Lifecycle::endProgram(int status)
{
    // The first status stands: endProgram(1) followed by endProgram(0) leaves 1, and the views are
    // told once.
    if (m_ended) {
        return;
    }
    m_ended = true;
    m_status = status;
    m_views.end(status);
}

}  // namespace talvoria::app
