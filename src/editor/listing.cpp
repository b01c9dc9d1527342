/*
 * Builds the numbered listing of a puzzle list, either whole from phrases in memory or line by
 * line from the files. Single lines go through a small cache of chunks, while a range of lines is
 * read straight from the files in one pass and leaves that cache alone. Both ways share one
 * reader, which hands over exactly one phrase per record, empty where reading failed, so the
 * numbering never slips.
 */
#include "editor/listing.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace talvoria::editor {
namespace {

// Puts "n. " at the end of the text.
void appendNumber(std::string& text, std::int64_t n)
{
    // The longest 64-bit number takes 20 characters with its sign, so the conversion always fits
    // and its error code needs no check.
    char number[24];
    auto* const end = std::to_chars(std::begin(number), std::end(number), n).ptr;
    text.append(number, end);
    text += ". ";
}

}  // namespace

void Listing::add(std::string_view phrase)
{
    m_text += "\r\n";
    appendNumber(m_text, static_cast<std::int64_t>(++m_count));
    m_text += phrase;
}

std::string listing(const std::vector<std::string>& phrases)
{
    Listing out;
    for (const std::string& phrase : phrases) {
        out.add(phrase);
    }
    return out.take();
}

void ListingModel::clear()
{
    m_count = 0;
    m_chunks.clear();
    m_failure = nullptr;
}

void ListingModel::fill(storage::PuzzleList list)
{
    clear();
    m_list = list;
    m_count = m_files.readCount(list);
}

void ListingModel::appended(std::string_view phrase)
{
    ++m_count;
    const std::int64_t record = m_count;
    for (Chunk& chunk : m_chunks) {
        // Only a chunk that ends right before the new record and has room takes it. With 70
        // phrases the chunk from 65 holds 6, and 65 + 6 = 71 is the new record; a full chunk 1 to
        // 64 must not take record 65, which starts the next one.
        if (chunk.first + static_cast<std::int64_t>(chunk.phrases.size()) == record &&
            chunk.phrases.size() < static_cast<std::size_t>(kChunk)) {
            chunk.phrases.emplace_back(phrase);
        }
    }
}

void ListingModel::keepFailure()
{
    if (!m_failure) {
        m_failure = std::current_exception();
    }
}

void ListingModel::readPhrases(std::int64_t first, std::int64_t count,
                               const std::function<void(std::string_view)>& onPhrase)
{
    const std::int64_t end = first + count;
    std::int64_t next = first;
    bool fileFails = false;  // the failure concerns the file as a whole: nothing more can be read
    while (next < end && !fileFails) {
        try {
            // The callback advances next, so after a throw it names the first record not yet
            // handed over, and the following attempt resumes there.
            m_files.readPhrases(m_list, next, end - next, [&](std::string_view phrase) {
                onPhrase(phrase);
                ++next;
            });
        } catch (const storage::StorageError& error) {
            keepFailure();
            fileFails = error.record() == 0;
            onPhrase({});
            ++next;
        }
    }
    for (; next < end; ++next) {
        onPhrase({});
    }
}

const std::string& ListingModel::phrase(std::int64_t record)
{
    // Chunks start at 1, 65, 129 and so on: record 130 gives 129 / 64 = 2, then 2 x 64 + 1 = 129.
    const std::int64_t first = (record - 1) / kChunk * kChunk + 1;
    auto found = std::find_if(m_chunks.begin(), m_chunks.end(), [&](const Chunk& c) { return c.first == first; });
    if (found == m_chunks.end() || record - first >= static_cast<std::int64_t>(found->phrases.size())) {
        if (found == m_chunks.end()) {
            if (m_chunks.size() < kKeptChunks) {
                found = m_chunks.emplace(m_chunks.end());
            } else {
                // With all places taken, the chunk whose last use lies furthest back is
                // overwritten.
                found = std::min_element(m_chunks.begin(), m_chunks.end(),
                                         [](const Chunk& a, const Chunk& b) { return a.lastUse < b.lastUse; });
            }
        }
        found->first = first;
        found->phrases.clear();
        // The last chunk stops at the count: of 70 phrases, the one from 65 reads 6.
        const std::int64_t count = std::min<std::int64_t>(kChunk, std::int64_t{m_count} - first + 1);
        readPhrases(first, count, [&](std::string_view p) { found->phrases.emplace_back(p); });
    }
    found->lastUse = ++m_uses;
    return found->phrases[static_cast<std::size_t>(record - first)];
}

std::string ListingModel::line(std::int64_t i)
{
    if (i <= 0 || i > m_count) {
        return {};
    }
    std::string text;
    appendNumber(text, i);
    text += phrase(i);
    return text;
}

void ListingModel::forEachLine(std::int64_t first, std::int64_t last,
                               const std::function<void(std::string_view)>& onLine)
{
    first = std::max<std::int64_t>(first, 0);
    last = std::min<std::int64_t>(last, m_count);
    if (first > last) {
        return;
    }
    if (first == 0) {
        onLine({});
        first = 1;
    }
    std::string text;
    std::int64_t n = first;
    readPhrases(first, last - first + 1, [&](std::string_view phrase) {
        text.clear();
        appendNumber(text, n++);
        text += phrase;
        onLine(text);
    });
}

std::string ListingModel::text()
{
    std::string out;
    forEachLine(1, m_count, [&](std::string_view line) {
        out += "\r\n";
        out += line;
    });
    return out;
}

}  // namespace talvoria::editor
