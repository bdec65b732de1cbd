#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// Which recorded lines of each line group have been heard, so that a group's lines mostly play
// once each before any repeats. A fixed number of groups is tracked; when they run out, a group
// chosen by chance is forgotten.
class SituationCache
{
public:
    static constexpr int32_t kBlocks = 100;
    static constexpr int32_t kLines = 30;
    static constexpr int32_t kFree = -1;

    SituationCache() { Clear(); }

    // Every block free.
    void Clear();
    // The block of `key`, taking the first free one, or a random one, when it has none.
    int32_t FindBlock(int32_t key);
    // A line below `count` of the block, unheard where one can be found: `count` draws look for
    // an open line; when none finds one the block starts afresh. The line is not marked.
    int32_t PickLine(int32_t block, int32_t count);
    // Lines past the tracked ones are never marked, so they always count as unheard.
    void MarkHeard(int32_t block, int32_t line);
    bool IsHeard(int32_t block, int32_t line) const;
    int32_t GetKey(int32_t block) const { return blocks[static_cast<std::size_t>(block)].key; }
    // The blocks in use before the first free one; -1 when every block is in use.
    int32_t CountBlocksInUse() const;

private:
    struct Block
    {
        int32_t key = kFree;
        std::array<int32_t, kLines> heard{};
    };

    void Empty(Block& block);

    std::array<Block, kBlocks> blocks;
};
