#pragma once

#include "casino/bank/Money.h"
#include "casino/files/GameBlock.h"
#include "casino/files/KenoTicket.h"

#include <array>
#include <cstddef>
#include <cstdint>

class BoardCharacter;

// Everything the casino keeps about one seat's player: 6144 bytes in the player file, read and
// written field by field. The character link lives in memory only; the file holds 0 there.
struct PlayerRecord
{
    static constexpr std::size_t kSize = 6144;
    static constexpr std::size_t kNameSize = 16;
    static constexpr std::size_t kFileNameSize = 14;
    static constexpr std::size_t kCardNumberSize = 24;
    static constexpr int32_t kTicketSlots = 100;

    static constexpr uint8_t kHuman = 0;
    static constexpr uint8_t kComputer = 1;
    static constexpr uint8_t kOpenSeat = 2;
    static constexpr int32_t kHumanCharacter = 100;
    static constexpr int32_t kOpenSeatCharacter = 101;

    uint8_t seatKind = kOpenSeat;
    int8_t seatNumber = 0;
    char name[kNameSize] = {};
    char fileName[kFileNameSize] = {}; // "user%d.log"
    BoardCharacter* character = nullptr;
    int32_t characterKind = kOpenSeatCharacter;
    int8_t picture = -1;
    Money bank{5000, 0};
    char cardNumber[kCardNumberSize] = {};
    uint8_t loanOutstanding = 0;
    int8_t creditLevel = 0;
    int32_t unpaidKenoWinnings = 0; // dollars
    uint8_t animations = 1;
    uint8_t backgroundAudio = 1;
    uint8_t soundEffects = 1;
    uint8_t speech = 1;
    int8_t speedDelay = 3; // 0 fast .. 10 slow
    double gamma = 1.0;
    int8_t attitude = 4; // 0 serious .. 16 talkative
    std::array<uint8_t, GameBlock::kGames> tutorial{1, 1, 1, 1, 1, 1, 1, 1};
    std::array<uint8_t, GameBlock::kGames> practice{};
    uint8_t computersJoin = 1;
    static constexpr int8_t kResetKenoMinutes = 2;
    int8_t kenoMinutes = kResetKenoMinutes;
    std::array<KenoTicket, kTicketSlots> tickets{};
    std::array<GameBlock, GameBlock::kGames> games{};

    // The values of a new record before its game blocks, for `seat`.
    void Init(int32_t seat);
    // Every block as a new record has it: rule bytes set, statistics zero.
    void InitGameBlocks();

    // An open seat: no name, the open seat's character; the rest is kept.
    void MakeOpenSeat();
    bool IsHuman() const { return seatKind == kHuman; }
    bool HasName(const char* other) const;
    // The same person in the same kind of seat.
    bool IsSamePlayer(const PlayerRecord& other) const;

    // False, leaving the record as it was, unless `size` is exactly a record's.
    bool Read(const uint8_t* bytes, std::size_t size);
    void Write(uint8_t* bytes) const; // kSize bytes
};
