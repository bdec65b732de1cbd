/*
 * Runs one simple five-card draw hand as a state machine: each call of ChangeState does one small
 * step and usually names the next state with a wait. Both betting rounds are handed to a separate
 * turn script. The draw walks the table until it reaches the dealer, with the game's current seat
 * as its cursor, so a step must not move that seat until its player has finished drawing. Counts
 * shared between steps live in simpleDraw. States the switch does not list go to a HandShowdown
 * built for that one call.
 */
#include "games/poker/drawstud/Poker5CardDrawPlayScript.h"

#include "engine/kel/kelList.h"
#include "games/poker/drawstud/Draw5MakePlayScript.h"
#include "games/poker/drawstud/SimpleDrawState.h"
#include "games/poker/drawstud/computer/StudDraws.h"
#include "games/poker/room/DiscardDialog.h"
#include "games/poker/room/RoomPoker.h"
#include "games/poker/table/Card.h"
#include "games/poker/table/CardView.h"
#include "games/poker/table/FlowStateTrace.h"
#include "games/poker/table/HandSwitches.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerPlayer.h"

namespace
{
constexpr int32_t kShortWait = 4;
constexpr int32_t kRoundPause = 30;

PokerPlayer* Current(const PokerGame& game)
{
    return game.GetSeat(game.GetCurrentSeat());
}

// All-in seats pass this test, so they still draw cards, though the stricter kIn test in OpenRound
// keeps them from opening a betting round.
bool InHand(const PokerPlayer* seat)
{
    return seat && seat->GetKind() != PokerPlayer::kEmpty &&
           seat->GetStatus() != PokerPlayer::kOut && seat->GetStatus() != PokerPlayer::kFolded;
}

// The first seat after the dealer that passes the test; the current seat becomes it.
template <typename Test> bool FirstAfterDealer(PokerGame& game, Test test)
{
    // The step comes before the test, so the dealer is not the first candidate. When nobody
    // passes, the earlier current seat is not restored.
    game.SetCurrentSeat(game.GetDealer());
    for (int32_t step = 0; step < PokerGame::kSeats; ++step)
    {
        game.SetCurrentSeat(game.NextSeat());
        if (test(Current(game)))
            return true;
    }
    return false;
}

DiscardDialog* TheDiscardDialog()
{
    return ThePokerRoom ? ThePokerRoom->GetDiscardDialog() : nullptr;
}
} // namespace

void Poker5CardDrawPlayScript::Wait(int32_t state, int32_t ticks)
{
    SetNextState(state);
    SetTicks(ticks);
}

void Poker5CardDrawPlayScript::ShowHumanCards(PokerGame& game)
{
    for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
        if (PokerPlayer* seat = game.GetSeat(chair); seat &&
                                                     seat->GetKind() == PokerPlayer::kHumanSeat &&
                                                     seat->GetStatus() != PokerPlayer::kOut)
            seat->SortAndArrangeCards();
    simpleDraw.simplePotResult = 0;
    Wait(kOpenFirstRound, kShortWait);
}

void Poker5CardDrawPlayScript::OpenRound(PokerGame& game, int32_t turn, int32_t skipped)
{
    PokerPot& pot = game.GetPot();
    const auto ready = [](const PokerPlayer* seat) {
        return seat && seat->GetKind() != PokerPlayer::kEmpty &&
               seat->GetStatus() == PokerPlayer::kIn;
    };
    // The tests run in this order so that the current seat moves only when there are enough
    // players for a round. A lone dealt seat, one active seat or nobody in status kIn sends the
    // flow straight to `skipped`.
    if (simpleDraw.simplePlayersDealt < 2 || pot.CountActiveSeats() <= 1 ||
        !FirstAfterDealer(game, ready))
        return Wait(skipped, 0);
    simpleDraw.simpleSeatPlayer = Current(game);
    pot.StartBettingRound(Current(game)->GetHandIndex(), SimpleDrawRaisesPerRound);
    Wait(turn, 0);
}

void Poker5CardDrawPlayScript::Turn(PokerGame& game, int32_t round, int32_t after)
{
    bettingRound = round;
    // Named before SetScript so that a turn which names another state has the last word; if it
    // names none, the flow goes on to `after`.
    SetNextState(after);
    if (simpleDraw.simplePlayersDealt >= 2)
        game.UpdatePot(0);
    // The turn wakes this flow when it ends, naming another turn or the uncontested win.
    SetScript(new Draw5MakePlayScript);
}

void Poker5CardDrawPlayScript::StartDraw(PokerGame& game)
{
    for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
        if (PokerPlayer* seat = game.GetSeat(chair))
            seat->HideActionPlaque();
    FirstAfterDealer(game, InHand);
    Wait(kSeatDraws, 0);
}

// Handles one seat per visit. A folded or empty chair is passed over, but the dealer test still
// applies to it, so the draw ends even when the dealer is out of the hand.
void Poker5CardDrawPlayScript::SeatDraws(PokerGame& game)
{
    PokerPlayer* seat = Current(game);
    simpleDraw.simpleSeatPlayer = seat;
    // Replacements counts up from here and takes 0 to mean its first visit, so the count must be
    // cleared for each seat.
    simpleDraw.simpleCardsDrawn = 0;
    if (InHand(seat) && seat->GetKind() == PokerPlayer::kHumanSeat)
    {
        if (DiscardDialog* dialog = TheDiscardDialog())
            dialog->Show(kMostDiscards, nullptr);
        return Wait(kHumanDiscards, 0);
    }
    if (InHand(seat))
        return ComputerDiscards(game, *seat);
    if (game.GetCurrentSeat() == game.GetDealer())
        return Wait(kAfterDraw, 0);
    game.SetCurrentSeat(game.NextSeat());
    Wait(kSeatDraws, 0);
}

void Poker5CardDrawPlayScript::ComputerDiscards(PokerGame& game, PokerPlayer& seat)
{
    simpleDraw.simpleDiscardCount = 0;
    // One level is drawn for the whole hand, so a computer tends to throw either many cards or
    // few. At level 3 a card goes on draws 0 to 3, 4 times in 10; at levels 9 to 11 every card is
    // chosen.
    const auto level = StudDraws::Below(kDiscardLevels);
    // Running downwards keeps the positions still to be tested valid if the hand closes up after a
    // discard. Only calls that answer true are counted, because that count sets how many cards are
    // dealt back.
    for (int32_t position = seat.CountCards() - 1; position >= 0; --position)
        if (StudDraws::Below(kKeepDraws) <= level)
            simpleDraw.simpleDiscardCount += DiscardCard(game, seat, position) ? 1 : 0;
    seat.MoveCards(0);
    Wait(kReplacements, kShortWait);
}

void Poker5CardDrawPlayScript::HumanDiscards(PokerGame& game)
{
    DiscardDialog* dialog = TheDiscardDialog();
    PokerPlayer* seat = Current(game);
    // Until the dialog reports the confirmed result, this state names itself again with no wait.
    // Without a dialog the seat discards nothing and play goes on.
    if (dialog && dialog->GetResult() != kDiscardConfirmed)
        return Wait(kHumanDiscards, 0);
    simpleDraw.simpleDiscardCount = 0;
    // Button k shows the card at position 5 - k; the fifth card goes first.
    for (int32_t button = 1; seat && dialog && button <= DiscardDialog::kCards; ++button)
        if (dialog->IsMarked(button))
            simpleDraw.simpleDiscardCount +=
                DiscardCard(game, *seat, DiscardDialog::kCards - button) ? 1 : 0;
    if (seat)
        seat->MoveCards(seat->GetKind() == PokerPlayer::kHumanSeat ? 1 : 0);
    // Cleared so that this confirmation is not taken for the answer to a later draw.
    if (dialog)
        dialog->SetResult(0);
    Wait(kReplacements, 0);
}

void Poker5CardDrawPlayScript::Replacements(PokerGame& game)
{
    PokerPlayer* seat = Current(game);
    if (!seat)
        return Wait(kAfterSeatDraw, kShortWait);
    // Each replacement card comes back here; the plaque is set by the first.
    if (simpleDraw.simpleCardsDrawn == 0)
        ShowDraw(*seat, simpleDraw.simpleDiscardCount);
    if (simpleDraw.simpleDiscardCount == 0)
        return Wait(kAfterSeatDraw, kShortWait);
    // With 3 discards the visits raise the count to 1, 2 and 3; the first two name this state
    // again and the third names kAfterSeatDraw, so 3 cards are dealt. The state is named before
    // DealCard because the card is what wakes the flow.
    ++simpleDraw.simpleCardsDrawn;
    SetNextState(simpleDraw.simpleCardsDrawn < simpleDraw.simpleDiscardCount ? kReplacements
                                                                             : kAfterSeatDraw);
    // The card's flight wakes the flow, so the cards arrive one after another.
    game.DealCard(seat, 1, 0, this, 0, 0, 0);
}

void Poker5CardDrawPlayScript::AfterSeatDraw(PokerGame& game)
{
    PokerPlayer* seat = Current(game);
    const bool human = seat && seat->GetKind() == PokerPlayer::kHumanSeat;
    if (human &&
        (seat->GetStatus() == PokerPlayer::kIn || seat->GetStatus() == PokerPlayer::kAllIn))
    {
        seat->SortCards();
        seat->ArrangeCards();
    }
    if (seat)
        seat->MoveCards(human ? 1 : 0);
    // This check must come before NextSeat: past the dealer, the walk would begin another trip
    // round the table.
    if (game.GetCurrentSeat() == game.GetDealer())
        return Wait(kAfterDraw, kShortWait);
    game.SetCurrentSeat(game.NextSeat());
    Wait(kSeatDraws, kShortWait);
}

// Reached when fewer than two seats were dealt; it takes the place of the contest and goes to
// kToEnd directly.
void Poker5CardDrawPlayScript::ShowLoneSeat(PokerGame& game)
{
    // No ante was taken and no pot exists: the lone seat only sees what it drew.
    if (PokerPlayer* seat = game.GetSeat(simpleDraw.simpleLastDealtSeat))
    {
        seat->HideActionPlaque();
        seat->SortAndArrangeCards();
        seat->ShowHandName(seat->GetCards().Evaluate(HandSwitches::HighHand).GetCategory());
    }
    Wait(kToEnd, kRoundPause);
}

void Poker5CardDrawPlayScript::EndHand(PokerGame& game)
{
    // Every seat starts the next deal's ante decisions afresh.
    for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
        if (PokerPlayer* seat = game.GetSeat(chair))
            seat->SetStatus(PokerPlayer::kIn);
    game.AdvanceDealer();
    // This must stay the last call, since the flow may be gone when it returns.
    HandShowdown::HandOver(*this);
}

void Poker5CardDrawPlayScript::ChangeState(int32_t newState)
{
    trace.Enter(newState);
    kelScript::ChangeState(newState);
    PokerGame* game = ThePokerGame;
    if (!game)
        return HandBack();
    // The showdown keeps no remark in this game: its figures are scratch.
    int32_t reachedShowdown = 0;
    int32_t remarkSituation = 0;
    int32_t remarkSeat = 0;
    int32_t tournamentWinner = 0;
    // Built afresh for every state. What must last between states is reached by reference in
    // simpleDraw: the number dealt, and the answer of each award, which lands in simpleWinnerSeat.
    HandShowdown showdown(kShowdownRules,
                          {simpleDraw.simplePlayersDealt, reachedShowdown, remarkSituation,
                           remarkSeat, tournamentWinner, &simpleDraw.simpleWinnerSeat});
    switch (newState)
    {
        case kStart:
            bettingRound = 0;
            // With nobody dealt the hand goes to its end. One dealt seat still runs through the
            // draw, with both betting rounds skipped by OpenRound.
            return Wait(simpleDraw.simplePlayersDealt == 0 ? kToEnd : kShowHumanCards, kShortWait);
        case kShowHumanCards:
            return ShowHumanCards(*game);
        case kOpenFirstRound:
            for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
                if (PokerPlayer* seat = game->GetSeat(chair))
                    seat->HideActionPlaque();
            return OpenRound(*game, kFirstRoundTurn, kAfterFirstRound);
        case kFirstRoundTurn:
            return Turn(*game, 1, kAfterFirstRound);
        case kAfterFirstRound:
            bettingRound = 0;
            return Wait(kStartDraw, kRoundPause);
        case kStartDraw:
            return StartDraw(*game);
        case kSeatDraws:
            return SeatDraws(*game);
        case kHumanDiscards:
            return HumanDiscards(*game);
        case kReplacements:
            return Replacements(*game);
        case kAfterSeatDraw:
            return AfterSeatDraw(*game);
        case kAfterDraw:
            return Wait(kOpenSecondRound, kRoundPause);
        case kOpenSecondRound:
            return OpenRound(*game, kSecondRoundTurn, kAfterSecondRound);
        case kSecondRoundTurn:
            return Turn(*game, 2, kAfterSecondRound);
        case kAfterSecondRound:
            bettingRound = 0;
            if (simpleDraw.simplePlayersDealt >= 2)
                return Wait(kContest, kRoundPause);
            return ShowLoneSeat(*game);
        case kToEnd:
            return Wait(kEnd, 0);
        case kEnd:
            return EndHand(*game);
        default:
            // kContest, kShow, kAward and kUncontested arrive here. The rules give -1 for the
            // showdown's own end steps, so its paths lead back to kToEnd and EndHand does the
            // handing over. A number that Run refuses also ends the hand.
            if (!showdown.Run(*this, newState))
                EndHand(*game);
            return;
    }
}
