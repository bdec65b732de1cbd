/*
 * Drives the on-line poker room as a state machine, with each step choosing its successor through
 * SetNextState and either waiting with the timer cleared or moving on with zero ticks. Start
 * builds the table; when an adapter exists it prepares that table for the server and then waits in
 * the first state. Without one, PlayHand and HandOver alternate, one hand a round, until the table
 * reports the game over and the standings are shown. The room and its table are looked up afresh
 * in each step, so no pointer is kept between states.
 */
#include "games/poker/online/WEXRoomPokerScript.h"

#include "casino/online/ORVO.h"
#include "engine/platform/DebugPrint.h"
#include "games/poker/online/PokerORVO.h"
#include "games/poker/online/WEXPokerDrawPlayScript.h"
#include "games/poker/online/WEXPokerGame.h"
#include "games/poker/online/WEXPokerPlayer.h"
#include "games/poker/online/WEXPokerStandingsDialog.h"
#include "games/poker/online/WEXRoomPoker.h"

void WEXRoomPokerScript::ChangeState(int32_t newState)
{
    kelScript::ChangeState(newState);
    DebugPrint("POKER ROOM: state %d\n", static_cast<int>(newState));
    switch (newState)
    {
        case kStart:
            Start();
            break;
        case kPlayHand:
            PlayHand();
            break;
        case kHandOver:
            HandOver();
            break;
        case kGameOver:
            SetNextState(kStandings);
            SetTicks(0);
            break;
        case kStandings:
            ShowStandings();
            break;
        default:
            break;
    }
}

void WEXRoomPokerScript::Start()
{
    WEXRoomPoker* room = WEXRoomPoker::Current();
    if (!room)
        return;
    room->CreateTable();
    WEXPokerGame* table = room->GetTable();
    PokerORVO* adapter = PokerORVO::Current();
    // A table of the room's own has started its first game and waits on the ante.
    if (!adapter)
        return;
    // The server plays every hand from here on: the script has nothing more to do.
    if (ORVO* session = adapter->GetConnection())
        session->OpenTableChat();
    table->SetReadyForMessages(true);
    adapter->InitTable();
    // Empty seats are skipped. The amounts are marked unknown before the seat record is sent, not
    // after it.
    for (int32_t n = 0; n < WEXPokerGame::kSeats; ++n)
        if (WEXPokerPlayer* seat = table->GetSeat(n))
            seat->SetMoney(WEXPokerPlayer::kUnknownMoney);
    adapter->SendSeatRecord();
    ClearTimer();
}

void WEXRoomPokerScript::PlayHand()
{
    WEXRoomPoker* room = WEXRoomPoker::Current();
    WEXPokerGame* table = room ? room->GetTable() : nullptr;
    // Set before the draw script is attached, so that its end finds kHandOver as the next state.
    // Families other than 0 get no script here and go straight on.
    SetNextState(kHandOver);
    if (!table)
        return;
    table->ShowSeats();
    // The flow's end wakes this script into the end-of-hand check.
    if (table->GetFamily() == 0)
        SetScript(new WEXPokerDrawPlayScript);
    else
        SetTicks(0);
}

void WEXRoomPokerScript::HandOver()
{
    WEXRoomPoker* room = WEXRoomPoker::Current();
    WEXPokerGame* table = room ? room->GetTable() : nullptr;
    if (!table)
        return;
    if (!table->IsGameOver())
    {
        // Preparing the ante also shows it, and the cleared timer then holds the script until an
        // answer wakes it into the next hand.
        room->PrepareDialog(WEXRoomPoker::kAnte);
        SetNextState(kPlayHand);
        ClearTimer();
        return;
    }
    // The successor and the timer are settled before the remark receives this script, so nothing
    // here overwrites what the remark does to its timing.
    SetNextState(kGameOver);
    ClearTimer();
    table->SayGameOverRemark(this);
}

void WEXRoomPokerScript::ShowStandings()
{
    WEXRoomPoker* room = WEXRoomPoker::Current();
    WEXPokerGame* table = room ? room->GetTable() : nullptr;
    if (!table)
        return;
    const auto over = table->GetGameOverText();
    WEXPokerStandingsDialog* dialog = table->GetStandingsDialog();
    // Made once and then kept by the table, so a later game over reuses the same dialog with new
    // text.
    if (!dialog)
    {
        dialog = new WEXPokerStandingsDialog(0, true);
        dialog->SetPic(WEXPokerStandingsDialog::kPicture, 0);
        dialog->SetUp();
        dialog->Center(0, 0);
        table->SetStandingsDialog(dialog);
    }
    dialog->ShowWithText(over ? over->text : nullptr);
}
