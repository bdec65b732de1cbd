#pragma once

#include "games/blackjack/BjTableState.h"
#include "tools/netbot/SeatBot.h"

#include <cstdint>
#include <random>
#include <span>
#include <vector>

// One seat of an on-line blackjack table played by the table's records alone: it keeps its own
// copy of the table by the same moves the clients make, bets the minimum, plays a plain
// strategy and never insures. A hostile one also sends what no client should: answers out of
// turn, negative and huge bets, unknown kinds and sub-kinds, records of the wrong size, a newer
// version, another seat's number. Each showdown is checked against its own copy of the table.
class BjSeatBot : public SeatBot
{
public:
    enum class Manner
    {
        Valid,
        Hostile
    };

    BjSeatBot(uint32_t seed, Manner manner) : random(seed), manner(manner) {}

    void SetOwnSeat(int32_t seat) override { ownSeat = seat; }
    int32_t OwnSeat() const { return ownSeat; }
    std::vector<uint8_t> SeatRecord() override;
    std::vector<std::vector<uint8_t>> Hear(std::span<const uint8_t> record) override;

    int32_t Showdowns() const override { return showdowns; }
    // Showdowns whose cards or shoe differed from the bot's own copy.
    int32_t Mismatches() const override { return mismatches; }
    // The own bank as the last showdown gave it, in cents; -1 before one.
    int64_t LastBankCents() const { return lastBank; }

private:
    void Answer(uint32_t subKind, int32_t value);
    void Play(std::span<const uint8_t> data);
    void Showdown(std::span<const uint8_t> data);
    int32_t ChooseAction() const;
    void Mischief();
    int32_t Minimum() const;

    std::mt19937 random;
    Manner manner;
    int32_t ownSeat = -1;
    BjTableState state;
    bool known = false;
    bool awaitingEcho = false;
    std::vector<std::vector<uint8_t>> out;
    int32_t showdowns = 0;
    int32_t mismatches = 0;
    int64_t lastBank = -1;
};
