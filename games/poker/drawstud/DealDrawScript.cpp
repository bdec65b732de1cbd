/*
 * Prepares and deals a draw hand: it settles the seats and the dealer, shuffles, takes antes in a
 * home game and then deals one card per state entry. drawFlow carries the player counts and the
 * pot's latest answer from state to state, while cardRound and seatsServed track the deal. Turns
 * pass by NextSeatInHand, which reads seat statuses, so SelectSeats has to run before the other
 * states. With fewer than two players the script goes straight to its end.
 */
#include "games/poker/drawstud/DealDrawScript.h"

#include "games/poker/drawstud/DrawFlowState.h"
#include "games/poker/drawstud/DrawSeatActions.h"
#include "games/poker/drawstud/computer/DrawComputerMemory.h"
#include "games/poker/table/Deck.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerPlayer.h"

namespace
{
int32_t NextChair(int32_t chair)
{
    return chair + 1 < PokerGame::kSeats ? chair + 1 : 0;
}

bool InHand(const PokerGame& game, int32_t chair)
{
    const PokerPlayer* seat = game.GetSeat(chair);
    // All-in seats count as in the hand, so one that anted its last money is still dealt cards.
    return seat && seat->GetStatus() != PokerPlayer::kOut;
}
} // namespace

int32_t DealDrawScript::NextSeatInHand(const PokerGame& game, int32_t chair)
{
    // Tries the other chairs in turn, wrapping from the last to 0. If none of them is in the hand,
    // the walk comes back to `chair` itself, whatever its status.
    int32_t next = NextChair(chair);
    for (int32_t step = 1; step < PokerGame::kSeats && !InHand(game, next); ++step)
        next = NextChair(next);
    return next;
}

int32_t DealDrawScript::ChooseDealer(PokerGame& game)
{
    const bool home = game.IsHomeGame() == 1;
    // Home and casino games each remember their own dealer, so switching between them does not
    // disturb the other's order.
    int32_t memory = home ? game.GetHomeDealerSeat() : game.GetCasinoDealerSeat();
    const int32_t other = home ? game.GetCasinoDealerSeat() : game.GetHomeDealerSeat();
    // -1 means this kind of game has had no dealer yet. It starts from the first chooser if the
    // other kind has had none either, otherwise from the table's present dealer.
    if (memory == -1)
        memory = other == -1 ? game.GetFirstChooser() : game.GetDealer();
    // The remembered seat is always stepped on, then stored: after 3, with chair 4 out and 5 in,
    // the deal passes to 5.
    memory = NextSeatInHand(game, memory);
    if (home)
        game.SetHomeDealerSeat(memory);
    else
        game.SetCasinoDealerSeat(memory);
    return memory;
}

void DealDrawScript::SelectSeats(PokerGame& game)
{
    game.GatherCards(1);
    drawFlow.noMoreBetting = 0;
    drawFlow.playersDealt = game.DealSeatsIn();
    drawFlow.playersLeft = drawFlow.playersDealt;
    for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
    {
        PokerPlayer* seat = game.GetSeat(chair);
        if (!seat)
            continue;
        seat->SetOpenedPot(0);
        if (seat->GetStatus() == PokerPlayer::kIn)
            drawMemory.drawDecidedRound[chair] = 0;
    }
    // Leaves before the dealer is chosen, so a hand that is not played does not use up anyone's
    // turn to deal.
    if (drawFlow.playersDealt < 2)
        return;
    game.ShowVariantTitle();
    // In dealer's choice the dealer stays as the table has it, and neither remembered seat
    // changes.
    if (game.GetGameId() != PokerGame::kDealersChoice)
    {
        const int32_t dealer = ChooseDealer(game);
        // The step limit ends the loop even if advancing never lands on the chosen chair.
        for (int32_t step = 0; step < PokerGame::kSeats && game.GetDealer() != dealer; ++step)
            game.AdvanceDealer();
    }
    cardRound = 0;
    seatsServed = 0;
    game.SetCurrentSeat(NextSeatInHand(game, game.GetDealer()));
}

void DealDrawScript::AfterAnte(PokerGame& game)
{
    // A result of 0 or more is the hand index of the next seat to ante, so it is turned into a
    // chair and kAnte runs again. A negative result closes the ante round.
    if (drawFlow.potResult >= 0)
    {
        game.SetCurrentSeat(game.FindSeatIndex(drawFlow.potResult));
        SetNextState(kAnte);
        return;
    }
    game.SetCurrentSeat(NextSeatInHand(game, game.GetDealer()));
    SetNextState(kDeal);
    // When no seat can bet further, the unmatched money goes back and the flag is set, but the
    // cards are still dealt.
    if (drawFlow.potResult != PokerPot::NoMoreBetting)
        return;
    ReturnUncalled(game);
    drawFlow.noMoreBetting = 1;
}

void DealDrawScript::DealOne(PokerGame& game)
{
    game.DealCard(game.GetSeat(game.GetCurrentSeat()), 1, 0, this, 0, 0, 0);
    game.SetCurrentSeat(NextSeatInHand(game, game.GetCurrentSeat()));
    // A round is complete once as many cards have gone out as there are players. This relies on no
    // seat leaving the hand during the deal, since playersDealt is fixed in SelectSeats.
    if (++seatsServed == drawFlow.playersDealt)
    {
        seatsServed = 0;
        ++cardRound;
    }
    SetNextState(cardRound >= kCardRounds ? kEnd : kDeal);
}

void DealDrawScript::ChangeState(int32_t newState)
{
    kelScript::ChangeState(newState);
    PokerGame* game = ThePokerGame;
    if (!game)
        return HandBack();
    switch (newState)
    {
        case kSelectSeats:
            SelectSeats(*game);
            SetNextState(drawFlow.playersDealt < 2 ? kEnd : kShuffle);
            SetTicks(0);
            break;
        case kShuffle:
            game->MoveDealerButton();
            ShuffleDeck(*game);
            SetTicks(0);
            break;
        case kOpenPot:
            game->GetPot().StartHand(drawFlow.playersDealt);
            game->UpdatePot(0);
            // Only a home game takes antes; a casino game goes from the empty pot straight to the
            // cards.
            SetNextState(game->IsHomeGame() ? kOpenAntes : kDeal);
            SetTicks(0);
            break;
        case kOpenAntes:
            drawFlow.anteMultiplier = 1;
            // The cast makes the product 64-bit before it can overflow. The round opens with the
            // seat SelectSeats left current, the first in the hand after the dealer, given by its
            // hand index.
            game->GetPot().StartAnteRound(static_cast<int64_t>(game->GetAnte()) *
                                              drawFlow.anteMultiplier,
                                          game->GetSeat(game->GetCurrentSeat())->GetHandIndex());
            SetTicks(0);
            break;
        case kAnte:
            // Kept in drawFlow because AfterAnte reads it in a later state, once the ante's ticks
            // have passed.
            drawFlow.potResult = DrawSeatActions::AnteCurrentSeat();
            SetTicks(kAnteTicks);
            break;
        case kAfterAnte:
            AfterAnte(*game);
            SetTicks(0);
            break;
        case kDeal:
            // The card's flight wakes the script.
            DealOne(*game);
            break;
        default:
            HandBack();
            break;
    }
}
