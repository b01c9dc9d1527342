// The skeleton of every window: the logic whose state it shows, the title-bar close that waits
// for an open dialog, and the logic's requests for the focus.
#pragma once

#include <QApplication>
#include <QCloseEvent>
#include <QMainWindow>

namespace talvoria::ui {

// `Logic` is a services::WindowLogic; it outlives the window.
template <class Logic> class LogicWindow : public QMainWindow {
public:
    ~LogicWindow() override { m_logic.setChangedHandler({}); }
    LogicWindow(const LogicWindow&) = delete;
    LogicWindow& operator=(const LogicWindow&) = delete;

    Logic& logic() const { return m_logic; }

protected:
    explicit LogicWindow(Logic& logic) : m_logic(logic) {}

    // Shows the logic's state now and after every change: called once the controls are built.
    void follow()
    {
        m_logic.setChangedHandler([this] { render(); });
        render();
    }

    virtual void render() = 0;
    // The title bar's close control, pressed while no dialog is open.
    virtual void closeRequested() = 0;

    // While a modal dialog is open a handler waits in it, and the close is refused.
    void closeEvent(QCloseEvent* event) override
    {
        if (QApplication::activeModalWidget()) {
            event->ignore();
            return;
        }
        closeRequested();
        QMainWindow::closeEvent(event);
    }

    // Whether the logic asked for the focus again: `requests` is its count of requests.
    bool focusRequested(int requests)
    {
        if (requests == m_focusRequestsSeen) {
            return false;
        }
        m_focusRequestsSeen = requests;
        return true;
    }

private:
    Logic& m_logic;
    int m_focusRequestsSeen = 0;
};

}  // namespace talvoria::ui
