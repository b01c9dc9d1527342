/*
 * Builds game results, version 1 databases and SQLite connections for the records tests, and runs
 * the writer program as a child process. A Database owns one named Qt connection from construction
 * to destruction, and its queries look the connection up by that name. A Writer owns a child and
 * two pipes: lines go to its standard input, and its standard output is buffered until whole lines
 * can be handed out. Read the expected output before waiting, since a child blocked on a full pipe
 * never exits.
 */
#include "records_fixture.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>
#include <atomic>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace talvoria::testing {

// Fixed times make results repeatable: at(0) and at(60) are the finishing times of the two games
// in writeVersion1Records.
std::chrono::system_clock::time_point at(int minutes)
{
    return std::chrono::system_clock::time_point(std::chrono::seconds(1740860104)) + std::chrono::minutes(minutes);
}

// The arrays run in parallel, so index i of each describes the same player.
records::FinishedGame aGame(const std::array<std::string, 3>& names, const std::array<long long, 3>& totals,
                            const std::array<int, 3>& roundsWon, int bonusSeat, int minutes,
                            const std::array<services::SeatPlayer, 3>& players)
{
    records::FinishedGame game;
    game.finishedAt = at(minutes);
    for (std::size_t i = 0; i < 3; ++i) {
        game.players.at(i) = {names.at(i), totals.at(i), roundsWon.at(i), players.at(i)};
    }
    game.bonusSeat = bonusSeat;
    return game;
}

// The file must not hold these tables yet, or the CREATE statements are reported as test failures.
// The connection closes on return, so it holds no lock on the file afterwards.
void writeVersion1Records(const std::filesystem::path& file)
{
    std::filesystem::create_directories(file.parent_path());
    Database db(file);
    for (const char* statement : {
             "CREATE TABLE games (id INTEGER PRIMARY KEY, finished_at TEXT NOT NULL,"
             " bonus_seat INTEGER CHECK (bonus_seat BETWEEN 1 AND 3),"
             " bonus TEXT NOT NULL CHECK (bonus IN ('none', 'unfinished', 'won', 'lost')),"
             " bonus_puzzle TEXT, grand_total INTEGER)",
             "CREATE TABLE players (game_id INTEGER NOT NULL REFERENCES games (id),"
             " seat INTEGER NOT NULL CHECK (seat BETWEEN 1 AND 3), name TEXT NOT NULL, total INTEGER NOT NULL,"
             " rounds_won INTEGER NOT NULL, PRIMARY KEY (game_id, seat)) WITHOUT ROWID",
             "CREATE INDEX games_by_grand_total ON games (grand_total)",
             "INSERT INTO games VALUES (1, '2025-03-01T20:15:04Z', 1, 'won', 'OLD TIMES', 26000),"
             " (2, '2025-03-01T21:15:04Z', 2, 'lost', 'NEW TIMES', 1200)",
             "INSERT INTO players VALUES (1, 1, 'ANN', 1000, 2), (1, 2, 'BOB', 300, 1), (1, 3, 'Ada', 0, 0),"
             " (2, 1, 'ANN', 0, 0), (2, 2, 'Ada', 1200, 2), (2, 3, 'BOB', 500, 1)",
             "PRAGMA user_version = 1",
         }) {
        db.rows(QString::fromUtf8(statement));
    }
}

Database::Database(const std::filesystem::path& file)
{
    // Qt replaces an existing connection when a name is used again, so the counter gives each
    // Database its own and several can be open on one file.
    static std::atomic<int> made{0};
    m_name = QStringLiteral("test-%1").arg(++made);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    db.setDatabaseName(QString::fromStdString(file.string()));
    // A statement that meets another connection's lock retries for up to 5000 ms before it fails.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
}

Database::~Database()
{
    // The handle is a temporary that is gone before removeDatabase runs; Qt warns if a connection
    // is removed while still in use. Closing also rolls back an open transaction, which releases
    // its locks.
    QSqlDatabase::database(m_name, false).close();
    QSqlDatabase::removeDatabase(m_name);
}

// Each row becomes one string, so (1, NULL, 'won') reads "1|NULL|won". A failed statement returns
// an empty list, as one without rows does, but also fails the test.
QStringList Database::rows(const QString& sql)
{
    QSqlQuery query(QSqlDatabase::database(m_name, false));
    QStringList out;
    if (!query.exec(sql)) {
        ADD_FAILURE() << sql.toStdString() << ": " << query.lastError().text().toStdString();
        return out;
    }
    while (query.next()) {
        QStringList values;
        for (int i = 0; i < query.record().count(); ++i) {
            values << (query.value(i).isNull() ? QStringLiteral("NULL") : query.value(i).toString());
        }
        out << values.join(u'|');
    }
    return out;
}

Writer::Writer(const std::vector<std::string>& arguments)
{
    int in[2];
    int out[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0) {
        ADD_FAILURE() << "no pipes for the writer";
        return;
    }
    m_pid = ::fork();
    if (m_pid == 0) {
        ::dup2(in[0], STDIN_FILENO);
        ::dup2(out[1], STDOUT_FILENO);
        ::close(in[0]);
        ::close(in[1]);
        ::close(out[0]);
        ::close(out[1]);
        std::vector<char*> argv;
        std::string program = TALVORIA_RECORDS_WRITER;
        argv.push_back(program.data());
        // execv takes pointers to mutable characters, so argv points into these copies, which must
        // neither move nor be resized before the call.
        std::vector<std::string> copies = arguments;
        for (std::string& argument : copies) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        // Reached only if execv fails. _Exit ends the forked copy without running the test
        // program's exit handlers, and wait() then returns 127.
        std::_Exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    m_in = in[1];
    m_out = out[0];
}

Writer::~Writer()
{
    if (m_pid > 0) {
        // Killing first keeps wait() from blocking on a child that would run on. After an earlier
        // wait() m_pid is -1 and both are skipped.
        kill();
        wait();
    }
    for (const int fd : {m_in, m_out}) {
        if (fd >= 0) {
            ::close(fd);
        }
    }
}

// One read may bring part of a line or several: from "one\ntw" it returns "one" and keeps "tw" for
// the next call.
std::string Writer::readLine()
{
    for (;;) {
        const std::size_t end = m_buffer.find('\n');
        if (end != std::string::npos) {
            std::string line = m_buffer.substr(0, end);
            m_buffer.erase(0, end + 1);
            return line;
        }
        char chunk[4096];
        const ssize_t got = ::read(m_out, chunk, sizeof chunk);
        if (got <= 0) {
            // At end of output or on a read error, an unterminated remainder is returned once;
            // later calls give an empty string.
            return std::exchange(m_buffer, {});
        }
        m_buffer.append(chunk, static_cast<std::size_t>(got));
    }
}

// Stops at the first empty line, so a blank line in the output ends it just as the end of output
// does.
std::string Writer::readAll()
{
    std::string all;
    for (std::string line = readLine(); !line.empty(); line = readLine()) {
        all += line + "\n";
    }
    return all;
}

void Writer::send(const std::string& line) const
{
    const std::string text = line + "\n";
    EXPECT_EQ(::write(m_in, text.data(), text.size()), static_cast<ssize_t>(text.size()));
}

void Writer::kill() const
{
    // The guard matters because kill() with -1 would signal every process the user may signal.
    if (m_pid > 0) {
        ::kill(m_pid, SIGKILL);
    }
}

int Writer::wait()
{
    if (m_pid <= 0) {
        return -1;
    }
    int status = 0;
    ::waitpid(m_pid, &status, 0);
    // The process is reaped and its id may be reused, so it is forgotten here; a second wait()
    // returns -1.
    m_pid = -1;
    // A death by signal maps above 128, as in shells: SIGKILL is 9, giving 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string unescaped(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'r' || text[i + 1] == 'n')) {
            // The increment steps onto the letter, so the loop's own increment moves past the
            // pair. Other backslashes, including one at the very end, are copied unchanged.
            out += text[++i] == 'r' ? '\r' : '\n';
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace talvoria::testing
