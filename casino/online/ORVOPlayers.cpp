/*
 * Keeps the seats in step with the network library. ReadPlayers takes in every seat, and later
 * changes come one seat at a time through joining, leaving or a lost connection. The player count,
 * the occupied and left flags and the names have to agree, and the adapter, when there is one, is
 * told of the changes.
 */
#include "casino/online/NetworkLibrary.h"
#include "casino/online/ORVO.h"
#include "engine/kel/ShowMessageBox.h"
#include "engine/platform/StartupFacts.h"
#include "engine/platform/SystemMessageBox.h"

#include <algorithm>
#include <string>

namespace
{

// Library names end inside their buffers whatever the library wrote.
int32_t ReadName(std::array<char, kPlayerNameSize>& name, int32_t seat)
{
    const int32_t present = Network().GetPlayerXName(name.data(), seat);
    name.back() = 0;
    return present;
}

} // namespace

void ORVO::ReadPlayers()
{
    NetworkEntries& network = Network();
    if (!active)
        return;
    char buffer[256] = {};
    playerCount = network.GetNumberOfPlayers(buffer);
    const int32_t own = network.GetMyPlayerNumber();
    ownPlayer = IsSeat(own) ? own : ownPlayer;
    for (int32_t seat = 0; seat < kPlayers; ++seat)
    {
        ClearSeat(seat);
        occupied[seat] = ReadName(names[seat], seat);
    }
    isNew.fill(0);
    if (network.WasGameRunning() == 1)
        isNew[ownPlayer] = 1;
    if (adapter)
        adapter->PlayersRead();
}

int32_t ORVO::AddPlayer(int32_t seat)
{
    if (!IsSeat(seat))
        return 1;
    // A seat announced twice must not count twice: with three players, a repeat for an occupied
    // seat goes down to two here and back to three below.
    if (occupied[seat])
        --playerCount;
    ClearSeat(seat);
    left[seat] = 0;
    isNew[seat] = 1;
    occupied[seat] = active ? ReadName(names[seat], seat) : 0;
    if (occupied[seat])
        ++playerCount;
    if (active)
        Network().ActivateNewPlayerX(seat);
    if (adapter)
        adapter->PlayerAdded(seat);
    return 1;
}

void ORVO::RemovePlayer(int32_t seat)
{
    if (!IsSeat(seat))
        return;
    isNew[seat] = 0;
    // The adapter may take the removal on itself by returning true; the seat then stays occupied
    // and its left flag is not set here.
    if (adapter && adapter->PlayerRemoved(seat))
        return;
    if (occupied[seat])
        --playerCount;
    occupied[seat] = 0;
    names[seat][0] = 0;
    names[seat][32] = 0;
    // Whatever the player sent before leaving is dropped from here on.
    left[seat] = 1;
}

void ORVO::CheckPlayerConnection(int32_t seat)
{
    if (!IsSeat(seat) || left[seat])
        return;
    const bool checked = occupied[seat] && seat != ownPlayer && active;
    const int32_t status = checked ? Network().CheckPlayerConnectStatus(seat) : 0;
    if (status == -2)
    {
        ShowMessageBox(nullptr, "CheckPlayerConnectStatus() returned -2.", kProductTitle,
                       MB_TASKMODAL);
        return;
    }
    if (status != -1)
        return;
    Trace(("ORVO: player is no longer connected: " + std::to_string(seat) + "\n").c_str());
    // The removal is put off while states are still waiting; the left flag is still clear, so a
    // later poll asks about this seat again.
    if (!futureStates.empty() || QueueHoldsStateMessage())
        return;
    Trace(("ORVO: removing player: " + std::to_string(seat) + "\n").c_str());
    RemovePlayer(seat);
}
