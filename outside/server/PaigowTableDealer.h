#pragma once

#include "games/paigow/PaigowAI.h"
#include "games/paigow/PaigowSeatRecord.h"
#include "outside/server/TableDealer.h"
#include "outside/server/TableDesk.h"

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

// The server's pai gow table, where the house banks: the bets asked of the seated players, the
// deal of 35 cards of the joker deck from a first place chosen at random, each bettor asked in
// turn for the two-card hand (a hand that is not made of the seat's own cards, or that leaves the
// five-card hand the weaker, is set the house way, as is a seat that does not answer in time),
// the dealer's hand set the house way, and the showdown paid less the house's five per cent.
// Stakes go into the round's escrow as they are made; a seat that leaves is settled with the
// round, its hand set the house way.
class PaigowTableDealer : public TableDealer
{
public:
    struct Settings
    {
        uint64_t turnMs = 30000; // how long a seat has to bet or set its hand
        uint64_t showMs = 8000;  // what the clients take to show a deal or a showdown
        uint32_t seed = 0;
    };

    static constexpr int32_t kGameNumber = 8;
    static constexpr int32_t kSeats = 4;
    static constexpr int32_t kPlaces = 5;
    static constexpr int32_t kDealer = 4;
    static constexpr int32_t kCards = 7;
    static constexpr int32_t kDealt = kPlaces * kCards;
    static constexpr std::size_t kStateSize = 280;
    static constexpr std::size_t kPlaySize = 52;
    // A won stake pays 95 to 100.
    static constexpr int32_t kWinNumerator = 95;
    static constexpr int32_t kWinDenominator = 100;

    enum SubKind : uint32_t
    {
        kResetRound = 0,
        kRequestBet = 1,
        kBet = 2,
        kDeal = 3,
        kRequestHand = 4,
        kHand = 5,
        kShowdown = 6,
        kPicture = 100,
        kPartialBank = 101,
    };
    enum State : uint8_t
    {
        kNone,
        kBetting,
        kDealing,
        kSettingHands,
        kResults,
    };

    PaigowTableDealer(const std::string& tableName, TableDesk& desk, const Settings& settings);

    void SeatJoined(int32_t seat, const std::string& user) override;
    void SeatLeft(int32_t seat) override;
    void RecordArrived(int32_t seat, uint8_t kind, std::span<const uint8_t> data) override;
    void TimePassed(uint64_t nowMs) override;
    std::optional<uint64_t> NextDeadline() const override
    {
        return timing ? std::optional(deadline) : std::nullopt;
    }
    bool HoldsNothing() const override { return round == 0 && departed.empty(); }

    const PaigowSeatRecord& Seat(int32_t seat) const { return records[seat]; }
    const std::array<int8_t, kCards>& DealerCards() const { return dealerCards; }
    const std::array<int8_t, 2>& DealerLowHand() const { return dealerLow; }
    int32_t FirstPlace() const { return firstPlace; }
    uint8_t TableCode() const { return tableCode; }
    int32_t Minimum() const { return minimum; }
    int32_t Maximum() const { return maximum; }
    int32_t RoundsPlayed() const { return roundsPlayed; }
    uint8_t GetState() const { return state; }
    // The deal of the next round instead of a shuffled one, for tests that need given cards.
    void LoadDeal(int32_t first, const std::array<uint8_t, kDealt>& codes);
    // What a showdown pays back on a stake of `dollars`, in cents, by the two halves won.
    static int64_t ReturnCents(int32_t dollars, bool wonHigh, bool wonLow);

private:
    struct Player
    {
        std::string user;
        bool joined = false;
        bool present = false;
        int64_t reserveCents = 0;
    };
    struct Departed
    {
        std::string user;
        PaigowSeatRecord record;
    };
    struct Play
    {
        uint32_t kind = 0;
        int32_t value = 0;
        int32_t second = 0;
        std::array<uint8_t, 4> flags{};
    };

    int64_t BankCents(int32_t seat) const;
    void RefreshBank(int32_t seat);
    void Send(uint8_t kind, std::span<const uint8_t> data, int32_t to = -1, int32_t except = -1);
    void SendPlay(const Play& play, std::span<const uint8_t> codes = {}, int32_t to = -1);
    std::vector<uint8_t> StateBytes(uint32_t subKind) const;
    void ClearSeat(int32_t seat);
    void Wait(uint64_t ms);

    void OnSeatRecord(int32_t seat, std::span<const uint8_t> data);
    void OnPlay(int32_t seat, std::span<const uint8_t> data);
    void OnBet(int32_t seat, int32_t dollars);
    void OnHand(int32_t seat, int32_t first, int32_t second);
    void OnPicture(int32_t seat, int32_t picture);
    void OnPartialBank(int32_t seat, int32_t dollars);

    void StartRound();
    void CloseBetting();
    void Deal();
    void NextHand(int32_t from);
    void SetHand(int32_t seat, int8_t first, int8_t second);
    void HouseWay(const std::array<int8_t, kCards>& cards, std::array<int8_t, 2>& low);
    bool IsLegalHand(const std::array<int8_t, kCards>& cards, int32_t first, int32_t second);
    void Showdown();
    bool Beats(const std::array<int8_t, kCards>& cards, const std::array<int8_t, 2>& low,
               bool high);
    void EndRound();
    bool InRound(int32_t seat) const;

    TableDesk& desk;
    Settings settings;
    std::mt19937 random;
    PaigowAI ai;
    uint8_t tableCode = 0;
    int32_t minimum = 0;
    int32_t maximum = 0;
    std::array<PaigowSeatRecord, kSeats> records;
    std::array<Player, kSeats> players;
    std::vector<Departed> departed;
    std::array<int8_t, kCards> dealerCards{};
    std::array<int8_t, 2> dealerLow{};
    std::array<uint8_t, kDealt> deal{};
    int32_t firstPlace = 0;
    bool loaded = false;
    uint8_t state = kNone;
    int32_t currentSeat = -1;
    int64_t round = 0;
    int32_t roundsPlayed = 0;
    uint64_t now = 0;
    uint64_t deadline = 0;
    bool timing = false;
};
