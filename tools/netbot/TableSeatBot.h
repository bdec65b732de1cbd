#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <vector>

// One seat of an on-line craps, roulette or pai gow table played by the server's records alone,
// the game told by the table code. At craps it bets the pass line on the come-out and a place or
// field bet with the point on, at roulette a few spots at the minimum, now and then taking one
// back before it is done; at pai gow it bets the minimum and sets its hand the house way from the
// cards the deal gave its place. A hostile one also sends what no client should: closed areas,
// spots past the layout, huge and negative amounts, hands of cards it was not dealt, unknown
// sub-kinds and records of the wrong size.
class TableSeatBot
{
public:
    explicit TableSeatBot(uint32_t seed, bool hostile = false) : random(seed), hostile(hostile) {}

    void SetOwnSeat(int32_t seat) { ownSeat = seat; }
    // The seat record that sits the bot down at a table of the code, as a wire record.
    std::vector<uint8_t> SeatRecord(uint8_t tableCode);
    // A record of the server's; the wire records the bot answers with.
    std::vector<std::vector<uint8_t>> Hear(uint8_t kind, std::span<const uint8_t> data);
    // The same from a whole wire record: length, table code, kind, data.
    std::vector<std::vector<uint8_t>> Hear(std::span<const uint8_t> record);
    // The table code of a craps, roulette or pai gow table's name.
    static uint8_t CodeOf(const std::string& tableName);

    // Rolls, spins or showdowns seen.
    int32_t Decisions() const { return decisions; }

private:
    enum class Game
    {
        Craps,
        Roulette,
        Paigow,
    };

    void Send(std::vector<uint8_t> play);
    void Play(uint32_t kind, int32_t value, int32_t second);
    void SlotPlay(std::span<const uint8_t> data);
    void PaigowPlay(std::span<const uint8_t> data);
    void Bet(int32_t area, int32_t amount) { Play(2, area, amount); }
    int32_t Minimum() const;
    void Mischief();

    std::mt19937 random;
    bool hostile = false;
    int32_t ownSeat = 0;
    uint8_t tableCode = 60;
    Game game = Game::Craps;
    int32_t point = 0;
    std::array<uint8_t, 7> cards{};
    std::vector<std::vector<uint8_t>> out;
    int32_t decisions = 0;
};
