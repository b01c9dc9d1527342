// Test doubles for the user interface: scripted dialogs, hand-ticked clocks, fixed random draws.
#pragma once

#include "core/catalogue.h"
#include "core/draw_memory.h"
#include "core/message.h"
#include "core/random_source.h"
#include "services/services.h"
#include "services/windows.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace talvoria::testing {

class ManualClock;

// Dialogs answered from queues, every dialog and window operation logged in order:
//   "message: TEXT", "ask: TEXT", "prompt: TEXT" or "prompt [TITLE]: TEXT" when titled, with
//   " (holding TYPED)" after it when the box opens holding a text,
//   "show: Main|Bonus|Editor", "unload: ...", "end: STATUS".
// Sounds are recorded apart from that log, by name ("Chime"), and in the timeline among it.
// Announcements are recorded apart too, as "announce: TEXT" in `announced`.
// The windows draw no motion unless a test asks for it: every change shows at once.
// Messages are logged in English, as the catalogue words them.
class ScriptedUi final : public services::Dialogs,
                         public services::Clocks,
                         public services::ChoiceStore,
                         public services::SoundService,
                         public services::Announcer,
                         public services::WindowHost {
public:
    ~ScriptedUi() override;

    void message(const core::Message& text) override;
    bool ask(const core::Message& question, Preferred preferred = Preferred::Yes) override;
    std::string prompt(const core::Message& text, const core::Message& title, const std::string& typed = {}) override;
    std::string words(const core::Message& message) const override;
    const core::Letters& letters() const override { return core::lettersOf(language); }
    void setUnattended(bool on) override { unattended = on; }
    using Clocks::createClock;
    // A second's clock ticks with tick(); a clock of a shorter interval (a computer player's
    // pause) with step().
    std::unique_ptr<services::Clock> createClock(std::function<void()> onTick,
                                                 std::chrono::milliseconds interval) override;
    void hold() override { ++m_holds; }
    void release() override { m_holds = std::max(0, m_holds - 1); }
    bool held() const { return m_holds > 0; }
    void announce(const core::Message& message) override;
    const services::Choices& choices() const override { return choicesNow; }
    void play(services::Sound sound) override;
    bool drawsMotion() const override { return motion && choicesNow.animations; }

    void show(services::Window window) override;
    // Logged as "show: Bonus"; the total is kept in carriedTotals.
    void showBonusRound(const services::BonusStart& start) override;
    void unload(services::Window window) override;
    void endProgram(int status) override;

    // Ticks every started one-second clock once, as a second passing would; nothing while a
    // dialog is open or the clocks are held.
    void tick();
    // Ticks every started clock of a shorter interval once, the same way.
    void step();
    bool dialogOpen() const { return m_dialogDepth > 0; }

    std::vector<std::string> log;
    std::vector<std::string> heard;      // every sound asked for, by name
    std::vector<std::string> timeline;   // the log with "sound: NAME" entries where they were asked for
    std::vector<std::string> announced;  // every announcement, as "announce: TEXT"
    bool motion = false;                 // the windows draw their motion while Animations is on
    // Also plays the sounds, where a test or benchmark hands it a real sound service.
    services::SoundService* soundOutput = nullptr;
    std::deque<std::string> prompts;  // answers; an empty queue answers as Cancel
    std::deque<bool> questions;       // answers; an empty queue answers No
    // Runs while each dialog is open, after it is logged.
    std::function<void(const std::string& entry)> duringDialog;
    std::function<void(services::Window)> onShow;
    std::function<void(services::Window)> onUnload;
    std::function<void(int)> onEnd;
    int openDialogsAtOnce = 0;     // the most dialogs ever open at the same time
    services::Choices choicesNow;  // the defaults unless a test sets one
    // The players' language, whose letters the logic plays with; the messages stay English.
    core::Language language = core::Language::English;
    bool unattended = false;  // as the logic last set it: nobody at the table
    int choicesKept = 0;
    std::vector<long long> carriedTotals;  // each bonus round's total, as shown
    // What a run remembers of the puzzles drawn, for the windows' logic made in a test.
    core::DrawMemory drawnRegular;
    core::DrawMemory drawnBonus;

private:
    friend class ManualClock;
    void fire(bool seconds);
    void keep(const services::Choices& next) override
    {
        choicesNow = next;
        ++choicesKept;
    }
    void dialog(const std::string& entry);
    void logged(std::string entry);
    int m_dialogDepth = 0;
    int m_holds = 0;
    std::vector<ManualClock*> m_clocks;
};

// Random draws from a list of values, then 0 once the list runs out. Counts the reseeds.
class FixedRandom final : public core::RandomSource {
public:
    FixedRandom() = default;
    explicit FixedRandom(std::initializer_list<double> values) : values(values) {}
    void reseed() override { ++reseeds; }
    double next() override
    {
        if (values.empty()) {
            return 0.0;
        }
        const double value = values.front();
        values.pop_front();
        return value;
    }

    std::deque<double> values;
    int reseeds = 0;
};

// A splitmix64 generator whose draws a test can repeat: reseeding changes nothing.
class SeededRandom final : public core::RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : m_state(seed) {}
    void reseed() override {}
    double next() override
    {
        m_state += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = m_state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        z ^= z >> 31;
        return static_cast<double>(z >> 11) * 0x1.0p-53;
    }

private:
    std::uint64_t m_state;
};

// The draw that picks wheel position p.
inline double wheelDraw(int position)
{
    return (position + 0.5) / 50.0;
}

// A fresh folder for puzzle files, removed at the end of the test.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

std::string hex(const std::string& bytes);
std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, const std::string& bytes);

// A 128-byte record from its leading bytes, given as hex ("0800 0300 414243"), zero filled.
std::string record(const std::string& hexBytes);

}  // namespace talvoria::testing
