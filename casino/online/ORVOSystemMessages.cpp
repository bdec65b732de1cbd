/*
 * Handles the messages that pass between programs beside the play itself: chat, versions, remote
 * tracing, sounds, ejection and ping. Requests and answers are gathered as name and value pairs in
 * the shared outgoing list, which SendParameters sends and empties. A request names its target in
 * PLAYERNUM, and this program acts on it only when the number is its own. EjectOrPingPlayer is the
 * sending side of the ejection and ping cases in HandleSystemMessage.
 */
#include "casino/online/ChatLog.h"
#include "casino/online/NetworkLibrary.h"
#include "casino/online/ORVO.h"
#include "engine/kel/ShowMessageBox.h"
#include "engine/kel/kelGame.h"
#include "engine/platform/DebugPrint.h"
#include "engine/platform/IniFile.h"
#include "engine/platform/PlatformBackend.h"
#include "engine/platform/SystemMessageBox.h"
#include "engine/platform/VApplication.h"

#include <climits>
#include <string>

namespace
{

// When a ping went out, in the system's milliseconds; -1 while none is pending.
int64_t pingClock = -1;

uint64_t Now()
{
    return HasPlatform() ? Platform().Milliseconds() : 0;
}

// Another player may read this program's trace lines only when the player allows it: they hold
// names, states and every record sent.
bool RemoteLogAllowed()
{
    if (!TheApplication || !TheApplication->GetSettings())
        return false;
    IniFile network(TheApplication->GetSettings()->GetPath().c_str(), "Network");
    return network.GetInt("RemoteLog", 0) == 1;
}

} // namespace

void ORVO::AddStringParameter(const char* name, const char* value)
{
    outgoing.AddString(name, value);
}

void ORVO::AddIntParameter(const char* name, int32_t value)
{
    outgoing.AddInt(name, value);
}

void ORVO::ClearParameters()
{
    outgoing.Clear();
}

// With nothing added, the data sent is one zero byte. The list is emptied afterwards, so the next
// message does not inherit these pairs.
void ORVO::SendParameters(int32_t kind)
{
    Send(kind, outgoing.Bytes());
    outgoing.Clear();
}

// The player a message names; a missing or impossible number makes the message concern nobody,
// rather than player 0. The server's slot (8) is no player either.
int32_t ORVO::ReadPlayerNumber(const Message& message)
{
    const auto number = ParameterText::FindInt(message.GetData(), "PLAYERNUM", 0, 8);
    if (!number)
    {
        DebugPrint("GetMessageIntParameter(): parameter: %s, got illegal value\n", "PLAYERNUM");
        return -1;
    }
    return IsSeat(*number) ? *number : -1;
}

// The captain is the lowest occupied seat: with seats 2 and 5 taken it is 2, and the role passes
// to 5 once seat 2 is freed. With no seat taken, seat 0 counts as captain.
bool ORVO::IsCaptain(int32_t seat) const
{
    for (int32_t candidate = 0; candidate < kPlayers; ++candidate)
    {
        if (occupied[candidate])
            return candidate == seat;
    }
    return seat == 0;
}

// The game server's lines stand without a name.
void ORVO::ShowChatLine(int32_t sender, const std::string& line)
{
    if (chatLog)
        chatLog->AddLine(IsSeat(sender) ? sender : -1, line.c_str());
    DebugPrint("%s\n", line.c_str());
}

void ORVO::HandleSystemMessage(Message& message)
{
    const int32_t sender = message.GetSender();
    const std::span<const uint8_t> data = message.GetData();
    switch (message.GetKind())
    {
        case 128:
            if (sender != ownPlayer)
                ShowChatLine(sender, reinterpret_cast<const char*>(data.data()));
            break;
        case 129:
            if (adapter)
                adapter->HandleMessage129(sender, message);
            break;
        case 130:
            if (ReadPlayerNumber(message) == ownPlayer)
            {
                outgoing.Clear();
                outgoing.AddString("VERSION", PatchVersionText);
                SendParameters(131);
            }
            break;
        case 131:
            ShowChatLine(sender, "Player " + std::to_string(sender) + " has version: " +
                                     ParameterText::Find(data, "VERSION").value_or(""));
            break;
        // The target is set only when the player's own RemoteLog setting is 1; from then on Trace
        // also sends its lines as kind 133.
        case 132:
            if (ReadPlayerNumber(message) == ownPlayer && RemoteLogAllowed())
                remoteLogTarget = sender;
            break;
        case 133:
            DebugPrint("REMOTE STRING FROM %d: %s\n", sender,
                       ParameterText::Find(data, "STRING").value_or("").c_str());
            break;
        case 134:
            if (sender != ownPlayer && IsSeat(sender) && chatLog)
            {
                // A missing or negative SOUND number is played as code 0.
                const auto code = ParameterText::FindInt(data, "SOUND", 0, INT_MAX);
                chatLog->PlayChatSound(sender, code.value_or(0));
            }
            break;
        case 135:
        {
            const int32_t seat = ReadPlayerNumber(message);
            // Only the captain of this program's own table may eject, and only players.
            if (seat != ownPlayer || !IsSeat(sender) || !IsCaptain(sender))
                break;
            // The adapter is ended before the box is shown, and the room change follows once the
            // box is closed.
            EndAdapter();
            const std::string text = std::string("You have been removed from the game by ") +
                                     GetPlayerName(sender) + ".";
            ShowMessageBox(nullptr, text.c_str(), "Network Game",
                           MB_TASKMODAL | MB_ICONEXCLAMATION);
            if (TheGame)
                TheGame->RequestRoom(kWaitingRoom);
            break;
        }
        case 136:
            if (ReadPlayerNumber(message) == ownPlayer)
            {
                outgoing.Clear();
                SendParameters(137);
            }
            break;
        case 137:
            // The first answer ends the ping, and later ones find -1 and are ignored. A ping sent
            // at 12000 and answered at 12085 shows 85 ms.
            if (pingClock != -1)
            {
                const int64_t elapsed = static_cast<int64_t>(Now()) - pingClock;
                ShowChatLine(sender, "Ping: " + std::to_string(elapsed) + " ms");
                pingClock = -1;
            }
            break;
        default:
            break;
    }
}

// Finds the seat by exact name, taking the first occupied one that matches; for an unknown name or
// the player's own, nothing happens.
void ORVO::EjectOrPingPlayer(const char* name, bool ping)
{
    int32_t seat = -1;
    for (int32_t candidate = 0; candidate < kPlayers && seat < 0; ++candidate)
    {
        if (occupied[candidate] && std::string(names[candidate].data()) == name)
            seat = candidate;
    }
    if (seat < 0 || seat == ownPlayer)
        return;
    if (ping)
    {
        outgoing.Clear();
        outgoing.AddInt("PLAYERNUM", seat);
        SendParameters(136);
        // There is one clock for all pings, so a new ping sent before the answer restarts the
        // measurement.
        pingClock = static_cast<int64_t>(Now());
        return;
    }
    // The receiving program tests the sender again with IsCaptain in case 135, so both sides must
    // agree on which seat is the lowest taken.
    if (!IsCaptain(ownPlayer))
    {
        ShowMessageBox(nullptr, "Only the game captain can initiate player ejection.",
                       "Eject Player", MB_TASKMODAL | MB_ICONQUESTION);
        return;
    }
    const std::string question =
        std::string("Are you sure you want to force ") + name + " to be ejected from the game?";
    if (ShowMessageBox(nullptr, question.c_str(), "Eject Player",
                       MB_TASKMODAL | MB_ICONQUESTION | MB_YESNO) != IDYES)
        return;
    // Counts the players still present. With five of them COUNT is 3: those other than the captain
    // and the player to be ejected.
    int32_t present = 0;
    for (int32_t candidate = 0; candidate < kPlayers; ++candidate)
        present += occupied[candidate] && !left[candidate];
    outgoing.Clear();
    outgoing.AddInt("PLAYERNUM", seat);
    outgoing.AddInt("COUNT", present - 2);
    SendParameters(135);
}
