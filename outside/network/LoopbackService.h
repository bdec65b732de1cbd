#pragma once

#include "outside/network/LoopbackLink.h"
#include "outside/network/NetworkService.h"
#include "outside/network/NetworkSettings.h"
#include "outside/network/Outbox.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

// The service as our game server gives it: the library sits at the table of the settings' name
// once the game's filter accepts that name, and answers every entry from its link to the server,
// reading without ever blocking. Only the user data waits, and never for long, since the game
// asks for it once at the start of a table. While the game's thread is away (a message box is
// open, a screen loads), a thread of the library's own keeps the link answering the server's
// pings, so that the seat is kept.
class LoopbackService : public NetworkService
{
public:
    // How long a question for user data is waited for before the game hears "not yet".
    static constexpr uint64_t kUserDataWaitMs = 2000;
    static constexpr uint64_t kUserDataPollMs = 5;
    // How often the library's own thread reads the link.
    static constexpr uint64_t kKeepAliveMs = 1000;

    using Clock = std::function<uint64_t()>;
    using Sleep = std::function<void(uint64_t ms)>;

    // The clock and the sleep are the system's unless a test passes its own. `configFolder` holds
    // the user's tokens.
    LoopbackService(std::string host, uint16_t port, std::string user, std::string table,
                    std::string configFolder, const std::string& outboxPath = {}, Clock clock = {},
                    Sleep sleep = {});
    ~LoopbackService() override;
    // Starts the library's own thread, which reads the link each second.
    void KeepAlive();

    void Send(const uint8_t* record, int32_t length) override;
    int32_t AnyWaiting() override;
    int32_t Peek(int32_t* dataLength, int32_t slot) const override;
    int32_t Receive(uint8_t* buffer, int32_t length, int32_t slot) override;
    int32_t PlayerCount() const override;
    int32_t OwnSeat() const override;
    int32_t PlayerName(char* name, int32_t seat) const override;
    int32_t ConnectStatus() override;
    int32_t PlayerStatus(int32_t seat) const override;
    void GameOption(const char* name, char* text) const override;
    int32_t WasRunning() const override;
    void SetChatCallback(ChatTextCallback) override {}
    void SaveUserData(const char* text, int32_t length, const char* key) override;
    int32_t UserData(char* buffer, int32_t size, const char* key) override;
    int32_t NewPlayerIndex() override;
    void GameAttempted(GameNameFilter filter) override;
    void CloseGame() override;

private:
    void Poll();
    void Keep();

    std::string host;
    uint16_t port;
    std::string user;
    std::string table;
    std::string configFolder;
    Clock clock;
    Sleep sleep;
    std::unique_ptr<LoopbackLink> link;
    Outbox outbox;
    // Every entry holds it, and so does the library's thread while it reads.
    mutable std::recursive_mutex busy;
    std::mutex keeping;
    std::condition_variable stop;
    bool stopping = false;
    std::thread keeper;
};
