#pragma once

#include "engine/platform/Random.h"
#include "games/machines/VPBestHandAI.h"
#include "games/machines/VPHandCards.h"
#include "games/machines/VPKinds.h"

#include <array>
#include <cstdint>
#include <vector>

// The rules of one video poker machine without its screen: the coin slot's conversion of the
// player's bet into credits, betting one to five coins, the deal, the holds, the draw, the
// payout with its sounds and the cash out. The machine face drives it and shows what it says;
// the simulation and the tests drive it directly. Money leaves and enters only through the
// insertion and the cash out, so the bank plus the credits and coins in the machine always add
// up.
class VPPlay
{
public:
    // No more credits are taken in once they are worth this many dollars, and a win that goes
    // past it is cashed out at once.
    static constexpr int64_t kCreditLimitDollars = 100000000;
    static constexpr int32_t kSlots = VPHandCards::kSize;

    enum State : int32_t
    {
        kWaiting = 0,
        kDealt = 1,
        kDrawn = 2,
    };

    struct Insertion
    {
        // The machine is full: "No more credits can be inserted into the machine."
        bool full = false;
        int32_t credits = 0;
        int64_t chargedDollars = 0;
        // The player's current bet after the insertion: raised to one coin when it was below
        // and the bank has it, lowered to what fits below the credit limit.
        int64_t betDollars = 0;
    };

    // The sounds that greet a win: the first player plays its sound with the repeat count,
    // the second its own when it has one.
    struct WinSounds
    {
        int32_t first = 0;
        int32_t firstRepeat = 0;
        int32_t second = 0;
        int32_t secondRepeat = 0;
    };

    struct Result
    {
        HandCategory category = VPKinds::kNoCategory;
        int32_t payout = 0;
        WinSounds sounds;
        // Dollars moved to the bank because the win took the credits past the limit.
        int64_t cashedOutDollars = 0;
    };

    static constexpr int32_t kSoundCoinDrop = 101014;
    static constexpr int32_t kSoundCashOut = 101000;
    static constexpr int32_t kSoundWin = 101012;
    static constexpr int32_t kSoundBigWin = 101013;

    VPPlay(MachineKind kind, int32_t coinValue, uint32_t seed);

    // The machine opens on five face-up cards: a paying hand reads as its one-coin win, but
    // nothing is credited and no sound is played.
    Result ShowStartingHand();
    // Coins for the player's bet, capped by what the bank's dollars buy and by the credit
    // limit; the bank is to be charged exactly `chargedDollars`. Nothing happens when not even
    // one coin can be bought.
    Insertion InsertCoin(int64_t betDollars, int64_t bankDollars);
    // Each answers whether it acted. Betting the fifth coin starts the deal.
    bool BetOne();
    bool BetMax();
    // The dollars the bank gains; the credits fall to 0.
    int64_t CashOut();
    // In state 0 with coins bet: a fresh shuffle and five new cards; state 1 follows, with the
    // advice worked out.
    bool Deal();
    // Only in state 1.
    bool ToggleHold(int32_t slot);
    void HoldAll();
    void DiscardAll();
    void HoldAdvised();
    // In practice mode the first draw whose holds differ from the advice is stopped: the holds
    // are released and the caller shows the hint. Answers whether the draw was stopped.
    bool StopsPracticeDraw();
    // In state 1: replaces every card not held and pays the hand; state 0 follows.
    Result Draw();
    // The draw in two steps, for the face that turns the new cards before the payout: the
    // cards not held are replaced (state 2), then the hand is paid (state 0).
    bool BeginDraw();
    Result FinishDraw();
    // The player leaves or is reset: the dollars of the credits and the coins of an unfinished
    // hand, which the machine no longer holds.
    int64_t Empty();

    static WinSounds SoundsFor(int32_t payout, bool royal);

    int32_t GetState() const { return state; }
    int32_t GetCredits() const { return credits; }
    int32_t GetCoins() const { return coins; }
    int32_t GetCoinValue() const { return coinValue; }
    MachineKind GetKind() const { return kind; }
    bool IsHeld(int32_t slot) const { return held[static_cast<size_t>(slot)]; }
    VPHandCards::Card CardAt(int32_t slot) const { return slots[static_cast<size_t>(slot)]; }
    // The hand in the advisor's order; the slot of each hand index.
    const VPHandCards& GetHand() const { return hand; }
    int32_t SlotOfHandIndex(int32_t handIndex) const;
    const VPBestHandAI& GetAdvisor() const { return advisor; }
    bool GetPracticeHint() const { return practiceHint; }

private:
    void Shuffle();
    VPHandCards::Card NextCard();
    void SortHand();
    void DealFive();
    bool DealIfFull();

    MachineKind kind;
    int32_t coinValue;
    Random random;
    std::vector<VPHandCards::Card> deck;
    int32_t top = 0;
    std::array<VPHandCards::Card, kSlots> slots{};
    std::array<bool, kSlots> held{};
    VPHandCards hand;
    VPBestHandAI advisor;
    int32_t state = kWaiting;
    int32_t credits = 0;
    int32_t coins = 0;
    bool practiceHint = false;
    // A royal flush was seen since the deal, dealt or drawn: it calls for the longest fanfare.
    bool royal = false;
};
