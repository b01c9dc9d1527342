// What the records tests share: games to keep, a look into the database through a connection of
// the test's own, and the writer program run as another process.
#pragma once

#include "records/game_records.h"

#include <QString>
#include <QStringList>
#include <array>
#include <filesystem>
#include <ostream>
#include <string>
#include <sys/types.h>
#include <vector>

// Failures show texts as text. Beside QString, for the lookup of gtest's printers.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace talvoria::testing {

// 2025-03-01 20:15:04 UTC, `minutes` later.
std::chrono::system_clock::time_point at(int minutes = 0);

// A game of three players whose bonus round goes to `bonusSeat`; three people unless `players` says.
records::FinishedGame aGame(const std::array<std::string, 3>& names, const std::array<long long, 3>& totals,
                            const std::array<int, 3>& roundsWon, int bonusSeat, int minutes = 0,
                            const std::array<services::SeatPlayer, 3>& players = {});

// A database as version 1 of the game wrote it, made with that version's layout: two games of
// people, ANN winning the bonus round of the first with $26000 and Ada losing the second's with $1200.
void writeVersion1Records(const std::filesystem::path& file);

// A connection to the database of the test's own, open while it lives.
class Database {
public:
    explicit Database(const std::filesystem::path& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Every row of the query's result, its values joined by "|"; a failed query fails the test.
    QStringList rows(const QString& sql);
    QString value(const QString& sql) { return rows(sql).value(0); }

private:
    QString m_name;
};

// The writer program (records_writer.cpp) in a child process, its standard input and output on pipes.
class Writer {
public:
    explicit Writer(const std::vector<std::string>& arguments);
    ~Writer();
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    std::string readLine();  // without its line break; empty at the end of the output
    std::string readAll();
    void send(const std::string& line) const;
    void kill() const;
    // The exit status, or 128 plus the signal that ended it.
    int wait();

private:
    pid_t m_pid = -1;
    int m_in = -1;
    int m_out = -1;
    std::string m_buffer;
};

// A message read back from the writer, its \r and \n turned into line breaks again.
std::string unescaped(const std::string& text);

}  // namespace talvoria::testing
