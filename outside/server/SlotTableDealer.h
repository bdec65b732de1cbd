#pragma once

#include "casino/online/SlotSeatRecord.h"
#include "casino/online/TablePlay.h"
#include "outside/server/TableDealer.h"
#include "outside/server/TableDesk.h"

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

class Accounts;

// The server's side of a table where each seat keeps up to 25 bets on the layout and the house
// decides them all at once (craps' roll, roulette's spin). Round after round: a new round, the
// betting opened to the seated players with its timer, each bet checked and echoed, the
// decision once every bettor is done or the time is up, the settled banks, and the table as it
// now stands. Bets are held against the seat's account while they stand on the table and go
// into the round's escrow at the decision, so a round is settled on the books in one step and a
// server that stops between decisions owes nobody anything.
class SlotTableDealer : public TableDealer
{
public:
    struct Settings
    {
        uint64_t betMs = 30000; // how long the betting stays open
        // What the clients take to show a decision before their timers start.
        uint64_t showMs = 8000;
        uint32_t seed = 0;
    };
    struct Game
    {
        int32_t gameNumber;
        std::size_t headerSize;
        SlotSeatRecord::Layout seat;
    };

    static constexpr int32_t kSeats = 4;
    static constexpr uint8_t kDoneArea = 255;

    enum SubKind : uint32_t
    {
        kNewRound = 0,
        kOpenBetting = 1,
        kBet = 2,
        kDecision = 3,
        kPicture = 100,
        kPartialBank = 101,
    };

    SlotTableDealer(const std::string& tableName, TableDesk& desk, const Settings& settings,
                    const Game& game);

    void SeatJoined(int32_t seat, const std::string& user) override;
    void SeatLeft(int32_t seat) override;
    void RecordArrived(int32_t seat, uint8_t kind, std::span<const uint8_t> data) override;
    void TimePassed(uint64_t nowMs) override;
    std::optional<uint64_t> NextDeadline() const override
    {
        return timing ? std::optional(deadline) : std::nullopt;
    }
    bool HoldsNothing() const override;
    int64_t HeldCents(const std::string& user) const override;

    const SlotSeatRecord& Seat(int32_t seat) const { return records[seat]; }
    uint8_t TableCode() const { return tableCode; }
    int32_t Minimum() const { return minimum; }
    int32_t Maximum() const { return maximum; }
    int32_t RoundsPlayed() const { return roundsPlayed; }
    bool IsBettingOpen() const { return step == Step::Betting; }

protected:
    // What a decision made of one bet.
    struct Outcome
    {
        uint8_t result = 0;   // the result byte of the seat record
        int64_t returned = 0; // dollars back to the player: stake and winnings
        bool stays = false;   // the bet stands on the table for the next round
        int32_t movedTo = -1; // the area a standing bet moves to, -1 where it is
        int32_t shown = 0;    // the slot's amount in the decision message
    };

    // The header after its first six bytes (sub-kind, table code, betting open).
    virtual void WriteHeader(std::span<uint8_t> header) const = 0;
    virtual std::pair<int32_t, int32_t> NewRoundWords() const { return {0, 0}; }
    // The area a seat's bet goes to when it names this one.
    virtual int32_t SeatArea(int32_t area, int32_t) const { return area; }
    // Whether a seat's bet on the area may go from `from` to `to` dollars now.
    virtual bool IsChangeAllowed(int32_t seat, int32_t area, int32_t from, int32_t to) const = 0;
    // The house's charge, kept whatever becomes of the bet, for adding `added` dollars.
    virtual int64_t Charge(int32_t, int32_t) const { return 0; }
    // Rolls or spins; the header then tells it.
    virtual void Decide() = 0;
    virtual Outcome Settle(int32_t area, int32_t amount) const = 0;
    // After the decision's message, before the table is shown afresh.
    virtual void AfterDecision() {}

    int32_t AmountOn(int32_t seat, int32_t area) const { return records[seat].AmountOn(area); }
    uint32_t RandomBelow(uint32_t n);

private:
    enum class Step
    {
        Idle,
        Betting,
    };
    struct Player
    {
        std::string user;
        bool joined = false;
        bool present = false;
        int64_t heldCents = 0;    // bets standing and charges made, not yet escrowed
        int64_t reserveCents = 0; // kept out of play by a buy-in
    };
    struct Departed
    {
        std::string user;
        SlotSeatRecord record;
        int64_t heldCents = 0;
    };

    int64_t BankCents(int32_t seat) const;
    void RefreshBank(int32_t seat);
    std::vector<uint8_t> StateBytes(uint32_t subKind) const;
    void Send(uint8_t kind, std::span<const uint8_t> data, int32_t to = -1, int32_t except = -1);
    void SendPlay(uint32_t subKind, int32_t value, int32_t second, std::array<uint8_t, 4> flags);
    void SendState(int32_t to);
    void SendSeat(int32_t seat);
    void ClearSeat(int32_t seat);

    void OnSeatRecord(int32_t seat, std::span<const uint8_t> data);
    void Play(int32_t seat, const TablePlay& play);
    void OnBet(int32_t seat, int32_t area, int32_t change);
    void OnDone(int32_t seat);
    void OnPicture(int32_t seat, int32_t picture);
    void OnPartialBank(int32_t seat, int32_t dollars);

    void StartRound();
    bool AllDone() const;
    void DecideRound();
    int64_t SettleRecord(SlotSeatRecord& shown, SlotSeatRecord& after) const;
    static int64_t StandingCents(const SlotSeatRecord& record);

    TableDesk& desk;
    Settings settings;
    Game game;
    std::mt19937 random;
    uint8_t tableCode = 0;
    int32_t minimum = 0;
    int32_t maximum = 0;
    std::array<SlotSeatRecord, kSeats> records;
    std::array<Player, kSeats> players;
    std::vector<Departed> departed;
    Step step = Step::Idle;
    int32_t roundsPlayed = 0;
    uint64_t now = 0;
    uint64_t deadline = 0;
    bool timing = false;
};
