/*
 * Runs the opening of a stud hand as a timed state machine, in which each call to ChangeState does
 * one step and names the next. Seats are picked, a dealer is chosen, the deck is shuffled, and
 * then ante and answer alternate seat by seat until the pot asks for no further ante. Hole cards
 * follow one per step, and control goes back through HandBack. The counts and the pot's last
 * answer live in StudHandState, which the steps share. The pot speaks in hand indices while the
 * table speaks in chairs, so the steps translate between the two, and seats must be numbered
 * before the pot opens.
 */
#include "games/poker/drawstud/DealStudScript.h"

#include "games/poker/drawstud/StudHandState.h"
#include "games/poker/drawstud/StudSeatActions.h"
#include "games/poker/drawstud/computer/StudSeatTables.h"
#include "games/poker/table/Deck.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerPlayer.h"

namespace
{
// kAnte and kAnteResult alternate once per anteing seat, and kDeal repeats once per card. kEnd has
// no case in ChangeState, so it reaches the default branch and hands back.
enum State : int32_t
{
    kSeatsAndDealer = 0,
    kShuffle = 1,
    kOpenPot = 2,
    kAnte = 4,
    kAnteResult = 5,
    kDeal = 6,
    kEnd = 7,
};

constexpr int32_t kAnteTicks = 15;
// Seven-card games cannot deal eight seats from one deck.
constexpr int32_t kMostSevenCardSeats = 7;

using S = StudHandState;

// Adding kSeats before the remainder lets a backward step work: C++ would keep -1 negative, while
// here it becomes kSeats - 1.
int32_t Wrap(int32_t seat)
{
    return (seat + PokerGame::kSeats) % PokerGame::kSeats;
}

// Any status but kOut counts, so a seat that went all-in on its ante still gets its cards.
bool Dealt(const PokerGame& game, int32_t seat)
{
    const PokerPlayer* player = game.GetSeat(seat);
    return player && player->GetStatus() != PokerPlayer::kOut;
}

// The first seat after `from` that holds cards this hand.
int32_t NextDealtSeat(const PokerGame& game, int32_t from)
{
    // The last step comes round to `from` itself, so a lone dealt seat is its own successor.
    for (int32_t step = 1; step <= PokerGame::kSeats; ++step)
        if (Dealt(game, Wrap(from + step)))
            return Wrap(from + step);
    return from;
}

// The result is a number of full rounds round the table, which DealOneCard compares with
// cardRound.
int32_t HoleCards(int32_t kind)
{
    switch (kind)
    {
        case PokerGame::kFiveCardStud:
            return 1;
        case PokerGame::kPassTheTrash:
            return 7;
        default:
            return 2;
    }
}

bool SevenCardKind(int32_t kind)
{
    return kind == PokerGame::kSevenCardStud || kind == PokerGame::kPassTheTrash;
}
} // namespace

void DealStudScript::ChangeState(int32_t newState)
{
    kelScript::ChangeState(newState);
    PokerGame* game = ThePokerGame;
    if (!game)
        return HandBack();
    switch (newState)
    {
        case kSeatsAndDealer:
            SelectSeats(*game);
            // Fewer than two paying seats end the script here. The test must precede ChooseDealer,
            // whose search loop stops only at a dealt seat.
            if (S::studPlayersDealt < 2)
            {
                SetNextState(kEnd);
                SetTicks(0);
                return;
            }
            ChooseDealer(*game);
            // The order matters: sitting out counts backwards from the chosen dealer, and
            // numbering must follow it so that the hand indices have no gaps.
            SitOutExtraSeats(*game);
            NumberSeats(*game);
            cardRound = 0;
            seatsServed = 0;
            game->SetCurrentSeat(NextDealtSeat(*game, game->GetDealer()));
            SetNextState(kShuffle);
            SetTicks(0);
            return;
        case kShuffle:
            game->GetDeck()->Shuffle();
            SetNextState(kOpenPot);
            SetTicks(0);
            return;
        case kOpenPot:
            OpenPot(*game);
            SetNextState(kAnte);
            SetTicks(0);
            return;
        case kAnte:
            S::studPotResult = StudSeatActions::StudAnteCurrentSeat(*game);
            SetNextState(kAnteResult);
            // The pot's answer waits in studPotResult for these ticks before ActOnAnte moves on to
            // another seat.
            SetTicks(kAnteTicks);
            return;
        case kAnteResult:
            ActOnAnte(*game);
            SetTicks(0);
            return;
        case kDeal:
            DealOneCard(*game);
            return;
        default:
            return HandBack();
    }
}

void DealStudScript::SelectSeats(PokerGame& game)
{
    game.GatherCards(1);
    S::studNoMoreBetting = 0;
    S::studPlayersDealt = 0;
    S::studPlayersLeft = 0;
    for (int32_t i = 0; i < PokerGame::kSeats; ++i)
    {
        PokerPlayer* seat = game.GetSeat(i);
        if (!seat)
            continue;
        // A seat needs at least one whole bet unit to be dealt in. With a unit of 5, a seat
        // holding 4 is out and one holding 5 is in.
        if (seat->GetKind() == PokerPlayer::kEmpty || seat->GetMoney() < game.GetBetUnit())
        {
            seat->SetStatus(PokerPlayer::kOut);
            seat->SetHandIndex(-1);
            continue;
        }
        StudSeatTables::ForgetHand(i);
        seat->SetStatus(PokerPlayer::kIn);
        // This index is provisional, since NumberSeats assigns it again once the extra seats are
        // out.
        seat->SetHandIndex(S::studPlayersDealt);
        ++S::studPlayersDealt;
        ++S::studPlayersLeft;
    }
}

// Every stud deal keeps its dealer in the casino memory, so home and casino stud share one
// rotation; the home memory only says where a first stud hand starts from.
void DealStudScript::ChooseDealer(PokerGame& game)
{
    game.ShowVariantTitle();
    if (game.GetGameId() != PokerGame::kDealersChoice)
    {
        int32_t memory = game.GetCasinoDealerSeat();
        // Without a casino memory the count starts from the first chooser, or from the game's
        // present dealer if a home dealer is remembered. The loop below steps at least once, so
        // the starting chair itself deals only if no other seat is dealt in.
        if (memory < 0)
            memory = game.GetHomeDealerSeat() < 0 ? game.GetFirstChooser() : game.GetDealer();
        do
            memory = Wrap(memory + 1);
        while (!Dealt(game, memory));
        game.SetCasinoDealerSeat(memory);
        // The game's own dealer is walked round to the chosen chair, and the step limit ends the
        // walk even if that chair is not met.
        for (int32_t step = 0; step < PokerGame::kSeats && game.GetDealer() != memory; ++step)
            game.AdvanceDealer();
    }
    game.MoveDealerButton();
}

// The seat out goes from just before the dealer backwards, never the human's seat.
void DealStudScript::SitOutExtraSeats(PokerGame& game)
{
    if (!SevenCardKind(game.GetKind()))
        return;
    int32_t seat = game.GetDealer();
    // Each pass removes one seat. Marking it kOut makes Dealt skip it on the next pass, and `seat`
    // carries on from where the last pass stopped.
    while (S::studPlayersDealt > kMostSevenCardSeats)
    {
        for (int32_t step = 0; step < PokerGame::kSeats; ++step)
        {
            seat = Wrap(seat - 1);
            PokerPlayer* player = game.GetSeat(seat);
            // Dealt comes first because it is false for a missing seat, which keeps the null
            // player from being used.
            if (Dealt(game, seat) && player->GetKind() != PokerPlayer::kHumanSeat)
                break;
        }
        game.GetSeat(seat)->SetStatus(PokerPlayer::kOut);
        --S::studPlayersDealt;
    }
}

// Numbers the seats still in, in chair order and without gaps, and recounts them. With chairs 0, 2
// and 5 in, the indices are 0, 1 and 2. A seat put out by SitOutExtraSeats loses its provisional
// index here and has no dealt hand counted.
void DealStudScript::NumberSeats(PokerGame& game)
{
    S::studPlayersDealt = 0;
    for (int32_t i = 0; i < PokerGame::kSeats; ++i)
    {
        PokerPlayer* seat = game.GetSeat(i);
        if (!seat)
            continue;
        if (seat->GetStatus() != PokerPlayer::kIn)
        {
            seat->SetHandIndex(-1);
            continue;
        }
        seat->SetHandIndex(S::studPlayersDealt++);
        seat->UpdatePlayLevel();
        seat->CountHandDealt();
    }
    S::studPlayersLeft = S::studPlayersDealt;
}

void DealStudScript::OpenPot(PokerGame& game)
{
    game.GetPot().StartHand(S::studPlayersDealt);
    game.UpdatePot(0);
    // The round starts from the hand index of the current seat, which ChangeState has already set
    // to the first dealt seat after the dealer.
    game.GetPot().StartAnteRound(game.GetAnte(),
                                 game.GetSeat(game.GetCurrentSeat())->GetHandIndex());
}

void DealStudScript::ActOnAnte(PokerGame& game)
{
    // An answer of 0 or more is the hand index of the next seat to ante. FindSeatIndex turns it
    // into a chair, and the script goes back to kAnte for it.
    if (S::studPotResult >= 0)
    {
        const int32_t next = game.FindSeatIndex(S::studPotResult);
        if (next >= 0)
        {
            game.SetCurrentSeat(next);
            SetNextState(kAnte);
            return;
        }
    }
    // The antes have moved the current seat, so it is put back to the first dealt seat after the
    // dealer before any card goes out.
    game.SetCurrentSeat(NextDealtSeat(game, game.GetDealer()));
    if (S::studPotResult == -3)
    {
        PokerPot& pot = game.GetPot();
        const int32_t back = game.FindSeatIndex(pot.GetReturnSeat());
        if (pot.GetReturnedAmount() > 0 && back >= 0)
        {
            // The pot counts in bet units and the seat in dollars: 3 units returned at a unit of 5
            // give 15 dollars back.
            game.GetSeat(back)->AddMoney(
                static_cast<int32_t>(pot.GetReturnedAmount() * game.GetBetUnit()));
            game.UpdatePot(0);
        }
        S::studNoMoreBetting = 1;
    }
    SetNextState(kDeal);
}

// The flight of each card wakes the script for the next.
void DealStudScript::DealOneCard(PokerGame& game)
{
    const int32_t seat = game.GetCurrentSeat();
    // The turn moves on before the card is dealt, which is why the receiving chair was saved in
    // `seat` first.
    game.SetCurrentSeat(NextDealtSeat(game, seat));
    // A round is complete when as many cards have gone out as there are dealt seats. With 3 seats
    // and 2 hole cards, the third call sets cardRound to 1 and the sixth sets it to 2, which
    // selects kEnd.
    if (++seatsServed == S::studPlayersDealt)
    {
        seatsServed = 0;
        ++cardRound;
    }
    // The next state is stored before DealCard is given this script to wake, so the last card
    // still completes its flight before kEnd hands back.
    SetNextState(cardRound >= HoleCards(game.GetKind()) ? kEnd : kDeal);
    game.DealCard(game.GetSeat(seat), 1, 0, this, 0, 0, 0);
}
