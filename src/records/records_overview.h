// The Records window's state and actions: the three tables, read from the records, and clearing them.
#pragma once

#include "records/game_records.h"
#include "services/dialogs.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace talvoria::records {

struct RecordsState {
    std::vector<BestGame> bestGames;
    std::vector<BonusWin> bonusWins;
    std::vector<NameStatistics> names;
    bool keeping = true;  // false: no records are kept in this run

    // Every kept game has its players, so a game kept is a name listed.
    bool canClear() const { return keeping && !names.empty(); }
};

class RecordsOverview {
public:
    // Reads the records; a fault met doing so waits for tellFault.
    RecordsOverview(GameRecords& records, services::Dialogs& dialogs);

    const RecordsState& state() const { return m_s; }
    // Called whenever the state changes.
    void setChangedHandler(std::function<void()> handler) { m_changed = std::move(handler); }

    // Shows the message of a fault met so far, once: called when the window first shows.
    void tellFault();
    // Reads the records again.
    void refresh();
    // Asks first; Yes removes every entry.
    void clearClicked();

private:
    void read();

    GameRecords& m_records;
    services::Dialogs& m_dialogs;
    RecordsState m_s;
    std::optional<core::Message> m_fault;
    std::function<void()> m_changed;
};

}  // namespace talvoria::records
