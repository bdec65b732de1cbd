/*
 * Runs the blackjack screen: it makes the table and its round script and answers the casino's
 * questions about seats, bets and banks by asking TheBj. The round itself advances in the script's
 * states, and the room pushes it on through Continue after a bet, a change of players or a broke
 * player. On-line, a placed bet goes to the server and leaves the script where it is. The queries
 * that can do without a table return null, zero or a default.
 */
#include "games/blackjack/BjRoom.h"

#include "casino/bank/CasinoBet.h"
#include "casino/bank/GamblersBank.h"
#include "casino/characters/BoardCharacter.h"
#include "casino/characters/Character.h"
#include "casino/dialogs/CasinoGameDialog.h"
#include "casino/online/ORVO.h"
#include "casino/room/Game.h"
#include "engine/kel/kelProp.h"
#include "engine/kel/kelScript.h"
#include "engine/kel/kelView.h"
#include "games/blackjack/ActionDialog.h"
#include "games/blackjack/Bj.h"
#include "games/blackjack/BjBetArea.h"
#include "games/blackjack/BjInsuranceDialog.h"
#include "games/blackjack/BjPlayer.h"
#include "games/blackjack/BjRoomScript.h"
#include "games/blackjack/BlackjackORVO.h"

#include <cstring>

BjRoom* TheBjRoom = nullptr;

BjRoom::BjRoom() : DealerTableRoom(Bj::kSeats, Bj::kPlayerSeats)
{
    if (TheGame)
        TheGame->SetWindowTitle("Blackjack");
    TheBjRoom = this;
    SetPic(kPicture);
}

BjRoom::~BjRoom()
{
    if (TheGame)
        TheGame->SetWindowTitle(nullptr);
    // The table's seats, cards and bets live on the room's planes: they go first.
    SetScript(nullptr);
    delete TheBj;
    TheBj = nullptr;
    // Cleared only if it still points here, so that a room made in the meantime keeps its place.
    if (TheBjRoom == this)
        TheBjRoom = nullptr;
}

void BjRoom::Init()
{
    CasinoRoom::Init();
    // The pointer is not kept here, since later code reaches the table through TheBj. The table
    // must come before the script, because BjRoomScript carries out no state without one.
    if (!TheBj)
        new Bj;
    SetScript(new BjRoomScript);
}

// A click while the dealer's arms move hurries the deal.
int32_t BjRoom::HandleEvent(kelEvent& event)
{
    const auto hurry = []
    {
        const kelProp* a = TheBj->GetArmA();
        const kelProp* b = TheBj->GetArmB();
        if ((a && a->IsVisible()) || (b && b->IsVisible()))
            TheBj->SetHurry(1);
    };
    const auto circle = []() -> BetArea*
    {
        const BjPlayer* player = TheBj->GetCurrentGambler();
        return player ? player->GetCircle() : nullptr;
    };
    return HandleClickAndSpaceBar(event, hurry, circle);
}

DealerTable* BjRoom::GetTable() const
{
    return TheBj;
}

void BjRoom::Continue()
{
    // Names the next-turn state first and then waits for zero time. Without a script it does
    // nothing.
    if (kelScript* script = GetScript())
    {
        script->SetNextState(Bj::kNextTurnState);
        Bj::Wait(*script, 0);
    }
}

int32_t BjRoom::CanChangePlayers()
{
    // LeaveTable relies on this answer too, as its condition for paying bets back.
    return !TheORVOCore && TheBj && TheBj->GetPhase() == Bj::kBetting;
}

void BjRoom::NewGame()
{
    if (TheBj)
        TheBj->StartNextRound();
}

void BjRoom::ApplyGameRules()
{
    if (!TheBj)
        return;
    TheBj->ReadRules();
    if (TheBj->GetRules().cardCount)
        TheBj->ShowCardCount();
}

Gambler* BjRoom::GetCurrentGambler()
{
    return TheBj ? TheBj->GetCurrentGambler() : nullptr;
}

Gambler* BjRoom::GetGambler(int32_t seat)
{
    return TheBj ? TheBj->GetSeat(seat) : nullptr;
}

void BjRoom::ContinueAfterBroke()
{
    // Must come before Continue, whose next state calls NextTurn with the changed value: turn 2
    // has become 1 by then.
    if (TheBj)
        TheBj->SetTurn(TheBj->GetTurn() - 1);
    Continue();
}

int32_t BjRoom::GetMinimumBet()
{
    const int32_t minimum = CasinoRoom::GetMinimumBet();
    const Gambler* gambler = GetCurrentGambler();
    const GamblersBank* bank = gambler ? gambler->GetBank() : nullptr;
    // A bank held by more than one reference must cover two bets, so a minimum of 5 becomes 10. It
    // is the current gambler's bank that decides, whichever seat the caller has in mind.
    return bank && bank->GetReferenceCount() > 1 ? 2 * minimum : minimum;
}

void BjRoom::OnBetPlaced()
{
    if (TheORVOCore)
        return SendOwnBet();
    kelScript* script = GetScript();
    // Bets that change in another state must not push the script on, or it would jump to the next
    // turn in the middle of something else.
    if (!script || script->GetState() != Bj::kTakeBetState)
        return;
    Continue();
}

// The server hears the own seat's main bet once, while it waits for it.
void BjRoom::SendOwnBet()
{
    BlackjackORVO* adapter = BlackjackORVO::Current();
    // The waiting test is what drops repeated calls and bets laid outside the betting state.
    if (!adapter || !adapter->IsWaitingFor(BjTableState::kBetting) || !TheBj)
        return;
    const BjBetArea* circle = TheBj->GetCircle(adapter->OwnSeat());
    // Only the whole dollars of bet 0 are sent.
    if (circle)
        adapter->SendBet(circle->Bet(0).GetDollars());
}

void BjRoom::GetSeatBetTotal(Money& total, int32_t seat)
{
    // Without a circle the caller's total is left as it was.
    if (const BjBetArea* circle = TheBj ? TheBj->GetCircle(seat) : nullptr)
        total = circle->GetSeatAmount(seat);
}

int32_t BjRoom::ShowBetAmounts()
{
    return TheBj ? TheBj->GetRules().showBetAmounts : 1;
}

int32_t BjRoom::UsePerspectiveCards()
{
    return TheBj ? TheBj->GetRules().perspective : 1;
}

void BjRoom::OnPlayersChanged()
{
    // Dropping the turn before Continue keeps NextTurn from going on from a seat of the former
    // line-up.
    if (TheBj)
        TheBj->SetTurn(Bj::kNoTurn);
    Continue();
}

int32_t BjRoom::IsPlayerBroke(Gambler* gambler)
{
    // Null asks about the current gambler.
    if (!gambler)
        gambler = GetCurrentGambler();
    Game* game = TheCasinoGame();
    // Nobody counts as broke in a tournament, outside the betting phase or while the minimum is
    // covered, nor does a human who is being skipped.
    if (!gambler || !TheBj || (game && game->IsTournamentPlay()) ||
        TheBj->GetPhase() != Bj::kBetting || gambler->CanCoverMinimumBet() ||
        (gambler->IsHuman() && gambler->IsSkipped()))
        return 0;
    // A gambler short of the minimum is still not broke while SharedBankHasBets reports bets.
    return !SharedBankHasBets(*gambler);
}

void BjRoom::LeaveTable()
{
    for (int32_t seat = 0; TheBj && seat < Bj::kPlayerSeats; ++seat)
    {
        BjPlayer* player = TheBj->GetSeat(seat);
        BjBetArea* circle = TheBj->GetCircle(seat);
        // The refund must precede ClearSeatBets, which removes the amounts it reads. On-line or
        // after the betting phase the bets are cleared with no refund here.
        if (player && circle && CanChangePlayers())
            player->GetBank()->AddAmount(circle->GetSeatAmount(seat));
        TheBj->ClearSeatBets(seat);
    }
}

void BjRoom::ShowHint(int32_t)
{
    Game* game = TheCasinoGame();
    // Hints belong to the tutorial and are withheld in tournaments.
    if (!TheBj || !game || !game->IsTutorialOn() || game->IsTournamentPlay())
        return;
    ActionDialog* actions = TheBj->GetActionDialog();
    BjPlayer* player = TheBj->GetCurrentGambler();
    if (actions && actions->IsShown() && player)
        actions->ShowHighlight(TheBj->GetAdvice(*player));
    if (BjInsuranceDialog* dialog = TheBj->GetInsuranceDialog())
        if (kelView* hint = dialog->GetHintView())
            hint->Show();
}

void BjRoom::RefreshTable()
{
    for (int32_t seat = 0; TheBj && seat < Bj::kPlayerSeats; ++seat)
    {
        ShowBank(TheBj->GetSeat(seat), 0);
        if (BjBetArea* circle = TheBj->GetCircle(seat))
            circle->RedrawBets();
    }
}

int32_t BjRoom::GetRoundsPlayed()
{
    return TheBj ? TheBj->GetRoundsPlayed() : 0;
}

int32_t BjRoom::GetLeaderBank()
{
    return TheBj ? TheBj->GetLeaderBank() : 0;
}

int32_t BjRoom::GetLeaderMargin()
{
    return TheBj ? TheBj->GetLeaderMargin() : 0;
}

// Every seat gets a player, nobody twice, each on the starting bank; the settings dialog's
// players page then starts the first round.
void BjRoom::BeginTournament()
{
    if (!TheBj)
        return;
    for (int32_t seat = 0; seat < Bj::kPlayerSeats; ++seat)
    {
        BjPlayer* player = TheBj->GetSeat(seat);
        BoardCharacter* character = player ? player->GetCharacter() : nullptr;
        if (!character)
            continue;
        if (player->GetKind() == Gambler::kOpenSeat)
        {
            character->SetCharacter(Character::kSeatDefault, 0);
            continue;
        }
        // Each seat is compared only with later ones, so the lowest keeps its player: with the
        // same kind and name in seats 0 and 2, seat 2 goes back to the default. Equal names of
        // different kinds may stay.
        for (int32_t later = seat + 1; later < Bj::kPlayerSeats; ++later)
            if (BjPlayer* other = TheBj->GetSeat(later);
                other && other->GetCharacter() && other->GetKind() == player->GetKind() &&
                std::strcmp(other->GetName(), player->GetName()) == 0)
                other->GetCharacter()->SetCharacter(Character::kSeatDefault, 0);
    }
    // A second pass, so that banks and bets are set once the characters of all seats are final.
    for (int32_t seat = 0; seat < Bj::kPlayerSeats; ++seat)
        if (BjPlayer* player = TheBj->GetSeat(seat))
        {
            player->GetBank()->LoadStartingAmount();
            player->SetBet(MakeMoney(GetMinimumBet(), 0));
        }
    // The count is reset before the dialog opens, because the first round is started from there.
    TheBj->ResetTournamentRounds();
    OpenGameDialog(CasinoGameDialog::kPlayersPage, 1);
}
