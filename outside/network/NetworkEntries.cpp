// The network client library's entries. InitializeDLL reads the settings beside the library: a
// scenario starts the scripted service, a server the loopback mode that plays at our game
// server; with neither, the service answers as one that is not connected. Everything the game
// hears runs inside the program's own calls, the chat callback too; only the loopback mode's
// answers to the server's pings come from a thread of the library's.
#include "outside/network/LoopbackService.h"
#include "outside/network/NetworkLibraryApi.h"
#include "outside/network/NetworkSettings.h"
#include "outside/network/Scenario.h"
#include "outside/network/ScriptedService.h"
#include "outside/network/TokenStore.h"

#include <cstdio>
#include <fstream>
#include <memory>

// Gives each entry C linkage and default visibility before its definition below, which inherits
// both. A definition must repeat the listed parameter types exactly: with other types it would be
// a separate C++ overload, and the exported name would stay undefined.
#define TAVRIN_NETWORK_DECLARE(name, result, parameters)                                           \
    extern "C" __attribute__((visibility("default"))) result name parameters;
// The same macro serves both arguments, so the optional entries are declared and exported too.
TAVRIN_NETWORK_ENTRIES(TAVRIN_NETWORK_DECLARE, TAVRIN_NETWORK_DECLARE)
#undef TAVRIN_NETWORK_DECLARE

namespace
{

// Never null, from loading until after CloseDLL, so the entries call through it unchecked.
// Assigning a new service destroys the previous one.
std::unique_ptr<NetworkService> service = std::make_unique<ScriptedService>();

std::unique_ptr<NetworkService> StartLoopback(const NetworkSettings& settings)
{
    const std::optional<uint16_t> port = settings.ServerPort();
    if (!port)
    {
        std::fprintf(stderr, "network library: no port in the server setting %s\n",
                     settings.server.c_str());
        return std::make_unique<ScriptedService>();
    }
    // No link to the server exists yet: LoopbackService makes it in GameAttempted, once the game's
    // filter returns 1 for the table.
    auto loopback = std::make_unique<LoopbackService>(settings.ServerHost(), *port, settings.user,
                                                      settings.table, TokenStore::DefaultFolder(),
                                                      settings.outbox);
    // The thread may start before there is a link, since Poll returns at once without one. It
    // keeps the object's address, which moving the unique_ptr out does not change.
    loopback->KeepAlive();
    return loopback;
}

// A scenario wins over a server when both are set, and one that cannot be opened does not fall
// back to the server.
std::unique_ptr<NetworkService> StartService()
{
    const NetworkSettings settings = NetworkSettings::ReadBesideLibrary();
    if (settings.scenario.empty())
        return settings.server.empty() ? std::make_unique<ScriptedService>()
                                       : StartLoopback(settings);
    std::ifstream file(settings.scenario, std::ios::binary);
    if (!file)
    {
        std::fprintf(stderr, "network library: cannot read the scenario %s\n",
                     settings.scenario.c_str());
        return std::make_unique<ScriptedService>();
    }
    std::string text;
    text.resize(Scenario::kMaxFile);
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than kMaxFile ends the read early, but gcount still tells the bytes read; a
    // longer file is cut at kMaxFile.
    text.resize(static_cast<size_t>(file.gcount()));
    std::string report;
    Scenario scenario = Scenario::Parse(text, &report);
    if (!report.empty())
        std::fprintf(stderr, "network library: skipped these lines of %s:\n%s",
                     settings.scenario.c_str(), report.c_str());
    return std::make_unique<ScriptedService>(std::move(scenario), settings.outbox);
}

} // namespace

int32_t InitializeDLL(int32_t*, int32_t, int32_t)
{
    // The new service is complete before the old one is destroyed. The result is 1 even when a
    // setting could not be used.
    service = StartService();
    return 1;
}

int32_t CloseDLL()
{
    // Destroying a loopback service joins its thread, so this can wait for a poll in progress.
    service = std::make_unique<ScriptedService>();
    return 0;
}

int32_t SendTCPMessage(const uint8_t* record, int32_t length)
{
    service->Send(record, length);
    return 0;
}

int32_t CheckForAnyTCPMessage()
{
    // In loopback mode 0 means that a record waits and -1 that none does.
    return service->AnyWaiting();
}

int32_t PeekForTCPMessage(int32_t* dataLength, int32_t, int32_t player)
{
    // In loopback mode a 12-byte record returns 12 and sets dataLength to 7, leaving out the
    // 5-byte header.
    return service->Peek(dataLength, player);
}

int32_t RecvTCPMessage(uint8_t* buffer, int32_t length, int32_t player)
{
    // The loopback service removes the whole record even when the buffer is shorter: 20 bytes read
    // into 8 lose the last 12.
    return service->Receive(buffer, length, player);
}

int32_t GetNumberOfPlayers(char*)
{
    return service->PlayerCount();
}

int32_t GetMyPlayerNumber()
{
    return service->OwnSeat();
}

int32_t GetPlayerXName(char* name, int32_t player)
{
    return service->PlayerName(name, player);
}

int32_t CheckGameConnectStatus()
{
    // The loopback service answers 2 instead of 1 while a newly taken seat waits, until
    // GetNewPlayersIndex has taken each one.
    return service->ConnectStatus();
}

int32_t GameClose()
{
    service->CloseGame();
    return 0;
}

int32_t GetGameOption(const char* name, char* text)
{
    service->GameOption(name, text);
    return 0;
}

int32_t CheckPlayerConnectStatus(int32_t player)
{
    return service->PlayerStatus(player);
}

int32_t ActivateNewPlayerX(int32_t)
{
    return 0;
}

int32_t GetNewPlayersIndex()
{
    return service->NewPlayerIndex();
}

int32_t WasGameRunning()
{
    return service->WasRunning();
}

int32_t SetGameState(int32_t)
{
    return 0;
}

int32_t TellMeChatMessReceived(int32_t on, ChatTextCallback callback, int32_t, int32_t)
{
    service->SetChatCallback(on ? callback : nullptr);
    return 0;
}

int32_t TellMeSpecialChatReceived(int32_t, SpecialChatCallback, int32_t, int32_t)
{
    return 0;
}

int32_t SetGameServerBufferData(const char*, int32_t)
{
    return 0;
}

int32_t GetGameServerBufferData(char*, int32_t)
{
    return 0;
}

// No gathering place has a window here.
void* GetGatheringPlaceHwnd()
{
    return nullptr;
}

int32_t SaveUserGameData(const char* text, int32_t length, const char* key, int32_t)
{
    service->SaveUserData(text, length, key);
    return 0;
}

int32_t GetUserGameData(char* buffer, int32_t size, const char* key, int32_t)
{
    // In loopback mode this can hold the caller for about two seconds before it answers 0, "not
    // yet".
    return service->UserData(buffer, size, key);
}

int32_t TellMeGameAttempted(int32_t on, GameNameFilter filter, int32_t, int32_t)
{
    // The loopback service calls the filter at once and does not store it. Switching off passes
    // null, which leaves an existing link alone.
    service->GameAttempted(on ? filter : nullptr);
    return 0;
}
