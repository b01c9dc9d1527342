// The records of finished games: what the game hands over when a game ends, and what the Records window reads.
#pragma once

#include "core/message.h"
#include "services/choices.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace talvoria::records {

using EntryId = std::int64_t;

inline constexpr int kSeats = 3;
inline constexpr std::size_t kBestGames = 10;

struct PlayerResult {
    std::string name;  // the seat's name as the game shows it
    long long total = 0;
    int roundsWon = 0;
    services::SeatPlayer player = services::SeatPlayer::Person;  // a person, or a computer of its skill

    bool operator==(const PlayerResult&) const = default;
};

// A game whose third round has been won.
struct FinishedGame {
    std::chrono::system_clock::time_point finishedAt;
    std::array<PlayerResult, kSeats> players;  // seats 1 to 3
    int bonusSeat = 0;                         // 1 to 3: who goes to the bonus round; 0 when nobody does
};

struct BonusResult {
    std::string puzzle;  // the board's padding at its end is not kept
    bool won = false;
    long long grandTotal = 0;  // the carried total, with the prize when won
};

// Names without the spaces around them, each with who played its seat. Dates are the local time
// of the game's end in ISO 8601 with its offset from UTC, "2025-03-01T20:15:04+01:00" (or "...Z"
// at UTC).
struct BestGame {
    std::string name;
    long long grandTotal = 0;
    std::string finishedAt;
    services::SeatPlayer player = services::SeatPlayer::Person;

    bool operator==(const BestGame&) const = default;
};

struct BonusWin {
    std::string name;
    std::string puzzle;
    long long grandTotal = 0;
    std::string finishedAt;
    services::SeatPlayer player = services::SeatPlayer::Person;

    bool operator==(const BonusWin&) const = default;
};

// One name's games by one kind of player, all spellings of the name taken together: names are
// compared without regard to case or to spaces around them, and a person and a computer of one
// name, or computers of one name and two skills, are each a name of their own. The name shown is
// its latest spelling, without those spaces.
struct NameStatistics {
    std::string name;
    int gamesPlayed = 0;
    int roundsWon = 0;
    int bonusRoundsWon = 0;
    long long bestTotal = 0;  // the most taken from one game: the grand total of a finished bonus round, else the total
    services::SeatPlayer player = services::SeatPlayer::Person;

    bool operator==(const NameStatistics&) const = default;
};

// Every call returns normally. A fault (a damaged, locked or unwritable database, one from a newer
// version) turns the records off for the rest of the run: each call then does nothing, and
// takeFault gives its message, naming the file, once, for the caller to show in the player's words.
class GameRecords {
public:
    virtual ~GameRecords() = default;

    // The third round is won: keeps the game in one entry, its bonus round marked unfinished.
    // The entry, or nothing when records are not kept.
    virtual std::optional<EntryId> gameFinished(const FinishedGame& game) = 0;
    // The bonus round of the entry has ended: completes it. An entry cleared meanwhile stays cleared.
    virtual void bonusFinished(EntryId entry, const BonusResult& result) = 0;

    // The highest grand totals of finished bonus rounds, at most kBestGames; on a tie the earlier game first.
    virtual std::vector<BestGame> bestGames() = 0;
    // Newest first.
    virtual std::vector<BonusWin> bonusWins() = 0;
    // In the order of the names, without regard to case; of one name, the person first, then
    // its computers from the easiest.
    virtual std::vector<NameStatistics> nameStatistics() = 0;
    // Removes every entry.
    virtual void clear() = 0;

    virtual bool keeping() const = 0;
    // The message of the fault that turned the records off, the first time it is asked for.
    virtual std::optional<core::Message> takeFault() = 0;
};

// The game without records.
class NoRecords final : public GameRecords {
public:
    // One for every window logic made without records.
    static NoRecords& shared()
    {
        static NoRecords none;
        return none;
    }

    std::optional<EntryId> gameFinished(const FinishedGame& /*game*/) override { return std::nullopt; }
    void bonusFinished(EntryId /*entry*/, const BonusResult& /*result*/) override {}
    std::vector<BestGame> bestGames() override { return {}; }
    std::vector<BonusWin> bonusWins() override { return {}; }
    std::vector<NameStatistics> nameStatistics() override { return {}; }
    void clear() override {}
    bool keeping() const override { return false; }
    std::optional<core::Message> takeFault() override { return std::nullopt; }
};

}  // namespace talvoria::records
