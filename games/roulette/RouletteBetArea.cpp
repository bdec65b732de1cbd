/*
 * Runs one spot of the layout from setup through betting to settlement and sweep. Off-line, a
 * click passes through IsOpen and PlaceBet to the base class; on-line it becomes a request to the
 * server. Settling and sweeping work on the table's current seat, so the caller steps through the
 * seats and calls again for each. A win highlight also acts as a lock that keeps the spot's bets
 * from being reset.
 */
#include "games/roulette/RouletteBetArea.h"

#include "casino/bank/Gambler.h"
#include "casino/online/ORVO.h"
#include "casino/room/CasinoRoom.h"
#include "casino/room/Game.h"
#include "engine/kel/kelActor.h"
#include "engine/kel/kelHost.h"
#include "engine/kel/kelMoveTo.h"
#include "engine/kel/kelScript.h"
#include "engine/kel/kelView.h"
#include "games/roulette/Roulette.h"
#include "games/roulette/RouletteBet.h"
#include "games/roulette/RouletteORVO.h"
#include "games/roulette/RoulettePlayer.h"
#include "games/roulette/RouletteRoomScript.h"
#include "games/roulette/RouletteRules.h"

#include <utility>

namespace
{
constexpr int32_t kSpotPriority = 2;
constexpr int32_t kTagDx = 10;
constexpr int32_t kTagDy = -25;
// Lost chips gather in a small cluster where the house collects.
constexpr int32_t kHouseDx = 20;
// Added to the seat's own chip offset and not to the spot's centre, so a seat's lost chips from
// different spots end at the same point.
constexpr int32_t kHouseDy = 140;
} // namespace

RouletteBetArea::~RouletteBetArea()
{
    delete std::exchange(highlight, nullptr);
}

CasinoBet* RouletteBetArea::CreateBet()
{
    return new RouletteBet(this);
}

void RouletteBetArea::Setup(int32_t spot)
{
    kelView::Init();
    SetView(kSpotView);
    SetPriority(kSpotPriority);
    SetAlpha(0);
    SetPixelHit(true);
    Show();
    // The spot number doubles as area kind and cel, and GetSpot later reads it back from the area
    // kind.
    SetAreaKind(spot);
    SetCel(spot);
    CreateBets(kRows, 1, RouletteBet::kChipView, RouletteRules::Payout(spot), 1);
    const auto centre = RouletteRules::GetSpot(spot).centre;
    for (int32_t seat = 0; seat < kRows; ++seat)
    {
        const auto offset = RouletteRules::SeatChipOffset(seat);
        SetBetStackPosition(centre[0], centre[1], seat, 0);
        SetBetStackStep(offset[0], offset[1], seat, 0);
        SetBetTagPosition(centre[0] + kTagDx, centre[1] + kTagDy, seat, 0);
    }
}

int32_t RouletteBetArea::IsOpen(int32_t)
{
    if (TheORVOCore)
        return 1;
    const RoulettePlayer* player = TheRoulette ? TheRoulette->GetCurrentPlayer() : nullptr;
    return player && player->IsHuman() && TheRoulette->HumanMayBet();
}

void RouletteBetArea::PlaceBet(int32_t adding, const Money& chip, int32_t betIndex, int32_t)
{
    // On-line the server decides: the click is only asked of it.
    if (RouletteORVO::Current())
    {
        const RoulettePlayer* player = TheRoulette ? TheRoulette->GetCurrentPlayer() : nullptr;
        // A chip of zero dollars falls back to the player's current bet.
        const Money& amount = chip.dollars != 0 || !player ? chip : player->GetBet();
        // The sign carries the direction: taking back 5 dollars sends -5. Amounts of zero or less
        // are not sent.
        if (amount.dollars > 0)
            RouletteORVO::Current()->SendBet(GetSpot(), adding ? amount.dollars : -amount.dollars);
        return;
    }
    if (TheRoulette)
        TheRoulette->HideWinMarker();
    BetArea::PlaceBet(adding, chip, betIndex, 1);
}

void RouletteBetArea::ResetBets()
{
    // While the highlight is up the winning bets must survive, so RemoveWinHighlight has to come
    // before a reset that should take effect.
    if (!highlight)
        BetArea::ResetBets();
}

void RouletteBetArea::ShowWinHighlight()
{
    if (highlight)
        return;
    highlight = new kelView;
    highlight->SetPlane(GetPlane());
    const auto centre = RouletteRules::GetSpot(areaKind).centre;
    highlight->InitAt(kHighlightView, centre[0], centre[1], kHighlightPriority);
    highlight->Show();
}

void RouletteBetArea::RemoveWinHighlight()
{
    if (highlight)
        highlight->Hide();
    // The pointer is cleared as the view is deleted, so a repeated call or the destructor finds
    // null and does nothing.
    delete std::exchange(highlight, nullptr);
}

int32_t RouletteBetArea::SettleCurrentSeat(int32_t number)
{
    const int32_t seat = TheRoulette ? TheRoulette->GetCurrentSeat() : -1;
    CasinoBet* bet = GetPlayerBet(seat, 0);
    if (!bet)
        return CasinoBet::kLost;
    const int32_t result =
        RouletteRules::SpotWins(areaKind, number) ? CasinoBet::kWon : CasinoBet::kLost;
    // Asks for the chips to be removed, but RouletteBet::RemoveChips declines during the
    // settlement phase.
    bet->Settle(result, 1);
    return result;
}

void RouletteBetArea::SweepLosingChip()
{
    const int32_t seat = TheRoulette ? TheRoulette->GetCurrentSeat() : -1;
    auto* bet = static_cast<RouletteBet*>(GetPlayerBet(seat, 0));
    kelScript* script = TheRoulette ? TheRoulette->GetRoundScript() : nullptr;
    if (!bet || !script)
        return;
    // Chosen before the chip moves, since the motion is handed this script.
    script->SetNextState(RouletteRoomScript::kEndSweepBets);
    const auto offset = RouletteRules::SeatChipOffset(seat);
    const int32_t x = offset[0] + kHouseDx;
    const int32_t y = offset[1] + kHouseDy;
    if (kelActor* chip = bet->GetChip())
    {
        const Game* game = TheCasinoGame();
        const int32_t delay = game ? game->GetSpeedDelayFor(5) : 0;
        chip->SetStepPeriod(delay);
        // A non-zero delay proves that game is not null, so the second test may use it. With no
        // delay or with animations off the chip jumps straight to the house.
        if (delay != 0 && game->AnimationsOn())
            chip->SetMotion(new kelMoveTo(script, x, y));
        else
            chip->MoveTo(x, y);
    }
    // Mutes the amount tag from here until the bet is reset, settled or has its chips removed.
    bet->SetSwept(true);
    script->SetTicks(0);
}
