/*
 * Draws a seat's stake as one chip and controls when that chip and its amount may disappear.
 * Sweeping a spot sets the swept flag, which mutes the tag while the chip travels. Reset, Settle
 * and a permitted RemoveChips clear the flag again, so the next stake shows its amount.
 */
#include "games/roulette/RouletteBet.h"

#include "casino/bank/Gambler.h"
#include "casino/online/ORVO.h"
#include "casino/room/CasinoRoom.h"
#include "engine/kel/kelActor.h"
#include "engine/platform/Random.h"
#include "games/roulette/Roulette.h"
#include "games/roulette/RouletteRules.h"

namespace
{
// A computer seat's stakes stay hidden in a tournament while the room hides them.
bool IsHiddenSeat(int32_t seat)
{
    CasinoRoom* room = CasinoRoom::Current();
    if (TheORVOCore || !room || !room->IsSeatBetHidden(seat))
        return false;
    const Gambler* gambler = room->GetGambler(seat);
    // A seat without a gambler counts as a computer seat and is hidden too.
    return !gambler || !gambler->IsHuman();
}
} // namespace

void RouletteBet::Reset()
{
    swept = false;
    CasinoBet::Reset();
}

void RouletteBet::Settle(int32_t result, int32_t removeChips)
{
    swept = false;
    CasinoBet::Settle(result, removeChips);
}

// Settlement keeps the chips on the felt: the sweeps move them off afterwards.
void RouletteBet::RemoveChips()
{
    if (TheRoulette && TheRoulette->IsPhase(Roulette::kSettlementPhase))
        return;
    swept = false;
    CasinoBet::RemoveChips();
}

void RouletteBet::UpdateTag(const Money& money)
{
    if (!swept)
        CasinoBet::UpdateTag(money);
}

void RouletteBet::BuildChipStack()
{
    // Calls the base directly, because the override would refuse during settlement and leave the
    // old chip behind.
    CasinoBet::RemoveChips();
    if (amount.dollars < 1 || bettorSeat < 0 || IsHiddenSeat(bettorSeat))
        return;
    const auto offset = RouletteRules::SeatChipOffset(bettorSeat);
    auto* chip = new kelActor;
    chip->SetOwner(this);
    chip->SetPlane(GetPlane());
    chip->SetPixelHit(true);
    chip->InitAt(chipPicture, stackX + offset[0], stackY + offset[1], bettorSeat + kSeatPriority);
    // Three pictures per colour: colour 2 gives cel 6, 7 or 8.
    chip->SetCel(3 * RouletteRules::SeatChipColour(bettorSeat) +
                 static_cast<int32_t>(RandomBelow(3)));
    chip->Show();
    chips[0] = chip;
}
