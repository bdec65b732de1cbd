#pragma once

#include <array>
#include <cstdint>
#include <span>

// One play of an on-line poker hand (100 bytes); each play code uses the fields its own way.
struct PokerPlayMessage
{
    static constexpr size_t kSize = 100;

    enum Code : uint32_t
    {
        ResetRound = 0,
        RequestAnte = 1,
        Ante = 2,
        RequestDeal = 3,
        RequestBet = 4,
        Bet = 5,
        RequestDiscards = 6,
        Discard = 7,
        RequestAddCards = 8,
        RequestShowdown = 9,
        ChangeGender = 100,
        PartialBank = 101,
    };

    // Bet kinds.
    static constexpr uint8_t kCheck = 0;
    static constexpr uint8_t kOpen = 1;
    static constexpr uint8_t kCall = 2;
    static constexpr uint8_t kRaise = 3;
    static constexpr uint8_t kFold = 4;

    uint32_t code = 0;
    int32_t first = 0;
    int32_t second = 0;
    std::array<char, 20> text{};
    std::array<uint8_t, 8> seats{};
    std::array<uint8_t, 5> discards{};
    // Byte 0 is also the bet kind of a bet.
    std::array<uint8_t, 52> deck{};

    bool Read(std::span<const uint8_t> bytes);
    void Write(std::span<uint8_t> bytes) const;

    uint8_t BetKind() const { return deck[0]; }
    // The first seat the message marks with a 1, or -1.
    int32_t MarkedSeat() const;
    // The name its trace gives the code, or null for a code that carries nothing.
    static const char* Name(uint32_t code);
};
