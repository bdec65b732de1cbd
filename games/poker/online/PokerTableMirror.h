#pragma once

#include "games/poker/online/PokerPlayMessage.h"
#include "games/poker/online/PokerTableState.h"

#include <cstdint>
#include <optional>
#include <span>

// What a server message asks of the table and the session beyond the mirror itself.
struct PokerMirrorOutcome
{
    enum class Script : uint8_t
    {
        None,
        Deal,
        Discard,
        AddCards,
    };

    // The message was malformed or out of range and changed nothing.
    bool dropped = false;
    // A bet or a discard that marked no seat: the client answers with a seat-missing notice.
    bool seatMissing = false;
    // A seat of a newer program: the game closes.
    bool outOfDate = false;
    // The whole table was laid anew.
    bool fullState = false;
    // The one seat the message changed, or -1.
    int32_t changedSeat = -1;
    Script script = Script::None;
    // The seat the card script deals to.
    int32_t scriptSeat = -1;
    bool drawSound = false;
    // The own seat's new bank, with the bank the client believes the core holds (-1: any).
    std::optional<int32_t> savedBank;
    int32_t expectedBank = -1;
    // The dialog question is asked again.
    bool dialogCheck = false;
    // The pot's chip pile is swept before `chipsIn` dollars of chips go on it.
    bool chipsCleared = false;
    int32_t chipsIn = 0;
    // The hands were shown and the pot paid: the chips go to the winners.
    bool showdown = false;

    static PokerMirrorOutcome Dropped()
    {
        PokerMirrorOutcome outcome;
        outcome.dropped = true;
        return outcome;
    }
};

// The local player's part in the current request, as the mirror shows it.
struct PokerDialogRequest
{
    enum class Dialog : uint8_t
    {
        Hide,
        None,
        Ante,
        MakePlay,
        Discard,
    };

    Dialog dialog = Dialog::Hide;
    int32_t bankroll = 0;
    int32_t toCall = 0;
    bool raiseAllowed = false;
    bool mayCheck = false;
    int32_t betMinimum = 0;
    int32_t betMaximum = 0;
};

// What a seat's caption shows, by its caption code in the mirror.
struct PokerSeatCaption
{
    enum class Kind : uint8_t
    {
        // Hand name and action lines hidden.
        Clear,
        // The seat's action lines, by the seat's action code.
        Action,
        // The seat's prompt text under it.
        HandText,
        // A code that names nothing new.
        Keep,
    };

    Kind kind = Kind::Keep;
    int32_t action = 0;
    int32_t amount = 0;
};

// The client's copy of the server's table: every server record of the poker table changes it
// here, checked against what a table can hold, before the screen follows.
class PokerTableMirror
{
public:
    static constexpr int32_t kClientVersion = 20;
    static constexpr int32_t kFirstRefusedVersion = 30;
    static constexpr int32_t kMaxDiscards = 5;

    explicit PokerTableMirror(int32_t ownSeat = 0) : ownSeat(ownSeat) { Reset(); }

    void Reset();
    void SetOwnSeat(int32_t seat) { ownSeat = seat; }
    void SetTableCode(uint8_t code) { state.header.tableCode = code; }

    PokerMirrorOutcome ApplyState(std::span<const uint8_t> bytes);
    PokerMirrorOutcome ApplySeat(std::span<const uint8_t> bytes);
    PokerMirrorOutcome ApplyPlay(std::span<const uint8_t> bytes);

    PokerDialogRequest DialogWanted() const;
    PokerSeatCaption Caption(int32_t seat) const;
    // What the local player's answers put on the wire.
    PokerPlayMessage MakeAnte(bool ante);
    // Result 1 check or call, 2 open or raise by `raiseAmount`, 3 fold.
    PokerPlayMessage MakeBet(int32_t result, int32_t raiseAmount);
    // `marked` flags the own seat's first five cards.
    PokerPlayMessage MakeDiscards(const std::array<bool, 5>& marked);
    PokerSeatRecord MakeOwnRecord(int32_t bank, uint8_t picture) const;

    const PokerTableState& State() const { return state; }
    const PokerSeatRecord& Seat(int32_t n) const { return state.seats[n]; }
    const PokerSeatRecord& Own() const { return state.seats[ownSeat]; }
    int32_t OwnSeat() const { return ownSeat; }
    int32_t Family() const { return state.header.tableCode / 10 * 10; }

private:
    using Outcome = PokerMirrorOutcome;

    void ClearSeat(int32_t n);
    // False when the seat's program is too new.
    bool TakeSeatRecord(const PokerSeatRecord& record);
    void MarkToAct(const PokerPlayMessage& message);

    void DoResetRound();
    void DoRequestAnte(const PokerPlayMessage& message);
    void DoAnte(const PokerPlayMessage& message, Outcome& outcome);
    void DoRequestDeal(const PokerPlayMessage& message, Outcome& outcome);
    void DoBet(const PokerPlayMessage& message, Outcome& outcome);
    void DoDiscard(const PokerPlayMessage& message, Outcome& outcome);
    void DoRequestAddCards(const PokerPlayMessage& message, Outcome& outcome);
    void DoShowdown(std::span<const uint8_t> bytes, Outcome& outcome);
    void SaveOwnBank(int32_t n, int32_t old, Outcome& outcome) const;

    PokerTableState state;
    int32_t ownSeat = 0;
    int32_t betMinimum = 0;
    int32_t betMaximum = 0;
    bool raiseOffered = false;
};
