/*
 * Gives the plain behaviour of a casino room. Start-up and events go straight to BoardRoom, the
 * bet limits are asked of the current game at each call, and most other methods do nothing or
 * return a fixed answer.
 */
#include "casino/CasinoRoom.h"

#include "casino/Game.h"

CasinoRoom::CasinoRoom() = default;

CasinoRoom::~CasinoRoom() = default;

CasinoRoom* CasinoRoom::Current()
{
    // No game, no room and a room of another kind all give null, so callers must test the result.
    return dynamic_cast<CasinoRoom*>(TheGame ? TheGame->GetRoom() : nullptr);
}

void CasinoRoom::Init()
{
    BoardRoom::Init();
}

int32_t CasinoRoom::HandleEvent(kelEvent& event)
{
    return BoardRoom::HandleEvent(event);
}

void CasinoRoom::ModalPlaneSet() {}

void CasinoRoom::ModalPlaneCleared() {}

void CasinoRoom::ApplyOptions(PlayerRecord*) {}

int32_t CasinoRoom::GetMinimumBet()
{
    // GetTableLimits fills both values; with no game they stay 0, and so does the result.
    int32_t minimum = 0;
    int32_t maximum = 0;
    if (Game* game = TheCasinoGame())
        game->GetTableLimits(minimum, maximum);
    return minimum;
}

int32_t CasinoRoom::GetTableMaximum()
{
    int32_t minimum = 0;
    int32_t maximum = 0;
    if (Game* game = TheCasinoGame())
        game->GetTableLimits(minimum, maximum);
    return maximum;
}

void CasinoRoom::GetTutorialPosition(int32_t& x, int32_t& y)
{
    x = 0;
    y = 0;
}

int32_t CasinoRoom::IsSeatBetHidden(int32_t)
{
    return 0;
}
void CasinoRoom::SetCurrentGambler(Gambler*, int32_t) {}
void CasinoRoom::UpdateBetDisplay(Gambler*) {}
void CasinoRoom::ShowBank(Gambler*, int32_t) {}
void CasinoRoom::CloseMenus() {}
void CasinoRoom::ClosePopUpPlane() {}
void CasinoRoom::ShowGamblerStatistics(BoardCharacter*) {}
void CasinoRoom::OpenGameDialog(int32_t, int32_t) {}
Money* CasinoRoom::GetTableMaximumMoney()
{
    // Each call rewrites betCap and returns its address, so a caller that needs the amount later
    // must copy it and must not delete the pointer.
    betCap = MakeMoney(GetTableMaximum(), 0);
    return &betCap;
}
void CasinoRoom::LinkSharedBanks() {}
void CasinoRoom::ApplySeatChanges(PlayerRecord*) {}
void CasinoRoom::SyncTutorial() {}
void CasinoRoom::RequestHint() {}
void CasinoRoom::ShowRepayLoanDialog(const char*) {}
void CasinoRoom::ShowCreditCardDialog(const char*) {}
int32_t CasinoRoom::IsTournamentPlay() const
{
    Game* game = TheCasinoGame();
    // The game's tournament answer counts only at a game table; elsewhere, or with no game, the
    // result is 0.
    return game && game->IsAtGameTable() && game->IsTournamentPlay();
}
int32_t CasinoRoom::BarViewOfRoom()
{
    return kBarView;
}
int32_t CasinoRoom::ToggleXOfRoom()
{
    return 205;
}
void CasinoRoom::MakeBar() {}
void CasinoRoom::MakeBetTexts() {}
void CasinoRoom::OpenBar() {}
