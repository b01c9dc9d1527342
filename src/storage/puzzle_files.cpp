#include "storage/puzzle_files.h"

#include "core/codepage.h"
#include "core/phrase.h"

namespace talvoria::storage {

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

void PuzzleFiles::flush(RecordFile& file, std::string_view consequence) const
{
    if (m_flush == Flush::EachWrite) {
        file.sync(consequence);
    }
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
    throw StorageError(countFile(list).name, 0,
                       "is missing while " + phraseFile(list).name + " holds phrases: the list is damaged");
}

void PuzzleFiles::lockList(RecordFile& counts, PuzzleList list) const
{
    if (!counts.lock(m_lockWait)) {
        throw ListBusy(countFile(list).name, 0, "another program is changing the list; nothing was stored");
    }
}

void PuzzleFiles::createMissing() const
{
    for (const PuzzleList list : {PuzzleList::Regular, PuzzleList::Bonus}) {
        openCount(list, RecordFile::Mode::Read);
        open(phraseFile(list), RecordFile::Mode::Read);
    }
}

std::int32_t PuzzleFiles::countFrom(const RecordFile& file, PuzzleList list) const
{
    const Value value = file.read(1);
    if (std::holds_alternative<std::string>(value)) {
        throw StorageError(countFile(list).name, 1, "holds text where the count belongs");
    }
    const std::int32_t count = std::holds_alternative<std::int32_t>(value) ? std::get<std::int32_t>(value) : 0;
    if (count < 0) {
        throw StorageError(countFile(list).name, 1, "the count " + std::to_string(count) + " is negative");
    }
    if (count > kMaxCount) {
        throw StorageError(countFile(list).name, 1,
                           "the count " + std::to_string(count) + " is more than a phrase file can hold");
    }
    return count;
}

void PuzzleFiles::refuseNumber(PuzzleList list, std::int64_t record) const
{
    throw StorageError(phraseFile(list).name, record, "holds a number where a phrase belongs");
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
    if (core::characterCount(phrase) > static_cast<std::size_t>(filesOf(list).board.cells())) {
        return PhraseFault::TooLong;
    }
    const auto bytes = core::toCp1252(phrase);
    if (!bytes) {
        return PhraseFault::NotInCodePage;
    }
    if (core::hasControlCharacter(phrase)) {
        return PhraseFault::ControlCharacter;
    }
    // One byte a character, so a phrase as long as the board always fits a record.
    static_assert(core::kMainBoard.cells() <= static_cast<int>(kMaxTextBytes));
    return std::nullopt;
}

std::string describe(PhraseFault fault, PuzzleList list)
{
    switch (fault) {
    case PhraseFault::Blank: return "holds nothing but spaces";
    case PhraseFault::TooLong:
        return "is longer than the " + std::to_string(filesOf(list).board.cells()) + " cells of the board";
    case PhraseFault::NotInCodePage: return "holds a character the puzzle files cannot store";
    case PhraseFault::ControlCharacter: return "holds a character the board cannot show";
    }
    return {};
}

std::optional<std::string> laidForList(PuzzleList list, std::string_view text)
{
    std::string single = core::upperCase(core::collapseSpaces(text));
    if (list == PuzzleList::Regular) {
        return core::layOnRows(single, filesOf(list).board);
    }
    return single;
}

std::int32_t PuzzleFiles::readCount(PuzzleList list) const
{
    return countFrom(openCount(list, RecordFile::Mode::Read), list);
}

std::string PuzzleFiles::readPhrase(PuzzleList list, std::int64_t n) const
{
    const RecordFile file = open(phraseFile(list), RecordFile::Mode::Read);
    return phraseFrom(file.read(n), list, n);
}

std::string PuzzleFiles::pickRandom(PuzzleList list, core::RandomSource& random) const
{
    random.reseed();
    return pick(list, random.next());
}

std::string PuzzleFiles::pick(PuzzleList list, double r) const
{
    const std::int32_t count = readCount(list);
    return readPhrase(list, m_picked[list == PuzzleList::Regular ? 0 : 1].draw(count, r));
}

std::string PuzzleFiles::encodePhrase(PuzzleList list, std::string_view text, std::int64_t record) const
{
    const std::string name = phraseFile(list).name;
    const auto bytes = core::toCp1252(text);
    if (!bytes) {
        throw StorageError(name, record,
                           "the phrase holds a character that cannot be written in the Windows-1252 code page");
    }
    if (bytes->size() > kMaxTextBytes) {
        throw StorageError(name, record,
                           "the phrase is " + std::to_string(bytes->size()) + " bytes long; a record holds at most " +
                               std::to_string(kMaxTextBytes));
    }
    return *bytes;
}

std::int32_t PuzzleFiles::append(PuzzleList list, std::string_view text)
{
    RecordFile counts = openCount(list, RecordFile::Mode::ReadWrite);
    lockList(counts, list);
    const std::int32_t count = countFrom(counts, list);
    if (count == kMaxCount) {
        throw StorageError(countFile(list).name, 1, "the list is full");
    }
    const std::int32_t next = count + 1;
    const std::string bytes = encodePhrase(list, text, next);
    // The phrase reaches the disk before the count that makes it part of the list, so that a
    // write cut short leaves either the old list or the new one.
    {
        RecordFile phrases = open(phraseFile(list), RecordFile::Mode::ReadWrite);
        phrases.write(next, bytes);
        flush(phrases);
    }
    counts.write(1, next);
    flush(counts, "the phrase is in the list but may not have reached the disk");
    return next;
}

void PuzzleFiles::replace(PuzzleList list, std::int64_t n, std::string_view text)
{
    const std::string bytes = encodePhrase(list, text, n);
    // The lock needs no write access to the count file.
    RecordFile counts = openCount(list, RecordFile::Mode::Read);
    lockList(counts, list);
    RecordFile file = open(phraseFile(list), RecordFile::Mode::ReadWrite);
    file.write(n, bytes);
    flush(file, "the new phrase is in the list but may not have reached the disk");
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
    phrasesFrom(open(phraseFile(list), RecordFile::Mode::Read), list, 1, count, onPhrase);
}

void PuzzleFiles::readPhrases(PuzzleList list, std::int64_t first, std::int64_t count,
                              const std::function<void(std::string_view)>& onPhrase) const
{
    phrasesFrom(open(phraseFile(list), RecordFile::Mode::Read), list, first, count, onPhrase);
}

std::vector<std::string> PuzzleFiles::readAll(PuzzleList list) const
{
    std::vector<std::string> phrases;
    forEachPhrase(list, [&](std::string_view phrase) { phrases.emplace_back(phrase); });
    return phrases;
}

}  // namespace talvoria::storage
