#pragma once

#include "outside/network/NetworkLibraryApi.h"

#include <cstdint>

// What stands behind the library's entries: a scripted scenario for tests, or the link to our
// game server. Every entry is answered by one of these, in the program's own thread.
class NetworkService
{
public:
    virtual ~NetworkService() = default;

    virtual void Send(const uint8_t* record, int32_t length) = 0;
    // 0 when a record waits, -1 when none does.
    virtual int32_t AnyWaiting() = 0;
    // The waiting record's length (data length + 5), the data length written; -1 none.
    virtual int32_t Peek(int32_t* dataLength, int32_t slot) const = 0;
    virtual int32_t Receive(uint8_t* buffer, int32_t length, int32_t slot) = 0;
    virtual int32_t PlayerCount() const = 0;
    virtual int32_t OwnSeat() const = 0;
    virtual int32_t PlayerName(char* name, int32_t seat) const = 0;
    virtual int32_t ConnectStatus() = 0;
    virtual int32_t PlayerStatus(int32_t seat) const = 0;
    virtual void GameOption(const char* name, char* text) const = 0;
    virtual int32_t WasRunning() const = 0;
    virtual void SetChatCallback(ChatTextCallback callback) = 0;
    virtual void SaveUserData(const char* text, int32_t length, const char* key) = 0;
    virtual int32_t UserData(char* buffer, int32_t size, const char* key) = 0;
    // The seat of a player who joined during the game, -1 when none is known.
    virtual int32_t NewPlayerIndex() { return -1; }
    // The game wants tables that the filter accepts.
    virtual void GameAttempted(GameNameFilter) {}
    // The game is over for this program: it leaves the table.
    virtual void CloseGame() {}
};
