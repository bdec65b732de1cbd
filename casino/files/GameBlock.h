#pragma once

#include "casino/bank/Money.h"

#include <array>
#include <cstddef>
#include <cstdint>

// One game's 256 bytes of a player record: the rule bytes the settings pages and the game rooms
// address by offset, then the game's statistics. The bytes are kept as the file has them; every
// number in them is read and written little-endian through the accessors, which ignore an
// offset whose field would not fit in the block.
class GameBlock
{
public:
    static constexpr std::size_t kSize = 256;
    static constexpr int32_t kGames = 8; // by room number, blackjack 0 to video poker 7
    static constexpr int32_t kBlackjack = 0;

    // Where a game keeps its statistics: the game-play net and the tournament winnings (the
    // same field for the games that have only a total net).
    static std::size_t PlayNetOffset(int32_t game);
    static std::size_t TournamentOffset(int32_t game);

    // The rule bytes a new record gets; every other byte 0.
    void InitRules(int32_t game);
    // Zeroes the game's statistics, rule bytes and the rest untouched.
    void ClearStatistics(int32_t game);

    uint8_t GetByte(std::size_t offset) const;
    void SetByte(std::size_t offset, uint8_t value);
    uint16_t GetWord(std::size_t offset) const;
    void SetWord(std::size_t offset, uint16_t value);
    // A statistic: signed 32-bit dollars, signed 8-bit cents, 3 bytes of padding.
    Money GetMoney(std::size_t offset) const;
    void SetMoney(std::size_t offset, const Money& amount);
    void AddMoney(std::size_t offset, const Money& amount);
    void Clear() { bytes.fill(0); }

    std::array<uint8_t, kSize>& Bytes() { return bytes; }
    const std::array<uint8_t, kSize>& Bytes() const { return bytes; }

private:
    static constexpr std::size_t kMoneySize = 8;

    static bool Fits(std::size_t offset, std::size_t width)
    {
        return offset <= kSize && width <= kSize - offset;
    }
    uint32_t GetNumber(std::size_t offset, std::size_t width) const;
    void SetNumber(std::size_t offset, std::size_t width, uint32_t value);

    std::array<uint8_t, kSize> bytes{};
};
