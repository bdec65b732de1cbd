/*
 * Plays a video poker hand as a small state machine: bets turn credits into coins, Deal shuffles,
 * deals five cards and works out the advice, the holds mark what to keep, and BeginDraw and
 * FinishDraw replace the rest and pay. The hand is kept twice, in slots by position and in hand in
 * the advisor's order, so SortHand must follow each change of slots. Betting, dealing, holding and
 * drawing do nothing in the wrong state, while InsertCoin and Empty do not look at the state.
 */
#include "games/machines/VPPlay.h"

#include <algorithm>
#include <utility>

namespace
{
constexpr int32_t kRanksPerSuit = 13;
constexpr int32_t kSuits = 4;
constexpr int32_t kLowestRank = 2;
} // namespace

// The coin value is raised to at least 1 because InsertCoin divides by it. The deck holds 4 x 13 =
// 52 cards, one more on a kind with a Joker, and keeps them all for good: dealing only moves an
// index.
VPPlay::VPPlay(MachineKind kind, int32_t coinValue, uint32_t seed)
    : kind(kind), coinValue(std::max(coinValue, 1))
{
    random.Seed(seed);
    if (VPKinds::HasJoker(kind))
        deck.push_back({VPKinds::kJokerRank, VPKinds::kJokerSuit});
    for (int32_t suit = 0; suit < kSuits; ++suit)
        for (int32_t rank = kLowestRank; rank < kLowestRank + kRanksPerSuit; ++rank)
            deck.push_back({static_cast<int8_t>(rank), static_cast<int8_t>(suit)});
    Shuffle();
}

VPPlay::Result VPPlay::ShowStartingHand()
{
    Result result;
    if (state != kWaiting || coins > 0)
        return result;
    // The state stays kWaiting, so these cards can be neither held nor drawn to, and the next Deal
    // replaces them.
    DealFive();
    result.category = advisor.RankHand(kind, hand);
    result.payout = VPKinds::GetPayout(kind, result.category, coins, true);
    return result;
}

VPPlay::Insertion VPPlay::InsertCoin(int64_t betDollars, int64_t bankDollars)
{
    Insertion insertion;
    insertion.betDollars = betDollars;
    const int64_t creditDollars = int64_t{credits} * coinValue;
    if (creditDollars >= kCreditLimitDollars)
    {
        insertion.full = true;
        return insertion;
    }
    // With a coin of 5, a bet of 3 and a bank of 20, the bet becomes 5 and buys one credit; with a
    // bank of 4 nothing is bought and the bet is handed back as it came.
    if (betDollars < coinValue)
    {
        if (bankDollars < coinValue)
            return insertion;
        insertion.betDollars = coinValue;
    }
    // The bet never buys more coins than the bank can pay for, so the bank cannot go negative
    // even if the chip controls let a bet past it.
    int64_t count = std::min(insertion.betDollars, std::max<int64_t>(bankDollars, 0)) / coinValue;
    // Near the limit only the remaining room is sold: at 1 dollar a coin with 99,999,990 credits,
    // a bet of 50 is cut to 10.
    if ((count + credits) * coinValue >= kCreditLimitDollars)
    {
        count = kCreditLimitDollars / coinValue - credits;
        insertion.betDollars = count * coinValue;
    }
    if (count <= 0)
        return insertion;
    credits += static_cast<int32_t>(count);
    insertion.credits = static_cast<int32_t>(count);
    // Whole coins only: a bet of 12 at 5 a coin buys 2 credits for 10 dollars, and betDollars
    // stays 12.
    insertion.chargedDollars = count * coinValue;
    return insertion;
}

bool VPPlay::BetOne()
{
    if (state != kWaiting || credits <= 0 || coins >= VPKinds::kMaxCoins)
        return false;
    ++coins;
    --credits;
    DealIfFull();
    return true;
}

bool VPPlay::BetMax()
{
    if (state != kWaiting || credits <= 0 || coins >= VPKinds::kMaxCoins)
        return false;
    // With 1 coin bet and 3 credits left, 4 are wanted but 3 are taken, so 4 coins are bet and no
    // deal starts.
    const int32_t wanted = VPKinds::kMaxCoins - coins;
    const int32_t taken = std::min(credits, wanted);
    coins += taken;
    credits -= taken;
    DealIfFull();
    return true;
}

bool VPPlay::DealIfFull()
{
    return coins == VPKinds::kMaxCoins && Deal();
}

int64_t VPPlay::CashOut()
{
    // Between the deal and the draw the credits are locked in. Coins already bet are not part of
    // this sum; Empty is what gives those back.
    if (state == kDealt)
        return 0;
    const int64_t dollars = int64_t{credits} * coinValue;
    credits = 0;
    return dollars;
}

bool VPPlay::Deal()
{
    if (state != kWaiting || coins <= 0)
        return false;
    practiceHint = false;
    DealFive();
    // Must follow DealFive, which sorts the hand the advisor reads; the category tested next is
    // the one this call leaves behind.
    advisor.ChooseHolds(kind, hand);
    royal = advisor.GetCategory() == 0;
    state = kDealt;
    return true;
}

bool VPPlay::ToggleHold(int32_t slot)
{
    if (state != kDealt || slot < 0 || slot >= kSlots)
        return false;
    held[static_cast<size_t>(slot)] = !held[static_cast<size_t>(slot)];
    return true;
}

void VPPlay::HoldAll()
{
    if (state == kDealt)
        held.fill(true);
}

void VPPlay::DiscardAll()
{
    if (state == kDealt)
        held.fill(false);
}

void VPPlay::HoldAdvised()
{
    if (state != kDealt)
        return;
    held.fill(false);
    // The advice counts cards in sorted order, so each index is translated to its slot before the
    // hold is set.
    for (const int8_t handIndex : advisor.GetHolds())
        if (handIndex != VPBestHandAI::kNoHold)
            held[static_cast<size_t>(SlotOfHandIndex(handIndex))] = true;
}

bool VPPlay::StopsPracticeDraw()
{
    if (state != kDealt || practiceHint)
        return false;
    for (int32_t handIndex = 0; handIndex < kSlots; ++handIndex)
    {
        // The first mismatch, a missing or an extra hold, stops the draw. Setting practiceHint
        // lets the next attempt through whatever is held, until Deal clears it.
        if (advisor.IsAdvised(handIndex) != IsHeld(SlotOfHandIndex(handIndex)))
        {
            practiceHint = true;
            held.fill(false);
            return true;
        }
    }
    return false;
}

VPPlay::Result VPPlay::Draw()
{
    if (!BeginDraw())
        return {};
    return FinishDraw();
}

bool VPPlay::BeginDraw()
{
    if (state != kDealt)
        return false;
    // New cards come from the rest of the deal's shuffle, so a discard cannot return. Deal and
    // draw use at most 10 cards, so the deck cannot run out.
    for (int32_t slot = 0; slot < kSlots; ++slot)
        if (!IsHeld(slot))
            slots[static_cast<size_t>(slot)] = NextCard();
    // Only after the loop, which reads the holds to decide what to replace.
    held.fill(false);
    SortHand();
    state = kDrawn;
    return true;
}

VPPlay::Result VPPlay::FinishDraw()
{
    Result result;
    if (state != kDrawn)
        return result;
    result.category = advisor.RankHand(kind, hand);
    // The payout depends on the coins bet, so it is worked out before they are cleared below.
    result.payout = VPKinds::GetPayout(kind, result.category, coins, false);
    // A royal that was dealt still counts even if the player broke it up in the draw.
    royal = royal || result.category == 0;
    result.sounds = SoundsFor(result.payout, royal);
    credits += result.payout;
    coins = 0;
    state = kWaiting;
    // Past the limit all the credits are cashed out, not just the excess. A win that lands exactly
    // on the limit stays in the machine.
    if (int64_t{credits} * coinValue > kCreditLimitDollars)
        result.cashedOutDollars = CashOut();
    return result;
}

int64_t VPPlay::Empty()
{
    // Unlike CashOut this includes the bet: 7 credits and 3 coins at 5 dollars give 50.
    const int64_t dollars = (int64_t{credits} + coins) * coinValue;
    credits = 0;
    coins = 0;
    state = kWaiting;
    held.fill(false);
    return dollars;
}

VPPlay::WinSounds VPPlay::SoundsFor(int32_t payout, bool royal)
{
    constexpr int32_t kSmallWin = 20;
    constexpr int32_t kMediumWin = 100;
    if (payout <= 0)
        return {};
    if (payout <= kSmallWin)
        return {kSoundWin, 3, 0, 0};
    if (payout <= kMediumWin)
        return {kSoundWin, 5, 0, 0};
    // The payout is tested first, so a royal matters only above 100 credits: 100 plays the win
    // sound 5 times, 101 adds the big win once, and 101 with a royal gives 16 and 3.
    if (!royal)
        return {kSoundWin, 5, kSoundBigWin, 1};
    return {kSoundWin, 16, kSoundBigWin, 3};
}

int32_t VPPlay::SlotOfHandIndex(int32_t handIndex) const
{
    const VPHandCards::Card& card = hand.At(handIndex);
    for (int32_t slot = 0; slot < kSlots; ++slot)
    {
        const VPHandCards::Card& placed = slots[static_cast<size_t>(slot)];
        // Rank and suit identify a card, since the deck holds each one once.
        if (placed.rank == card.rank && placed.suit == card.suit)
            return slot;
    }
    return 0;
}

void VPPlay::Shuffle()
{
    // Fisher-Yates from the end down: each position swaps with one at or below it, so the order
    // left by earlier hands does not matter. Resetting top afterwards puts every dealt card back
    // in play.
    for (size_t at = deck.size() - 1; at > 0; --at)
        std::swap(deck[at], deck[random.Next(static_cast<uint32_t>(at + 1))]);
    top = static_cast<int32_t>(deck.size()) - 1;
}

VPHandCards::Card VPPlay::NextCard()
{
    return deck[static_cast<size_t>(top--)];
}

void VPPlay::DealFive()
{
    Shuffle();
    for (VPHandCards::Card& card : slots)
        card = NextCard();
    held.fill(false);
    SortHand();
}

void VPPlay::SortHand()
{
    // AddSorted adds to what is there, so the old five must go first.
    hand.Clear();
    for (const VPHandCards::Card& card : slots)
        hand.AddSorted(card);
}
