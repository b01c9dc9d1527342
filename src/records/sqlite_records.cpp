#include "records/sqlite_records.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace talvoria::records {
namespace {

constexpr const char* kDriver = "QSQLITE";

// Version 1, the tables every database starts from. A game's players are its seats 1 to 3;
// `bonus` is 'none' when nobody went to the bonus round, 'unfinished' until it ends (and for ever
// when the program ended first), then 'won' or 'lost', with its puzzle and the grand total.
constexpr const char* kSchema[] = {
    "CREATE TABLE games ("
    " id INTEGER PRIMARY KEY,"
    " finished_at TEXT NOT NULL,"
    " bonus_seat INTEGER CHECK (bonus_seat BETWEEN 1 AND 3),"
    " bonus TEXT NOT NULL CHECK (bonus IN ('none', 'unfinished', 'won', 'lost')),"
    " bonus_puzzle TEXT,"
    " grand_total INTEGER)",
    "CREATE TABLE players ("
    " game_id INTEGER NOT NULL REFERENCES games (id),"
    " seat INTEGER NOT NULL CHECK (seat BETWEEN 1 AND 3),"
    " name TEXT NOT NULL,"
    " total INTEGER NOT NULL,"
    " rounds_won INTEGER NOT NULL,"
    " PRIMARY KEY (game_id, seat)) WITHOUT ROWID",
    "CREATE INDEX games_by_grand_total ON games (grand_total)",
};

// What brings a database of one version to the next: each statement with the version it is part
// of, in order. A new database takes every one after version 1's tables, so that it is laid out
// as an old one brought up to date.
struct Upgrade {
    int to;
    const char* statement;
};
constexpr Upgrade kUpgrades[] = {
    // Who played each seat: a person, or a computer of its skill. The players of older games were people.
    {2, "ALTER TABLE players ADD COLUMN player TEXT NOT NULL DEFAULT 'person'"
        " CHECK (player IN ('person', 'easy', 'medium', 'hard'))"},
};
static_assert(std::end(kUpgrades)[-1].to == kSchemaVersion);

// The players' column's words, by the SeatPlayer's number.
constexpr std::array<const char*, 4> kPlayerWords{"person", "easy", "medium", "hard"};

QString playerWord(services::SeatPlayer player)
{
    const auto kind = static_cast<std::size_t>(player);
    return QString::fromLatin1(kind < kPlayerWords.size() ? kPlayerWords.at(kind) : kPlayerWords.front());
}

services::SeatPlayer playerOf(const QVariant& word)
{
    const QString text = word.toString();
    for (std::size_t kind = 0; kind < kPlayerWords.size(); ++kind) {
        if (text == QLatin1String(kPlayerWords.at(kind))) {
            return static_cast<services::SeatPlayer>(kind);
        }
    }
    return services::SeatPlayer::Person;
}

// Why the records cannot be kept: the catalogue's message with what it names but the file.
struct Fault {
    core::Message message;
};

// The message leaves its file empty; run fills it in when it catches the fault, so the code that
// throws needs no path.
Fault recordsFault(core::Text text, std::string detail = {})
{
    return {{.text = text, .detail = std::move(detail)}};
}

QString qt(const std::string& text)
{
    return QString::fromStdString(text);
}

std::string plain(const QString& text)
{
    return text.toStdString();
}

// SQLite's primary result codes, as Qt's driver reports them.
enum SqliteCode { Busy = 5, Locked = 6, ReadOnly = 8, Corrupt = 11, Full = 13, CantOpen = 14, NotADatabase = 26 };

// An extended result code holds the primary code in its low byte, hence the mask: 517 & 0xFF is 5,
// Busy. A code that is not a number becomes 0 and takes the default.
Fault faultOf(const QSqlError& error)
{
    const std::string detail = plain(error.databaseText().isEmpty() ? error.driverText() : error.databaseText());
    switch (error.nativeErrorCode().toInt() & 0xFF) {
    case Busy:
    case Locked: return recordsFault(core::Text::RecordsLocked, detail);
    case Corrupt:
    case NotADatabase: return recordsFault(core::Text::RecordsDamaged, detail);
    case ReadOnly: return recordsFault(core::Text::RecordsReadOnly, detail);
    case Full: return recordsFault(core::Text::RecordsDiskFull, detail);
    case CantOpen: return recordsFault(core::Text::RecordsCannotBeOpened, detail);
    default: return recordsFault(core::Text::RecordsCannotBeUsed, detail);
    }
}

// The offset is made explicit because a plain local QDateTime is written without one. Such texts
// do not sort by time: when clocks go back, 02:50+02:00 comes before 02:10+01:00 but sorts after
// it. The queries therefore order by id.
std::string localTime(std::chrono::system_clock::time_point when)
{
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(when.time_since_epoch()).count();
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(ms);
    return plain(local.toOffsetFromUtc(local.offsetFromUtc()).toString(Qt::ISODate));
}

std::string withoutTrailingSpaces(std::string text)
{
    // "AB  " has its last other character at 1, so erasing starts at 2. For a text of spaces alone
    // the search gives npos, and npos + 1 wraps to 0, which erases everything.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// Qt keeps connections by name for the whole process, and adding a name again replaces the earlier
// connection; the counter gives every SqliteRecords its own.
std::string connectionName()
{
    static std::atomic<int> made{0};
    return "talvoria-records-" + std::to_string(++made);
}

}  // namespace

std::filesystem::path defaultRecordsFile()
{
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    std::filesystem::path base;
    // Only an absolute XDG_DATA_HOME counts; an unset, empty or relative one falls back to the
    // folder under HOME. The folder need not exist yet, as run creates it before a write.
    if (dataHome && dataHome[0] == '/') {
        base = dataHome;
    } else {
        const char* home = std::getenv("HOME");
        base = std::filesystem::path(home ? home : "") / ".local" / "share";
    }
    return base / "talvoria" / "records.sqlite";
}

// One open of the database with its transaction: immediate for a write, so that a second writer
// waits for the first from the start rather than failing at its commit. A session ended without
// commit rolls back.
class SqliteRecords::Session {
public:
    // The false keeps the lookup from opening the connection, since the file name and the busy
    // timeout must be set before open to take effect.
    Session(SqliteRecords& records, bool writes) : m_db(QSqlDatabase::database(qt(records.m_connection), false))
    {
        m_db.setDatabaseName(QString::fromStdString(records.m_file.string()));
        m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(records.m_busyTimeoutMs));
        if (!m_db.open()) {
            throw faultOf(m_db.lastError());
        }
        // A constructor that throws never gets its destructor run, so the rollback and the close
        // have to be done here.
        try {
            begin(records, writes);
        } catch (const Fault&) {
            end();
            throw;
        }
    }
    ~Session() { end(); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Whether the database holds the tables; a database no write has reached holds none.
    bool hasTables() const { return m_version > 0; }
    // Who played a seat, read from the players table the query names `players`: a database of
    // version 1, which reading leaves as it is, knew only people.
    std::string playerColumn(const char* players) const
    {
        return m_version >= 2 ? std::string(players) + ".player" : std::string("'person'");
    }

    QSqlQuery prepare(const std::string& sql)
    {
        QSqlQuery query(m_db);
        query.setForwardOnly(true);
        if (!query.prepare(QString::fromStdString(sql))) {
            throw faultOf(query.lastError());
        }
        return query;
    }
    static void execute(QSqlQuery& query)
    {
        if (!query.exec()) {
            throw faultOf(query.lastError());
        }
    }
    QSqlQuery run(const std::string& sql)
    {
        QSqlQuery query = prepare(sql);
        execute(query);
        return query;
    }
    void exec(const std::string& sql) { run(sql); }

    void commit()
    {
        exec("COMMIT");
        // Cleared only after COMMIT has succeeded; if it throws, m_open is still set and end rolls
        // the transaction back.
        m_open = false;
    }

private:
    // Starts the transaction, checks the database once a run, and on a write creates the tables
    // or brings an older database up to date. Reading never writes: a database of an older
    // version is read as it is, so that one in a read-only folder, or one another program is
    // writing, still shows its records.
    void begin(SqliteRecords& records, bool writes)
    {
        exec(writes ? "BEGIN IMMEDIATE" : "BEGIN");
        m_open = true;
        if (!records.m_checked) {
            QSqlQuery check = run("PRAGMA quick_check");
            const QString verdict = check.next() ? check.value(0).toString() : QStringLiteral("no verdict");
            if (verdict != QStringLiteral("ok")) {
                throw recordsFault(core::Text::RecordsDamaged, plain(verdict));
            }
            records.m_checked = true;
        }
        QSqlQuery version = run("PRAGMA user_version");
        m_version = version.next() ? version.value(0).toInt() : 0;
        if (m_version > kSchemaVersion) {
            throw Fault{
                {.text = core::Text::RecordsNewerVersion, .version = m_version, .readsVersion = kSchemaVersion}};
        }
        if (writes && m_version < kSchemaVersion) {
            upgrade();
        }
    }

    // Inside the write's transaction, version and all, so that a fault on the way leaves the
    // database as it was.
    void upgrade()
    {
        if (m_version == 0) {
            for (const char* statement : kSchema) {
                exec(statement);
            }
            m_version = 1;
        }
        for (const Upgrade& step : kUpgrades) {
            if (step.to > m_version) {
                exec(step.statement);
            }
        }
        exec("PRAGMA user_version = " + std::to_string(kSchemaVersion));
        m_version = kSchemaVersion;
    }

    // Rolls back what was not committed and closes the database.
    void end()
    {
        // Uses a plain query, not the exec member, because that one throws and end also runs from
        // the destructor. The rollback's own result is ignored.
        if (m_open) {
            QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK"));
            m_open = false;
        }
        m_db.close();
    }

    QSqlDatabase m_db;
    // True from a successful BEGIN to a successful COMMIT or the rollback in end.
    bool m_open = false;
    int m_version = 0;
};

SqliteRecords::SqliteRecords(std::filesystem::path file, int busyTimeoutMs)
    : m_file(std::move(file)), m_connection(connectionName()), m_busyTimeoutMs(busyTimeoutMs)
{
}

SqliteRecords::~SqliteRecords()
{
    // The connection exists only if run has registered it. Qt wants no handle to it in use when it
    // is removed; that holds because sessions live only inside run.
    if (QSqlDatabase::contains(qt(m_connection))) {
        QSqlDatabase::removeDatabase(qt(m_connection));
    }
}

// Runs the work in one transaction, or not at all once the records are off. Callers get no result
// from it, so they look at m_keeping afterwards to learn whether a fault came up.
template <class Work> void SqliteRecords::run(bool writes, Work&& work)
{
    if (!m_keeping) {
        return;
    }
    try {
        // The driver is loaded when the records are first asked for, not while the game starts;
        // without it the records are off from the first call.
        if (!QSqlDatabase::contains(qt(m_connection)) &&
            QSqlDatabase::isDriverAvailable(QString::fromLatin1(kDriver))) {
            QSqlDatabase::addDatabase(QString::fromLatin1(kDriver), qt(m_connection));
        }
        if (!QSqlDatabase::contains(qt(m_connection))) {
            throw recordsFault(core::Text::RecordsNoDriver);
        }
        std::error_code missing;
        const bool exists = std::filesystem::exists(m_file, missing);
        // Opening a missing file would create it, so a read stops here. This is no fault: the
        // records stay on and the caller returns its empty list.
        if (!exists && !writes) {
            return;  // no entries yet
        }
        if (writes) {
            // SQLite would say only that it cannot open a file; the system says why.
            const std::filesystem::path folder = m_file.parent_path();
            const core::Text failure = exists ? core::Text::RecordsCannotBeWritten : core::Text::RecordsCannotBeCreated;
            std::error_code error;
            // A folder that is already there is not an error; missing parents are made too.
            std::filesystem::create_directories(folder, error);
            if (error) {
                throw recordsFault(failure, error.message());
            }
            // The journal of a write is made beside the database.
            if (::access(folder.c_str(), W_OK | X_OK) != 0 || (exists && ::access(m_file.c_str(), W_OK) != 0)) {
                // The || stops at the first access call that fails, so errno still belongs to that
                // call.
                throw recordsFault(failure, std::strerror(errno));
            }
        }
        // If the work throws, the session is destroyed on the way to the catch, which rolls back
        // everything the work wrote. Reads commit too, simply to end their transaction.
        Session session(*this, writes);
        work(session);
        session.commit();
    } catch (const Fault& fault) {
        m_keeping = false;
        m_fault = fault.message;
        m_fault->file = m_file.string();
    }
}

std::optional<core::Message> SqliteRecords::takeFault()
{
    // Empties m_fault as it hands the message over, so a second call gives nothing.
    return std::exchange(m_fault, std::nullopt);
}

std::optional<EntryId> SqliteRecords::gameFinished(const FinishedGame& game)
{
    std::optional<EntryId> entry;
    run(true, [&](Session& session) {
        QSqlQuery insertGame =
            session.prepare("INSERT INTO games (finished_at, bonus_seat, bonus) VALUES (:finished_at, :seat, :bonus)");
        insertGame.bindValue(QStringLiteral(":finished_at"), qt(localTime(game.finishedAt)));
        const bool bonus = game.bonusSeat >= 1 && game.bonusSeat <= kSeats;
        insertGame.bindValue(QStringLiteral(":seat"), bonus ? QVariant(game.bonusSeat) : QVariant());
        insertGame.bindValue(QStringLiteral(":bonus"), bonus ? QStringLiteral("unfinished") : QStringLiteral("none"));
        Session::execute(insertGame);
        const EntryId id = insertGame.lastInsertId().toLongLong();
        for (int seat = 1; seat <= kSeats; ++seat) {
            const PlayerResult& player = game.players.at(static_cast<std::size_t>(seat - 1));
            QSqlQuery insertPlayer =
                session.prepare("INSERT INTO players (game_id, seat, name, total, rounds_won, player)"
                                " VALUES (:game, :seat, :name, :total, :rounds, :player)");
            insertPlayer.bindValue(QStringLiteral(":game"), QVariant::fromValue(id));
            insertPlayer.bindValue(QStringLiteral(":seat"), seat);
            insertPlayer.bindValue(QStringLiteral(":name"), qt(player.name));
            insertPlayer.bindValue(QStringLiteral(":total"), QVariant::fromValue(player.total));
            insertPlayer.bindValue(QStringLiteral(":rounds"), player.roundsWon);
            insertPlayer.bindValue(QStringLiteral(":player"), playerWord(player.player));
            Session::execute(insertPlayer);
        }
        entry = id;
    });
    // An entry is kept only once its transaction has been committed.
    return m_keeping ? entry : std::nullopt;
}

void SqliteRecords::bonusFinished(EntryId entry, const BonusResult& result)
{
    run(true, [&](Session& session) {
        // The condition on 'unfinished' lets a result be stored once: a second call for the entry
        // changes nothing, nor does one for a game without a bonus round. An id that matches no
        // row is not a fault either.
        QSqlQuery update = session.prepare("UPDATE games SET bonus = :bonus, bonus_puzzle = :puzzle,"
                                           " grand_total = :grand_total WHERE id = :id AND bonus = 'unfinished'");
        update.bindValue(QStringLiteral(":bonus"), result.won ? QStringLiteral("won") : QStringLiteral("lost"));
        update.bindValue(QStringLiteral(":puzzle"), qt(withoutTrailingSpaces(result.puzzle)));
        update.bindValue(QStringLiteral(":grand_total"), QVariant::fromValue(result.grandTotal));
        update.bindValue(QStringLiteral(":id"), QVariant::fromValue(entry));
        Session::execute(update);
    });
}

std::vector<BestGame> SqliteRecords::bestGames()
{
    std::vector<BestGame> out;
    run(false, [&](Session& session) {
        if (!session.hasTables()) {
            return;
        }
        QSqlQuery query =
            session.prepare("SELECT p.name, g.grand_total, g.finished_at, " + session.playerColumn("p") +
                            " FROM games g JOIN players p ON p.game_id = g.id AND p.seat = g.bonus_seat"
                            " WHERE g.bonus IN ('won', 'lost') ORDER BY g.grand_total DESC, g.id LIMIT :count");
        query.bindValue(QStringLiteral(":count"), static_cast<int>(kBestGames));
        Session::execute(query);
        while (query.next()) {
            out.push_back({plain(query.value(0).toString().trimmed()), query.value(1).toLongLong(),
                           plain(query.value(2).toString()), playerOf(query.value(3))});
        }
    });
    return m_keeping ? out : std::vector<BestGame>{};
}

std::vector<BonusWin> SqliteRecords::bonusWins()
{
    std::vector<BonusWin> out;
    run(false, [&](Session& session) {
        if (!session.hasTables()) {
            return;
        }
        QSqlQuery query =
            session.run("SELECT p.name, g.bonus_puzzle, g.grand_total, g.finished_at, " + session.playerColumn("p") +
                        " FROM games g JOIN players p ON p.game_id = g.id AND p.seat = g.bonus_seat"
                        " WHERE g.bonus = 'won' ORDER BY g.id DESC");
        while (query.next()) {
            out.push_back({plain(query.value(0).toString().trimmed()), plain(query.value(1).toString()),
                           query.value(2).toLongLong(), plain(query.value(3).toString()), playerOf(query.value(4))});
        }
    });
    return m_keeping ? out : std::vector<BonusWin>{};
}

std::vector<NameStatistics> SqliteRecords::nameStatistics()
{
    // By the name folded to one case (which SQLite does only for ASCII) and who played it.
    std::map<std::pair<QString, services::SeatPlayer>, NameStatistics> byName;
    run(false, [&](Session& session) {
        if (!session.hasTables()) {
            return;
        }
        QSqlQuery query = session.run("SELECT p.name, p.total, p.rounds_won, p.seat IS g.bonus_seat, g.bonus,"
                                      " g.grand_total, " +
                                      session.playerColumn("p") +
                                      " FROM players p JOIN games g ON g.id = p.game_id ORDER BY g.id, p.seat");
        while (query.next()) {
            const QString name = query.value(0).toString().trimmed();
            const services::SeatPlayer player = playerOf(query.value(6));
            NameStatistics& stats = byName[{name.toCaseFolded(), player}];
            stats.name = plain(name);
            stats.player = player;
            ++stats.gamesPlayed;
            stats.roundsWon += query.value(2).toInt();
            const bool bonusPlayer = query.value(3).toBool();
            const QString bonus = query.value(4).toString();
            if (bonusPlayer && bonus == QStringLiteral("won")) {
                ++stats.bonusRoundsWon;
            }
            const bool finishedBonus = bonusPlayer && !query.value(5).isNull();
            const long long taken = finishedBonus ? query.value(5).toLongLong() : query.value(1).toLongLong();
            stats.bestTotal = stats.gamesPlayed == 1 ? taken : std::max(stats.bestTotal, taken);
        }
    });
    std::vector<NameStatistics> out;
    if (m_keeping) {
        for (auto& [key, stats] : byName) {
            out.push_back(std::move(stats));
        }
    }
    return out;
}

void SqliteRecords::clear()
{
    std::error_code missing;
    // Without a file there is nothing to remove, and going on would create one, since run makes
    // the database for a write.
    if (!std::filesystem::exists(m_file, missing)) {
        return;
    }
    // On a database without tables the session creates them first, so the deletes find them.
    // Players go before the games they refer to, and one transaction empties both tables or
    // neither.
    run(true, [](Session& session) {
        session.exec("DELETE FROM players");
        session.exec("DELETE FROM games");
    });
}

}  // namespace talvoria::records
