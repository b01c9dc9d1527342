// Which records of a list were drawn while the program runs, so that none comes up twice.
#pragma once

#include <cstdint>
#include <vector>

namespace talvoria::core {

// The records of a list of N, numbered from 1, and which of them were already drawn. A draw
// takes r in [0, 1) to the k-th record not yet drawn in ascending order, k = floor(U x r) for
// the U records not yet drawn, and remembers it; with nothing drawn that is record
// floor(N x r) + 1. Once every record was drawn, the next draw starts over with all of them but
// the one drawn last, which comes back from the draw after on.
class DrawMemory {
public:
    // The record r draws from a list of `count` records, remembered as drawn. The list may have
    // grown or shrunk since the last draw: records past a shrunk end are forgotten, new ones
    // are not drawn yet. A count of 0 or less gives record 1 and remembers nothing; r outside
    // [0, 1) draws the nearest end of the records not yet drawn.
    std::int64_t draw(std::int64_t count, double r);

    bool wasDrawn(std::int64_t record) const;
    // How many of the records were drawn since the memory last started over.
    std::int64_t drawnCount() const { return m_drawn; }

private:
    void resize(std::int64_t count);
    void forgetAll();
    void setDrawn(std::int64_t record, bool drawn);
    std::int64_t undrawnInBlock(std::size_t block) const;

    std::int64_t m_count = 0;
    std::int64_t m_drawn = 0;
    std::int64_t m_last = 0;  // the record drawn last
    // Bit b of word w: record 64 w + b + 1 was drawn.
    std::vector<std::uint64_t> m_words;
    // Drawn records per block of 4096, so that a draw in a long list skips whole blocks instead
    // of counting every word.
    std::vector<std::int32_t> m_blockDrawn;
};

}  // namespace talvoria::core
