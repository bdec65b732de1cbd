/*
 * Connects the general casino room to the pai gow table: it creates the table and its round
 * script, takes both down again, and passes the room's questions and events on to ThePaigow. No
 * round state is kept here; the table's current seat decides whose turn, bet or hint is meant.
 * Betting takes one of two paths: in an on-line session PaigowORVO says when a bet is open and
 * receives the amount, otherwise the script's state and the table do. The room exists before Init
 * creates the table, so the queries have an answer for a missing one.
 */
#include "games/paigow/PaigowRoom.h"

#include "casino/bank/CasinoBet.h"
#include "casino/bank/GamblersBank.h"
#include "casino/room/Game.h"
#include "games/paigow/Paigow.h"
#include "games/paigow/PaigowAI.h"
#include "games/paigow/PaigowBetArea.h"
#include "games/paigow/PaigowCard.h"
#include "games/paigow/PaigowDeck.h"
#include "games/paigow/PaigowHand.h"
#include "games/paigow/PaigowORVO.h"
#include "games/paigow/PaigowPlayer.h"
#include "games/paigow/PaigowRoomScript.h"

namespace
{
// The dealer sits at the number just after the players, so his seat number is also their count.
constexpr int32_t kSeats = Paigow::kDealerSeat;
} // namespace

PaigowRoom::PaigowRoom() : DealerTableRoom(kSeats, kSeats)
{
    if (TheGame)
        TheGame->SetWindowTitle("Pai Gow Poker");
    SetPic(kPicture);
}

PaigowRoom::~PaigowRoom()
{
    if (TheGame)
        TheGame->SetWindowTitle(nullptr);
    // The hands and cards live on the room's planes: the table goes first.
    SetScript(nullptr);
    delete ThePaigow;
}

void PaigowRoom::Init()
{
    CasinoRoom::Init();
    // The result of new is not kept: the constructor has to register the table as ThePaigow, which
    // the lines below use.
    if (!ThePaigow)
        new Paigow;
    auto* script = new PaigowRoomScript;
    ThePaigow->SetRoundScript(script);
    SetScript(script);
}

// A click during the deal deals the remaining places without animation.
int32_t PaigowRoom::HandleEvent(kelEvent& event)
{
    const auto hurry = []
    {
        if (ThePaigow->IsPhase(Paigow::kDealing))
            ThePaigow->SetNoDealAnimation(1);
    };
    const auto area = []() -> BetArea*
    {
        const int32_t seat = ThePaigow->GetCurrentSeat();
        // On the dealer's turn there is no player's area to offer.
        return seat < kSeats ? ThePaigow->GetArea(seat) : nullptr;
    };
    return HandleClickAndSpaceBar(event, hurry, area);
}

DealerTable* PaigowRoom::GetTable() const
{
    return ThePaigow;
}

int32_t PaigowRoom::CanChangePlayers()
{
    return ThePaigow && ThePaigow->IsBeforeDeal();
}

void PaigowRoom::ApplyGameRules()
{
    if (ThePaigow)
        ThePaigow->ReadRules();
}

// Null on the dealer's turn as well, so callers must test the result even when a table exists.
Gambler* PaigowRoom::GetCurrentGambler()
{
    const int32_t seat = ThePaigow ? ThePaigow->GetCurrentSeat() : -1;
    return seat >= 0 && seat < kSeats ? ThePaigow->GetCurrentPlayer() : nullptr;
}

Gambler* PaigowRoom::GetGambler(int32_t seat)
{
    return ThePaigow && seat >= 0 && seat < kSeats ? ThePaigow->GetPlayer(seat) : nullptr;
}

void PaigowRoom::ContinueAfterBroke()
{
    // Naming the seat before the current one gives the current seat its turn again: at seat 2 the
    // argument is 1.
    if (ThePaigow)
        ThePaigow->ResumeTurnsAfter(ThePaigow->GetCurrentSeat() - 1);
}

// Before the deal a leaving player takes his stakes back; once dealt they stay in the round.
void PaigowRoom::LeaveTable()
{
    for (int32_t seat = 0; ThePaigow && seat < kSeats; ++seat)
    {
        PaigowPlayer* player = ThePaigow->GetPlayer(seat);
        PaigowBetArea* area = ThePaigow->GetArea(seat);
        if (!player || !area)
            continue;
        if (CanChangePlayers())
        {
            // The stake is read from the area before ClearSeatBets empties it; in the other order
            // nothing would be paid back.
            GamblersBank& bank = *player->GetBank();
            bank.SetAmount(GamblersBank::CappedSum(bank.GetAmount(), area->GetSeatAmount(seat)));
        }
        ThePaigow->ClearSeatBets(seat);
    }
}

// Sharing is told by the bank pointer, not by the name. A minimum of 25 becomes 50 once another
// seat uses the current player's bank, and further such seats do not raise it again.
int32_t PaigowRoom::GetMinimumBet()
{
    const int32_t minimum = CasinoRoom::GetMinimumBet();
    const PaigowPlayer* current = ThePaigow ? ThePaigow->GetCurrentPlayer() : nullptr;
    if (!current || ThePaigow->GetCurrentSeat() >= kSeats)
        return minimum;
    // Two seats of one player play from one bank: each bet counts twice against it.
    for (int32_t seat = 0; seat < kSeats; ++seat)
        if (const PaigowPlayer* other = ThePaigow->GetPlayer(seat);
            other && other != current && other->GetBank() == current->GetBank())
            return minimum * 2;
    return minimum;
}

// The kind is a seat number here. On-line the script's timer is stopped after set-up and its state
// no longer follows the round, so the session is asked instead.
int32_t PaigowRoom::IsBetKindOpen(int32_t kind)
{
    const kelScript* script = GetScript();
    const Gambler* gambler = GetCurrentGambler();
    if (PaigowORVO::Current())
        return ThePaigow && PaigowORVO::Current()->IsOwnBetOpen(kind) &&
               kind == ThePaigow->GetCurrentSeat() && gambler && gambler->IsHuman();
    return ThePaigow && script && script->GetState() == Paigow::kStateBet &&
           kind == ThePaigow->GetCurrentSeat() && gambler && gambler->IsHuman();
}

void PaigowRoom::OnBetPlaced()
{
    if (!ThePaigow)
        return;
    if (!PaigowORVO::Current())
        return ThePaigow->OnBetPlaced();
    const PaigowBetArea* area = ThePaigow->GetArea(ThePaigow->GetCurrentSeat());
    // With no bet lying on the area nothing is sent to the server.
    if (const CasinoBet* bet = area ? area->GetBet(0, 0) : nullptr)
        PaigowORVO::Current()->SendBet(bet->GetDollars());
}

// Without an area the total stays as the caller set it.
void PaigowRoom::GetSeatBetTotal(Money& total, int32_t seat)
{
    if (PaigowBetArea* area = ThePaigow ? ThePaigow->GetArea(seat) : nullptr)
        total = area->GetSeatAmount(seat);
}

int32_t PaigowRoom::ShowBetAmounts()
{
    return ThePaigow ? ThePaigow->GetOption(Paigow::kShowBetAmounts) : 1;
}

int32_t PaigowRoom::UsePerspectiveCards()
{
    return ThePaigow ? ThePaigow->GetOption(Paigow::kPerspective) : 1;
}

// A null gambler stands for the one whose turn it is.
int32_t PaigowRoom::IsPlayerBroke(Gambler* gambler)
{
    if (!ThePaigow)
        return 0;
    return ThePaigow->IsSeatBroke(gambler ? gambler : GetCurrentGambler());
}

void PaigowRoom::OnPlayersChanged()
{
    // -1 lies before seat 0, so the turns start over from the first seat.
    if (ThePaigow)
        ThePaigow->ResumeTurnsAfter(-1);
}

// The hint marks the house way's two cards; the player still chooses them.
void PaigowRoom::ShowHint(int32_t)
{
    PaigowPlayer* player = ThePaigow ? ThePaigow->GetCurrentPlayer() : nullptr;
    if (!player || !player->IsHuman() || !ThePaigow->IsSettingHands())
        return;
    PaigowHand& hand = player->GetHand();
    hand.ResetLowChoice();
    PaigowCode high = kPaigowNoCode;
    PaigowCode low = kPaigowNoCode;
    ThePaigow->GetAI().SetHouseWay(hand.GetCodes().data(), high, low);
    // A code for which the deck finds no card is passed over, so fewer than two markers may
    // appear.
    for (PaigowCode code : {high, low})
        if (PaigowCard* card = ThePaigow->GetDeck()->FindCard(code))
            card->ShowHintMarker(player->GetSeat());
}

void PaigowRoom::UpdateTournamentLeader()
{
    if (ThePaigow)
        ThePaigow->CountTournamentRound();
}
