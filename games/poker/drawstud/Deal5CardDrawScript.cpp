/*
 * Deals the simple draw game as a chain of script states: gather, shuffle, ante decisions, choice
 * of seats, antes and cards. The ante decisions, the antes and the cards take one seat per state
 * entry, with the game's current seat as the shared loop counter; a lap runs from the seat after
 * the dealer and closes at the dealer. simpleDraw carries the number of seats dealt and the card
 * round, which the first two states clear before the later ones count on them.
 */
#include "games/poker/drawstud/Deal5CardDrawScript.h"

#include "casino/online/ORVO.h"
#include "casino/room/Game.h"
#include "engine/kel/kelHost.h"
#include "engine/kel/kelSound.h"
#include "games/poker/drawstud/DrawSeatActions.h"
#include "games/poker/drawstud/SimpleDrawState.h"
#include "games/poker/table/Deck.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerPlayer.h"

#include <algorithm>

namespace
{
void MoveOn(PokerGame& game)
{
    game.SetCurrentSeat(game.NextSeat());
}

PokerPlayer* Current(const PokerGame& game)
{
    return game.GetSeat(game.GetCurrentSeat());
}

bool Occupied(const PokerPlayer* seat)
{
    return seat && seat->GetKind() != PokerPlayer::kEmpty;
}
} // namespace

void Deal5CardDrawScript::PlayChips()
{
    Game* casino = TheCasinoGame();
    // Without a sound player or a casino game this does nothing.
    if (kelSound* sound = kelGameSound(); sound && casino && casino->SoundEffectsOn())
        sound->Play(kChipsSound);
}

int32_t Deal5CardDrawScript::SimpleAnte(int32_t seats, int32_t betUnit)
{
    // Either value at zero would be a division by zero below, so the smallest ante is returned
    // instead.
    if (seats < 1 || betUnit < 1)
        return 1;
    // Each division drops its remainder: seven seats at unit 20 give 500 / 7 = 71, then 3 units.
    // At unit 100 the result is 0, which is lifted to 1.
    return std::max(kSimpleDrawStakeBase / 10 / seats / betUnit, 1);
}

void Deal5CardDrawScript::DecideAnte(PokerGame& game)
{
    // kGather left the current seat on the dealer, so stepping first asks the next seat first and
    // the dealer last.
    MoveOn(game);
    // The off-line seat decides at once; waking this script from inside the decision would run
    // the rest of the deal inside this state.
    if (PokerPlayer* seat = Current(game))
        seat->DecideAnte(nullptr);
    SetNextState(game.GetCurrentSeat() == game.GetDealer() ? kSelectSeats : kDecideAnte);
    SetTicks(0);
}

void Deal5CardDrawScript::SelectSeats(PokerGame& game)
{
    // On-line the seats keep the last hand's statuses, so the money is checked here too: a seat
    // without a whole unit is never dealt in.
    int32_t taking = 0;
    for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
    {
        PokerPlayer* seat = game.GetSeat(chair);
        if (!seat)
            continue;
        const bool in = Occupied(seat) && seat->GetStatus() == PokerPlayer::kIn &&
                        seat->GetMoney() >= game.GetBetUnit();
        seat->SetStatus(in ? PokerPlayer::kIn : PokerPlayer::kOut);
        // Clears the index of the last hand, which would otherwise still point into the new pot.
        if (!in)
            seat->SetHandIndex(-1);
        taking += in ? 1 : 0;
    }
    if (taking == 0)
        return SetNextState(kEnd);
    const auto dealerOut = [&game]
    {
        const PokerPlayer* dealer = game.GetSeat(game.GetDealer());
        return !dealer || dealer->GetStatus() != PokerPlayer::kIn;
    };
    // At least one seat is in by now, and the step limit keeps the search from running on for
    // ever.
    for (int32_t step = 0; step < PokerGame::kSeats && dealerOut(); ++step)
        game.AdvanceDealer();
    game.SetCurrentSeat(game.GetDealer());
    for (int32_t step = 0; step < PokerGame::kSeats; ++step)
    {
        MoveOn(game);
        PokerPlayer* seat = Current(game);
        if (!seat || seat->GetStatus() != PokerPlayer::kIn)
            continue;
        // Indexes follow the dealing order: with three seats in, the first after the dealer gets
        // 0, the next 1 and the dealer 2. The count has to start from the zero set in kShuffle.
        seat->SetHandIndex(simpleDraw.simplePlayersDealt++);
        simpleDraw.simpleLastDealtSeat = game.GetCurrentSeat();
    }
    game.SetCurrentSeat(game.GetDealer());
    game.SetAnte(SimpleAnte(simpleDraw.simplePlayersDealt, game.GetBetUnit()));
    // A lone seat pays no ante and no pot is started, but it still gets its cards; DealOne skips
    // the pot update on the same test.
    if (simpleDraw.simplePlayersDealt < 2)
        return SetNextState(kDeal);
    // The first seat in the hand after the dealer holds index 0, where the ante round starts;
    // AnteOne steps over seats that are out.
    MoveOn(game);
    game.GetPot().StartHand(simpleDraw.simplePlayersDealt);
    game.GetPot().StartAnteRound(game.GetAnte(), 0);
    SetNextState(kAnte);
}

void Deal5CardDrawScript::AnteOne(PokerGame& game)
{
    PokerPlayer* seat = Current(game);
    if (Occupied(seat) && seat->GetStatus() == PokerPlayer::kIn)
    {
        PokerPot& pot = game.GetPot();
        const int32_t answer = DrawSeatActions::PayAnte(game, *seat, game.GetAnte());
        // When the ante closes the betting, the part nobody can match goes back to its owner. The
        // pot counts in units, so 3 units at a bet unit of 10 return 30.
        if (answer == PokerPot::NoMoreBetting && pot.GetReturnedAmount() > 0)
            if (PokerPlayer* back = game.GetSeat(game.FindSeatIndex(pot.GetReturnSeat())))
                back->AddMoney(static_cast<int32_t>(pot.GetReturnedAmount() * game.GetBetUnit()));
        PlayChips();
    }
    // Has to be read before MoveOn changes the current seat. After the dealer's ante, that same
    // step leaves the deal starting at the seat after the dealer.
    const bool dealerDone = game.GetCurrentSeat() == game.GetDealer();
    MoveOn(game);
    SetNextState(dealerDone ? kDeal : kAnte);
    SetTicks(0);
}

void Deal5CardDrawScript::DealOne(PokerGame& game)
{
    game.MoveDealerButton();
    if (simpleDraw.simplePlayersDealt >= 2)
        game.UpdatePot(0);
    PokerPlayer* seat = Current(game);
    simpleDraw.simpleSeatPlayer = seat;
    // A seat that went all in on its ante still gets cards. A seat that is out starts no flight,
    // so the zero ticks carry the script past it.
    const bool dealing = Occupied(seat) && (seat->GetStatus() == PokerPlayer::kIn ||
                                            seat->GetStatus() == PokerPlayer::kAllIn);
    const bool dealerDone = game.GetCurrentSeat() == game.GetDealer();
    MoveOn(game);
    // A card round ends when the dealer's chair is passed, so kCardRounds laps give each seat in
    // the hand five cards.
    if (dealerDone)
        ++simpleDraw.simpleDealRound;
    SetNextState(simpleDraw.simpleDealRound >= kCardRounds ? kEnd : kDeal);
    // The card's flight wakes the script.
    if (dealing)
        game.DealCard(seat, 1, 0, this, 0, 0, 0);
    else
        SetTicks(0);
}

void Deal5CardDrawScript::ChangeState(int32_t newState)
{
    kelScript::ChangeState(newState);
    PokerGame* game = ThePokerGame;
    if (!game)
        return HandBack();
    switch (newState)
    {
        case kGather:
            game->GatherCards(1);
            // With a unit of 1, units and money are the same: four seats ante 5000 / 10 / 4 = 125
            // each.
            game->SetBetUnit(1);
            simpleDraw.simpleDealRound = 0;
            game->SetCurrentSeat(game->GetDealer());
            SetTicks(0);
            break;
        case kShuffle:
            ShuffleDeck(*game);
            simpleDraw.simplePlayersDealt = 0;
            // On-line the service has already seated the hand.
            SetNextState(TheORVOCore ? kSelectSeats : kDecideAnte);
            SetTicks(kShuffleTicks);
            break;
        case kDecideAnte:
            DecideAnte(*game);
            break;
        case kSelectSeats:
            SelectSeats(*game);
            SetTicks(0);
            break;
        case kAnte:
            AnteOne(*game);
            break;
        case kDeal:
            DealOne(*game);
            break;
        default:
            HandBack();
            break;
    }
}
