/*
 * Keeps one seat's views, standing and repeatable bets. The constructor makes the character, and
 * SetupSeat then places the chip sample and done light by that character's plaque. The tournament
 * questions copy the seated banks, round and buy-in into a fresh RouletteStanding::Table and let
 * its plain functions judge. The remembered stakes are whole dollars by spot, read from the felt
 * and later placed through the same bet areas.
 */
#include "games/roulette/RoulettePlayer.h"

#include "casino/bank/GamblersBank.h"
#include "casino/characters/BoardCharacter.h"
#include "casino/characters/Plaque.h"
#include "casino/online/ORVO.h"
#include "casino/room/CasinoRoom.h"
#include "casino/room/Game.h"
#include "engine/kel/kelView.h"
#include "games/roulette/Roulette.h"
#include "games/roulette/RouletteBet.h"
#include "games/roulette/RouletteBetArea.h"
#include "games/roulette/RouletteStanding.h"

#include <utility>

namespace
{
constexpr std::array<std::array<int32_t, 2>, 4> kSeatPositions = {
    {{527, 80}, {527, 242}, {386, 306}, {229, 331}}};
// A seat's chat balloon floats above and to the left of the seat, where it covers no plaque.
constexpr int32_t kBalloonLeft = 220;
constexpr int32_t kBalloonUp = 100;
constexpr int32_t kBalloonStyle = 2;

RouletteStanding::Table Standing()
{
    RouletteStanding::Table table;
    if (!TheRoulette)
        return table;
    for (int32_t seat = 0; seat < Roulette::kSeats; ++seat)
        if (const RoulettePlayer* p = TheRoulette->GetSeat(seat); p && p->IsSeated())
        {
            table.seated[seat] = true;
            table.banks[seat] = p->GetBank()->GetAmount().dollars;
        }
    table.round = TheRoulette->GetTournamentRound();
    if (CasinoRoom* room = CasinoRoom::Current())
        table.buyIn = room->GetTournamentBuyIn().dollars;
    return table;
}

bool InTournament()
{
    const Game* game = TheCasinoGame();
    return game && game->IsTournamentPlay();
}
} // namespace

// The seat must be 0 to 3, as it indexes kSeatPositions unchecked. A computer player starts with
// the room's minimum as its bet; a human's is left alone.
RoulettePlayer::RoulettePlayer(int32_t seat)
    : Gambler(seat), chipColour(RouletteRules::SeatChipColour(seat))
{
    const auto& place = kSeatPositions[seat];
    SetCharacter(new BoardCharacter(place[0], place[1]));
    if (!TheORVOCore && GetCharacter())
        GetCharacter()->RefreshPortrait();
    if (!IsHuman())
        if (CasinoRoom* room = CasinoRoom::Current())
            SetBetAmount(room->GetMinimumBet(), 0);
}

RoulettePlayer::~RoulettePlayer()
{
    // The seat owns both views, the badge made by the character included. Each pointer is cleared
    // before its view is deleted.
    delete std::exchange(chipSample, nullptr);
    delete std::exchange(doneLight, nullptr);
}

void RoulettePlayer::SetupSeat()
{
    GetBank()->LoadStartingAmount();
    Plaque* plaque = GetCharacter() ? GetCharacter()->GetPlaque() : nullptr;
    const int32_t x = GetCharacter() ? GetCharacter()->GetPlaqueX() : 0;
    const int32_t y = GetCharacter() ? GetCharacter()->GetPlaqueY() : 0;
    const int32_t priority = plaque ? plaque->GetPriority() : 0;
    chipSample = new kelView;
    chipSample->InitAt(RouletteBet::kChipView, x + 10, y - 14, priority + 1);
    // Each colour has three cels, so colour 2 starts at cel 6.
    chipSample->SetCel(3 * chipColour);
    if (!TheORVOCore && IsSeated())
        chipSample->Show();
    else
        chipSample->Hide();
    doneLight = GetCharacter() ? GetCharacter()->MakePlaqueBadge(kDoneLightView) : nullptr;
    if (TheORVOCore)
    {
        const auto& place = kSeatPositions[GetSeat()];
        TheORVOCore->MakeChatBalloon(GetSeat(), place[0] - kBalloonLeft, place[1] - kBalloonUp,
                                     kBalloonStyle);
    }
    CreateNetPlaque();
    winStreak = 0;
    slotUsed.fill(false);
}

// Nobody is in the round while the table is closed or sweeping. During betting a seat counts if it
// can pay the minimum or already has chips down, so one that staked its last dollars stays in. In
// the other phases being seated is enough.
int32_t RoulettePlayer::IsInRound() const
{
    if (!IsSeated() || !TheRoulette)
        return 0;
    if (TheRoulette->IsPhase(Roulette::kClosedPhase) || TheRoulette->IsPhase(Roulette::kSweepPhase))
        return 0;
    if (TheRoulette->IsPhase(Roulette::kBettingPhase))
        return CanCoverMinimumBet() || TheRoulette->SeatHasBet(GetSeat());
    return 1;
}

int32_t RoulettePlayer::IsFarBehind()
{
    return RouletteStanding::IsFarBehind(Standing(), GetSeat());
}

int32_t RoulettePlayer::IsFarAhead()
{
    return RouletteStanding::IsFarAhead(Standing(), GetSeat());
}

// The test is at or past the room's count, so a round played beyond the scheduled number is still
// a last round.
int32_t RoulettePlayer::IsLastTournamentRound()
{
    CasinoRoom* room = CasinoRoom::Current();
    return InTournament() && room && TheRoulette &&
           TheRoulette->GetTournamentRound() >= room->GetTournamentRounds();
}

int32_t RoulettePlayer::IsShortOfMoney() const
{
    CasinoRoom* room = CasinoRoom::Current();
    const int64_t min = room ? room->GetMinimumBet() : 0;
    Money total = GetBank()->GetAmount();
    // Chips on the felt count as the seat's money, so placing a bet does not by itself make it
    // look short.
    if (TheRoulette)
        AddMoney(total, TheRoulette->GetSeatBetTotal(GetSeat()), total);
    // Ten minimum bets, but at least 500: a minimum of 5 gives 500, a minimum of 100 gives 1000.
    int64_t threshold = std::max<int64_t>(10 * min, 500);
    // A tournament seat needs one minimum bet for each round after this one, but at least 250.
    // With 10 rounds, round 4 and a minimum of 100 that is 600; in the last round it is 250.
    if (InTournament() && room && TheRoulette)
        threshold = std::max<int64_t>(
            int64_t{room->GetTournamentRounds() - TheRoulette->GetTournamentRound()} * min, 250);
    return total.dollars < threshold;
}

void RoulettePlayer::RememberBets()
{
    // Every spot is written, so a spot without a stake now drops what it held from an earlier
    // spin.
    for (int32_t spot = 0; spot < RouletteRules::kSpotCount; ++spot)
    {
        const RouletteBetArea* area = TheRoulette ? TheRoulette->GetSpot(spot) : nullptr;
        rememberedBets[spot] = area ? area->GetBetAmount(GetSeat(), 0).dollars : 0;
    }
}

void RoulettePlayer::PlaceRememberedBets()
{
    if (!TheRoulette || TheORVOCore)
        return;
    // PlaceBet is given no seat; RouletteRoom::DoTableAction calls this for the player whose turn
    // it is. A spot that is not open is skipped and the rest are still placed.
    for (int32_t spot = 0; spot < RouletteRules::kSpotCount; ++spot)
        if (RouletteBetArea* area = TheRoulette->GetSpot(spot);
            rememberedBets[spot] > 0 && area && area->IsOpen(1))
            area->PlaceBet(1, MakeMoney(rememberedBets[spot], 0), 0, 1);
}
