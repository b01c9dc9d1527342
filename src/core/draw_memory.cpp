#include "core/draw_memory.h"

#include <bit>
#include <cmath>

namespace talvoria::core {
namespace {

constexpr std::int64_t kWordBits = 64;
constexpr std::size_t kBlockWords = 64;
constexpr std::int64_t kBlockRecords = kWordBits * static_cast<std::int64_t>(kBlockWords);

// The place (from 0) of the n-th zero bit (from 0) of the word.
int nthZero(std::uint64_t word, std::int64_t n)
{
    for (int bit = 0;; ++bit) {
        if ((word & (std::uint64_t{1} << bit)) == 0 && n-- == 0) {
            return bit;
        }
    }
}

}  // namespace

std::int64_t DrawMemory::undrawnInBlock(std::size_t block) const
{
    const std::int64_t first = static_cast<std::int64_t>(block) * kBlockRecords;
    const std::int64_t records = m_count - first < kBlockRecords ? m_count - first : kBlockRecords;
    return records - m_blockDrawn[block];
}

void DrawMemory::forgetAll()
{
    m_words.assign(m_words.size(), 0);
    m_blockDrawn.assign(m_blockDrawn.size(), 0);
    m_drawn = 0;
}

void DrawMemory::resize(std::int64_t count)
{
    if (count == m_count) {
        return;
    }
    m_count = count;
    m_words.resize(static_cast<std::size_t>((count + kWordBits - 1) / kWordBits), 0);
    if (count % kWordBits != 0) {
        // The records past a shrunk end are new ones if the list grows again.
        m_words.back() &= (std::uint64_t{1} << (count % kWordBits)) - 1;
    }
    m_blockDrawn.assign((m_words.size() + kBlockWords - 1) / kBlockWords, 0);
    m_drawn = 0;
    for (std::size_t w = 0; w < m_words.size(); ++w) {
        const int drawn = std::popcount(m_words[w]);
        m_blockDrawn[w / kBlockWords] += drawn;
        m_drawn += drawn;
    }
}

std::int64_t DrawMemory::draw(std::int64_t count, double r)
{
    resize(count > 0 ? count : 0);
    if (m_count == 0) {
        return 1;
    }
    // A new sweep may bring any record back, but never the one just drawn, first.
    const bool holdBack = m_drawn == m_count && m_count > 1 && m_last >= 1 && m_last <= m_count;
    if (m_drawn == m_count) {
        forgetAll();
    }
    if (holdBack) {
        setDrawn(m_last, true);
    }
    const std::int64_t undrawn = m_count - m_drawn;
    const double scaled = std::floor(static_cast<double>(undrawn) * r);
    // A value outside [0, 1) from a faulty source (or NaN) still draws a record of the list.
    std::int64_t k = 0;
    if (scaled >= static_cast<double>(undrawn)) {
        k = undrawn - 1;
    } else if (scaled > 0) {
        k = static_cast<std::int64_t>(scaled);
    }
    std::size_t block = 0;
    for (; k >= undrawnInBlock(block); ++block) {
        k -= undrawnInBlock(block);
    }
    std::size_t word = block * kBlockWords;
    for (;; ++word) {
        const std::int64_t zeros = kWordBits - std::popcount(m_words[word]);
        if (k < zeros) {
            break;
        }
        k -= zeros;
    }
    // The zero bits past the last record come after every real one, and k counts real ones only.
    const int bit = nthZero(m_words[word], k);
    const std::int64_t record = static_cast<std::int64_t>(word) * kWordBits + bit + 1;
    setDrawn(record, true);
    if (holdBack) {
        setDrawn(m_last, false);
    }
    m_last = record;
    return record;
}

void DrawMemory::setDrawn(std::int64_t record, bool drawn)
{
    const auto index = static_cast<std::size_t>((record - 1) / kWordBits);
    const std::uint64_t mask = std::uint64_t{1} << ((record - 1) % kWordBits);
    if (((m_words[index] & mask) != 0) == drawn) {
        return;
    }
    m_words[index] ^= mask;
    const int step = drawn ? 1 : -1;
    m_blockDrawn[index / kBlockWords] += step;
    m_drawn += step;
}

bool DrawMemory::wasDrawn(std::int64_t record) const
{
    if (record < 1 || record > m_count) {
        return false;
    }
    const auto index = static_cast<std::size_t>((record - 1) / kWordBits);
    return (m_words[index] >> ((record - 1) % kWordBits) & 1) != 0;
}

}  // namespace talvoria::core
