/*
 * Seats a player at the craps table and answers what the computers' betting turns on: which side
 * of the dice a player bets and how its bank stands against the others. PrepareForTable loads the
 * bank and clears the round flags before play. The standing tests keep no state; they read banks
 * and bets from TheCraps and the round count and buy-in from the current CasinoRoom.
 */
#include "games/craps/CrapsPlayer.h"

#include "casino/bank/GamblersBank.h"
#include "casino/characters/BoardCharacter.h"
#include "casino/online/ORVO.h"
#include "casino/room/CasinoRoom.h"
#include "engine/kel/kelView.h"
#include "games/craps/Craps.h"
#include "games/craps/CrapsBetArea.h"

#include <algorithm>
#include <utility>

namespace
{
// The don't side: don't pass, don't come, place to lose and lay.
constexpr int32_t kWrongSideKinds[] = {
    CrapsRules::DontPass,     CrapsRules::DontCome,      CrapsRules::PlaceToLose4,
    CrapsRules::PlaceToLose5, CrapsRules::PlaceToLose6,  CrapsRules::PlaceToLose8,
    CrapsRules::PlaceToLose9, CrapsRules::PlaceToLose10, CrapsRules::Lay4,
    CrapsRules::Lay5,         CrapsRules::Lay6,          CrapsRules::Lay8,
    CrapsRules::Lay9,         CrapsRules::Lay10,
};
// The computer characters who bet against the shooter.
constexpr int32_t kWrongBettors[] = {1, 6};

// Dollar limits for IsShortOfMoney. Outside a tournament the larger of 500 and ten minimum bets
// counts, so a minimum of 25 gives 500 and a minimum of 100 gives 1000.
constexpr int64_t kShortFloor = 500;
constexpr int64_t kShortMinimums = 10;
constexpr int64_t kTournamentShortFloor = 400;
constexpr int64_t kFarBehindPercent = 40;
constexpr int64_t kFarAheadPercent = 20;

// A seat's chat balloon floats above and to the left of the seat, where it covers no plaque.
constexpr int32_t kBalloonLeft = 220;
constexpr int32_t kBalloonUp = 100;
constexpr int32_t kBalloonStyle = 2;

int32_t RoundsPlayed()
{
    CasinoRoom* room = CasinoRoom::Current();
    return room ? room->GetRoundsPlayed() : 0;
}

int64_t BuyInShare(int64_t percent)
{
    CasinoRoom* room = CasinoRoom::Current();
    return room ? int64_t{room->GetTournamentBuyIn().dollars} * percent / 100 : 0;
}
} // namespace

CrapsPlayer::CrapsPlayer(int32_t seat) : Gambler(seat)
{
    // The seat is clamped because it indexes the four-entry position tables.
    const int32_t place = std::clamp(seat, 0, 3);
    SetCharacter(new BoardCharacter(kSeatX[place], kSeatY[place]));
    if (!TheORVOCore)
        GetCharacter()->RefreshPortrait();
    if (!IsHuman())
        SetBetAmount(CasinoRoom::CurrentMinimumBet(), 0);
}

CrapsPlayer::~CrapsPlayer()
{
    delete std::exchange(badge, nullptr);
}

void CrapsPlayer::ClearRoundFlags()
{
    doneBetting = 0;
    settledThisRoll = 0;
    offeredDice = 0;
    diceChosen = 0;
}

void CrapsPlayer::PrepareForTable()
{
    GetBank()->LoadStartingAmount();
    ClearRoundFlags();
    if (!badge && GetCharacter())
        badge = GetCharacter()->MakePlaqueBadge(kBadgeView);
    if (TheORVOCore)
    {
        const int32_t place = std::clamp(GetSeat(), 0, 3);
        TheORVOCore->MakeChatBalloon(GetSeat(), kSeatX[place] - kBalloonLeft,
                                     kSeatY[place] - kBalloonUp, kBalloonStyle);
    }
    CreateNetPlaque();
}

bool CrapsPlayer::HasBetOfKind(int32_t kind) const
{
    return TheCraps && TheCraps->SeatHoldsKind(GetSeat(), kind);
}

// A computer is judged by its character number alone, a human by the chips now on the table, so a
// human's answer can change as bets come and go.
bool CrapsPlayer::IsRightBettor() const
{
    if (!IsHuman())
        return std::find(std::begin(kWrongBettors), std::end(kWrongBettors), GetKind()) ==
               std::end(kWrongBettors);
    return std::none_of(std::begin(kWrongSideKinds), std::end(kWrongSideKinds),
                        [this](int32_t kind) { return HasBetOfKind(kind); });
}

bool CrapsPlayer::IsShortOfMoney() const
{
    const int64_t minimum = CasinoRoom::CurrentMinimumBet();
    CasinoRoom* room = CasinoRoom::Current();
    const bool tournament = room && room->IsTournamentPlay();
    // In a tournament the threshold is a minimum bet for each round left, but at least 400: with
    // 50 rounds, 5 played and a minimum of 10 it is 450.
    const int64_t threshold =
        tournament ? std::max(kTournamentShortFloor,
                              (int64_t{room->GetTournamentRounds()} - RoundsPlayed()) * minimum)
                   : std::max(kShortFloor, kShortMinimums * minimum);
    // Chips on the table still count as the player's money, so a bank of 300 with 250 in bets
    // makes 550 and is not short of a 500 threshold.
    int64_t open = 0;
    for (int32_t area = 0; TheCraps && area < CrapsRules::kAreaCount; ++area)
        open += TheCraps->GetArea(area)->GetSeatAmount(GetSeat()).dollars;
    return GetBank()->GetAmount().dollars + open < threshold;
}

int64_t CrapsPlayer::BankOf(const Gambler* gambler)
{
    return gambler && gambler->IsSeated() ? gambler->GetBank()->GetAmount().dollars : -1;
}

// Only the poorest seated player can be far behind, and a tie goes to the lowest seat number. With
// a buy-in of 1000 and a top bank of 1500, the poorest must hold under 1100.
int32_t CrapsPlayer::IsFarBehind()
{
    if (RoundsPlayed() == 1 || !TheCraps)
        return 0;
    const Gambler* lowest = nullptr;
    int64_t highest = -1;
    for (int32_t seat = 0; seat < CrapsRules::kSeatCount; ++seat)
    {
        const Gambler* gambler = TheCraps->GetSeat(seat);
        const int64_t bank = BankOf(gambler);
        if (bank < 0)
            continue;
        if (!lowest || bank < BankOf(lowest))
            lowest = gambler;
        highest = std::max(highest, bank);
    }
    return lowest == this && BankOf(this) < highest - BuyInShare(kFarBehindPercent);
}

int32_t CrapsPlayer::IsFarAhead()
{
    if (RoundsPlayed() == 1 || !TheCraps)
        return 0;
    std::array<int64_t, CrapsRules::kSeatCount> banks{};
    const Gambler* leader = nullptr;
    for (int32_t seat = 0; seat < CrapsRules::kSeatCount; ++seat)
    {
        const Gambler* gambler = TheCraps->GetSeat(seat);
        banks[seat] = gambler ? gambler->GetBank()->GetAmount().dollars : 0;
        if (BankOf(gambler) >= 0 && (!leader || BankOf(gambler) > BankOf(leader)))
            leader = gambler;
    }
    // After the sort the last entry but one is the runner-up's bank. With a buy-in of 1000 and a
    // runner-up at 1200, the leader needs more than 1400.
    std::sort(banks.begin(), banks.end());
    return leader == this && BankOf(this) > banks[banks.size() - 2] + BuyInShare(kFarAheadPercent);
}

// Stays true once the count reaches the tournament's length; a room outside tournament play
// answers false.
int32_t CrapsPlayer::IsLastTournamentRound()
{
    CasinoRoom* room = CasinoRoom::Current();
    return room && room->IsTournamentPlay() && RoundsPlayed() >= room->GetTournamentRounds();
}
