/*
 * Turns a betting choice for the current seat into money taken, an action shown and a matching
 * call on the pot, whose answer says who acts next. Each step first measures the seat's stack in
 * whole units and compares it with the price, then pays in full, goes all-in, or falls back to a
 * smaller step, as a raise does to a call. The stack and the kind of action are left in the shared
 * HoldemHandState, where the all-in payment and the remarks read them. Amounts stay in units and
 * become money only when they touch a seat or are displayed.
 */
#include "games/poker/board/HoldemBetting.h"

#include "games/poker/board/HoldemHandState.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerPlayer.h"

namespace
{
enum LastAction : int32_t
{
    kForcedBet = 0,
    kCalled = 3,
    kOpened = 4,
    kRaised = 5,
    kAllIn = 6,
};

// Board cards showing from which a variant's rounds are late.
int32_t LateFrom(int32_t kind)
{
    // FixedBet switches at these counts: in Texas Hold'em three cards up still means the small
    // bet, and four mean the big bet.
    if (kind == PokerGame::kCincinnati)
        return 2;
    return kind == PokerGame::kCrissCross ? 3 : 4;
}

// There is no null check, so a game must exist before any betting step runs.
PokerGame& Table()
{
    return *ThePokerGame;
}

PokerPot& Pot()
{
    return Table().GetPot();
}

HoldemHandState& Hand()
{
    return HoldemHandState::Get();
}

int32_t Dollars(int32_t units)
{
    return units * Table().GetBetUnit();
}

// The acting seat's money in whole units.
int32_t StackUnits()
{
    const int32_t unit = Table().GetBetUnit() > 0 ? Table().GetBetUnit() : 1;
    // Stored as well as returned, because PayAllIn takes its amount from the hand state. A step
    // must measure the current seat here before it goes all-in.
    Hand().stackUnits = Table().GetSeat(Table().GetCurrentSeat())->GetMoney() / unit;
    return Hand().stackUnits;
}

int32_t Owed()
{
    return static_cast<int32_t>(Pot().AmountToCall());
}
} // namespace

bool HoldemBetting::IsLateRound(const PokerGame& game, int32_t boardUp)
{
    return boardUp >= LateFrom(game.GetKind());
}

int32_t HoldemBetting::FixedBet(const PokerGame& game, int32_t boardUp)
{
    return IsLateRound(game, boardUp) ? game.GetBigBet() : game.GetSmallBet();
}

void HoldemBetting::ReturnUncalled(PokerGame& game)
{
    PokerPot& pot = game.GetPot();
    if (pot.GetReturnedAmount() <= 0)
        return;
    // The returned amount is in units and is turned into money here; if no seat is found, nothing
    // is paid back.
    if (PokerPlayer* seat = game.GetSeat(game.FindSeatIndex(pot.GetReturnSeat())))
        seat->AddMoney(static_cast<int32_t>(pot.GetReturnedAmount() * game.GetBetUnit()));
    game.UpdatePot(0);
}

PokerPlayer& HoldemBetting::Current()
{
    return *Table().GetSeat(Table().GetCurrentSeat());
}

void HoldemBetting::Pay(int32_t units)
{
    Current().SubtractMoney(Dollars(units));
    Table().UpdatePot(units);
}

// Pays the stackUnits last measured, so StackUnits must have run for this same seat. Money short
// of a whole unit stays with the seat.
void HoldemBetting::PayAllIn()
{
    Pay(Hand().stackUnits);
    Current().ShowAction(PokerPlayer::kActionAllIn, 0);
    Current().SetStatus(PokerPlayer::kAllIn);
    Hand().lastAction = kAllIn;
}

int32_t HoldemBetting::HoldemCall(int32_t dryRun)
{
    const int32_t stack = StackUnits();
    const int32_t owed = Owed();
    // Strictly more is needed for a plain call: owing 10, a stack of 11 calls and keeps 1, while a
    // stack of 10 is all-in.
    if (stack > owed)
    {
        Hand().lastAction = kCalled;
        if (dryRun)
            return kDryRun;
        Pay(owed);
        Current().ShowAction(PokerPlayer::kActionCall, 0);
        return Pot().Call();
    }
    if (dryRun)
    {
        Hand().lastAction = kAllIn;
        return kDryRun;
    }
    PayAllIn();
    return Pot().CallAllIn(stack);
}

int32_t HoldemBetting::HoldemBet(int32_t dryRun, int32_t units)
{
    if (units < 1)
        units = FixedBet(Table(), Hand().boardUp);
    const int32_t stack = StackUnits();
    // A stack that exactly matches the bet is an all-in too.
    if (stack <= units)
    {
        if (dryRun)
        {
            Hand().lastAction = kAllIn;
            return kDryRun;
        }
        PayAllIn();
        return Pot().BetAllIn(stack);
    }
    Hand().lastAction = kOpened;
    if (dryRun)
        return kDryRun;
    Pay(units);
    // The blind raiser's option before the flop raises the blinds.
    const bool raising = !Table().IsHomeGame() && Hand().boardUp == 0;
    Current().ShowAction(raising ? PokerPlayer::kActionRaise : PokerPlayer::kActionOpen,
                         Dollars(units));
    return Pot().Bet(units);
}

int32_t HoldemBetting::HoldemRaise(int32_t dryRun, int32_t units)
{
    const bool given = units > 0;
    if (!given)
        units = FixedBet(Table(), Hand().boardUp);
    const int32_t stack = StackUnits();
    const int32_t owed = Owed();
    // A seat with nothing beyond the amount owed cannot raise, so it calls, perhaps all-in.
    if (stack <= owed)
        return HoldemCall(dryRun);
    // Owing 10 and raising by 20, a stack of 31 or more raises in full, 11 to 30 goes on to the
    // all-in checks below, and 10 or less has already called.
    if (stack > owed + units)
    {
        Hand().lastAction = kRaised;
        if (dryRun)
            return kDryRun;
        Pay(owed + units);
        Current().ShowAction(PokerPlayer::kActionRaise, Dollars(units));
        return Pot().Raise(units);
    }
    // For a chosen amount, a leftover below the minimum bet does not count as a raise. Owing 10
    // with a stack of 12 and a minimum of 5, the spare 2 stay behind and the seat just calls.
    if (given && stack - owed < Table().GetMinBet())
        return HoldemCall(dryRun);
    if (dryRun)
    {
        Hand().lastAction = kAllIn;
        return kDryRun;
    }
    PayAllIn();
    // The pot is given only the part above the amount owed, though the whole stack has been paid.
    return Pot().RaiseAllIn(stack - owed);
}

int32_t HoldemBetting::HoldemBlindOpen(int32_t units)
{
    const int32_t stack = StackUnits();
    if (stack <= units)
    {
        PayAllIn();
        return Pot().BetAllIn(stack);
    }
    Pay(units);
    Current().ShowAction(PokerPlayer::kActionBlindOpen, Dollars(units));
    Hand().lastAction = kForcedBet;
    return Pot().BlindOpen(units, true);
}

int32_t HoldemBetting::PostBlinds()
{
    PokerGame& table = Table();
    table.SetCurrentSeat(table.GetDealer());
    // Steps from the dealer to the first seat that is not out, trying each seat at most once.
    for (int32_t step = 0; step < PokerGame::kSeats; ++step)
    {
        table.SetCurrentSeat(table.NextSeat());
        if (Current().GetStatus() != PokerPlayer::kOut)
            break;
    }
    const bool many = Hand().dealtCount > 2;
    Pot().StartBettingRound(Current().GetHandIndex(), many ? 4 : 3);
    // With two seats dealt in there is a single blind, worth the small bet.
    if (!many)
        return HoldemBlindOpen(table.GetSmallBet());
    const int32_t next = HoldemBlindOpen(table.GetBlindOpen());
    // A negative answer names no seat to post the second blind, so it is passed straight back.
    if (next < 0)
        return next;
    table.SetCurrentSeat(table.FindSeatIndex(next));
    const int32_t early = table.GetSmallBet();
    const int32_t owed = Owed();
    const int32_t stack = StackUnits();
    // With 5 owed and a small bet of 10, a stack of up to 5 calls all-in, 6 to 10 raises all-in by
    // what exceeds 5, and 11 or more pays 10, of which 5 is the raise.
    if (stack <= owed)
    {
        PayAllIn();
        return Pot().CallAllIn(stack);
    }
    if (stack <= early)
    {
        PayAllIn();
        return Pot().RaiseAllIn(stack - owed);
    }
    Pay(early);
    Current().ShowAction(PokerPlayer::kActionBlindRaise, Dollars(early - owed));
    Hand().lastAction = kForcedBet;
    return Pot().BlindRaise(early - owed, true);
}
