/*
 * Moves records between the network library and the table's adapter. DoFrame polls at spaced
 * ticks, ReceiveFrom checks each record and queues it, and CheckForAMessage then takes out at most
 * one eligible message per poll for the adapter or for HandleSystemMessage. A game message
 * dispatched while processing is set is kept as a future state, dropped or queued again. Outgoing
 * data passes through Send, which puts a five-byte header in front.
 */
#include "casino/online/NetworkLibrary.h"
#include "casino/online/ORVO.h"
#include "engine/kel/ShowMessageBox.h"
#include "engine/kel/kelGame.h"
#include "engine/platform/DebugPrint.h"
#include "engine/platform/PlatformBackend.h"
#include "engine/platform/StartupFacts.h"
#include "engine/platform/SystemMessageBox.h"

#include <algorithm>
#include <vector>

namespace
{

// A library stuck answering that records wait, or handing out bad ones, cannot hold the frame.
constexpr int32_t kMaxRecordsPerPoll = 32;
constexpr uint32_t kPollSpacingTicks = 6;
// Shared by every core, so the spacing holds across sessions.
uint32_t lastPollTick = 0;

bool IsStateKind(int32_t kind)
{
    return kind == 16 || kind == 17;
}

// Game records other than a player's own leaving come only from the game server.
bool IsServerOnlyKind(int32_t kind)
{
    return kind >= 16 && kind <= 96 && kind != 22;
}

} // namespace

void ORVO::Send(int32_t kind, std::span<const uint8_t> data)
{
    if (!active || !Network().SendTCPMessage)
        return;
    // The length field has three bytes, low byte first, so the data is cut at 0xFFFFFF bytes. For
    // 300 bytes of data the header begins 0x2C, 0x01, 0x00 and the whole record is 305 bytes.
    const auto length = static_cast<uint32_t>(std::min<size_t>(data.size(), 0xFFFFFF));
    std::vector<uint8_t> record(length + 5);
    record[0] = static_cast<uint8_t>(length);
    record[1] = static_cast<uint8_t>(length >> 8);
    record[2] = static_cast<uint8_t>(length >> 16);
    record[3] = adapter ? static_cast<uint8_t>(adapter->GetTableCode()) : 0;
    record[4] = static_cast<uint8_t>(kind);
    std::copy_n(data.begin(), length, record.begin() + 5);
    Network().SendTCPMessage(record.data(), static_cast<int32_t>(record.size()));
    ++sentCount;
}

void ORVO::SendToServer(int32_t kind, std::span<const uint8_t> data)
{
    Trace("------> SendToServer()\n");
    Send(kind, data);
}

void ORVO::SendQuiet(int32_t kind, std::span<const uint8_t> data)
{
    Send(kind, data);
}

// Writes the line locally and, once a remote log target is set, also sends it as kind 133. It goes
// out by SendParameters and Send, neither of which traces, so it cannot call itself again. The
// outgoing list is cleared for this, so parameters being gathered must be sent before anything is
// traced.
void ORVO::Trace(const char* text)
{
    char header[160];
    std::snprintf(header, sizeof header, "%s (player %d) (state = %ld) says:\n",
                  GetPlayerName(ownPlayer), ownPlayer, static_cast<long>(currentState));
    const std::string line = std::string(header) + text;
    DebugPrint("%s", line.c_str());
    if (remoteLogTarget == -1)
        return;
    outgoing.Clear();
    outgoing.AddString("STRING", line.c_str());
    SendParameters(133);
}

void ORVO::AssertNotHoldingMessages()
{
    if (adapter)
        DebugPrint("ORVO: Asserted not holding messages.\n");
}

bool ORVO::QueueHoldsStateMessage() const
{
    return std::any_of(queue.begin(), queue.end(),
                       [](const auto& message) { return IsStateKind(message->GetKind()); });
}

void ORVO::DoFrame()
{
    if (adapter && adapter->HasGame())
        PollNetwork();
    if (!adapter || !adapter->IsReadyForMessages())
        return;
    if (!processing && futureStates.empty() && !QueueHoldsStateMessage() &&
        !adapter->IsIdleCheckWanted())
        return;
    const uint64_t now = HasPlatform() ? Platform().Milliseconds() : 0;
    // Both stamps must be at least 1000 ms old: with stamps of 5000 and 5400 this first passes at
    // 6400.
    if (now >= resetStamps[0] + 1000 && now >= resetStamps[1] + 1000 && !processing && adapter)
        adapter->IsHoldingMessages();
}

// True when a record of the slot was taken, which ends the scan; false when it has none or it
// came in at the wrong size, and the next slot is tried.
bool ORVO::ReceiveFrom(int32_t slot)
{
    NetworkEntries& network = Network();
    int32_t dataLength = 0;
    const int32_t peeked = network.PeekForTCPMessage(&dataLength, kMaxRecordData, slot);
    if (peeked < 0)
        return false;
    ++receivedCount;
    // A length beyond the limit, or one that disagrees with the peek, is still taken off the
    // line so that it cannot block every later record, and dropped.
    const bool sane = dataLength >= 0 && dataLength <= kMaxRecordData && peeked == dataLength + 5;
    // The clamp keeps the buffer between 5 and kMaxRecordData + 5 bytes even when the reported
    // length is negative or huge. A sane record with 20 bytes of data peeks as 25, and the receive
    // must return 25 too.
    std::vector<uint8_t> buffer(static_cast<size_t>(std::clamp(dataLength, 0, kMaxRecordData)) + 5);
    const int32_t received =
        network.RecvTCPMessage(buffer.data(), static_cast<int32_t>(buffer.size()), slot);
    if (!sane || received != peeked)
    {
        ShowMessageBox(nullptr, "Incorrect size of incoming message.", kProductTitle, MB_TASKMODAL);
        return false;
    }
    auto message = std::make_unique<Message>(
        slot, buffer[4], std::span<const uint8_t>(buffer).subspan(5, dataLength));
    if (!message->IsWellFormed())
    {
        DebugPrint("ORVO: dropped a malformed record of kind %d from %d\n", message->GetKind(),
                   slot);
        return true;
    }
    if (slot != kServerSlot && IsServerOnlyKind(message->GetKind()))
    {
        DebugPrint("ORVO: dropped a record of kind %d that only the server sends, from %d\n",
                   message->GetKind(), slot);
        return true;
    }
    // The adapter sees the message as it arrives and can use it up by returning true; it then does
    // not enter the queue.
    if (adapter && adapter->HasGame() && adapter->PreviewMessage(*message))
        return true;
    queue.push_back(std::move(message));
    return true;
}

void ORVO::PollNetwork()
{
    if (!active || !TheGame)
        return;
    const uint32_t tick = TheGame->GetTick();
    // The unsigned difference stays right when the tick counter wraps. After a poll at tick 100,
    // tick 106 is still too early and 107 polls again.
    if (tick - lastPollTick <= kPollSpacingTicks)
        return;
    lastPollTick = tick;
    NetworkEntries& network = Network();
    for (int32_t records = 0; records < kMaxRecordsPerPoll && network.CheckForAnyTCPMessage() == 0;
         ++records)
    {
        // The players in turn, then the game server's own slot.
        for (int32_t slot = 0; slot <= kServerSlot; ++slot)
        {
            // A record taken ends the scan, and the next scan starts again at slot 0, so a busy
            // low slot is served before the higher ones.
            if (ReceiveFrom(slot))
                break;
        }
    }
    if (adapter && adapter->IsReadyForMessages())
    {
        switch (CheckGameConnection())
        {
            // A lost game sends the player to the waiting room, or to the lobby when already
            // waiting. This case and the next return before the dispatch below, so queued messages
            // stay where they are.
            case 0:
                TheGame->RequestRoom(
                    TheGame->GetCurrentRoomNumber() == kWaitingRoom ? kLobby : kWaitingRoom);
                return;
            case 1:
                return;
            default:
                for (int32_t seat = 0; seat < kPlayers; ++seat)
                {
                    if (occupied[seat])
                        CheckPlayerConnection(seat);
                }
        }
    }
    if (adapter && adapter->HasGame())
        CheckForAMessage();
}

// Gives 0 when the game is lost, 1 while it is still being waited for and 2 when it runs. The
// library's 0 and 1 become 1 and 2; anything higher announces a new player, who is seated by
// AddPlayer before 2 is returned. A missing library entry counts as lost.
int32_t ORVO::CheckGameConnection()
{
    NetworkEntries& network = Network();
    if (!network.CheckGameConnectStatus)
        return 0;
    const int32_t status = network.CheckGameConnectStatus();
    if (status < 0)
        return 0;
    if (status <= 1)
        return status + 1;
    int32_t seat = network.GetNewPlayersIndex();
    if (!IsSeat(seat))
    {
        ShowMessageBox(nullptr,
                       "A new player joined the game, but was not initialized properly.  Will "
                       "now attempt re-initialization.",
                       "Network Error", MB_TASKMODAL | kAboveAll);
        seat = network.GetNewPlayersIndex();
        if (!IsSeat(seat))
        {
            ShowMessageBox(nullptr,
                           "Unable to initialize the new player.  You are out of sync and will "
                           "be disconnected.",
                           "Network Error", MB_TASKMODAL);
            return 0;
        }
    }
    AddPlayer(seat);
    return 2;
}

// System messages, from 128 up, pass whatever the adapter's state. Game messages need a ready
// adapter, and while it holds messages only 18, 19 and 22 get through; a 20 or an 80 keeps its
// place in the queue.
bool ORVO::IsEligible(const Message& message)
{
    const int32_t kind = message.GetKind();
    if (kind >= 128)
        return true;
    if (!adapter || !adapter->IsReadyForMessages())
        return false;
    return !adapter->IsHoldingMessages() || kind == 18 || kind == 19 || kind == 22;
}

void ORVO::CheckForAMessage()
{
    // The first eligible message is taken, not the front one, so a chat line can overtake a held
    // game message.
    const auto found = std::find_if(queue.begin(), queue.end(),
                                    [this](const auto& message) { return IsEligible(*message); });
    if (found == queue.end())
        return;
    Trace("ORVO: CheckForAMessage() found a message\n");
    std::unique_ptr<Message> message = std::move(*found);
    // The message leaves the queue before it is dispatched, since the dispatch can push onto the
    // same queue.
    queue.erase(found);
    if (HasLeft(message->GetSender()))
    {
        Trace("ORVO: Ignoring message from user who already left\n");
        return;
    }
    const int32_t kind = message->GetKind();
    ++dispatchDepth;
    if (kind >= 16 && kind <= 96)
        DispatchGameMessage(message);
    else if (kind >= 128 && kind <= 137)
        HandleSystemMessage(*message);
    // A retired adapter may still have one of its methods on the stack, so the list is emptied
    // only when the outermost dispatch is done.
    if (--dispatchDepth == 0)
        retiredAdapters.clear();
}

// Returns false only when the message was moved back to the queue; the caller's pointer is then
// empty.
bool ORVO::DispatchGameMessage(std::unique_ptr<Message>& message)
{
    const int32_t kind = message->GetKind();
    const int32_t sender = message->GetSender();
    if (processing)
    {
        switch (kind)
        {
            case 16:
                Trace("*** Queueing SM_NEWSTATE message received while processing.\n");
                AddFutureState(*message);
                return true;
            case 17:
                // Kind 17 is kept only when it is newer than the current state and no other state
                // is waiting: with currentState at 7, number 7 is dropped and 8 can be kept.
                if (message->GetStateNumber() > currentState && futureStates.empty() &&
                    !QueueHoldsStateMessage())
                {
                    Trace("*** Queueing SM_PREVSTATE message received while processing.\n");
                    AddFutureState(*message);
                }
                return true;
            case 18:
                Trace("*** Ignoring SM_WAITINGFORYOURMOVE message received while processing.\n");
                return true;
            default:
                Trace("*** Requeuing miscellaneous message received while processing.\n");
                queue.push_back(std::move(message));
                return false;
        }
    }
    processing = 1;
    // Kind 22 frees a seat and is handled even without an adapter. The other cases call the
    // adapter, so without one the kind becomes 0 and falls to the default.
    switch (adapter || kind == 22 ? kind : 0)
    {
        case 19:
            adapter->HandleMessage19(sender, *message);
            break;
        case 20:
            adapter->HandleMessage20(sender, message->GetData());
            break;
        case 21:
            adapter->HandleMessage21(sender, *message);
            break;
        case 22:
            // A player's own notice that it leaves; the server's slot has no seat to free.
            if (IsSeat(sender))
                RemovePlayer(sender);
            break;
        case 23:
            adapter->HandleMessage23(sender, message->GetData());
            break;
        case 80:
        case 81:
        case 82:
            adapter->HandleServerMessage(sender, static_cast<uint8_t>(kind), message->GetData());
            break;
        default:
            break;
    }
    // Every dispatch ends its processing, the state messages' too: a flag left set would send
    // every later game message round the queue for ever.
    processing = 0;
    return true;
}

void ORVO::AddFutureState(const Message& state)
{
    std::unique_ptr<FutureState> record = adapter ? adapter->NewFutureState() : nullptr;
    // An adapter that keeps no future states has nothing to put them in: the state is dropped.
    if (!record)
        return;
    const std::span<const uint8_t> data = state.GetData();
    const size_t size =
        std::min<size_t>(static_cast<uint16_t>(adapter->GetFutureStateSize()), data.size());
    record->bytes.assign(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(size));
    // Data shorter than four bytes is filled up with zeros before StateNumber reads the record.
    record->bytes.resize(std::max<size_t>(record->bytes.size(), 4));
    const int32_t number = record->StateNumber();
    // Keeps the list in rising order of state number: 6 goes between 5 and 7, and a second 7 lands
    // just before the first, so equal numbers are neighbours for the check below.
    const auto place =
        std::find_if(futureStates.begin(), futureStates.end(),
                     [number](const auto& kept) { return kept->StateNumber() >= number; });
    futureStates.insert(place, std::move(record));
    for (auto first = futureStates.begin(), second = std::next(first); second != futureStates.end();
         ++first, ++second)
    {
        // A conflict is only reported; both states stay in the list.
        if ((*first)->StateNumber() == (*second)->StateNumber() &&
            !adapter->FutureStatesAgree(**first, **second))
        {
            const std::string text =
                "Player " + std::to_string(ownPlayer) +
                " says: *** Have conflicting FUTURE states in ORVO::AddFutureState()\n";
            ShowMessageBox(nullptr, text.c_str(), "ORVO Error", MB_TASKMODAL);
            return;
        }
    }
}

// Drops the queued messages of one sender, or of everyone for -1. Future states already set aside
// are not touched.
void ORVO::FlushMessages(int32_t player)
{
    queue.remove_if([player](const auto& message)
                    { return player == -1 || message->GetSender() == player; });
}
