// The records kept in a SQLite database in the data folder, through Qt SQL's SQLite driver.
#pragma once

#include "records/game_records.h"

#include <filesystem>
#include <optional>
#include <string>

namespace talvoria::records {

// The schema's version, kept as the database's user_version. A database of a higher version was
// written by a newer game and is never written by this one; one of a lower version is read as it
// is and brought up to date by the first write.
inline constexpr int kSchemaVersion = 2;
// How long a call waits for another program's write to the same database before it gives up.
inline constexpr int kBusyTimeoutMs = 2000;

// records.sqlite in the data folder: $XDG_DATA_HOME/talvoria when XDG_DATA_HOME is an absolute
// path, else ~/.local/share/talvoria.
std::filesystem::path defaultRecordsFile();

// Each call opens the database, works in one transaction and closes it again, so that a program
// killed at any moment leaves the database as it was before the write or after it, and two games
// ending at once each wait for the other's transaction. The folder and the database are created
// by the first write; reading a missing database reads no entries.
class SqliteRecords final : public GameRecords {
public:
    explicit SqliteRecords(std::filesystem::path file, int busyTimeoutMs = kBusyTimeoutMs);
    ~SqliteRecords() override;
    SqliteRecords(const SqliteRecords&) = delete;
    SqliteRecords& operator=(const SqliteRecords&) = delete;

    std::optional<EntryId> gameFinished(const FinishedGame& game) override;
    void bonusFinished(EntryId entry, const BonusResult& result) override;
    std::vector<BestGame> bestGames() override;
    std::vector<BonusWin> bonusWins() override;
    std::vector<NameStatistics> nameStatistics() override;
    void clear() override;
    bool keeping() const override { return m_keeping; }
    std::optional<core::Message> takeFault() override;

    const std::filesystem::path& file() const { return m_file; }

private:
    class Session;
    // Runs `work` in a session unless the records are off; a fault turns them off.
    template <class Work> void run(bool writes, Work&& work);

    std::filesystem::path m_file;
    std::string m_connection;  // the name of its Qt SQL connection
    int m_busyTimeoutMs;
    bool m_keeping = true;
    bool m_checked = false;  // the database's integrity has been checked in this run
    std::optional<core::Message> m_fault;
};

}  // namespace talvoria::records
