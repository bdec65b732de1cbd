/*
 * Runs the craps room: creates the table and its round script, then passes the casino's questions
 * about seats, bets and limits on to the table through the global TheCraps. Init has to come
 * first, as it makes the table and joins it to the script; until then the methods that need the
 * table do nothing or return a default such as null, 0 or 1. On-line, Update also keeps the
 * players' done lights current.
 */
#include "games/craps/CrapsRoom.h"

#include "casino/bank/BetArea.h"
#include "casino/room/Game.h"
#include "engine/kel/kelProp.h"
#include "engine/platform/VApplication.h"
#include "games/craps/Craps.h"
#include "games/craps/CrapsBetArea.h"
#include "games/craps/CrapsORVO.h"
#include "games/craps/CrapsPlayer.h"
#include "games/craps/CrapsRoomScript.h"

#include <climits>
#include <utility>

CrapsRoom* TheCrapsRoom = nullptr;

CrapsRoom::CrapsRoom() : DealerTableRoom(CrapsRules::kSeatCount, CrapsRules::kSeatCount)
{
    if (TheGame)
        TheGame->SetWindowTitle("Craps");
    TheCrapsRoom = this;
    SetPic(kRoomView);
}

CrapsRoom::~CrapsRoom()
{
    if (TheGame)
        TheGame->SetWindowTitle(nullptr);
    delete TheCraps;
    delete std::exchange(extraProp, nullptr);
    // Another room may have taken over the global by now, so it is cleared only if it still names
    // this one.
    if (TheCrapsRoom == this)
        TheCrapsRoom = nullptr;
}

void CrapsRoom::Init()
{
    CasinoRoom::Init();
    // The result of new is not kept here: the code below relies on the constructor to set
    // TheCraps.
    if (!TheCraps)
        new Craps;
    if (!extraProp)
    {
        extraProp = new kelProp;
        extraProp->Init();
    }
    SetScript(new CrapsRoomScript);
    // The table gets the script only after SetScript, so that GetScript returns the new one.
    TheCraps->SetRoundScript(GetScript());
}

int32_t CrapsRoom::CanChangePlayers()
{
    return TheCraps ? TheCraps->CanChangePlayers() : 1;
}

void CrapsRoom::ApplyGameRules()
{
    if (TheCraps)
        TheCraps->LoadOptions();
}

Gambler* CrapsRoom::GetCurrentGambler()
{
    return TheCraps ? TheCraps->GetCurrentPlayer() : nullptr;
}

// A seat without a character is nobody's.
Gambler* CrapsRoom::GetGamblerOfCharacter(BoardCharacter* character)
{
    return character ? DealerTableRoom::GetGamblerOfCharacter(character) : nullptr;
}

Gambler* CrapsRoom::GetGambler(int32_t seat)
{
    return TheCraps ? TheCraps->GetSeat(seat) : nullptr;
}

void CrapsRoom::ContinueAfterBroke()
{
    if (kelScript* script = GetScript())
    {
        script->SetNextState(Craps::kPlaceBets);
        script->SetTicks(0);
    }
}

DealerTable* CrapsRoom::GetTable() const
{
    return TheCraps;
}

int32_t CrapsRoom::GetChipBetLimit()
{
    int32_t minimum = 0;
    int32_t maximum = 0;
    if (Game* game = TheCasinoGame())
        game->GetTableLimits(minimum, maximum);
    // The product is taken in 64 bits and capped: a maximum of 5000 with odds of 100 gives 500000,
    // while 50000000 would give 5000000000 and returns INT32_MAX.
    const int64_t limit =
        static_cast<int64_t>(maximum) * (TheCraps ? TheCraps->GetOptions().oddsMultiple : 1);
    return limit > INT32_MAX ? INT32_MAX : static_cast<int32_t>(limit);
}

void CrapsRoom::GetSeatBetTotal(Money& total, int32_t seat)
{
    if (TheCraps)
        TheCraps->GetSeatBetTotal(seat, total);
}

int32_t CrapsRoom::ShowBetAmounts()
{
    return TheCraps ? TheCraps->GetOptions().showBetAmounts : 1;
}

void CrapsRoom::OnGamblerLeaving(Gambler* gambler)
{
    if (TheCraps)
        TheCraps->OnGamblerLeaving(dynamic_cast<CrapsPlayer*>(gambler));
}

void CrapsRoom::OnPlayersChanged()
{
    if (TheCraps)
        TheCraps->OnPlayersChanged();
}

int32_t CrapsRoom::IsPlayerBroke(Gambler* gambler)
{
    if (!gambler)
        gambler = GetCurrentGambler();
    if (!gambler || !TheCraps || IsTournamentPlay() || (gambler->IsHuman() && gambler->IsSkipped()))
        return 0;
    // Chips still on the table keep a player in, since they may yet win; the shared bank's bets
    // are the last thing that can save one.
    if (gambler->CanCoverMinimumBet() || TheCraps->SeatHasBet(gambler->GetSeat()))
        return 0;
    return !SharedBankHasBets(*gambler);
}

// In a tournament the computers' bets stay out of the human's sight until everyone has bet.
int32_t CrapsRoom::IsSeatBetHidden(int32_t seat)
{
    const Gambler* gambler = GetGambler(seat);
    return IsTournamentPlay() && TheCraps && !TheCraps->IsBettingComplete() && gambler &&
           !gambler->IsHuman();
}

void CrapsRoom::RefreshTable()
{
    if (!TheCraps)
        return;
    for (int32_t seat = 0; seat < CrapsRules::kSeatCount; ++seat)
        if (CrapsPlayer* player = TheCraps->GetSeat(seat))
            ShowBank(player, 1);
    for (int32_t area = 0; area < CrapsRules::kAreaCount; ++area)
        if (CrapsBetArea* betArea = TheCraps->GetArea(area))
            betArea->RedrawBets();
}

void CrapsRoom::ShowHint(int32_t tailored)
{
    if (TheCraps)
        TheCraps->ShowHint(tailored);
}

void CrapsRoom::Update()
{
    CasinoRoom::Update();
    if (CrapsORVO::Current())
        CrapsORVO::Current()->UpdateDoneBadges();
}

// The table's count of rounds so far; CrapsPlayer measures it against the room's
// GetTournamentRounds, the length of the tournament.
int32_t CrapsRoom::GetRoundsPlayed()
{
    return TheCraps ? TheCraps->GetTournamentRounds() : 0;
}
