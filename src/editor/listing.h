// The listing of a puzzle list: its text, and its lines read from the files as they are asked for.
#pragma once

#include "storage/puzzle_files.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace talvoria::editor {

// The listing of a list, built whole a phrase at a time: for i = 1 to N, CR LF, i, ". " and
// phrase i; empty for an empty list. The box reads its lines from ListingModel; the whole text is
// what a selection of everything copies, and what the tests compare against.
class Listing {
public:
    void add(std::string_view phrase);
    std::string take() { return std::move(m_text); }

private:
    std::string m_text;
    std::size_t m_count = 0;
};

std::string listing(const std::vector<std::string>& phrases);

// The listing of one list as lines, as a box shows it: line 0 is the empty line the listing
// begins with, line i (1 to N) is i, ". " and phrase i. Filling it reads the count alone; the
// phrases are read a few records at a time when their lines are first asked for, and the last
// few of those reads are kept, so that the cost of a listing does not grow with its count.
class ListingModel {
public:
    explicit ListingModel(const storage::PuzzleFiles& files) : m_files(files) {}

    // Lists the list from its count on, forgetting every line read before. A count that cannot
    // be read throws StorageError and leaves the listing empty.
    void fill(storage::PuzzleList list);
    // The empty listing of the same list.
    void clear();
    // The phrase just stored as phrase count() + 1 becomes the last line.
    void appended(std::string_view phrase);

    storage::PuzzleList list() const { return m_list; }
    std::int32_t count() const { return m_count; }
    std::int64_t lineCount() const { return std::int64_t{m_count} + 1; }

    // Line i, for 0 <= i < lineCount().
    std::string line(std::int64_t i);
    // Lines first to last (inclusive) in order, their phrases read in one pass; each view lives
    // until the next one.
    void forEachLine(std::int64_t first, std::int64_t last, const std::function<void(std::string_view)>& onLine);
    // The whole listing as one text, as listing() builds it.
    std::string text();

    // A phrase that cannot be read (a damaged record, a file that cannot be opened) lists as its
    // bare number, and the first such failure is kept until it is taken or the listing is filled.
    bool failed() const { return static_cast<bool>(m_failure); }
    std::exception_ptr takeFailure() { return std::exchange(m_failure, nullptr); }

private:
    static constexpr std::int64_t kChunk = 64;  // records read at a time
    static constexpr std::size_t kKeptChunks = 8;

    struct Chunk {
        std::int64_t first = 0;  // the record of phrases[0]
        std::vector<std::string> phrases;
        std::uint64_t lastUse = 0;
    };

    const std::string& phrase(std::int64_t record);
    // Phrases first to first + count - 1 in one pass. A record that cannot be read is handed over
    // empty and the pass goes on after it, unless the file as a whole cannot be read.
    void readPhrases(std::int64_t first, std::int64_t count, const std::function<void(std::string_view)>& onPhrase);
    void keepFailure();

    const storage::PuzzleFiles& m_files;
    storage::PuzzleList m_list = storage::PuzzleList::Regular;
    std::int32_t m_count = 0;
    std::vector<Chunk> m_chunks;
    std::uint64_t m_uses = 0;
    std::exception_ptr m_failure;
};

}  // namespace talvoria::editor
