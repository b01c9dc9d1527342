/*
 * Records every dialog, window operation and sound the logic asks for as text, and hands back
 * queued answers, so a test can compare the whole course of a run. Dialogs and window operations
 * pass through one logging step that feeds both the log and the timeline, while sounds reach only
 * the timeline and their own list. Clocks move only when a test ticks them; they belong to the
 * caller, and the scripted interface keeps plain pointers to them, which both sides clear on
 * destruction. The rest gives tests a scratch folder and helpers to read, write and build raw
 * bytes.
 */
#include "scripted_ui.h"

#include "core/catalogue.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace talvoria::testing {

class ManualClock final : public services::Clock {
public:
    ManualClock(ScriptedUi& ui, std::function<void()> onTick, bool seconds)
        : m_ui(&ui), m_onTick(std::move(onTick)), m_seconds(seconds)
    {
    }
    ~ManualClock() override
    {
        // Null once the interface has gone first; otherwise the clock must leave the list, or a
        // later tick would call a destroyed object.
        if (m_ui) {
            auto& clocks = m_ui->m_clocks;
            clocks.erase(std::remove(clocks.begin(), clocks.end(), this), clocks.end());
        }
    }
    void start() override { m_running = true; }
    void stop() override { m_running = false; }
    bool running() const override { return m_running; }
    void fire()
    {
        if (m_running) {
            m_onTick();
        }
    }
    void detach() { m_ui = nullptr; }
    bool seconds() const { return m_seconds; }

private:
    ScriptedUi* m_ui;
    std::function<void()> m_onTick;
    bool m_running = false;
    bool m_seconds;
};

namespace {
const char* windowName(services::Window window)
{
    switch (window) {
    case services::Window::Main: return "Main";
    case services::Window::Bonus: return "Bonus";
    case services::Window::Editor: return "Editor";
    }
    return "?";
}
}  // namespace

ScriptedUi::~ScriptedUi()
{
    // Clocks may outlive the interface, so each forgets it here and its destructor leaves the dead
    // list alone.
    for (ManualClock* clock : m_clocks) {
        clock->detach();
    }
}

void ScriptedUi::logged(std::string entry)
{
    timeline.push_back(entry);
    log.push_back(std::move(entry));
}

void ScriptedUi::play(services::Sound sound)
{
    const std::string name(services::soundName(sound));
    heard.push_back(name);
    timeline.push_back("sound: " + name);
    if (soundOutput) {
        soundOutput->play(sound);
    }
}

void ScriptedUi::dialog(const std::string& entry)
{
    logged(entry);
    ++m_dialogDepth;
    // The depth exceeds 1 when duringDialog leads to another dialog, so two nested ones leave 2
    // here.
    openDialogsAtOnce = std::max(openDialogsAtOnce, m_dialogDepth);
    if (duringDialog) {
        duringDialog(entry);
    }
    --m_dialogDepth;
}

void ScriptedUi::message(const core::Message& text)
{
    dialog("message: " + core::english(text));
}

bool ScriptedUi::ask(const core::Message& question, Preferred /*preferred*/)
{
    // The queue is read after the dialog closes, so duringDialog can still push the answer to this
    // very question.
    dialog("ask: " + core::english(question));
    if (questions.empty()) {
        return false;
    }
    const bool answer = questions.front();
    questions.pop_front();
    return answer;
}

std::string ScriptedUi::prompt(const core::Message& text, const core::Message& title, const std::string& typed)
{
    const std::string words = core::english(text);
    const std::string holding = typed.empty() ? std::string() : " (holding " + typed + ")";
    dialog((title.text == core::Text::Title ? "prompt: " + words : "prompt [" + core::english(title) + "]: " + words) +
           holding);
    if (prompts.empty()) {
        return {};
    }
    std::string answer = prompts.front();
    prompts.pop_front();
    return answer;
}

std::string ScriptedUi::words(const core::Message& message) const
{
    return core::english(message);
}

std::unique_ptr<services::Clock> ScriptedUi::createClock(std::function<void()> onTick,
                                                         std::chrono::milliseconds interval)
{
    // The interval only sorts the clock: 1000 ms answers to tick(), 999 ms to step().
    auto clock = std::make_unique<ManualClock>(*this, std::move(onTick), interval >= std::chrono::seconds(1));
    m_clocks.push_back(clock.get());
    return clock;
}

void ScriptedUi::announce(const core::Message& message)
{
    announced.push_back("announce: " + core::english(message));
}

void ScriptedUi::tick()
{
    fire(true);
}

void ScriptedUi::step()
{
    fire(false);
}

void ScriptedUi::fire(bool seconds)
{
    if (dialogOpen() || held()) {
        return;
    }
    // A callback may create or destroy clocks, which changes m_clocks, so the loop walks a copy.
    const std::vector<ManualClock*> clocks = m_clocks;
    for (ManualClock* clock : clocks) {
        // The search compares addresses only and comes first, so seconds() is never called on a
        // clock that an earlier callback destroyed.
        if (std::find(m_clocks.begin(), m_clocks.end(), clock) != m_clocks.end() && clock->seconds() == seconds) {
            clock->fire();
        }
    }
}

void ScriptedUi::show(services::Window window)
{
    logged(std::string("show: ") + windowName(window));
    if (onShow) {
        onShow(window);
    }
}

void ScriptedUi::showBonusRound(const services::BonusStart& start)
{
    // Kept before show() so that onShow already finds this round's total.
    carriedTotals.push_back(start.carriedTotal);
    show(services::Window::Bonus);
}

void ScriptedUi::unload(services::Window window)
{
    logged(std::string("unload: ") + windowName(window));
    if (onUnload) {
        onUnload(window);
    }
}

void ScriptedUi::endProgram(int status)
{
    logged("end: " + std::to_string(status));
    if (onEnd) {
        onEnd(status);
    }
}

TempFolder::TempFolder()
{
    static std::atomic<int> counter{0};
    // The process id separates test programs running side by side, the counter the folders within
    // one.
    m_path = std::filesystem::temp_directory_path() /
             ("talvoria-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(m_path);
    std::filesystem::create_directories(m_path);
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    // A test may have taken away write permission, which would block the removal. Errors go to a
    // code because a destructor must not throw.
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(m_path, ignored);
}

std::string hex(const std::string& bytes)
{
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (const char c : bytes) {
        // A plain char may be negative, and shifting it would give an index before the table; as
        // unsigned, byte 0xE9 gives "e9".
        const auto b = static_cast<unsigned char>(c);
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void writeFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string record(const std::string& hexBytes)
{
    std::string out;
    std::string digits;
    for (const char c : hexBytes) {
        if (c != ' ') {
            digits += c;
        }
    }
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
        out += static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16));
    }
    // Checked before the resize, which would silently cut a longer record. "0800 0300 414243"
    // gives 7 bytes, then 121 zeros.
    if (out.size() > 128) {
        throw std::invalid_argument("a record holds 128 bytes");
    }
    out.resize(128, '\0');
    return out;
}

}  // namespace talvoria::testing
