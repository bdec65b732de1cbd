#pragma once

#include "games/poker/table/HandValue.h"

#include <array>
#include <cstdint>

// The bookkeeping of one poker hand in whole betting units: who has folded or is all-in, whose
// turn it is, what each seat has put in, when a betting round is complete, the order in which the
// hands are shown and how the pot, its side pots and its high and low halves are divided. It holds
// no money; the caller pays units times the table's bet unit.
//
// The actions answer the seat that acts next (0 or more) or one of the codes below.
class PokerPot
{
public:
    static constexpr int kMaxSeats = 8;
    // No seat stakes more than the largest bank, so one action never moves more units.
    static constexpr int64_t kMaxAmount = 2'000'000'000;

    static constexpr int RoundComplete = -1;
    static constexpr int OneSeatLeft = -2;   // the hand is won without a showdown
    static constexpr int NoMoreBetting = -3; // the uncalled excess has been returned
    static constexpr int SplitAward = -4;
    static constexpr int NoWinner = -5;

    static constexpr int DeclareNone = 0;
    static constexpr int DeclareHigh = 1;
    static constexpr int DeclareLow = 2;
    static constexpr int DeclareBoth = 3;

    PokerPot() = default;

    void FreeSeatArrays();
    // Seats 0 to n - 1 take part (at most kMaxSeats); each counts as live until it folds.
    void StartHand(int seatCount);
    void ClearHandCounters();
    void StartAnteRound(int64_t ante, int firstSeat);
    int PayAnte();
    int PayAnteAllIn(int64_t amount);
    // raisesAllowed -1 opens a round only to let one seat fold.
    void StartBettingRound(int firstSeat, int raisesAllowed);

    int Check();
    int Bet(int64_t amount);
    int BetAllIn(int64_t amount);
    int BlindOpen(int64_t amount, bool mayActAgain);
    int Call();
    int CallAllIn(int64_t amount);
    int Raise(int64_t amount);
    int RaiseAllIn(int64_t amount);
    int BlindRaise(int64_t amount, bool mayActAgain);
    int Fold();

    // A seat matches the pot (the Baseball rule): the units are contested by the seats that can
    // still act.
    void AddMatchedPot(int64_t amount);
    int MarkAllIn(int seat);

    bool MayCheck() const;
    bool MustCall() const;
    int64_t AmountToCall() const;
    bool MayRaise() const;
    int64_t GetAmountIn(int seat) const;
    int64_t GetPotTotal() const;
    int GetReturnSeat() const { return returnedSeat; }
    int64_t GetReturnedAmount() const { return returnedAmount; }
    int FirstLiveSeat() const;
    int CountActiveSeats() const;
    int CountLiveSeats() const;
    uint16_t GetRaisesThisRound(int seat) const;
    uint16_t GetCallsThisRound(int seat) const;
    uint16_t GetChecksThisRound(int seat) const;
    uint16_t GetRaisesThisHand(int seat) const;
    uint16_t GetCallsThisHand(int seat) const;
    uint16_t GetChecksThisHand(int seat) const;

    // 1 while something is left to award, from the highest contribution level down.
    int BeginShowdown();
    int NextSeatToShow();
    void ShowHand(int seat, HandValue value);
    void ShowHiLoHands(int seat, HandValue high, HandValue low, int declare);
    int AwardPot(bool high);
    int NextPotWinner();
    // A low counts only when strictly below the ceiling.
    void AwardPots(HandValue lowCeiling);
    int SoleHiLoWinner(bool high) const;
    int NextHiLoWinner(bool high);
    int64_t GetHiLoWinnings(int seat, bool high) const;
    int64_t GetWinnings(int seat) const;
    int64_t CutSidePot();
    void ReturnUncalledBet();

private:
    struct Seat
    {
        bool folded = false;
        bool allIn = false;
        bool acted = false;
        bool shown = false;
        bool splitWinner = false;
        bool highWinner = false;
        bool lowWinner = false;
        int actionOrder = 0;
        uint16_t raisesThisRound = 0;
        uint16_t callsThisRound = 0;
        uint16_t checksThisRound = 0;
        uint16_t raisesThisHand = 0;
        uint16_t callsThisHand = 0;
        uint16_t checksThisHand = 0;
        int64_t amountIn = 0;
        int64_t matchedShare = 0;
        int64_t winnings = 0;
        int64_t highWinnings = 0;
        int64_t lowWinnings = 0;
        HandValue highValue;
        HandValue lowValue;
        int declare = DeclareNone;

        bool Active() const { return !folded && !allIn; }
    };

    enum class Stake
    {
        Own,
        AllIn,
        Blind,
        LiveBlind
    };

    // A contribution level: units put in and the pot-match units credited.
    struct Level
    {
        int64_t amount = 0;
        int64_t share = 0;
    };

    static int64_t Bounded(int64_t amount);
    bool ValidSeat(int seat) const { return seat >= 0 && seat < seatCount; }
    bool Acting() const { return handOpen && ValidSeat(currentSeat); }
    int NextSeat(int seat) const { return seat + 1 < seatCount ? seat + 1 : 0; }
    bool Matched(int seat) const { return seats[seat].amountIn >= amountToMatch; }
    bool AtLevel(int seat) const;
    bool Contender(int seat) const { return !seats[seat].folded && AtLevel(seat); }
    int TopContributor(int except) const;
    void Pay(Seat& seat, int64_t amount);
    void OpenBet(int64_t amount);
    void RaiseBy(int64_t amount);
    int Wager(bool raise, int64_t amount, Stake stake);
    int Advance();
    int AnteWith(int64_t amount, bool allIn);
    int CloseRound(bool bettingOver);
    bool AwardOpen() const { return handOpen && showdownOpen && !awardMade; }
    int HighestActionOrder(bool Seat::*flag) const;
    void Share(bool Seat::*flag, int64_t Seat::*winnings, int64_t amount);
    int CountFlagged(bool Seat::*flag) const;
    void FlagHiLoWinners(HandValue lowCeiling);
    void FlagSingleHighPot();
    void SettleHiLo(int64_t amount);

    std::array<Seat, kMaxSeats> seats{};
    bool handOpen = false;
    bool roundOpen = false;
    bool showdownOpen = false;
    bool awardMade = false;
    int seatCount = 0;
    int currentSeat = 0;
    int64_t potTotal = 0;
    int64_t matchedPotMoney = 0;
    int64_t amountToMatch = 0;
    int64_t ante = 0;
    int64_t returnedAmount = 0;
    int returnedSeat = -1;
    Level showdownLevel;
    int actionCounter = 0;
    int firstToShow = -1;
    int raisesLeft = 0;
};
