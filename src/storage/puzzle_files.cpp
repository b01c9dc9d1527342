#include "puzzle_files.h"

#include "codepage.h"

#include <algorithm>
#include <cmath>

namespace talvoria::storage {

PuzzleFiles::PuzzleFiles(std::filesystem::path folder, Flush flush) : m_folder(std::move(folder)), m_flush(flush) {}

void PuzzleFiles::flush(RecordFile& file) const
{
    if (m_flush == Flush::EachWrite) {
        file.sync();
    }
}

std::filesystem::path PuzzleFiles::pathOf(const char* name) const
{
    return m_folder.empty() ? std::filesystem::path(name) : m_folder / name;
}

std::string PuzzleFiles::nameOf(const char* name) const
{
    return pathOf(name).string();
}

RecordFile PuzzleFiles::open(const char* name, RecordFile::Mode mode) const
{
    return RecordFile(pathOf(name), nameOf(name), mode);
}

void PuzzleFiles::createMissing() const
{
    for (const PuzzleList list : {PuzzleList::Regular, PuzzleList::Bonus}) {
        open(filesOf(list).countFile, RecordFile::Mode::Read);
        open(filesOf(list).phraseFile, RecordFile::Mode::Read);
    }
}

std::int32_t PuzzleFiles::countFrom(const RecordFile& file, PuzzleList list) const
{
    const Value value = file.read(1);
    if (std::holds_alternative<std::string>(value)) {
        throw StorageError(nameOf(filesOf(list).countFile), 1, "holds text where the count belongs");
    }
    const std::int32_t count = std::holds_alternative<std::int32_t>(value) ? std::get<std::int32_t>(value) : 0;
    if (count < 0) {
        throw StorageError(nameOf(filesOf(list).countFile), 1, "the count " + std::to_string(count) + " is negative");
    }
    if (count > kMaxCount) {
        throw StorageError(nameOf(filesOf(list).countFile), 1,
                           "the count " + std::to_string(count) + " is more than a phrase file can hold");
    }
    return count;
}

std::string PuzzleFiles::phraseFrom(const Value& value, PuzzleList list, std::int64_t record) const
{
    if (std::holds_alternative<std::int32_t>(value)) {
        throw StorageError(nameOf(filesOf(list).phraseFile), record, "holds a number where a phrase belongs");
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        return fromCp1252(*text);
    }
    return {};
}

std::int32_t PuzzleFiles::readCount(PuzzleList list) const
{
    return countFrom(open(filesOf(list).countFile, RecordFile::Mode::Read), list);
}

std::string PuzzleFiles::readPhrase(PuzzleList list, std::int64_t n) const
{
    const RecordFile file = open(filesOf(list).phraseFile, RecordFile::Mode::Read);
    return phraseFrom(file.read(n), list, n);
}

std::string PuzzleFiles::pickRandom(PuzzleList list, RandomSource& random) const
{
    random.reseed();
    return pick(list, random.next());
}

std::string PuzzleFiles::pick(PuzzleList list, double r) const
{
    const std::int32_t count = readCount(list);
    auto index = static_cast<std::int64_t>(std::floor(static_cast<double>(count) * r)) + 1;
    // A value outside [0, 1) from a faulty source still picks a phrase of the list.
    index = std::clamp<std::int64_t>(index, 1, std::max<std::int64_t>(count, 1));
    return readPhrase(list, index);
}

std::string PuzzleFiles::encodePhrase(PuzzleList list, std::string_view text, std::int64_t record) const
{
    const std::string name = nameOf(filesOf(list).phraseFile);
    const auto bytes = toCp1252(text);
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

void PuzzleFiles::append(PuzzleList list, std::string_view text)
{
    const ListFiles files = filesOf(list);
    const std::int32_t count = readCount(list);
    if (count == kMaxCount) {
        throw StorageError(nameOf(files.countFile), 1, "the list is full");
    }
    const std::int32_t next = count + 1;
    const std::string bytes = encodePhrase(list, text, next);
    // The phrase reaches the disk before the count that makes it part of the list, so that a
    // write cut short leaves either the old list or the new one.
    {
        RecordFile phraseFile = open(files.phraseFile, RecordFile::Mode::ReadWrite);
        phraseFile.write(next, bytes);
        flush(phraseFile);
    }
    RecordFile countFile = open(files.countFile, RecordFile::Mode::ReadWrite);
    countFile.write(1, next);
    flush(countFile);
}

void PuzzleFiles::replace(PuzzleList list, std::int64_t n, std::string_view text)
{
    const std::string bytes = encodePhrase(list, text, n);
    RecordFile file = open(filesOf(list).phraseFile, RecordFile::Mode::ReadWrite);
    file.write(n, bytes);
    flush(file);
}

std::vector<std::string> PuzzleFiles::readAll(PuzzleList list) const
{
    const std::int32_t count = readCount(list);
    const RecordFile file = open(filesOf(list).phraseFile, RecordFile::Mode::Read);
    const std::vector<Value> values = file.readFirst(count);
    std::vector<std::string> phrases;
    phrases.reserve(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < values.size(); ++i) {
        phrases.push_back(phraseFrom(values[i], list, static_cast<std::int64_t>(i) + 1));
    }
    phrases.resize(static_cast<std::size_t>(count));
    return phrases;
}

}  // namespace talvoria::storage
