// Writes records as a game does, in a process of its own, for the tests of what other processes see:
//   records_writer once FILE [--busy-timeout MS] [--read-only-folder]
//       one finished game and its bonus round, then a second game; prints what each call gave
//   records_writer games FILE COUNT TAG
//       waits for a line on standard input, then COUNT games named after TAG
//   records_writer forever FILE
//       games until it is killed; prints "ready" once the first is kept
#include "core/catalogue.h"
#include "records/sqlite_records.h"

#include <iostream>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

namespace {

using namespace talvoria::records;

constexpr int kCannotMakeReadOnly = 77;

// The message on one line: its line breaks written as \r and \n.
std::string escaped(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        out += c == '\r' ? std::string("\\r") : c == '\n' ? std::string("\\n") : std::string(1, c);
    }
    return out;
}

std::string said(GameRecords& records)
{
    const std::optional<talvoria::core::Message> fault = records.takeFault();
    return fault ? escaped(talvoria::core::english(*fault)) : "none";
}

std::string shown(const std::optional<EntryId>& entry)
{
    return entry ? std::to_string(*entry) : "none";
}

FinishedGame game(const std::string& tag)
{
    FinishedGame out;
    out.finishedAt = std::chrono::system_clock::now();
    out.players = {PlayerResult{tag + " ANN", 900, 1}, PlayerResult{tag + " BOB", 300, 1},
                   PlayerResult{tag + " CY", 400, 1}};
    out.bonusSeat = 1;
    return out;
}

// The bonus round an entry's writer gives it, told from the entry alone.
BonusResult bonusOf(EntryId entry)
{
    return {"PUZZLE " + std::to_string(entry), entry % 2 == 0, 900 + (entry % 2 == 0 ? 25000 : 0)};
}

// Root writes through permission bits: the folder is mounted read-only instead, in a mount
// namespace of this process's own.
bool makeFolderReadOnly(const std::filesystem::path& folder)
{
    if (::geteuid() != 0) {
        return true;  // the test took the folder's write permission away
    }
    return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
           ::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

int once(const std::filesystem::path& file, int argc, char** argv)
{
    int busyTimeoutMs = kBusyTimeoutMs;
    for (int i = 3; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--busy-timeout" && i + 1 < argc) {
            busyTimeoutMs = std::stoi(argv[++i]);
        } else if (option == "--read-only-folder") {
            if (!makeFolderReadOnly(file.parent_path())) {
                return kCannotMakeReadOnly;
            }
        }
    }
    SqliteRecords records(file, busyTimeoutMs);
    const std::optional<EntryId> entry = records.gameFinished(game("ONCE"));
    if (entry) {
        records.bonusFinished(*entry, bonusOf(*entry));
    }
    std::cout << "entry: " << shown(entry) << "\nfault: " << said(records) << "\n";
    const std::optional<EntryId> second = records.gameFinished(game("ONCE"));
    std::cout << "second entry: " << shown(second) << "\nsecond fault: " << said(records) << "\n";
    return 0;
}

int games(const std::filesystem::path& file, int count, const std::string& tag)
{
    SqliteRecords records(file);
    std::cout << "ready" << std::endl;
    std::string go;
    std::getline(std::cin, go);
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        if (const std::optional<EntryId> entry = records.gameFinished(game(tag))) {
            records.bonusFinished(*entry, bonusOf(*entry));
            ++kept;
        }
    }
    std::cout << "kept: " << kept << "\nfault: " << said(records) << std::endl;
    return 0;
}

int forever(const std::filesystem::path& file)
{
    SqliteRecords records(file);
    for (bool first = true;; first = false) {
        const std::optional<EntryId> entry = records.gameFinished(game("KILLED"));
        if (!entry) {
            std::cout << "fault: " << said(records) << std::endl;
            return 1;
        }
        records.bonusFinished(*entry, bonusOf(*entry));
        if (first) {
            std::cout << "ready" << std::endl;
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 2 ? argv[1] : "";
    if (mode == "once") {
        return once(argv[2], argc, argv);
    }
    if (mode == "games" && argc == 5) {
        return games(argv[2], std::stoi(argv[3]), argv[4]);
    }
    if (mode == "forever") {
        return forever(argv[2]);
    }
    std::cerr << "usage: records_writer once|games|forever FILE ...\n";
    return 2;
}
