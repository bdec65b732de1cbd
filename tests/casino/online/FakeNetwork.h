/*
 * The fake linker fills the core's table with plain functions, and these read and change one
 * shared FakeService, reached through a static pointer. A test sets the service's fields, lets the
 * core load through the linker, then looks at what was sent, saved or counted. Constructing a
 * linker points the shared pointer at its service and destroying it clears the pointer, so the
 * service has to outlive the linker and the entries may be called only in between. Most answers
 * are read at call time, so a field changed halfway through a test takes effect on the next call.
 */
#pragma once

// A stand-in for the service's two libraries: records waiting per slot, what the program sent,
// and the answers the test chose, behind the same table of entries the core calls.

#include "casino/online/NetworkLibrary.h"

#include <array>
#include <cstring>
#include <deque>
#include <set>
#include <string>
#include <vector>

namespace test_support
{

// One record as a test queues it, without the five-byte head that Receive puts in front. The kind
// ends up in a single byte there, so it should stay within 0 to 255.
struct FakeRecord
{
    int32_t kind;
    std::vector<uint8_t> data;
    // What the peek says the data length is, when it lies.
    int32_t announcedLength = -1;
};

struct FakeService
{
    int32_t validation = 0;
    int32_t validations = 0;
    std::string pathAndTail;
    // GetGameOption's answer.
    std::string game;
    int32_t initialize = 1;
    bool validationPresent = true;
    LibraryLoad networkLoad = LibraryLoad::Loaded;
    std::set<std::string> missing;
    // Indexed by slot, 0 to 8: one more than the eight seats that names and playerStatus have.
    // Peek and Receive use the caller's number as the index directly.
    std::array<std::deque<FakeRecord>, 9> waiting;
    std::vector<std::vector<uint8_t>> sent;
    int32_t ownPlayer = 0;
    std::array<std::string, 8> names;
    int32_t connectStatus = 1;
    std::array<int32_t, 8> playerStatus{};
    std::deque<int32_t> newPlayers;
    int32_t wasRunning = 0;
    // GetUserGameData's answers in turn; the last one repeats.
    std::deque<int32_t> bankAnswers = {-1};
    // Copied out by GetData without a terminator, and only when the answer in turn is positive.
    std::string bankText;
    std::vector<std::string> savedBanks;
    int32_t userDataCalls = 0;
    int32_t closes = 0;
    // Records the library says are waiting, even when no slot has one.
    int32_t phantomRecords = 0;

    // The entries are plain function pointers with no room for an object, so this pointer is how
    // they find their service.
    static FakeService* current;
};

inline FakeService* FakeService::current = nullptr;

namespace fake
{
inline FakeService& S()
{
    return *FakeService::current;
}
// Leaves the three number outputs untouched. The path text is copied into a string, so it must not
// be null, and a test can read it after the caller's buffer is gone.
inline int32_t Validate(const char*, int32_t*, int32_t*, int32_t*, const char*,
                        const char* pathAndTail, void*)
{
    S().pathAndTail = pathAndTail;
    ++S().validations;
    return S().validation;
}
inline int32_t Initialize(int32_t*, int32_t, int32_t)
{
    return S().initialize;
}
inline int32_t Close()
{
    ++S().closes;
    return 0;
}
// Keeps a copy of the whole record, head included, so the caller may reuse its buffer at once.
inline int32_t Send(const uint8_t* record, int32_t length)
{
    S().sent.emplace_back(record, record + length);
    return 0;
}
// Zero means that something waits and -1 that nothing does. Phantom records are used up first, one
// per call: with two of them and empty slots the answers run 0, 0, -1, while Peek finds nothing
// each time.
inline int32_t AnyWaiting()
{
    if (S().phantomRecords > 0)
    {
        --S().phantomRecords;
        return 0;
    }
    for (const auto& slot : S().waiting)
    {
        if (!slot.empty())
            return 0;
    }
    return -1;
}
// Leaves the record in its slot. The length handed out covers the data alone and the return value
// adds the five-byte head: three bytes of data give 3 and 8, and with an announced length of 100
// they give 100 and 105. On an empty slot the length is not written.
inline int32_t Peek(int32_t* length, int32_t, int32_t player)
{
    auto& slot = S().waiting[player];
    if (slot.empty())
        return -1;
    const FakeRecord& record = slot.front();
    *length = record.announcedLength >= 0 ? record.announcedLength
                                          : static_cast<int32_t>(record.data.size());
    return *length + 5;
}
// Takes the front record and lays it out as four zero bytes, the kind, then the data. The slot
// must hold a record, so a caller has to peek first.
inline int32_t Receive(uint8_t* buffer, int32_t length, int32_t player)
{
    auto& slot = S().waiting[player];
    // A copy, not a reference, because the pop on the next line destroys the queued record.
    const FakeRecord record = slot.front();
    slot.pop_front();
    std::vector<uint8_t> bytes(5 + record.data.size());
    bytes[4] = static_cast<uint8_t>(record.kind);
    std::copy(record.data.begin(), record.data.end(), bytes.begin() + 5);
    // Copies no more than the caller's length but returns the full size: a record with three data
    // bytes read with a length of 6 writes six bytes and returns 8.
    const auto copied = std::min<size_t>(bytes.size(), static_cast<size_t>(length));
    std::memcpy(buffer, bytes.data(), copied);
    return static_cast<int32_t>(bytes.size());
}
// Counts the seats with a name, so gaps are possible: names at seats 0 and 5 give 2, which is not
// the highest seat plus one.
inline int32_t Players(char*)
{
    int32_t count = 0;
    for (const auto& name : S().names)
        count += !name.empty();
    return count;
}
inline int32_t Own()
{
    return S().ownPlayer;
}
inline int32_t Name(char* name, int32_t player)
{
    // A library that fills the whole buffer, with no terminator.
    std::memset(name, 'x', kPlayerNameSize);
    const std::string& text = S().names[player];
    // The extra byte brings the terminator along. A name of kPlayerNameSize characters or more is
    // cut and leaves the buffer without one.
    std::memcpy(name, text.c_str(), std::min<size_t>(text.size() + 1, kPlayerNameSize));
    return !text.empty();
}
inline int32_t Connection()
{
    return S().connectStatus;
}
inline int32_t GameClose()
{
    return 0;
}
// The option's name is ignored, so whatever option is asked for gets the same text.
inline int32_t Option(const char*, char* text)
{
    // Without a game named, a library that fills the whole buffer, with no terminator.
    std::memset(text, 'o', kGameOptionSize);
    if (!S().game.empty())
        std::memcpy(text, S().game.c_str(), std::min<size_t>(S().game.size() + 1, kGameOptionSize));
    return 0;
}
inline int32_t PlayerStatus(int32_t player)
{
    return S().playerStatus[player];
}
inline int32_t Activate(int32_t)
{
    return 0;
}
// Hands out each queued seat once, in order, then -1 when none is left.
inline int32_t NewPlayer()
{
    if (S().newPlayers.empty())
        return -1;
    const int32_t seat = S().newPlayers.front();
    S().newPlayers.pop_front();
    return seat;
}
inline int32_t WasRunning()
{
    return S().wasRunning;
}
inline int32_t SetState(int32_t)
{
    return 0;
}
inline int32_t TellChat(int32_t, ChatTextCallback, int32_t, int32_t)
{
    return 0;
}
inline int32_t TellSpecial(int32_t, SpecialChatCallback, int32_t, int32_t)
{
    return 0;
}
inline int32_t SetBuffer(const char*, int32_t)
{
    return 0;
}
inline int32_t GetBuffer(char*, int32_t)
{
    return 0;
}
inline void* Gathering()
{
    return nullptr;
}
// The length decides how much is kept, so the text needs no terminator.
inline int32_t SaveData(const char* text, int32_t length, const char*, int32_t)
{
    S().savedBanks.emplace_back(text, static_cast<size_t>(length));
    return 0;
}
// Works through the queued answers: {-1, 4} gives -1 on the first call and 4 on each later one.
// The queue must hold at least one answer.
inline int32_t GetData(char* buffer, int32_t size, const char*, int32_t)
{
    ++S().userDataCalls;
    const int32_t answer = S().bankAnswers.front();
    // The last answer stays queued, which makes it repeat and keeps front() valid on the next
    // call.
    if (S().bankAnswers.size() > 1)
        S().bankAnswers.pop_front();
    if (answer > 0)
        std::memcpy(buffer, S().bankText.data(),
                    std::min<size_t>(S().bankText.size(), static_cast<size_t>(size)));
    return answer;
}
inline int32_t Attempted(int32_t, GameNameFilter, int32_t, int32_t)
{
    return 0;
}
} // namespace fake

// Plays the loader's part without touching any file. What it reports comes from the service's
// validationPresent, networkLoad and missing.
class FakeLinker : public NetworkLinker
{
public:
    // Keeps no copy of the service. A second linker would take over the shared pointer, and the
    // end of either one clears it for both.
    explicit FakeLinker(FakeService& service) { FakeService::current = &service; }
    ~FakeLinker() override { FakeService::current = nullptr; }

    LibraryLoad LoadValidation(NetworkEntries& table) override
    {
        if (!FakeService::current->validationPresent)
            return LibraryLoad::NotFound;
        table.VNWValidate = fake::Validate;
        return LibraryLoad::Loaded;
    }
    void FreeValidation(NetworkEntries& table) override { table.VNWValidate = nullptr; }
    LibraryLoad LoadNetwork(NetworkEntries& table) override
    {
        FakeService& service = *FakeService::current;
        // A failed load returns before any entry is written, so the table stays as it was.
        if (service.networkLoad != LibraryLoad::Loaded)
            return service.networkLoad;
        bool complete = true;
        Fill(table.InitializeDLL, fake::Initialize, "InitializeDLL", complete);
        Fill(table.CloseDLL, fake::Close, "CloseDLL", complete);
        Fill(table.SendTCPMessage, fake::Send, "SendTCPMessage", complete);
        Fill(table.CheckForAnyTCPMessage, fake::AnyWaiting, "CheckForAnyTCPMessage", complete);
        Fill(table.PeekForTCPMessage, fake::Peek, "PeekForTCPMessage", complete);
        Fill(table.RecvTCPMessage, fake::Receive, "RecvTCPMessage", complete);
        Fill(table.GetNumberOfPlayers, fake::Players, "GetNumberOfPlayers", complete);
        Fill(table.GetMyPlayerNumber, fake::Own, "GetMyPlayerNumber", complete);
        Fill(table.GetPlayerXName, fake::Name, "GetPlayerXName", complete);
        Fill(table.CheckGameConnectStatus, fake::Connection, "CheckGameConnectStatus", complete);
        Fill(table.GameClose, fake::GameClose, "GameClose", complete);
        Fill(table.GetGameOption, fake::Option, "GetGameOption", complete);
        Fill(table.CheckPlayerConnectStatus, fake::PlayerStatus, "CheckPlayerConnectStatus",
             complete);
        Fill(table.ActivateNewPlayerX, fake::Activate, "ActivateNewPlayerX", complete);
        Fill(table.GetNewPlayersIndex, fake::NewPlayer, "GetNewPlayersIndex", complete);
        Fill(table.WasGameRunning, fake::WasRunning, "WasGameRunning", complete);
        Fill(table.SetGameState, fake::SetState, "SetGameState", complete);
        Fill(table.TellMeChatMessReceived, fake::TellChat, "TellMeChatMessReceived", complete);
        Fill(table.TellMeSpecialChatReceived, fake::TellSpecial, "TellMeSpecialChatReceived",
             complete);
        // A separate flag whose result is dropped: the three entries filled with it may be missing
        // and the load still counts as Loaded.
        bool optional = true;
        Fill(table.SetGameServerBufferData, fake::SetBuffer, "SetGameServerBufferData", optional);
        Fill(table.GetGameServerBufferData, fake::GetBuffer, "GetGameServerBufferData", optional);
        Fill(table.GetGatheringPlaceHwnd, fake::Gathering, "GetGatheringPlaceHwnd", optional);
        Fill(table.SaveUserGameData, fake::SaveData, "SaveUserGameData", complete);
        Fill(table.GetUserGameData, fake::GetData, "GetUserGameData", complete);
        Fill(table.TellMeGameAttempted, fake::Attempted, "TellMeGameAttempted", complete);
        return complete ? LibraryLoad::Loaded : LibraryLoad::Incomplete;
    }
    // Replaces the whole table, so the validation entry goes with the others.
    void FreeAll(NetworkEntries& table) override { table = NetworkEntries{}; }

private:
    // Sets one entry, or nulls it when the test listed its name as missing. The flag can only go
    // from true to false, so one gap is remembered while the remaining entries are still filled.
    // The name must match the text in missing exactly.
    template <typename Pointer, typename Function>
    static void Fill(Pointer& entry, Function function, const char* name, bool& complete)
    {
        const bool absent = FakeService::current->missing.count(name) != 0;
        entry = absent ? nullptr : function;
        complete = complete && !absent;
    }
};

} // namespace test_support
