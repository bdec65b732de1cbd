#pragma once

#include "games/blackjack/BjPlayRecord.h"
#include "games/blackjack/BjTableState.h"
#include "outside/server/Accounts.h"
#include "outside/server/TableDealer.h"
#include "outside/server/TableDesk.h"

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

// The server's dealer of an on-line blackjack table. It runs the rounds its clients show: the
// whole table to each newcomer, the bets, the deal from a shuffled six-deck shoe, insurance
// against an ace, each seat's actions hand by hand, the dealer's drawing and the showdown, taking
// every card as the clients do so that all of them see the same table. A new round starts as
// soon as the last ends: a client still showing the last one keeps the new one's records until it
// is ready for them. Stakes go into the
// round's escrow as they are made and the round is settled on the books at once; a player who
// does not answer in time bets nothing, insures nothing and stands, and one who leaves stands
// where he is.
class BjTableDealer : public TableDealer
{
public:
    struct Settings
    {
        uint64_t turnMs = 30000; // how long a seat has to answer
        uint32_t seed = 0;
    };

    // Game number 5 of the on-line tables: codes 50 to 53 by the stakes.
    static constexpr int32_t kGameNumber = 5;
    // The on-line shoe is renewed once half of it is dealt.
    static constexpr int32_t kCutCards = BjWireBytes::kShoeCards / 2;

    BjTableDealer(const std::string& tableName, TableDesk& desk, const Settings& settings);

    void SeatJoined(int32_t seat, const std::string& user) override;
    void SeatLeft(int32_t seat) override;
    void RecordArrived(int32_t seat, uint8_t kind, std::span<const uint8_t> data) override;
    void TimePassed(uint64_t nowMs) override;
    std::optional<uint64_t> NextDeadline() const override
    {
        return timing ? std::optional(deadline) : std::nullopt;
    }
    bool HoldsNothing() const override { return round == 0 && departed.empty(); }

    const BjTableState& State() const { return state; }
    int32_t Minimum() const { return minimum; }
    int32_t Maximum() const { return maximum; }
    int32_t RoundsPlayed() const { return roundsPlayed; }
    // Whether the table waits for an answer from that seat.
    bool IsWaitingFor(int32_t seat) const;

private:
    enum class Step
    {
        Idle,      // nobody to deal to, or between rounds
        Betting,   // the asked seats bet
        Insurance, // the asked seats insure against the dealer's ace
        Actions,   // the current seat plays its hands
    };
    struct Seat
    {
        std::string user;
        bool joined = false;  // in the chair
        bool present = false; // has sent its seat record
        bool inRound = false; // has a stake in this round
        // Each client that holds no stake when the betting closes answers the close with a bet
        // of nothing, as late as it reads it: those answers are not bets of a later round.
        int32_t owedCloseAnswers = 0;
        int64_t reserveCents = 0;
    };

    // The seat's money on the books, less what it holds back from the game.
    int64_t BankCents(int32_t seat) const;
    void RefreshBank(int32_t seat);
    void RefreshBanks();
    bool Stake(int32_t seat, int64_t cents);
    void ClearSeat(int32_t seat);

    void Send(uint8_t kind, std::span<const uint8_t> data, int32_t to = -1, int32_t except = -1);
    void SendPlay(uint32_t subKind, int32_t value, std::array<uint8_t, BjPlayRecord::kSeats> named);
    void SendNamed(uint32_t subKind, int32_t value, int32_t seat);
    void SendState(int32_t to);
    void SendSeat(int32_t seat);

    void Play(int32_t seat, const BjPlayRecord& play);
    void OnBet(int32_t seat, int32_t dollars);
    void OnInsurance(int32_t seat, int32_t value);
    void OnAction(int32_t seat, int32_t action);
    void OnPicture(int32_t seat, int32_t picture);
    void OnPartialBank(int32_t seat, int32_t dollars);

    void StartRound();
    void RenewShoe();
    void CloseBetting();
    void Deal();
    void AfterInsurance();
    void NextActor(int32_t from);
    void RequestAction(int32_t seat);
    void AskAgain(int32_t seat);
    bool IsActionAllowed(int32_t seat, int32_t action) const;
    void ApplyAction(int32_t seat, int32_t action);
    void Act(int32_t seat, int32_t action);
    void StandOut(int32_t seat);
    void DealerTurn();
    void Showdown();
    // What a seat's stakes bring back, its hands' results written in.
    int64_t Settled(BjSeatRecord& record, bool dealerNatural) const;
    void SettleRound(const std::vector<Accounts::Payout>& payouts);
    void EndRound();
    bool AllAnswered() const;
    std::array<uint8_t, BjPlayRecord::kSeats> InRound() const;
    void Ask(std::array<uint8_t, BjPlayRecord::kSeats> seats);
    void Wait(uint64_t ms)
    {
        deadline = now + ms;
        timing = true;
    }

    TableDesk& desk;
    Settings settings;
    std::mt19937 random;
    BjTableState state;
    std::array<Seat, BjSeatRecord::kSeats> seats;
    Step step = Step::Idle;
    int32_t minimum = 0;
    int32_t maximum = 0;
    int64_t round = 0;
    int32_t dealtSinceShuffle = BjWireBytes::kShoeCards;
    int32_t roundsPlayed = 0;
    uint64_t now = 0;
    uint64_t deadline = 0;
    bool timing = false;
    // Players gone with a stake in the round, as they left it.
    std::vector<std::pair<std::string, BjSeatRecord>> departed;
};
