/*
 * Hands server records to the table's handler for their kind and, once a handler has met a newer
 * peer, ends the game. CloseOutOfDate only sets flags, shows the message and asks for the waiting
 * room; HandleServerMessage makes the CloseGame call itself, as its last step after the handler
 * has returned.
 */
#include "casino/online/TableORVO.h"

#include "casino/online/ORVO.h"
#include "engine/kel/ShowMessageBox.h"
#include "engine/kel/kelGame.h"
#include "engine/platform/DebugPrint.h"
#include "engine/platform/IniFile.h"
#include "engine/platform/SystemMessageBox.h"
#include "engine/platform/VApplication.h"

void TableORVO::HandleServerMessage(int32_t sender, uint8_t kind, std::span<const uint8_t> data)
{
    if (OutOfDateVersion)
        return;
    if (kind == kStateKind)
    {
        DebugPrint("HandleServerMessage(): MFS_STATE\n");
        HandleState(data);
    }
    else if (kind == kPlayMessageKind)
    {
        DebugPrint("HandleServerMessage(): MFS_PLAY\n");
        HandlePlay(data);
    }
    else if (kind == kPlayerKind)
    {
        DebugPrint("HandleServerMessage(): MFS_PLAYER\n");
        HandlePlayer(data);
    }
    // Closing deletes the adapter: nothing of it may run after.
    if (closing && connection)
        connection->CloseGame();
}

int32_t TableORVO::OwnSeat() const
{
    // A player number of 4 or more gives -1 just like a missing connection, so a result that is
    // not negative can index four seats.
    const int32_t own = connection ? connection->GetOwnPlayerNumber() : -1;
    return own >= 0 && own < 4 ? own : -1;
}

void TableORVO::CloseOutOfDate(const char* text)
{
    // Both flags are set before the box opens, so a record that arrives while it is up is dropped
    // at the top of HandleServerMessage.
    OutOfDateVersion = 1;
    closing = true;
    ShowMessageBox(nullptr, text, "Network Game", MB_TASKMODAL | MB_ICONEXCLAMATION);
    if (TheGame)
        TheGame->RequestRoom(ORVO::kWaitingRoom);
}

bool TableORVO::ReadBotSetting()
{
    if (!TheApplication || !TheApplication->GetSettings())
        return false;
    IniFile network(TheApplication->GetSettings()->GetPath().c_str(), "Network");
    return network.GetInt("Bot", 0) == 1;
}
