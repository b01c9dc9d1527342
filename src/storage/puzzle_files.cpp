#include "storage/puzzle_files.h"

#include "core/codepage.h"
#include "core/phrase.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <sys/stat.h>

namespace talvoria::storage {

using core::Text;

namespace {

// What a write that went in whole means for the list, for a failure after it: `phrases` more are
// in it (one of them the new one where one was replaced).
core::Message inListAfter(Text one, Text many, std::int64_t phrases)
{
    return {.text = phrases == 1 ? one : many, .count = static_cast<int>(phrases)};
}

}  // namespace

PuzzleFiles::PuzzleFiles(const std::filesystem::path& folder, Flush flush) : m_flush(flush)
{
    const char* names[] = {filesOf(PuzzleList::Regular).countFile, filesOf(PuzzleList::Regular).phraseFile,
                           filesOf(PuzzleList::Bonus).countFile, filesOf(PuzzleList::Bonus).phraseFile};
    for (std::size_t i = 0; i < m_files.size(); ++i) {
        m_files[i].path = folder.empty() ? std::filesystem::path(names[i]) : folder / names[i];
        m_files[i].name = m_files[i].path.string();
    }
}

const PuzzleFiles::File& PuzzleFiles::countFile(PuzzleList list) const
{
    return m_files[list == PuzzleList::Regular ? 0 : 2];
}

const PuzzleFiles::File& PuzzleFiles::phraseFile(PuzzleList list) const
{
    return m_files[list == PuzzleList::Regular ? 1 : 3];
}

void PuzzleFiles::flush(RecordFile& file, std::optional<core::Message> consequence) const
{
    if (m_flush == Flush::EachWrite) {
        file.sync(std::move(consequence));
    }
}

RecordFile::Mode PuzzleFiles::readMode() const
{
    return m_leaveMissing ? RecordFile::Mode::ReadIfPresent : RecordFile::Mode::Read;
}

RecordFile PuzzleFiles::open(const File& file, RecordFile::Mode mode)
{
    return {file.path, file.name, mode};
}

RecordFile PuzzleFiles::openCount(PuzzleList list, RecordFile::Mode mode) const
{
    const File& file = countFile(list);
    return {file.path, file.name, mode, [this, list] { refuseLostCount(list); }};
}

void PuzzleFiles::refuseLostCount(PuzzleList list) const
{
    // An empty count beside phrases would make the next add overwrite phrase 1.
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(phraseFile(list).path, error);
    if (error || size == 0) {
        return;
    }
    // A writer creates the count file before its first phrase: one may have done so just now.
    if (std::filesystem::exists(std::filesystem::symlink_status(countFile(list).path, error))) {
        return;
    }
    throw ListDamaged(countFile(list).name, 0,
                      core::Message{.text = Text::StorageMissingBesidePhrases, .file = phraseFile(list).name});
}

bool PuzzleFiles::listExists(PuzzleList list) const
{
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(countFile(list).path, error)) ||
           std::filesystem::exists(std::filesystem::symlink_status(phraseFile(list).path, error));
}

void PuzzleFiles::lockList(RecordFile& counts, PuzzleList list) const
{
    if (!counts.lock(m_lockWait)) {
        throw ListBusy(countFile(list).name, 0, core::Message{Text::StorageListBusy});
    }
}

void PuzzleFiles::createMissing() const
{
    for (const PuzzleList list : {PuzzleList::Regular, PuzzleList::Bonus}) {
        const RecordFile counts = openCount(list, readMode());
        open(phraseFile(list), readMode());
        countFrom(counts, list);
    }
}

std::optional<std::int32_t> PuzzleFiles::countValue(const RecordFile& file, PuzzleList list) const
{
    const Value value = file.read(1);
    if (std::holds_alternative<std::string>(value)) {
        throw StorageError(countFile(list).name, 1, core::Message{core::Text::StorageTextForCount});
    }
    if (!std::holds_alternative<std::int32_t>(value)) {
        return std::nullopt;
    }
    const std::int32_t count = std::get<std::int32_t>(value);
    if (count < 0) {
        throw StorageError(countFile(list).name, 1,
                           core::Message{.text = core::Text::StorageNegativeCount, .number = count});
    }
    if (count > kMaxCount) {
        throw StorageError(countFile(list).name, 1,
                           core::Message{.text = core::Text::StorageCountTooLarge, .number = count});
    }
    return count;
}

std::int64_t PuzzleFiles::phraseRecords(PuzzleList list) const
{
    const File& file = phraseFile(list);
    struct stat st {};
    if (::stat(file.path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        // Missing, or a link to nothing, a folder, a pipe, a file that cannot be reached: an
        // opening that creates nothing says what is wrong, if anything is.
        open(file, RecordFile::Mode::ReadIfPresent);
        return 0;
    }
    const auto record = static_cast<std::int64_t>(kRecordSize);
    return (static_cast<std::int64_t>(st.st_size) + record - 1) / record;
}

std::int32_t PuzzleFiles::countFrom(const RecordFile& file, PuzzleList list) const
{
    if (const auto count = countValue(file, list)) {
        return *count;
    }
    // Every writer raises the count before it writes a second phrase, so a count with no value
    // lies beside one phrase record at most: the one a crash before the first count left, which
    // the next add writes over.
    const std::int64_t records = phraseRecords(list);
    if (records <= 1) {
        return 0;
    }
    // The phrase file was measured after the count was read: a writer may have raised it since.
    if (const auto count = countValue(file, list)) {
        return *count;
    }
    throw ListDamaged(
        countFile(list).name, 0,
        core::Message{.text = Text::StorageNoCountBesidePhrases, .file = phraseFile(list).name, .number = records});
}

std::int32_t PuzzleFiles::countForWriting(const RecordFile& counts, PuzzleList list, bool adding) const
{
    const std::int32_t count = countFrom(counts, list);
    if (adding && count == kMaxCount) {
        throw ListFull(countFile(list).name, 0, core::Message{.text = Text::StorageListFull, .count = kMaxCount});
    }
    // Each phrase reaches its file before the count that covers it: a count past the records
    // was never written by a writer of the list.
    const std::int64_t records = phraseRecords(list);
    if (count > records) {
        throw ListDamaged(countFile(list).name, 1,
                          core::Message{.text = Text::StorageCountPastRecords,
                                        .count = static_cast<int>(records),
                                        .file = phraseFile(list).name,
                                        .number = count});
    }
    return count;
}

void PuzzleFiles::writeCount(RecordFile& counts, PuzzleList list, std::int32_t count, std::int64_t added) const
{
    try {
        counts.write(1, count);
    } catch (const RecordNotWritten& error) {
        if (error.left() == RecordNotWritten::Left::Torn) {
            throw ListDamaged(countFile(list).name, 1,
                              core::Message{.text = Text::StorageDamagedBy, .cause = {error.why()}});
        }
        if (error.left() == RecordNotWritten::Left::New && added > 0) {
            core::Message inList =
                inListAfter(Text::StorageWrittenPhraseInList, Text::StorageWrittenPhrasesInList, added);
            inList.cause = {error.why()};
            throw StorageError(countFile(list).name, 1, inList);
        }
        throw;
    }
    if (added > 0) {
        flush(counts, inListAfter(Text::StorageFlushedPhraseInList, Text::StorageFlushedPhrasesInList, added));
    } else {
        flush(counts);
    }
}

void PuzzleFiles::refuseNumber(PuzzleList list, std::int64_t record) const
{
    throw StorageError(phraseFile(list).name, record, core::Message{core::Text::StorageNumberForPhrase});
}

std::string PuzzleFiles::phraseFrom(Value&& value, PuzzleList list, std::int64_t record) const
{
    if (std::holds_alternative<std::int32_t>(value)) {
        refuseNumber(list, record);
    }
    if (auto* text = std::get_if<std::string>(&value)) {
        return core::fromCp1252(std::move(*text));
    }
    return {};
}

std::optional<PhraseFault> phraseFault(PuzzleList list, std::string_view phrase)
{
    if (phrase.find_first_not_of(' ') == std::string_view::npos) {
        return PhraseFault::Blank;
    }
    // Plain ASCII is in the code page, a byte a character: the import and the export ask this
    // of every phrase.
    const bool ascii = core::isAscii(phrase);
    if ((ascii ? phrase.size() : core::characterCount(phrase)) >
        static_cast<std::size_t>(filesOf(list).board.cells())) {
        return PhraseFault::TooLong;
    }
    if (!ascii && !core::toCp1252(phrase)) {
        return PhraseFault::NotInCodePage;
    }
    if (core::hasControlCharacter(phrase)) {
        return PhraseFault::ControlCharacter;
    }
    // One byte a character, so a phrase as long as the board always fits a record.
    static_assert(core::kMainBoard.cells() <= static_cast<int>(kMaxTextBytes));
    return std::nullopt;
}

std::optional<std::string> laidForList(PuzzleList list, std::string_view text)
{
    if (list == PuzzleList::Regular) {
        // Laying takes every run of spaces as one and drops them at the ends.
        return core::layOnRows(core::upperCase(text), filesOf(list).board);
    }
    return core::upperCase(core::collapseSpaces(text));
}

std::int32_t PuzzleFiles::readCount(PuzzleList list) const
{
    return countFrom(openCount(list, readMode()), list);
}

std::string PuzzleFiles::readPhrase(PuzzleList list, std::int64_t n) const
{
    const RecordFile file = open(phraseFile(list), readMode());
    return phraseFrom(file.read(n), list, n);
}

std::string PuzzleFiles::encodePhrase(PuzzleList list, std::string_view text, std::int64_t record) const
{
    const std::string name = phraseFile(list).name;
    const auto bytes = core::toCp1252(text);
    if (!bytes) {
        throw StorageError(name, record, core::Message{Text::StorageNotInCodePage});
    }
    if (bytes->size() > kMaxTextBytes) {
        throw StorageError(name, record,
                           core::Message{.text = Text::StoragePhraseTooLong,
                                         .count = static_cast<int>(kMaxTextBytes),
                                         .number = static_cast<long long>(bytes->size())});
    }
    return *bytes;
}

void PuzzleFiles::encodeRecordInto(PuzzleList list, std::string_view text, std::int64_t record,
                                   unsigned char* into) const
{
    // Plain ASCII is its own code-page text: no conversion, no string of its own.
    if (text.size() <= kMaxTextBytes && core::isAscii(text)) {
        into[0] = kTagText;
        into[1] = 0;
        into[2] = static_cast<unsigned char>(text.size());
        into[3] = 0;
        std::memcpy(into + 4, text.data(), text.size());
        std::memset(into + 4 + text.size(), 0, kMaxTextBytes - text.size());
        return;
    }
    const RecordBytes bytes = encodeRecord(encodePhrase(list, text, record));
    std::copy(bytes.begin(), bytes.end(), into);
}

std::int32_t PuzzleFiles::append(PuzzleList list, std::string_view text)
{
    RecordFile counts = openCount(list, RecordFile::Mode::ReadWrite);
    lockList(counts, list);
    const std::int32_t count = countForWriting(counts, list, true);
    const std::int32_t next = count + 1;
    const std::string bytes = encodePhrase(list, text, next);
    // The phrase reaches the disk before the count that makes it part of the list, so that a
    // write cut short leaves either the old list or the new one.
    {
        RecordFile phrases = open(phraseFile(list), RecordFile::Mode::ReadWrite);
        try {
            phrases.write(next, bytes);
        } catch (const RecordNotWritten& error) {
            if (error.left() == RecordNotWritten::Left::Old) {
                throw;
            }
            throw StorageError(phraseFile(list).name, next,
                               core::Message{.text = Text::StorageListAsItWas, .cause = {error.why()}});
        }
        flush(phrases);
    }
    writeCount(counts, list, next, 1);
    return next;
}

std::int32_t PuzzleFiles::appendAll(PuzzleList list, std::span<const std::string_view> phrases, std::size_t& kept,
                                    Into into)
{
    kept = 0;
    RecordFile counts = openCount(list, RecordFile::Mode::ReadWrite);
    lockList(counts, list);
    const bool counted = countValue(counts, list).has_value();
    const std::int32_t count = countForWriting(counts, list, !phrases.empty() && into == Into::AnyList);
    if (phrases.empty() || (into == Into::EmptyList && count > 0)) {
        return count;
    }
    // A count with no value beside more than one phrase record is damage: a crash while these
    // records go in must not leave that.
    if (!counted && phrases.size() > 1) {
        writeCount(counts, list, 0, 0);
    }
    RecordFile file = open(phraseFile(list), RecordFile::Mode::ReadWrite);
    const auto taken = std::min(phrases.size(), static_cast<std::size_t>(kMaxCount - count));
    // A quarter of a megabyte at a time: few writes, and a buffer that stays in the cache.
    constexpr std::size_t kRunRecords = 2048;
    std::vector<unsigned char> run(std::min(taken, kRunRecords) * kRecordSize);
    std::size_t used = 0;      // bytes of the run filled
    std::int64_t written = 0;  // records of these phrases wholly in the file
    auto writeRun = [&] {
        try {
            file.writeRun(count + 1 + written, std::span(run.data(), used));
        } catch (const RunCutShort& error) {
            written += error.whole();
            throw;
        }
        written += static_cast<std::int64_t>(used / kRecordSize);
        used = 0;
    };
    std::exception_ptr stopped;
    try {
        for (std::size_t i = 0; i < taken; ++i) {
            try {
                encodeRecordInto(list, phrases[i], count + 1 + static_cast<std::int64_t>(i), run.data() + used);
            } catch (const StorageError&) {
                if (used > 0) {
                    writeRun();
                }
                throw;
            }
            used += kRecordSize;
            if (used == run.size()) {
                writeRun();
            }
        }
        if (used > 0) {
            writeRun();
        }
        if (taken < phrases.size()) {
            throw ListFull(countFile(list).name, 0,
                           core::Message{.text = Text::StorageListFullFromHere, .count = kMaxCount});
        }
    } catch (const StorageError&) {
        stopped = std::current_exception();
    }
    if (written > 0) {
        flush(file, core::Message{Text::StorageFlushedNothingAdded});
        try {
            writeCount(counts, list, count + static_cast<std::int32_t>(written), written);
        } catch (const ListDamaged&) {
            throw;
        } catch (const RecordNotWritten&) {
            throw;  // the count is as it was
        } catch (const StorageError&) {
            kept = static_cast<std::size_t>(written);  // the count reached the file
            throw;
        }
        kept = static_cast<std::size_t>(written);
    }
    if (stopped) {
        std::rethrow_exception(stopped);
    }
    return count + static_cast<std::int32_t>(written);
}

void PuzzleFiles::replace(PuzzleList list, std::int64_t n, std::string_view text)
{
    const std::string bytes = encodePhrase(list, text, n);
    // Read and write: the fcntl lock, taken where flock cannot lock, needs both.
    RecordFile counts = openCount(list, RecordFile::Mode::ReadWrite);
    lockList(counts, list);
    const bool counted = countValue(counts, list).has_value();
    const std::int32_t count = countForWriting(counts, list, false);
    // The count of 0 that an empty count means, written out before a record past the first
    // goes in: a count with no value beside more than one record is damage.
    if (!counted && n > 1) {
        writeCount(counts, list, 0, 0);
    }
    RecordFile file = open(phraseFile(list), RecordFile::Mode::ReadWrite);
    try {
        file.write(n, bytes);
    } catch (const RecordNotWritten& error) {
        if (error.left() == RecordNotWritten::Left::Torn && n <= count) {
            throw ListDamaged(phraseFile(list).name, n,
                              core::Message{.text = Text::StorageDamagedBy, .cause = {error.why()}});
        }
        throw;
    }
    flush(file, core::Message{Text::StorageFlushedNewPhraseInList});
}

void PuzzleFiles::phrasesFrom(const RecordFile& file, PuzzleList list, std::int64_t first, std::int64_t count,
                              const std::function<void(std::string_view)>& onPhrase) const
{
    std::int64_t handed = 0;
    std::string converted;
    file.readRange(first, count, [&](std::int64_t record, const ValueView& value) {
        if (std::holds_alternative<std::int32_t>(value)) {
            refuseNumber(list, record);
        }
        std::string_view phrase;
        if (const auto* text = std::get_if<std::string_view>(&value)) {
            phrase = core::isAscii(*text) ? *text : std::string_view(converted = core::fromCp1252(*text));
        }
        onPhrase(phrase);
        ++handed;
    });
    for (; handed < count; ++handed) {
        onPhrase({});
    }
}

void PuzzleFiles::forEachPhrase(PuzzleList list, const std::function<void(std::string_view)>& onPhrase) const
{
    const std::int32_t count = readCount(list);
    phrasesFrom(open(phraseFile(list), readMode()), list, 1, count, onPhrase);
}

void PuzzleFiles::readPhrases(PuzzleList list, std::int64_t first, std::int64_t count,
                              const std::function<void(std::string_view)>& onPhrase) const
{
    phrasesFrom(open(phraseFile(list), readMode()), list, first, count, onPhrase);
}

std::vector<std::string> PuzzleFiles::readAll(PuzzleList list) const
{
    std::vector<std::string> phrases;
    forEachPhrase(list, [&](std::string_view phrase) { phrases.emplace_back(phrase); });
    return phrases;
}

}  // namespace talvoria::storage
