// The players' choices from the Options menus, kept for the user across runs, and the service
// that changes them.
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace talvoria::services {

// The languages the game speaks, each by the code that names it in the settings file and in its
// translation (translations/talvoria_<code>.ts); English is the catalogue's own.
inline constexpr std::array<std::string_view, 4> kLanguages{"en", "de", "fr", "es"};

// Who plays a seat: a person, or a computer player of one of three skills. Kept as its number.
enum class SeatPlayer { Person = 0, Easy = 1, Medium = 2, Hard = 3 };
inline constexpr int kSeatCount = 3;

// The defaults are the game as designed.
struct Choices {
    bool fitToWindow = false;  // the layouts drawn at the largest scale the window allows
    int clockFactor = 1;       // every clock runs 1 (Normal), 2 (Relaxed) or 3 (Unhurried) times as long
    bool sound = true;
    bool animations = true;
    bool keepWordsWhole = false;  // the editor lays a regular phrase's words whole on the rows
    std::string language{};       // one of kLanguages, or empty for the system's language
    // For everyone at the table:
    bool playerNames = false;    // the messages name the players instead of their seats
    bool clocksOff = false;      // no clock counts down at all, whatever the pace
    bool pauseWhenAway = false;  // the game pauses while another program has the keyboard
    bool highContrast = false;   // every text at least 7:1 against its background
    bool roomText = false;       // with Fit to Window, texts to be read across a room
    // Who plays each seat from the next game on: a SeatPlayer's number; three people unless chosen.
    int seat1 = 0;
    int seat2 = 0;
    int seat3 = 0;

    // Who plays the seat (1 to 3).
    SeatPlayer seat(int player) const
    {
        const int kind = player == 1 ? seat1 : player == 2 ? seat2 : player == 3 ? seat3 : 0;
        return static_cast<SeatPlayer>(std::clamp(kind, 0, 3));
    }
    int& seatKind(int player) { return player == 1 ? seat1 : player == 2 ? seat2 : seat3; }

    // What a clock of `normal` seconds starts from at the chosen pace.
    int clockSeconds(int normal) const { return normal * std::clamp(clockFactor, 1, 3); }

    bool operator==(const Choices&) const = default;
};

// How each choice is kept: its key in the settings file and its member; a number is kept only
// within its bounds, a word only when it is empty or one of its words, else the default stands.
struct ChoiceKey {
    const char* key;
    bool Choices::*flag = nullptr;
    int Choices::*number = nullptr;
    int lowest = 0;
    int highest = 0;
    std::string Choices::*word = nullptr;
    std::span<const std::string_view> words{};
};

inline const std::array<ChoiceKey, 14> kChoiceKeys{{
    {"fitToWindow", &Choices::fitToWindow},
    {"clockFactor", nullptr, &Choices::clockFactor, 1, 3},
    {"sound", &Choices::sound},
    {"animations", &Choices::animations},
    {"keepWordsWhole", &Choices::keepWordsWhole},
    {"language", nullptr, nullptr, 0, 0, &Choices::language, kLanguages},
    {"playerNames", &Choices::playerNames},
    {"clocksOff", &Choices::clocksOff},
    {"pauseWhenAway", &Choices::pauseWhenAway},
    {"highContrast", &Choices::highContrast},
    {"roomText", &Choices::roomText},
    {"seat1", nullptr, &Choices::seat1, 0, 3},
    {"seat2", nullptr, &Choices::seat2, 0, 3},
    {"seat3", nullptr, &Choices::seat3, 0, 3},
}};

class ChoiceStore {
public:
    using Listener = std::function<void(const Choices&)>;

    // Ends a listener's hearing of the changes when it goes; the store outlives it.
    class Subscription {
    public:
        Subscription() = default;
        Subscription(ChoiceStore* store, int id) : m_store(store), m_id(id) {}
        Subscription(Subscription&& other) noexcept { *this = std::move(other); }
        Subscription& operator=(Subscription&& other) noexcept
        {
            end();
            m_store = std::exchange(other.m_store, nullptr);
            m_id = other.m_id;
            return *this;
        }
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;
        ~Subscription() { end(); }

    private:
        void end()
        {
            if (m_store) {
                m_store->m_listeners.erase(m_id);
                m_store = nullptr;
            }
        }
        ChoiceStore* m_store = nullptr;
        int m_id = 0;
    };

    virtual ~ChoiceStore() = default;

    virtual const Choices& choices() const = 0;
    // Whether the windows draw their motion (a revealed cell's fade, the wheel's roll). Motion
    // only shows a change the state has already made; without it every change shows at once.
    virtual bool drawsMotion() const { return choices().animations; }

    // The one way to change a choice: `edit` changes a copy, which is kept for the next run and
    // then told to every listener.
    void change(const std::function<void(Choices&)>& edit)
    {
        Choices next = choices();
        edit(next);
        keep(next);
        const auto listeners = m_listeners;  // a listener may end its own subscription
        for (const auto& [id, listener] : listeners) {
            listener(choices());
        }
    }

    // `listener` hears every change until the subscription ends.
    [[nodiscard]] Subscription listen(Listener listener)
    {
        m_listeners.emplace(++m_lastId, std::move(listener));
        return {this, m_lastId};
    }

protected:
    // Makes `next` the choices, kept for the next run where it can be.
    virtual void keep(const Choices& next) = 0;

private:
    std::map<int, Listener> m_listeners;
    int m_lastId = 0;
};

}  // namespace talvoria::services
