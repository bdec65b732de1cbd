/*
 * Holds the draws of a 1000-game cycle and moves them between memory and a fixed-size file. Load
 * and Save pass through a buffer of kSize bytes, which Read and Write turn into fields and back in
 * one shared order. Read checks the size and the game number but not the draws, so
 * DrawMissingGames has to follow a Load before the stored draws are relied on.
 */
#include "casino/files/KenoHistory.h"

#include "casino/files/ByteWriter.h"
#include "engine/platform/ByteReader.h"
#include "engine/platform/Random.h"
#include "engine/platform/StartupFacts.h"
#include "engine/platform/files/WholeFile.h"

#include <algorithm>
#include <bitset>
#include <numeric>

void KenoHistory::Reset()
{
    gameNumber = 1;
    for (Draw& draw : draws)
        draw.fill(0);
}

bool KenoHistory::Read(const uint8_t* bytes, std::size_t size)
{
    if (size != kSize)
        return false;
    ByteReader reader(bytes, size);
    const int32_t number = static_cast<int32_t>(reader.Read32());
    if (number < 1 || number > kGames)
        return false;
    // Nothing is stored until both checks have passed. The size then matches the reads below: 4 +
    // 1001 * 20 = 20024 bytes.
    gameNumber = number;
    for (Draw& draw : draws)
        for (uint8_t& drawn : draw)
            drawn = reader.Read8();
    return true;
}

void KenoHistory::Write(uint8_t* bytes) const
{
    ByteWriter writer(bytes, kSize);
    writer.Write32(static_cast<uint32_t>(gameNumber));
    for (const Draw& draw : draws)
        writer.WriteBytes(draw.data(), draw.size());
}

std::string KenoHistory::Path()
{
    return kFileName;
}

bool KenoHistory::Load()
{
    std::array<uint8_t, kSize> bytes;
    return ReadWholeFile(Path(), bytes.data(), bytes.size()) && Read(bytes.data(), bytes.size());
}

bool KenoHistory::Save() const
{
    std::array<uint8_t, kSize> bytes;
    Write(bytes.data());
    return ReplaceWholeFile(Path(), bytes.data(), bytes.size());
}

const KenoHistory::Draw& KenoHistory::GetDraw(int32_t game) const
{
    return game >= 1 && game <= kGames ? draws[game] : draws[0];
}

void KenoHistory::SetDraw(int32_t game, const Draw& draw)
{
    if (game >= 1 && game <= kGames)
        draws[game] = draw;
}

bool KenoHistory::IsDraw(const Draw& draw)
{
    std::bitset<kHighestNumber + 1> seen;
    for (uint8_t drawn : draw)
    {
        // The range is tested before seen[drawn], because the bitset does not check its index. A
        // zero fails here, so a draw cleared by Reset is no draw.
        if (drawn < 1 || drawn > kHighestNumber || seen[drawn])
            return false;
        seen[drawn] = true;
    }
    return true;
}

KenoHistory::Draw KenoHistory::DrawNumbers()
{
    // The first 20 places of a partly shuffled board.
    std::array<uint8_t, kHighestNumber> board;
    std::iota(board.begin(), board.end(), uint8_t{1});
    // Step i swaps in one of the places from i on and never touches the earlier ones again, so no
    // number can come twice.
    for (std::size_t i = 0; i < kDrawSize; ++i)
        std::swap(board[i], board[i + RandomBelow(kHighestNumber - i)]);
    Draw draw;
    std::copy_n(board.begin(), kDrawSize, draw.begin());
    return draw;
}

int32_t KenoHistory::DrawMissingGames()
{
    int32_t made = 0;
    for (int32_t game = 1; game <= kGames; ++game)
    {
        if (IsDraw(draws[game]))
            continue;
        draws[game] = DrawNumbers();
        ++made;
    }
    return made;
}
