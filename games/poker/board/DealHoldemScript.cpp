/*
 * Plays the opening of a board-card hand as a state machine: each ChangeState call does one step,
 * names the next state, and then either sets a tick count or leaves the wake-up to a card flight
 * or sound. Control runs from seating through the shuffle and the pot, loops over the antes in a
 * home game, then over the hole cards and any hidden board cards, and ends by handing back to the
 * parent script. Between steps the place in the hand is kept in the shared HoldemHandState, in
 * dealtThisPass and in the table's current seat, so a step must leave all three ready for the
 * next.
 */
#include "games/poker/board/DealHoldemScript.h"

#include "engine/kel/kelHost.h"
#include "engine/kel/kelSound.h"
#include "engine/platform/Random.h"
#include "games/poker/board/BoardSeatMemory.h"
#include "games/poker/board/HoldemBetting.h"
#include "games/poker/board/HoldemHandState.h"
#include "games/poker/drawstud/DealDrawScript.h"
#include "games/poker/table/Deck.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerPlayer.h"

namespace
{
// The order follows the hand, but each step names its successor itself, so the antes and the
// hidden board can be skipped.
enum State : int32_t
{
    kSeatTheHand,
    kShuffle,
    kPot,
    kAnteRound,
    kAnte,
    kNextAnte,
    kHoleCard,
    kBoardCard,
    kEnd,
};

constexpr int32_t kAnteTicks = 15;
// Hole backs lie at the ordinary priority, Cincinnati's board above the seats' cards.
constexpr int32_t kLowBack = 0;
constexpr int32_t kRaisedBack = 1;
constexpr int32_t kFaceDown = 0;
constexpr int32_t kMainList = 0;
constexpr int32_t kNoHouseRule = 0;
constexpr int32_t kSplitPositions = 4;

// Whole bet units only: 57 in money at a unit of 5 gives 11, and the odd 2 are not counted. A unit
// of zero or less counts as 1 to avoid a division by zero.
int32_t Units(const PokerGame& game, const PokerPlayer& seat)
{
    return seat.GetMoney() / (game.GetBetUnit() > 0 ? game.GetBetUnit() : 1);
}

} // namespace

int32_t DealHoldemScript::HoleCards(int32_t kind)
{
    return kind == PokerGame::kTexasHoldem ? 2 : 4;
}

// Zero makes DealHoleCard finish the deal right after the hole cards.
int32_t DealHoldemScript::HiddenBoardCards(int32_t kind)
{
    if (kind == PokerGame::kCincinnati)
        return 4;
    return kind == PokerGame::kCrissCross ? 5 : 0;
}

PokerPlayer* DealHoldemScript::Current(const PokerGame& game)
{
    return game.GetSeat(game.GetCurrentSeat());
}

void DealHoldemScript::StepToDealtSeat(PokerGame& game)
{
    game.SetCurrentSeat(DealDrawScript::NextSeatInHand(game, game.GetCurrentSeat()));
}

void DealHoldemScript::FirstSeatAfterDealer(PokerGame& game)
{
    game.SetCurrentSeat(DealDrawScript::NextSeatInHand(game, game.GetDealer()));
}

void DealHoldemScript::MoveDealer(PokerGame& game)
{
    if (game.GetGameId() == PokerGame::kDealersChoice)
        return;
    const int32_t dealer = DealDrawScript::ChooseDealer(game);
    // The dealer moves on one position at a time until it meets the chosen seat; the bound ends
    // the loop if that seat is never met.
    for (int32_t step = 0; step < PokerGame::kSeats && game.GetDealer() != dealer; ++step)
        game.AdvanceDealer();
}

void DealHoldemScript::SeatTheHand(PokerGame& game)
{
    HoldemHandState& hand = HoldemHandState::Get();
    game.GatherCards(1);
    hand.bettingClosed = 0;
    hand.dealtCount = game.DealSeatsIn();
    hand.liveCount = hand.dealtCount;
    for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
        if (const PokerPlayer* seat = game.GetSeat(chair);
            seat && seat->GetStatus() == PokerPlayer::kIn)
            BoardSeatMemory::Get().decidedBoard[chair] = BoardSeatMemory::kUndecided;
    // A hand with fewer than two seats ends here, before the dealer has moved.
    if (hand.dealtCount < 2)
        return Next(kEnd);
    game.ShowVariantTitle();
    MoveDealer(game);
    hand.holeRound = 0;
    // This depends on the dealer's new position, so it has to follow MoveDealer. The shuffle and
    // pot steps leave this seat current for the first ante or card.
    FirstSeatAfterDealer(game);
    dealtThisPass = 0;
    Next(kShuffle);
}

void DealHoldemScript::PayAnte(PokerGame& game)
{
    HoldemHandState& hand = HoldemHandState::Get();
    PokerPlayer* seat = Current(game);
    PokerPot& pot = game.GetPot();
    hand.stackUnits = Units(game, *seat);
    const int32_t ante = game.GetAnte();
    // A stack equal to the ante also counts as all-in. With a unit of 2 and an ante of 5, a seat
    // holding 7 has 3 units: it pays 6 and keeps the odd 1.
    if (hand.stackUnits <= ante)
    {
        seat->SubtractMoney(hand.stackUnits * game.GetBetUnit());
        seat->ShowAction(PokerPlayer::kActionAllIn, 0);
        seat->SetStatus(PokerPlayer::kAllIn);
        hand.nextSeat = pot.PayAnteAllIn(hand.stackUnits);
        game.UpdatePot(hand.stackUnits);
    }
    else
    {
        seat->SubtractMoney(ante * game.GetBetUnit());
        hand.nextSeat = pot.PayAnte();
        game.UpdatePot(ante);
    }
    Next(kNextAnte, kAnteTicks);
}

void DealHoldemScript::NextAnte(PokerGame& game)
{
    HoldemHandState& hand = HoldemHandState::Get();
    // The pot answers with a seat number, which FindSeatIndex turns into a chair; negative answers
    // end the ante round.
    if (hand.nextSeat >= 0)
    {
        game.SetCurrentSeat(game.FindSeatIndex(hand.nextSeat));
        return Next(kAnte);
    }
    // The antes have moved the current seat round the table, so the deal must be set back to its
    // starting seat.
    FirstSeatAfterDealer(game);
    if (hand.nextSeat == PokerPot::NoMoreBetting)
    {
        HoldemBetting::ReturnUncalled(game);
        hand.bettingClosed = 1;
    }
    Next(kHoleCard);
}

void DealHoldemScript::DealHoleCard(PokerGame& game)
{
    HoldemHandState& hand = HoldemHandState::Get();
    PokerPlayer* seat = Current(game);
    StepToDealtSeat(game);
    // Counts cards within a pass and passes within the deal. With three seats in Texas Hold'em,
    // holeRound becomes 1 after the third card and 2 after the sixth, which ends the hole cards.
    if (++dealtThisPass == hand.dealtCount)
    {
        dealtThisPass = 0;
        ++hand.holeRound;
    }
    int32_t next = kHoleCard;
    if (hand.holeRound >= HoleCards(game.GetKind()))
    {
        next = HiddenBoardCards(game.GetKind()) > 0 ? kBoardCard : kEnd;
        // The hidden board counts its cards in the same field, so it must start from zero.
        if (next == kBoardCard)
            hand.holeRound = 0;
    }
    // The next state is set before the card is sent, so it is in place whenever the flight ends.
    WaitFor(next);
    game.DealCard(seat, 1, kFaceDown, this, kLowBack, kNoHouseRule, kMainList);
}

void DealHoldemScript::DealHiddenBoardCard(PokerGame& game)
{
    HoldemHandState& hand = HoldemHandState::Get();
    ++hand.holeRound;
    // Compared after counting the card about to be dealt: in Cincinnati cards 1 to 3 lead to
    // another board card and card 4 leads to the end.
    WaitFor(hand.holeRound < HiddenBoardCards(game.GetKind()) ? kBoardCard : kEnd);
    if (game.GetKind() == PokerGame::kCrissCross)
        game.DealBoardCard(game.GetBoardSeat(), this);
    else
        game.DealCard(game.GetBoardSeat(), 1, kFaceDown, this, kRaisedBack, kNoHouseRule,
                      kMainList);
}

void DealHoldemScript::End(PokerGame& game)
{
    // Cincinnati gets a random board position from 1 to 4.
    if (game.GetKind() == PokerGame::kCincinnati)
        game.SetBoardPosition(static_cast<int32_t>(RandomBelow(kSplitPositions)) + 1);
    if (auto* parent = static_cast<kelScript*>(GetClient()))
    {
        parent->SetTicks(0);
        parent->SetScript(nullptr); // deletes this script: nothing may follow
    }
}

void DealHoldemScript::ChangeState(int32_t newState)
{
    kelScript::ChangeState(newState);
    PokerGame* game = ThePokerGame;
    // Without a table the step does nothing and names no next state.
    if (!game)
        return;
    switch (newState)
    {
        case kSeatTheHand:
            return SeatTheHand(*game);
        case kShuffle:
            game->MoveDealerButton();
            // A lowball hand before this one left the aces low.
            game->GetDeck()->SetCardValues();
            game->GetDeck()->Shuffle();
            WaitFor(kPot);
            if (kelSound* sound = kelGameSound())
                sound->Play(kShuffleSound, -1, this);
            else
                SetTicks(0);
            return;
        case kPot:
            game->GetPot().StartHand(HoldemHandState::Get().dealtCount);
            game->UpdatePot(0);
            // Only a home game pays antes here; a casino game's forced bets come from
            // HoldemBetting::PostBlinds.
            return Next(game->IsHomeGame() ? kAnteRound : kHoleCard);
        case kAnteRound:
            game->GetPot().StartAnteRound(game->GetAnte(), Current(*game)->GetHandIndex());
            return Next(kAnte);
        case kAnte:
            return PayAnte(*game);
        case kNextAnte:
            return NextAnte(*game);
        case kHoleCard:
            return DealHoleCard(*game);
        case kBoardCard:
            return DealHiddenBoardCard(*game);
        case kEnd:
            return End(*game);
        default:
            return;
    }
}
