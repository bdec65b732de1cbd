#include "games/paigow/PaigowRoomScript.h"

#include "casino/online/ORVO.h"
#include "casino/room/CasinoRoom.h"
#include "casino/room/Game.h"
#include "games/paigow/Paigow.h"
#include "games/paigow/PaigowDealScript.h"
#include "games/paigow/PaigowORVO.h"

namespace
{
constexpr int32_t kSetUp = 0;
constexpr int32_t kPauseBase = 150;
constexpr int32_t kPausePerSpeed = 20;
} // namespace

void PaigowRoomScript::ChangeState(int32_t newState)
{
    kelScript::ChangeState(newState);
    Paigow* table = ThePaigow;
    if (!table)
        return;
    switch (newState)
    {
        case kSetUp:
            StartRound();
            break;
        case Paigow::kStateDeal:
            // The deal script moves the round on when the last place is dealt.
            ClearTimer();
            SetScript(new PaigowDealScript);
            break;
        case Paigow::kStateRoundOver:
            EndRound();
            break;
        case Paigow::kStateNextRound:
            if (PaigowORVO::Current())
                table->SetReadyForMessages(1);
            else
                table->NextRound();
            break;
        default:
            table->RunStep(newState);
            break;
    }
}

void PaigowRoomScript::StartRound()
{
    ThePaigow->SetUpRound();
    // On-line the server's messages drive the round from here.
    if (PaigowORVO::Current())
    {
        ClearTimer();
        if (TheORVOCore)
            TheORVOCore->OpenTableChat();
        ThePaigow->SetReadyForMessages(1);
        PaigowORVO::Current()->SetUpTable();
        PaigowORVO::Current()->SendSeatRecord();
        return;
    }
    SetNextState(Paigow::kStateOpen);
    Game* game = TheCasinoGame();
    CasinoRoom* room = CasinoRoom::Current();
    if (game && game->IsTournamentPlay() && room)
    {
        // The entry dialog starts the tournament; the settings closed after it count the first
        // round and wake the script.
        ClearTimer();
        return room->OpenTournamentDialog();
    }
    SetTicks(0);
}

// The round-over box waits for its Continue; without it the next round follows a pause.
void PaigowRoomScript::EndRound()
{
    SetNextState(Paigow::kStateNextRound);
    if (ThePaigow->GetOption(Paigow::kContinueButton))
    {
        ClearTimer();
        ThePaigow->ShowRoundOverDialog();
        return;
    }
    Game* game = TheCasinoGame();
    const int32_t speed = game ? game->GetSpeedDelay() : 0;
    SetTicks(speed * kPausePerSpeed + kPauseBase);
}
