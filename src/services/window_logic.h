// What the logic of every window shares: its view's notification, messages and guarded actions.
#pragma once

#include "core/message.h"
#include "services/services.h"
#include "services/windows.h"

#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace talvoria::services {

class WindowLogic {
public:
    virtual ~WindowLogic() = default;
    WindowLogic(const WindowLogic&) = delete;
    WindowLogic& operator=(const WindowLogic&) = delete;

    // Called whenever the state changes, before every dialog and at the end of every action.
    void setChangedHandler(std::function<void()> handler) { m_changed = std::move(handler); }

    // The services the logic talks through, for the window that shows it.
    const Services& services() const { return m_services; }

protected:
    WindowLogic(const Services& services, WindowHost& host) : m_services(services), m_host(host) {}

    void notify()
    {
        if (m_changed) {
            m_changed();
        }
    }

    void play(Sound sound) { m_services.sounds.play(sound); }
    // A chime for each cell, in the order given (reading order).
    void chime(const std::vector<int>& cells)
    {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            play(Sound::Chime);
        }
    }

    // A message over a window that shows the current state.
    void say(const core::Message& message)
    {
        notify();
        m_services.dialogs.message(message);
    }
    // Tells a screen reader's user what happened; nothing is shown.
    void announce(const core::Message& message) { m_services.announcer.announce(message); }
    std::string prompt(const core::Message& text, const core::Message& title = {core::Text::Title},
                       const std::string& typed = {})
    {
        notify();
        return m_services.dialogs.prompt(text, title, typed);
    }
    const Choices& choices() const { return m_services.choices.choices(); }
    // The letters of the players' language.
    const core::Letters& letters() const { return m_services.dialogs.letters(); }

    // Runs an action unless the window is finished, then tells the view. A failure the action
    // throws (a puzzle file that cannot be read or written) is shown, in the player's words where
    // it names itself as a message, and ends the program: nothing is thrown into the event loop.
    template <class Action> void guarded(Action&& action)
    {
        if (m_finished) {
            return;
        }
        try {
            action();
        } catch (const core::Failure& error) {
            endWith({.text = core::Text::Closing, .cause = {error.message()}});
            return;
        } catch (const std::exception& error) {
            endWith({.text = core::Text::Closing, .detail = error.what()});
            return;
        }
        if (!m_finished) {
            notify();
        }
    }

    // Stops the window's clock, if it has one, when a failure ends the program.
    virtual void stopClock() {}

    Services m_services;
    WindowHost& m_host;
    bool m_finished = false;  // unloaded or ending: no further action runs

private:
    // Says why the program cannot go on and ends it.
    void endWith(const core::Message& closing)
    {
        m_finished = true;
        stopClock();
        say(closing);
        m_host.endProgram(1);
    }

    std::function<void()> m_changed;
};

}  // namespace talvoria::services
