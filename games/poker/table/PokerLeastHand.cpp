/*
 * Runs a whole simplified hand in two calls: Deal takes the antes and hands out the cards, and
 * Play later does the betting, the showdown and the payments. The pot names players by hand index
 * and counts in bet units, while the seats are found by chair and hold dollars. SeatOfHand bridges
 * the first gap, and multiplying by the bet unit the second. Pot answers after a payment or check
 * pass through Settle and give the next hand index to act, a negative one ending the round.
 */
#include "games/poker/table/PokerLeastHand.h"

#include "games/poker/table/Deck.h"
#include "games/poker/table/HandSwitches.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerPlayer.h"

#include <algorithm>

namespace
{
constexpr int32_t kDrawCards = 5;
constexpr int32_t kStudCards = 7;
constexpr int32_t kBoardHoleCards = 2;
constexpr int32_t kBoardSize = 5;
constexpr int32_t kHumanShowsFace = 1;
} // namespace

// Five Card Stud belongs to the stud family but keeps the draw count of 5. The deck's share is the
// upper limit: with 52 cards, eight seats at seven-card stud would get 52 / 8 = 6 each. The inner
// max avoids a division by zero.
int32_t PokerLeastHand::HoleCards(const PokerGame& game, int32_t dealtIn)
{
    int32_t cards = kDrawCards;
    if (game.GetFamily() == PokerGame::kFamilyStud && game.GetKind() != PokerGame::kFiveCardStud)
        cards = kStudCards;
    else if (game.GetFamily() == PokerGame::kFamilyBoard)
        cards = kBoardHoleCards;
    return std::min(cards, Deck::kCards / std::max(dealtIn, 1));
}

int32_t PokerLeastHand::BoardCards(const PokerGame& game)
{
    return game.GetFamily() == PokerGame::kFamilyBoard ? kBoardSize : 0;
}

// Returns null when no chair holds the index. Deal, TakeAntes and the showing loop use the result
// directly, so they rely on DealSeatsIn having given out 0 to dealtIn - 1.
PokerPlayer* PokerLeastHand::SeatOfHand(const PokerGame& game, int32_t handIndex)
{
    for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
        if (PokerPlayer* seat = game.GetSeat(chair); seat && seat->GetHandIndex() == handIndex)
            return seat;
    return nullptr;
}

int32_t PokerLeastHand::Deal(PokerGame& game)
{
    game.GatherCards(1);
    game.ShowVariantTitle();
    const int32_t dealtIn = game.DealSeatsIn();
    // Leaves before the button moves or money is taken, so a hand that can't start costs nobody
    // anything.
    if (dealtIn < 2)
        return 0;
    game.AdvanceDealer();
    game.MoveDealerButton();
    game.GetDeck()->SetCardValues();
    game.GetDeck()->Shuffle();
    game.GetPot().StartHand(dealtIn);
    TakeAntes(game, dealtIn);
    // One card goes to each seat in turn before anyone gets the next.
    for (int32_t card = 0; card < HoleCards(game, dealtIn); ++card)
        for (int32_t handIndex = 0; handIndex < dealtIn; ++handIndex)
        {
            PokerPlayer* seat = SeatOfHand(game, handIndex);
            const int32_t human = seat->GetKind() == PokerPlayer::kHumanSeat;
            game.DealCard(seat, 1, human ? kHumanShowsFace : 0, nullptr, 0, 0, 0);
        }
    for (int32_t card = 0; card < BoardCards(game); ++card)
        game.DealBoardCard(game.GetBoardSeat(), nullptr);
    return dealtIn;
}

// Pays back returned units once betting is over and passes the pot's answer through unchanged, so
// callers can wrap it round any pot call.
int32_t PokerLeastHand::Settle(PokerGame& game, int32_t result)
{
    PokerPot& pot = game.GetPot();
    if (result == PokerPot::NoMoreBetting && pot.GetReturnedAmount() > 0)
        if (PokerPlayer* seat = SeatOfHand(game, pot.GetReturnSeat()))
            seat->AddMoney(static_cast<int32_t>(pot.GetReturnedAmount() * game.GetBetUnit()));
    return result;
}

void PokerLeastHand::TakeAntes(PokerGame& game, int32_t dealtIn)
{
    PokerPot& pot = game.GetPot();
    const int32_t unit = std::max(game.GetBetUnit(), 1);
    // Every hand puts something in the pot, so that the least hand moves money.
    const int64_t ante = std::max(game.GetAnte() / unit, 1);
    int32_t handIndex = 0;
    pot.StartAnteRound(ante, handIndex);
    int64_t added = 0;
    for (int32_t step = 0; step < dealtIn && handIndex >= 0; ++step)
    {
        PokerPlayer* seat = SeatOfHand(game, handIndex);
        const int64_t units = seat->GetMoney() / unit;
        // A seat with exactly the ante counts as all-in too. With 35 dollars, a unit of 20 and an
        // ante of 2, it pays 1 unit and keeps 15 dollars.
        const bool allIn = units <= ante;
        const int64_t paid = allIn ? units : ante;
        seat->SubtractMoney(static_cast<int32_t>(paid * unit));
        added += paid;
        if (allIn)
            seat->SetStatus(PokerPlayer::kAllIn);
        handIndex = Settle(game, allIn ? pot.PayAnteAllIn(paid) : pot.PayAnte());
    }
    game.UpdatePot(added);
}

// Nobody raises here: a seat checks when the pot allows it and otherwise calls with what it has.
void PokerLeastHand::BettingRound(PokerGame& game)
{
    PokerPot& pot = game.GetPot();
    const int32_t unit = std::max(game.GetBetUnit(), 1);
    const int32_t first = pot.FirstLiveSeat();
    if (first < 0 || pot.CountActiveSeats() < 2)
        return;
    pot.StartBettingRound(first, 0);
    int32_t handIndex = first;
    // Two passes round the table at most, should the pot keep naming seats.
    for (int32_t step = 0; step < 2 * PokerGame::kSeats && handIndex >= 0; ++step)
    {
        PokerPlayer* seat = SeatOfHand(game, handIndex);
        if (!seat)
            return;
        // Takes the chair, not the hand index.
        game.SetCurrentSeat(seat->GetSeat());
        if (pot.MayCheck())
        {
            seat->ShowAction(PokerPlayer::kActionCheck, 0);
            handIndex = Settle(game, pot.Check());
            continue;
        }
        const int64_t owed = pot.AmountToCall();
        const int64_t units = seat->GetMoney() / unit;
        const int64_t paid = std::min(owed, units);
        seat->SubtractMoney(static_cast<int32_t>(paid * unit));
        seat->ShowAction(PokerPlayer::kActionCall, 0);
        // Owing 3 units with 2 left is an all-in call of 2; having exactly 3 is an ordinary call.
        handIndex = Settle(game, paid < owed ? pot.CallAllIn(paid) : pot.Call());
        game.UpdatePot(paid);
    }
}

// Goes round once for each showdown the pot starts: the seats show, the pot is awarded, then the
// winners are paid and marked.
void PokerLeastHand::Showdown(PokerGame& game)
{
    PokerPot& pot = game.GetPot();
    const CardSet board = game.GetBoardSeat() ? game.GetBoardSeat()->GetCards() : CardSet();
    while (pot.BeginShowdown() == 1)
    {
        for (int32_t handIndex = pot.NextSeatToShow(); handIndex >= 0;
             handIndex = pot.NextSeatToShow())
        {
            PokerPlayer* seat = SeatOfHand(game, handIndex);
            const CardSet cards = seat->GetCards().Concat(board);
            const HandValue value = cards.Evaluate(HandSwitches::HighHand);
            seat->ArrangeCards();
            // The hand's name takes the action plaque's place.
            seat->HideActionPlaque();
            seat->ShowHandName(value.GetCategory());
            pot.ShowHand(handIndex, value);
        }
        // An award that fails with money still in the pot ends the loop instead of starting
        // another showdown.
        if (pot.AwardPot(true) < 0 && pot.GetPotTotal() > 0)
            break;
        for (int32_t handIndex = 0; handIndex < PokerGame::kSeats; ++handIndex)
        {
            const int64_t won = pot.GetWinnings(handIndex);
            PokerPlayer* seat = won > 0 ? SeatOfHand(game, handIndex) : nullptr;
            if (!seat)
                continue;
            seat->AddMoney(static_cast<int32_t>(won * game.GetBetUnit()));
            seat->ShowWinnerMarker();
            // The best five may include board cards, but MarkWinningCards goes through the seat's
            // own cards, so board cards get no marker here.
            seat->MarkWinningCards(
                seat->GetCards().Concat(board).BestFiveCards(HandSwitches::HighHand), 0);
        }
    }
    game.UpdatePot(0);
}

void PokerLeastHand::Play(PokerGame& game)
{
    BettingRound(game);
    // One live seat is enough, since it still has to be paid the pot.
    if (game.GetPot().CountLiveSeats() >= 1)
        Showdown(game);
    game.SetPlayMenuItems(0, 0);
    game.AllowDeal();
}
