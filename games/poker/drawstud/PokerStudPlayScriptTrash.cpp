/*
 * Deals the replacement cards after a redeal and plays the passing, discarding, turning up and
 * declaring of Pass the Trash. The redeal runs from RedealShuffle through the antes to RedealCard.
 * In the other game every seat chooses its passed cards before MovePassedCards moves any; discards
 * then fix the order in which TurnUpCard shows the kept cards, with betting between rounds. Human
 * choices follow one pattern: an Ask state shows a dialog and an Await state polls it until it
 * reports kOk, then clears it. Choices and counters live in StudHandState.
 */
#include "engine/kel/kelList.h"
#include "engine/platform/DebugPrint.h"
#include "games/poker/drawstud/PokerStudPlayScript.h"
#include "games/poker/drawstud/StudFlowSeats.h"
#include "games/poker/drawstud/StudFlowStates.h"
#include "games/poker/drawstud/StudHandState.h"
#include "games/poker/drawstud/StudSeatActions.h"
#include "games/poker/drawstud/computer/PassTheTrashDecisions.h"
#include "games/poker/drawstud/computer/StudDraws.h"
#include "games/poker/room/PokerRemarks.h"
#include "games/poker/room/PokerSimpleDeclareHiLoDialog.h"
#include "games/poker/room/RoomPoker.h"
#include "games/poker/room/TrashDiscardDialog.h"
#include "games/poker/room/TrashPassDialog.h"
#include "games/poker/table/Card.h"
#include "games/poker/table/CardView.h"
#include "games/poker/table/Deck.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerPlayer.h"

#include <array>

using namespace StudFlowStates;

namespace
{
using S = StudHandState;
using F = StudFlowSeats;

// The result that tells an Await state the player has confirmed; other values mean the dialog is
// still open.
constexpr int32_t kOk = 32700;
constexpr int32_t kCards = 7;
constexpr int32_t kKept = 5;
constexpr int32_t kAnteTicks = 15;
constexpr int32_t kTurnUpTicks = 15;
// Speed delays from here on give kLongPauseSeconds when no computer can speak after the pass.
constexpr int32_t kLongPauseDelay = 3;
constexpr int32_t kLongPauseSeconds = 4;

// Fetches a dialog through the room's getter, or null when there is no room, so callers need a
// single check.
template <class Dialog> Dialog* Room(Dialog* (RoomPoker::*get)() const)
{
    return ThePokerRoom ? (ThePokerRoom->*get)() : nullptr;
}

// The dialogs show position 6 - b on button b.
int32_t PositionOf(int32_t button)
{
    return kCards - 1 - button;
}

Card* CardAt(const PokerPlayer& seat, int32_t position)
{
    // Answers null for a missing list or a position outside it, which lets callers pass positions
    // unchecked.
    const kelList* list = seat.GetCardList();
    return list && position >= 0 && position < list->Count()
               ? static_cast<Card*>(list->At(position))
               : nullptr;
}

// Two discards and the five kept cards' turning-up order, both by button, rebuild the seat's
// list as fifth, fourth, third, second, first to turn up.
void ApplyDiscards(PokerPlayer& seat, const std::array<bool, kCards>& discarded,
                   const std::array<int32_t, kCards>& order)
{
    // All cards are looked up before the list is touched, because removing one would shift the
    // positions of those behind it.
    std::array<Card*, 2> thrown{};
    std::array<Card*, kKept> kept{};
    int32_t found = 0;
    for (int32_t b = 0; b < kCards && found < 2; ++b)
        if (discarded[b])
            thrown[found++] = CardAt(seat, PositionOf(b));
    for (int32_t k = 0; k < kKept; ++k)
        for (int32_t b = 0; b < kCards; ++b)
            if (order[b] == k)
            {
                kept[k] = CardAt(seat, PositionOf(b));
                break;
            }
    kelList* list = seat.GetCardList();
    for (Card* card : thrown)
        if (card && list)
        {
            if (card->GetSprite())
                card->GetSprite()->Hide();
            list->Remove(card);
        }
    // Adding to the front reverses the order: kept[0] goes in first and ends up at position 4,
    // kept[4] at position 0. A card returns just when Remove answers 0 or more, so one already
    // thrown away isn't put back.
    for (Card* card : kept)
        if (card && list && list->Remove(card) >= 0)
            list->AddToFront(card);
}
} // namespace

void PokerStudPlayScript::RedealShuffle(PokerGame& game)
{
    if (Deck* deck = game.GetDeck())
        deck->Shuffle();
    // Starting from the dealer makes the next seat in the hand the first to act.
    game.SetCurrentSeat(game.GetDealer());
    SetTicks(0);
    // With fewer than two active seats the antes are skipped and dealing begins at once.
    if (game.GetPot().CountActiveSeats() < 2)
    {
        F::MoveToNextInHand(game, false);
        SetNextState(kRedealCard);
        return;
    }
    F::MoveToNextInHand(game, true);
    SetNextState(kRedealOpenAntes);
}

void PokerStudPlayScript::RedealAnte(PokerGame& game)
{
    S::studPotResult = StudSeatActions::StudAnteCurrentSeat(game);
    SetNextState(kRedealAfterAnte);
    SetTicks(kAnteTicks);
}

void PokerStudPlayScript::AfterRedealAnte(PokerGame& game)
{
    SetTicks(0);
    // A result of 0 or more is the number of the next seat to ante; a negative one ends the round.
    const int32_t next = S::studPotResult >= 0 ? game.FindSeatIndex(S::studPotResult) : -1;
    if (next >= 0)
    {
        game.SetCurrentSeat(next);
        SetNextState(kRedealAnte);
        return;
    }
    // The ante round moved the current seat, so dealing is started again from the dealer.
    game.SetCurrentSeat(game.GetDealer());
    F::MoveToNextInHand(game, false);
    if (S::studPotResult == PokerPot::NoMoreBetting)
        GiveBackUncalled(game);
    SetNextState(kRedealCard);
}

void PokerStudPlayScript::RedealCard(PokerGame& game)
{
    // The receiver is taken before the current seat moves on, so the next run finds the following
    // seat.
    PokerPlayer* seat = F::Current(game);
    F::MoveToNextInHand(game, false);
    const int32_t live = game.GetPot().CountLiveSeats();
    // Counts cards into rounds. With 4 live seats in seven-card stud, the fourth card makes one
    // round, the eighth makes two and leads to kRedealDone.
    if (++S::studRedealCards >= live)
    {
        S::studRedealCards = 0;
        ++S::studRedealRounds;
    }
    const int32_t rounds = game.GetKind() == PokerGame::kSevenCardStud ? 2 : 1;
    SetNextState(S::studRedealRounds < rounds ? kRedealCard : kRedealDone);
    // A card that was dealt gets no wait here, as DealCard is given the script; without one the
    // script must be told to go on at once.
    if (!seat || game.DealCard(seat, 1, 0, this, 0, 0, 0) != PokerGame::kDealt)
        SetTicks(0);
}

void PokerStudPlayScript::FindPassTargets(PokerGame& game)
{
    // Seats out of the hand, or alone in it, keep -1 and are passed over by the later steps.
    S::studPassTarget.fill(-1);
    for (int32_t i = 0; i < PokerGame::kSeats; ++i)
    {
        if (!F::InHand(game.GetSeat(i)))
            continue;
        // Searches upwards round the table and stops short of the seat itself. With seats 0, 2 and
        // 5 in the hand, 0 passes to 2, 2 to 5 and 5 to 0.
        for (int32_t step = 1; step < PokerGame::kSeats; ++step)
        {
            const int32_t j = (i + step) % PokerGame::kSeats;
            if (F::InHand(game.GetSeat(j)))
            {
                S::studPassTarget[i] = j;
                break;
            }
        }
    }
    S::studTrashSeat = 0;
    SetNextState(kPassAsk);
    SetTicks(0);
}

void PokerStudPlayScript::AskPass(PokerGame& game)
{
    SetTicks(0);
    SetNextState(kPassNext);
    const int32_t i = S::studTrashSeat;
    if (S::studPassTarget[i] < 0)
        return;
    if (F::IsHuman(game.GetSeat(i)))
    {
        if (TrashPassDialog* dialog = Room(&RoomPoker::GetTrashPassDialog))
        {
            game.SetCurrentSeat(i);
            dialog->Show();
            SetNextState(kPassWait);
            return;
        }
    }
    // Also chooses for a human when no dialog is available. Just the positions are stored; the
    // cards stay where they are.
    DecideTrashPass(i, S::studPassCards[i]);
}

void PokerStudPlayScript::AwaitPass(PokerGame&)
{
    SetTicks(0);
    TrashPassDialog* dialog = Room(&RoomPoker::GetTrashPassDialog);
    if (dialog && dialog->GetResult() != kOk)
    {
        SetNextState(kPassWait);
        return;
    }
    std::array<int32_t, 3>& positions = S::studPassCards[S::studTrashSeat];
    // Starting values for the case without a dialog; the chosen buttons overwrite them. Rising
    // buttons give falling positions, the order MovePassedCards relies on.
    positions = {kCards - 1, kCards - 2, kCards - 3};
    int32_t found = 0;
    for (int32_t b = 0; dialog && b < kCards && found < 3; ++b)
        if (dialog->IsPassed(b))
            positions[found++] = PositionOf(b);
    if (dialog)
        dialog->SetResult(0);
    DebugPrint("POKER STUD: the human passes positions %d, %d and %d\n",
               static_cast<int>(positions[0]), static_cast<int>(positions[1]),
               static_cast<int>(positions[2]));
    SetNextState(kPassNext);
}

void PokerStudPlayScript::MovePassedCards(PokerGame& game)
{
    for (int32_t i = 0; i < PokerGame::kSeats; ++i)
    {
        const int32_t target = S::studPassTarget[i];
        PokerPlayer* from = game.GetSeat(i);
        PokerPlayer* to = target >= 0 ? game.GetSeat(target) : nullptr;
        if (!from || !to)
            continue;
        // Positions must run from highest to lowest, since a removal shifts the cards behind it:
        // after taking 6 and 3, position 1 is still the same card. Received cards go to the end,
        // so a seat that passes later finds its own at their old positions.
        for (int32_t position : S::studPassCards[i])
        {
            Card* card = CardAt(*from, position);
            if (!card)
                continue;
            card->ShowBack(0);
            from->GetCardList()->Remove(card);
            to->GetCardList()->AddToEnd(card);
        }
    }
    // A second pass, because a hand is complete just when the seat passing to it has had its turn.
    for (int32_t i = 0; i < PokerGame::kSeats; ++i)
    {
        PokerPlayer* seat = S::studPassTarget[i] >= 0 ? game.GetSeat(i) : nullptr;
        if (!seat)
            continue;
        const bool human = F::IsHuman(seat);
        seat->MoveCards(human ? 1 : 0);
        if (human)
            seat->SortAndArrangeCards();
    }
    SetNextState(kPassRemark);
    SetTicks(0);
}

void PokerStudPlayScript::PassRemark(PokerGame& game)
{
    // Marks the betting round after the pass; NextDiscardSeat sets the counter back to 0 for the
    // turn-up rounds.
    S::studCardsDealt = 8;
    SetNextState(kOpenRound);
    int32_t n = 0;
    for (int32_t i = 0; i < PokerGame::kSeats; ++i)
        n += F::IsComputer(game.GetSeat(i)) && F::InHand(game.GetSeat(i)) ? 1 : 0;
    if (n == 0)
    {
        const int32_t d = F::SpeedDelay();
        SetSeconds(d >= kLongPauseDelay ? kLongPauseSeconds : d + 1);
        return;
    }
    int32_t r = StudDraws::Below(n);
    for (int32_t i = 0; i < PokerGame::kSeats; ++i)
    {
        PokerPlayer* seat = game.GetSeat(i);
        // The draw falls just on seats that qualify, as the tests before it stop early. With three
        // computers and r = 1, the second one speaks.
        if (F::IsComputer(seat) && F::InHand(seat) && r-- == 0)
            return PokerRemarks(*seat).SayRemark59(this);
    }
}

void PokerStudPlayScript::AskDiscards(PokerGame& game)
{
    SetTicks(0);
    SetNextState(kDiscardNext);
    const int32_t i = S::studTrashSeat;
    PokerPlayer* seat = game.GetSeat(i);
    if (!F::InHand(seat))
        return;
    TrashDiscardDialog* dialog = Room(&RoomPoker::GetTrashDiscardDialog);
    // A human without a dialog falls through to the computer's choice, so the hand can't stall
    // here.
    if (F::IsHuman(seat) && dialog)
    {
        game.SetCurrentSeat(i);
        dialog->Show();
        SetNextState(kDiscardWait);
        return;
    }
    std::array<int32_t, kCards> flags{};
    std::array<int16_t, kCards> order{};
    DecideTrashDiscards(i, flags, order);
    std::array<bool, kCards> discarded{};
    std::array<int32_t, kCards> numbers{};
    for (int32_t b = 0; b < kCards; ++b)
    {
        discarded[b] = flags[b] != 0;
        numbers[b] = order[b];
    }
    ApplyDiscards(*seat, discarded, numbers);
    seat->MoveCards(0);
}

void PokerStudPlayScript::AwaitDiscards(PokerGame& game)
{
    SetTicks(0);
    TrashDiscardDialog* dialog = Room(&RoomPoker::GetTrashDiscardDialog);
    PokerPlayer* seat = game.GetSeat(S::studTrashSeat);
    // An open dialog is polled again; if the dialog is gone, the seat is passed over with its
    // cards unchanged.
    if (!dialog || dialog->GetResult() != kOk)
    {
        SetNextState(dialog ? kDiscardWait : kDiscardNext);
        return;
    }
    std::array<bool, kCards> discarded{};
    std::array<int32_t, kCards> numbers{};
    for (int32_t b = 0; b < kCards; ++b)
    {
        discarded[b] = dialog->IsDiscarded(b);
        numbers[b] = dialog->GetOrder(b);
    }
    dialog->SetResult(0);
    DebugPrint("POKER STUD: the human discards two cards and orders five\n");
    if (seat)
    {
        ApplyDiscards(*seat, discarded, numbers);
        seat->MoveCards(1);
    }
    SetNextState(kDiscardNext);
}

void PokerStudPlayScript::NextDiscardSeat(PokerGame& game)
{
    SetTicks(0);
    // The dealer discards last, which ends the walk round the table.
    if (S::studTrashSeat == game.GetDealer())
    {
        S::studCardsDealt = 0;
        SetNextState(kTurnUpRound);
        return;
    }
    S::studTrashSeat = S::studTrashSeat + 1 < PokerGame::kSeats ? S::studTrashSeat + 1 : 0;
    SetNextState(kDiscardAsk);
}

void PokerStudPlayScript::BeginTurnUp(PokerGame& game)
{
    for (int32_t i = 0; i < PokerGame::kSeats; ++i)
        if (PokerPlayer* seat = game.GetSeat(i))
            seat->HideActionPlaque();
    // Numbers the turn-up round from 1 to 5, and TurnUpCard derives the card's position from it.
    ++S::studCardsDealt;
    game.SetCurrentSeat(game.GetDealer());
    SetNextState(kTurnUpSeat);
    SetTicks(0);
}

void PokerStudPlayScript::TurnUpCard(PokerGame& game)
{
    game.SetCurrentSeat(game.NextSeat());
    PokerPlayer* seat = F::Current(game);
    SetTicks(0);
    if (F::InHand(seat) && !F::IsHuman(seat))
    {
        // Round 1 shows position 4 and round 5 position 0, matching the order in which
        // ApplyDiscards rebuilt the list.
        if (Card* card = CardAt(*seat, 5 - S::studCardsDealt))
            card->ShowFace();
        seat->MoveCards(1);
        SetTicks(kTurnUpTicks);
    }
    // The round ends on the dealer even if that seat has folded. Rounds 1 to 4 lead to betting,
    // while the fifth goes straight to the showdown.
    if (game.GetCurrentSeat() != game.GetDealer())
        SetNextState(kTurnUpSeat);
    else
        SetNextState(S::studCardsDealt >= 5 ? kBeginPot : kOpenRound);
}

void PokerStudPlayScript::AskDeclare(PokerGame& game)
{
    SetTicks(0);
    SetNextState(kDeclareNext);
    PokerPlayer* seat = game.GetSeat(S::studDeclareSeat);
    // Computers are skipped here and declare in DeclareComputers.
    if (!F::InHand(seat) || !F::IsHuman(seat))
        return;
    if (auto* dialog = Room(&RoomPoker::GetSimpleDeclareDialog))
    {
        game.SetCurrentSeat(S::studDeclareSeat);
        dialog->Show();
        SetNextState(kDeclareWait);
    }
}

void PokerStudPlayScript::AwaitDeclare(PokerGame&)
{
    SetTicks(0);
    auto* dialog = Room(&RoomPoker::GetSimpleDeclareDialog);
    if (dialog && dialog->GetResult() != kOk)
    {
        SetNextState(kDeclareWait);
        return;
    }
    const int32_t choice = dialog ? dialog->GetSelection() : PokerPot::DeclareHigh;
    // Anything but an explicit low counts as high, so RegisterHand later finds one of the two
    // directions.
    S::studDeclare[S::studDeclareSeat] =
        choice == PokerPot::DeclareLow ? PokerPot::DeclareLow : PokerPot::DeclareHigh;
    if (dialog)
        dialog->SetResult(0);
    DebugPrint("POKER STUD: the human declares %s\n",
               S::studDeclare[S::studDeclareSeat] == PokerPot::DeclareLow ? "low" : "high");
    SetNextState(kDeclareNext);
}

void PokerStudPlayScript::DeclareComputers(PokerGame& game)
{
    const int32_t i = S::studDeclareSeat;
    PokerPlayer* seat = game.GetSeat(i);
    if (F::InHand(seat) && F::IsComputer(seat))
        S::studDeclare[i] =
            DecideTrashDeclare(i) == 1 ? PokerPot::DeclareHigh : PokerPot::DeclareLow;
    // One seat is handled per run; after the last, the cards begin to turn up.
    SetNextState(++S::studDeclareSeat < PokerGame::kSeats ? kDeclareComputers : kTurnUpRound);
    SetTicks(0);
}
