#include "outside/network/LoopbackService.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

namespace
{
constexpr int32_t kRecordHeader = 5;
constexpr const char* kGameOption = "game";

uint64_t SystemMs()
{
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::steady_clock::now().time_since_epoch())
                                     .count());
}

void SystemSleep(uint64_t ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void CopyText(const std::string& text, char* buffer, size_t size)
{
    const size_t length = std::min(text.size(), size - 1);
    std::memcpy(buffer, text.data(), length);
    buffer[length] = 0;
}
} // namespace

LoopbackService::LoopbackService(std::string host, uint16_t port, std::string user,
                                 std::string table, std::string configFolder,
                                 const std::string& outboxPath, Clock clock, Sleep sleep)
    : host(std::move(host)), port(port), user(std::move(user)), table(std::move(table)),
      configFolder(std::move(configFolder)), clock(clock ? std::move(clock) : Clock(SystemMs)),
      sleep(sleep ? std::move(sleep) : Sleep(SystemSleep)), outbox(outboxPath)
{
}

LoopbackService::~LoopbackService()
{
    {
        const std::lock_guard<std::mutex> lock(keeping);
        stopping = true;
    }
    stop.notify_all();
    if (keeper.joinable())
        keeper.join();
}

void LoopbackService::KeepAlive()
{
    if (!keeper.joinable())
        keeper = std::thread(&LoopbackService::Keep, this);
}

void LoopbackService::Keep()
{
    std::unique_lock<std::mutex> lock(keeping);
    while (
        !stop.wait_for(lock, std::chrono::milliseconds(kKeepAliveMs), [this] { return stopping; }))
    {
        const std::lock_guard<std::recursive_mutex> reading(busy);
        Poll();
    }
}

// A refused write means the game's bank and the account differ: said once each, so that it is
// seen in the program's output.
void LoopbackService::Poll()
{
    if (!link)
        return;
    link->Poll(clock());
    for (const std::string& text : link->TakeRefused())
        std::fprintf(stderr, "network library: the game server refused %s's write of %s\n",
                     user.c_str(), text.c_str());
}

void LoopbackService::GameAttempted(GameNameFilter filter)
{
    const std::lock_guard<std::recursive_mutex> lock(busy);
    if (link || !filter || filter(table.c_str()) != 1)
        return;
    link = std::make_unique<LoopbackLink>(host, port, user, table, configFolder);
    Poll();
}

// Leaving frees the seat at once for the others; the next game sits down anew. A link that is
// waiting for a lost server is kept: the player is seated again when the server is back.
void LoopbackService::CloseGame()
{
    const std::lock_guard<std::recursive_mutex> lock(busy);
    if (link && link->IsSeated())
        link.reset();
}

void LoopbackService::Send(const uint8_t* record, int32_t length)
{
    const std::lock_guard<std::recursive_mutex> lock(busy);
    if (link && record && length >= kRecordHeader)
    {
        outbox.Record(record, length);
        link->Send({record, static_cast<size_t>(length)});
    }
    Poll();
}

int32_t LoopbackService::AnyWaiting()
{
    const std::lock_guard<std::recursive_mutex> lock(busy);
    Poll();
    for (int32_t slot = 0; link && slot < LoopbackLink::kSlots; ++slot)
        if (link->Peek(slot))
            return 0;
    return -1;
}

int32_t LoopbackService::Peek(int32_t* dataLength, int32_t slot) const
{
    const std::lock_guard<std::recursive_mutex> lock(busy);
    const std::vector<uint8_t>* record = link ? link->Peek(slot) : nullptr;
    if (!record)
        return -1;
    const int32_t length = static_cast<int32_t>(record->size());
    if (dataLength)
        *dataLength = length - kRecordHeader;
    return length;
}

int32_t LoopbackService::Receive(uint8_t* buffer, int32_t length, int32_t slot)
{
    const std::lock_guard<std::recursive_mutex> lock(busy);
    if (!link || !link->Peek(slot) || !buffer || length <= 0)
        return -1;
    const std::vector<uint8_t> record = link->Take(slot);
    const size_t copied = std::min(record.size(), static_cast<size_t>(length));
    std::memcpy(buffer, record.data(), copied);
    return static_cast<int32_t>(copied);
}

int32_t LoopbackService::PlayerCount() const
{
    const std::lock_guard<std::recursive_mutex> lock(busy);
    int32_t count = 0;
    for (int32_t seat = 0; link && seat < 8; ++seat)
        count += !link->Name(seat).empty();
    return count;
}

int32_t LoopbackService::OwnSeat() const
{
    const std::lock_guard<std::recursive_mutex> lock(busy);
    return link && link->IsSeated() ? link->OwnSlot() : 0;
}

int32_t LoopbackService::PlayerName(char* name, int32_t seat) const
{
    const std::lock_guard<std::recursive_mutex> lock(busy);
    const std::string& known = link ? link->Name(seat) : std::string();
    if (name)
        CopyText(known, name, kPlayerNameSize);
    return !known.empty();
}

// Before the game's filter has chosen a table, and after a game is closed, there is nothing to
// do yet.
int32_t LoopbackService::ConnectStatus()
{
    const std::lock_guard<std::recursive_mutex> lock(busy);
    if (!link)
        return 0;
    Poll();
    const int32_t status = link->ConnectStatus();
    return status == 1 && link->PeekJoined() >= 0 ? 2 : status;
}

int32_t LoopbackService::NewPlayerIndex()
{
    const std::lock_guard<std::recursive_mutex> lock(busy);
    return link ? link->TakeJoined() : -1;
}

int32_t LoopbackService::PlayerStatus(int32_t seat) const
{
    const std::lock_guard<std::recursive_mutex> lock(busy);
    return link && !link->Name(seat).empty() ? 1 : -1;
}

void LoopbackService::GameOption(const char* name, char* text) const
{
    if (text)
        CopyText(name && std::strcmp(name, kGameOption) == 0 ? table : std::string(), text,
                 kGameOptionSize);
}

int32_t LoopbackService::WasRunning() const
{
    const std::lock_guard<std::recursive_mutex> lock(busy);
    return link && link->JoinedRunningGame() ? 1 : 0;
}

void LoopbackService::SaveUserData(const char* text, int32_t length, const char* key)
{
    const std::lock_guard<std::recursive_mutex> lock(busy);
    if (!link || !text || !key || length < 0)
        return;
    const std::string value(text, strnlen(text, static_cast<size_t>(length)));
    outbox.UserData(key, value);
    link->SaveUserData(key, value);
    Poll();
}

// The game would ask again every tenth of a second for as long as it hears "not yet", so the
// answer is waited for here; a server that has gone away answers "no data to be had" once the
// link gives up, and "not yet" while it may still come back.
int32_t LoopbackService::UserData(char* buffer, int32_t size, const char* key)
{
    const std::lock_guard<std::recursive_mutex> lock(busy);
    if (!link || !key)
        return -2;
    Poll();
    if (!link->IsSeated())
        return link->IsGivenUp() ? -2 : 0;
    link->AskUserData(key);
    const uint64_t until = clock() + kUserDataWaitMs;
    for (;;)
    {
        Poll();
        if (std::optional<LoopbackLink::UserData> answer = link->TakeUserData())
        {
            // An empty account has no text to read: the game opens it as it opens a missing one.
            if (answer->status <= 0)
                return answer->status < 0 ? answer->status : -1;
            if (!buffer || size <= 0)
                return -2;
            const size_t length = std::min(answer->text.size(), static_cast<size_t>(size));
            std::memcpy(buffer, answer->text.data(), length);
            return static_cast<int32_t>(length);
        }
        if (clock() >= until)
            return 0;
        sleep(kUserDataPollMs);
    }
}
