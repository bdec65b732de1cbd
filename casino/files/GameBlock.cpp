/*
 * Reads and writes numbers at byte offsets in a fixed block, and knows where each game keeps its
 * rules and statistics. The byte, word and money accessors all rest on GetNumber() and
 * SetNumber(), which check the range and fix the byte order.
 */
#include "casino/files/GameBlock.h"

#include <algorithm>
#include <iterator>

uint32_t GameBlock::GetNumber(std::size_t offset, std::size_t width) const
{
    if (!Fits(offset, width))
        return 0;
    uint32_t value = 0;
    // Goes from the highest byte down: bytes 34 12 (hex) give 12, then 1234.
    for (std::size_t i = width; i-- > 0;)
        value = value << 8 | bytes[offset + i];
    return value;
}

void GameBlock::SetNumber(std::size_t offset, std::size_t width, uint32_t value)
{
    if (!Fits(offset, width))
        return;
    for (std::size_t i = 0; i < width; ++i)
        bytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

uint8_t GameBlock::GetByte(std::size_t offset) const
{
    return static_cast<uint8_t>(GetNumber(offset, 1));
}

void GameBlock::SetByte(std::size_t offset, uint8_t value)
{
    SetNumber(offset, 1, value);
}

uint16_t GameBlock::GetWord(std::size_t offset) const
{
    return static_cast<uint16_t>(GetNumber(offset, 2));
}

void GameBlock::SetWord(std::size_t offset, uint16_t value)
{
    SetNumber(offset, 2, value);
}

Money GameBlock::GetMoney(std::size_t offset) const
{
    // The whole 8-byte field must fit, although 5 bytes are used: offset 252 yields zero money,
    // not a partial value.
    if (!Fits(offset, kMoneySize))
        return {};
    return MakeMoney(static_cast<int32_t>(GetNumber(offset, 4)),
                     static_cast<int8_t>(GetNumber(offset + 4, 1)));
}

// The padding bytes are left as they are.
void GameBlock::SetMoney(std::size_t offset, const Money& amount)
{
    if (!Fits(offset, kMoneySize))
        return;
    SetNumber(offset, 4, static_cast<uint32_t>(amount.dollars));
    SetNumber(offset + 4, 1, static_cast<uint8_t>(amount.cents));
}

// At an offset that does not fit, the read gives zero and the write is ignored, so the block is
// unchanged.
void GameBlock::AddMoney(std::size_t offset, const Money& amount)
{
    Money sum;
    ::AddMoney(GetMoney(offset), amount, sum);
    SetMoney(offset, sum);
}

namespace
{
struct StatisticsFields
{
    // Offsets from the start of the block. Equal values mean one shared total: for poker, both
    // nets are the field at 8.
    uint8_t playNet;
    uint8_t tournament;
};

// Blackjack, craps, keno, pai gow poker, poker, roulette, slot machines, video poker.
constexpr StatisticsFields kStatisticsFields[GameBlock::kGames] = {
    {16, 24}, {12, 20}, {0, 0}, {8, 16}, {8, 16}, {4, 12}, {0, 0}, {0, 0}};
// Blackjack's nets while the true count was negative, zero and positive.
constexpr uint8_t kTrueCountNets[] = {32, 40, 48};

// The rule bytes from +0; poker's are the 16-bit words 8, 0 and its variation 0.
constexpr uint8_t kInitialRules[GameBlock::kGames][16] = {
    {0, 4, 80, 1, 1, 0, 3, 1, 0, 4, 1, 1, 1, 0, 1, 1},
    {2, 1, 1, 1, 1, 0, 1, 1},
    {},
    {1, 1, 1, 1, 1, 0, 1},
    {8, 0, 0, 0, 0, 0},
    {1, 1, 1},
    {},
    {}};

bool IsGame(int32_t game)
{
    return game >= 0 && game < GameBlock::kGames;
}
} // namespace

// For an unknown game the result is kSize, an offset at which no field fits, so the accessors
// ignore it.
std::size_t GameBlock::PlayNetOffset(int32_t game)
{
    return IsGame(game) ? kStatisticsFields[game].playNet : kSize;
}

std::size_t GameBlock::TournamentOffset(int32_t game)
{
    return IsGame(game) ? kStatisticsFields[game].tournament : kSize;
}

// Clears the statistics along with the rules; an unknown game leaves the block all zero. All 16
// table bytes are copied, so for craps the last four zeros fall on its net at 12, which is already
// clear.
void GameBlock::InitRules(int32_t game)
{
    Clear();
    if (IsGame(game))
        std::copy(std::begin(kInitialRules[game]), std::end(kInitialRules[game]), bytes.begin());
}

void GameBlock::ClearStatistics(int32_t game)
{
    if (!IsGame(game))
        return;
    // For a game with one shared total the second call clears the same field again, harmlessly.
    SetMoney(PlayNetOffset(game), {});
    SetMoney(TournamentOffset(game), {});
    if (game == kBlackjack)
        for (uint8_t offset : kTrueCountNets)
            SetMoney(offset, {});
}
