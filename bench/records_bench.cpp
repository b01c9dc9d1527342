// The records' writes at a game's end and the Records window's reads, on a real file, beside the
// floor of a durable write: one small write and its fsync.
#include "records/sqlite_records.h"
#include "scripted_ui.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace talvoria::bench {
namespace {

records::FinishedGame aGame(int n)
{
    records::FinishedGame game;
    game.finishedAt = std::chrono::system_clock::now();
    game.players = {records::PlayerResult{"ANN " + std::to_string(n % 50), 900, 1},
                    records::PlayerResult{"BOB " + std::to_string(n % 70), 300, 1},
                    records::PlayerResult{"CY " + std::to_string(n % 90), 400, 1}};
    game.bonusSeat = 1;
    return game;
}

// What the game writes when its third round is won and when its bonus round ends: two
// transactions, each opening and closing the database.
void BM_RecordsGameAndBonusWrites(benchmark::State& state)
{
    testing::TempFolder folder;
    records::SqliteRecords records(folder.path() / "records.sqlite");
    int n = 0;
    for (auto _ : state) {
        const auto entry = records.gameFinished(aGame(++n));
        records.bonusFinished(entry.value_or(0), {"PUZZLE", n % 2 == 0, 25900});
    }
    if (!records.keeping()) {
        state.SkipWithError("the records are off");
    }
}
BENCHMARK(BM_RecordsGameAndBonusWrites)->Unit(benchmark::kMillisecond);

// The floor: two writes of a few hundred bytes, each made durable with fsync.
void BM_DurableWriteFloor(benchmark::State& state)
{
    testing::TempFolder folder;
    const std::string path = (folder.path() / "floor").string();
    const std::string bytes(256, 'x');
    for (auto _ : state) {
        for (int write = 0; write < 2; ++write) {
            const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
            benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
            ::fsync(fd);
            ::close(fd);
        }
    }
}
BENCHMARK(BM_DurableWriteFloor)->Unit(benchmark::kMillisecond);

// The Records window's three reads over N kept games.
void BM_RecordsWindowReads(benchmark::State& state)
{
    testing::TempFolder folder;
    records::SqliteRecords records(folder.path() / "records.sqlite");
    for (int n = 0; n < state.range(0); ++n) {
        const auto entry = records.gameFinished(aGame(n));
        records.bonusFinished(entry.value_or(0), {"PUZZLE", n % 3 == 0, 900 + n});
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(records.bestGames());
        benchmark::DoNotOptimize(records.bonusWins());
        benchmark::DoNotOptimize(records.nameStatistics());
    }
}
BENCHMARK(BM_RecordsWindowReads)->Arg(100)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace talvoria::bench
