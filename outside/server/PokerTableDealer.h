#pragma once

#include "games/poker/online/PokerPlayMessage.h"
#include "games/poker/online/PokerTableState.h"
#include "outside/server/TableDealer.h"
#include "outside/server/TableDesk.h"

#include <array>
#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <utility>
#include <vector>

// The server's dealer of an on-line poker table: draw, lowball, seven-card stud or hold'em. It
// runs each hand as the clients' handlers expect it: the antes, the deal of a shuffled deck, the
// betting rounds with the draw seat by seat or the further cards between them, and the showdown,
// keeping its own copy of the table as every client mirrors it. Antes and bets go into the hand's
// escrow as they are made and the hand is settled on the books once. A seat that does not answer in
// time sits out, checks or folds, and stands pat; one that leaves folds.
class PokerTableDealer : public TableDealer
{
public:
    struct Settings
    {
        uint64_t turnMs = 30000;
        uint32_t seed = 0;
        // How long after a hand's end the next one starts; a client holds the next hand's
        // records while its own showdown still plays.
        uint64_t showdownMs = 0;
    };

    static constexpr int32_t kSeats = PokerTableState::kSeats;
    static constexpr int32_t kRaisesARound = 3;
    static constexpr int32_t kMostDiscards = 5;

    PokerTableDealer(const std::string& tableName, TableDesk& desk, const Settings& settings);

    void SeatJoined(int32_t seat, const std::string& user) override;
    void SeatLeft(int32_t seat) override;
    void RecordArrived(int32_t seat, uint8_t kind, std::span<const uint8_t> data) override;
    void TimePassed(uint64_t nowMs) override;
    std::optional<uint64_t> NextDeadline() const override
    {
        return timing ? std::optional(deadline) : std::nullopt;
    }
    bool HoldsNothing() const override { return round == 0 && departed.empty(); }

    const PokerTableState& State() const { return state; }
    int32_t Stakes() const { return stakes; }
    int32_t HandsPlayed() const { return handsPlayed; }
    bool IsWaitingFor(int32_t seat) const;
    bool IsBetweenHands() const { return step == Step::Idle; }

private:
    enum class Step
    {
        Idle,
        Ante,
        Betting,
        Discarding,
    };
    struct Seat
    {
        std::string user;
        bool joined = false;
        bool present = false;
        bool inHand = false; // anted into the hand and not folded
        bool allIn = false;
        bool actedThisRound = false;
        int64_t committed = 0; // dollars put in this hand
        // Dollars of the account the player left off the table when bringing part of it.
        int64_t heldBack = 0;
    };

    int64_t BankDollars(int32_t seat) const;
    void RefreshBank(int32_t seat);
    bool Stake(int32_t seat, int64_t dollars);

    void Send(uint8_t kind, std::span<const uint8_t> data, int32_t to = -1, int32_t except = -1);
    void SendPlay(const PokerPlayMessage& message);
    PokerPlayMessage Marked(uint32_t code, int32_t seat) const;
    void SendSeat(int32_t seat, int32_t except);

    void OnPlay(int32_t seat, const PokerPlayMessage& message, std::span<const uint8_t> raw);
    void OnAnte(int32_t seat, bool ante);
    void OnBet(int32_t seat, const PokerPlayMessage& message);
    void OnDiscard(int32_t seat, const PokerPlayMessage& message, std::span<const uint8_t> raw);
    void OnPicture(int32_t seat, int32_t picture);
    void OnPartialBank(int32_t seat, int32_t bankInPlay);

    void StartHand();
    void CloseAntes();
    void Deal();
    void ResetRound();
    void StartBetting();
    void RequestBet(int32_t seat);
    bool BetIsValid(int32_t seat, uint8_t kind, int64_t amount, int64_t raise) const;
    void ApplyBet(int32_t seat, uint8_t kind, int64_t amount, int64_t raise);
    void Fold(int32_t seat);
    void AfterBet(int32_t seat);
    void EndBetting();
    void AddCards();
    void StartDraw();
    void RequestDiscards(int32_t seat);
    void Draw(int32_t seat, const std::vector<uint8_t>& discards);
    void NextDiscarder(int32_t after);
    void Showdown();
    void EndHand();
    void TimedOut();

    int32_t SeatAfter(int32_t seat, bool (PokerTableDealer::*test)(int32_t) const) const;
    bool CanAct(int32_t seat) const { return seats[seat].inHand && !seats[seat].allIn; }
    bool InHand(int32_t seat) const { return seats[seat].inHand; }
    bool Present(int32_t seat) const { return seats[seat].present; }
    int32_t CountIn() const;
    int32_t CountCanAct() const;
    int64_t ToCall(int32_t seat) const;
    int64_t Largest() const;
    int32_t Family() const { return state.header.tableCode / 10 * 10; }
    bool Lowball() const { return state.header.tableCode / 10 == 2; }
    void Wait(int32_t seat);

    TableDesk& desk;
    Settings settings;
    std::mt19937 random;
    PokerTableState state;
    std::array<Seat, kSeats> seats;
    Step step = Step::Idle;
    int32_t stakes = 25;
    int32_t actor = -1;
    int32_t bettingRound = 0;
    int32_t raises = 0;
    int32_t nextCard = 0;
    int32_t handsPlayed = 0;
    int64_t round = 0;
    std::vector<uint8_t> discardPile;
    // Players gone with a stake in the hand: what they put in stays in the pot.
    std::vector<std::pair<std::string, int64_t>> departed;
    uint64_t now = 0;
    uint64_t deadline = 0;
    bool timing = false;
};
