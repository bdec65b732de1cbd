/*
 * Tracks which lines of a group have been played, in a fixed array of blocks searched from the
 * front. A caller gets a block number from FindBlock, passes it to PickLine and reports the line
 * it plays through MarkHeard. The number is not tied to the key for good, since a later FindBlock
 * may hand the block to another group.
 */
#include "casino/characters/SituationCache.h"

#include "engine/platform/DebugPrint.h"
#include "engine/platform/Random.h"

void SituationCache::Clear()
{
    for (Block& block : blocks)
        Empty(block);
}

void SituationCache::Empty(Block& block)
{
    block.key = kFree;
    block.heard.fill(0);
}

int32_t SituationCache::FindBlock(int32_t key)
{
    for (int32_t b = 0; b < kBlocks; ++b)
    {
        Block& block = blocks[static_cast<size_t>(b)];
        if (block.key == kFree || block.key == key)
        {
            block.key = key;
            DebugPrint("Found situation %d in cache-block %d.\n", key, b);
            return b;
        }
    }
    const int32_t b = static_cast<int32_t>(RandomBelow(kBlocks));
    Block& block = blocks[static_cast<size_t>(b)];
    DebugPrint("No free situation cache-blocks. Throwing away cache-block %d, sync %d.\n", b,
               block.key);
    // The old group's marks must go before the new key moves in, or its lines would count as heard
    // unplayed.
    block.heard.fill(0);
    block.key = key;
    return b;
}

int32_t SituationCache::PickLine(int32_t block, int32_t count)
{
    // A count of 0 or less stops here, because as an unsigned number a negative one would become a
    // huge range.
    if (count <= 0)
        return 0;
    const uint32_t n = static_cast<uint32_t>(count);
    int32_t line = 0;
    bool open = false;
    for (uint32_t draw = 0; draw < n; ++draw)
    {
        line = static_cast<int32_t>(RandomBelow(n));
        open = open || !IsHeard(block, line);
    }
    if (!open)
    {
        DebugPrint("No open lines. Resetting group.\n");
        Empty(blocks[static_cast<size_t>(block)]);
    }
    // This loop can end: either an unheard line was seen among the draws, or the block has just
    // been emptied.
    while (IsHeard(block, line))
    {
        DebugPrint("Picked a used line. Trying again.\n");
        line = static_cast<int32_t>(RandomBelow(n));
    }
    return line;
}

void SituationCache::MarkHeard(int32_t block, int32_t line)
{
    if (line >= 0 && line < kLines)
        blocks[static_cast<size_t>(block)].heard[static_cast<size_t>(line)] = 1;
}

bool SituationCache::IsHeard(int32_t block, int32_t line) const
{
    return line >= 0 && line < kLines &&
           blocks[static_cast<size_t>(block)].heard[static_cast<size_t>(line)] != 0;
}

int32_t SituationCache::CountBlocksInUse() const
{
    for (int32_t b = 0; b < kBlocks; ++b)
        if (blocks[static_cast<size_t>(b)].key == kFree)
            return b;
    return -1;
}
