/*
 * Lays out one betting circle per seat and gives it a PaigowBet to hold. The odds set here are
 * those by which the bet later works out its winnings.
 */
#include "games/paigow/PaigowBetArea.h"

#include "games/paigow/Paigow.h"
#include "games/paigow/PaigowBet.h"

#include <array>

namespace
{
struct StackPlace
{
    int32_t x;
    int32_t y;
};
constexpr std::array<StackPlace, Paigow::kSeats> kStackPlaces{
    {{143, 110}, {206, 221}, {359, 221}, {421, 110}, {272, 204}}};
constexpr int32_t kTagRise = 15;
constexpr int32_t kPlayerChips = 5012;
constexpr int32_t kDealerChips = 5010;
} // namespace

CasinoBet* PaigowBetArea::CreateBet()
{
    return new PaigowBet(this);
}

void PaigowBetArea::SetUpForSeat(int32_t seat)
{
    const bool dealer = seat == Paigow::kDealerSeat;
    if (dealer)
        Init();
    else
        InitAt(kView, 0, 0, 1);
    // The picture's cels run against the seat numbers: seat 0 shows cel 3 and seat 3 shows cel 0.
    if (!dealer)
        SetCel(3 - seat);
    SetPriority(1);
    SetAlpha(0);
    SetAreaKind(seat);
    Show();
    // The dealer's bet pays even money; a player's pays 95 to 100.
    if (dealer)
        CreateBets(1, 1, kDealerChips, 1, 1);
    else
        CreateBets(1, 1, kPlayerChips - seat, 95, 100);
    const StackPlace& place = kStackPlaces[seat];
    SetBetStackPosition(place.x, place.y, 0, 0);
    SetBetTagPosition(place.x, place.y - kTagRise, 0, 0);
}
