#include "games/roulette/RouletteORVO.h"

#include "casino/bank/CasinoBet.h"
#include "casino/online/ORVO.h"
#include "casino/room/CasinoRoom.h"
#include "engine/kel/kelScript.h"
#include "engine/platform/DebugPrint.h"
#include "engine/platform/Random.h"
#include "games/roulette/RoulDoneDialog.h"
#include "games/roulette/RoulDonePlaying.h"
#include "games/roulette/Roulette.h"
#include "games/roulette/RouletteBetArea.h"
#include "games/roulette/RouletteBetSize.h"
#include "games/roulette/RoulettePlayer.h"
#include "games/roulette/RouletteRoomScript.h"
#include "games/roulette/RouletteRules.h"

#include <algorithm>
#include <climits>

namespace
{
// The house's place from a seat's chips, where lost chips go.
// The computer character whose pattern a Bot=1 copy plays.
constexpr int32_t kBotPattern = 0;
constexpr int32_t kHouseDx = 85;
constexpr int32_t kHouseDy = 35;
constexpr SlotTableORVO::Table kTable = {
    RouletteORVO::kBaseCode,
    RouletteORVO::kHeaderSize,
    {RouletteORVO::kSeatSize, 0, 156, RouletteRules::kSpotCount - 1, 0},
    "Your copy of Dravo Internet Roulette has an out-of-date version number.  Please update or "
    "reinstall.",
    {RouletteRoomScript::kLightDone, RouletteRoomScript::kPlaqueFlipsDone,
     RouletteRoomScript::kChipsDone},
    RouletteORVO::kMarkerSound,
};
constexpr std::size_t kHistoryAt = 6;
} // namespace

RouletteORVO::RouletteORVO(ORVO* connection) : DealerTableORVO(connection, kTable, TheRoulette)
{
    history.fill(kEmpty);
}

bool RouletteORVO::CanSendBet() const
{
    const int32_t own = OwnSeat();
    return IsBettingOpen() && own >= 0 && !seats[own].done;
}

// A result carries what each spot paid: nothing for a lost bet.
bool RouletteORVO::IsWinningSlot(const SlotSeatRecord& seat, int32_t slot) const
{
    return seat.amounts[slot] > 0;
}

bool RouletteORVO::IsLosingSlot(const SlotSeatRecord& seat, int32_t slot) const
{
    return seat.amounts[slot] == 0;
}

// A paid spot's chip goes to its player, a lost one to the house beside the seat's chips.
bool RouletteORVO::ChipTarget(const SlotSeatRecord& seat, int32_t slot, int32_t& x,
                              int32_t& y) const
{
    if (seat.amounts[slot] != 0)
        return PlaqueOf(seat.seat, x, y);
    const auto offset = RouletteRules::SeatChipOffset(seat.seat);
    x = offset[0] + kHouseDx;
    y = offset[1] + kHouseDy;
    return true;
}

void RouletteORVO::ShowBet(int32_t seat, int32_t spot, int32_t dollars)
{
    CasinoBet* bet = SeatBet(seat, spot);
    if (!bet)
        return;
    // The bet takes its bettor from the seat whose turn it is.
    const int32_t current = TheRoulette->GetCurrentSeat();
    TheRoulette->SetCurrentSeat(seat);
    bet->SetAmount(MakeMoney(std::max(dollars, 0), 0));
    TheRoulette->SetCurrentSeat(current);
}

void RouletteORVO::ReadHeader(std::span<const uint8_t> header)
{
    // A number past the wheel ends the history as an empty byte does.
    bool ended = false;
    for (int32_t i = 0; i < kHistorySize; ++i)
    {
        const uint8_t number = header[kHistoryAt + i];
        ended |= number >= RouletteRules::kNumberCount;
        history[i] = ended ? kEmpty : number;
    }
}

std::array<int32_t, RouletteORVO::kHistorySize>
RouletteORVO::NewestFirst(const std::array<uint8_t, kHistorySize>& oldestFirst)
{
    std::array<int32_t, kHistorySize> numbers{};
    numbers.fill(-1);
    const auto end = std::find(oldestFirst.begin(), oldestFirst.end(), kEmpty);
    std::reverse_copy(oldestFirst.begin(), end, numbers.begin());
    return numbers;
}

void RouletteORVO::ShowHeader()
{
    if (TheRoulette)
        TheRoulette->SetHistory(NewestFirst(history));
}

int32_t RouletteORVO::GetWinningNumber() const
{
    int32_t winning = 0;
    for (uint8_t number : history)
    {
        if (number == kEmpty)
            break;
        winning = number;
    }
    return winning;
}

void RouletteORVO::NewRound(const TablePlay&)
{
    for (SlotSeatRecord& seat : seats)
    {
        seat.areas.fill(SlotSeatRecord::kFree);
        seat.amounts.fill(-1);
    }
    if (!TheRoulette)
        return;
    // The base reset: a win highlight protects nothing on-line.
    for (int32_t spot = 0; spot < RouletteRules::kSpotCount; ++spot)
        if (RouletteBetArea* area = TheRoulette->GetSpot(spot))
            area->BetArea::ResetBets();
}

// The first computer character's pattern of spots, each of the table minimum so that the bank
// lasts a long unattended run, placed as the player's clicks would place them.
bool RouletteORVO::PlaceBotBet(int32_t index)
{
    if (index == 0)
        botPlan = RouletteBetSize::PlanTurn(kBotPattern, &RandomBelow).bets;
    if (!TheRoulette || index < 0 || index >= static_cast<int32_t>(botPlan.size()))
        return false;
    TheRoulette->SetCurrentSeat(OwnSeat());
    RoulettePlayer* player = TheRoulette->GetCurrentPlayer();
    RouletteBetArea* spot = TheRoulette->GetSpot(botPlan[index].spot);
    if (!player || !spot)
        return false;
    const Money minimum = MakeMoney(CasinoRoom::CurrentMinimumBet(), 0);
    player->SetBet(minimum);
    spot->PlaceBet(1, minimum, 0, 1);
    return true;
}

void RouletteORVO::PressDone()
{
    if (RoulDoneDialog* dialog = TheRoulette ? TheRoulette->GetDoneDialog() : nullptr;
        dialog && dialog->GetButton())
        dialog->GetButton()->DoAction(0);
    else
        SendDone();
}

void RouletteORVO::LetHumanBet()
{
    TheRoulette->SetHumanMayBet(1);
}

void RouletteORVO::StartBetTimer(int32_t seconds)
{
    if (RoulDoneDialog* dialog = TheRoulette->GetDoneDialog())
    {
        dialog->StartSpinTimer(seconds);
        dialog->Open();
    }
}

void RouletteORVO::TraceOutcome() const
{
    DebugPrint("ROULETTE: the server's number is %d\n", GetWinningNumber());
}

void RouletteORVO::ShowOutcome()
{
    TheRoulette->SetWinningNumber(GetWinningNumber());
}

bool RouletteORVO::AnimateOutcome(kelScript&)
{
    if (!TheRoulette->GetWinMarker())
        return false;
    TheRoulette->PlaceWinMarker();
    return true;
}

void RouletteORVO::MarkOutcome()
{
    TheRoulette->UpdateHistory(true);
}

void RouletteORVO::ClearOutcome()
{
    TheRoulette->HideWinMarker();
}

template class GameTableORVO<RouletteORVO, Roulette, SlotTableORVO>;
template class DealerTableORVO<RouletteORVO, Roulette>;
