#pragma once

// The interface of the on-line service's client libraries, shared by our own builds of them and
// by the game that loads them at run time. Every value is a plain 32-bit integer or a pointer.

#include <cstdint>

extern "C"
{
    // The service's chat: a line of text from a player (-1 the service itself), and the notice
    // that the gathering place wants the player's attention.
    using ChatTextCallback = void (*)(char* text, int32_t player);
    using SpecialChatCallback = void (*)();
    // The game's test of a table's game name: 1 when it can play that game.
    using GameNameFilter = int32_t (*)(const char* gameName);
}

// The validation library's one entry: -2 asks the game to quit, -1 to play off-line.
#define TAVRIN_VALIDATION_ENTRIES(X)                                                               \
    X(VNWValidate, int32_t,                                                                        \
      (const char* game, int32_t* value1, int32_t* value2, int32_t* value3, const char* folder,    \
       const char* pathAndTail, void* window))

// The network client library's 25 entries in the order they are bound; the ones marked optional
// may be missing.
#define TAVRIN_NETWORK_ENTRIES(X, OPTIONAL)                                                        \
    X(InitializeDLL, int32_t, (int32_t * value1, int32_t value2, int32_t value3))                  \
    X(CloseDLL, int32_t, ())                                                                       \
    X(SendTCPMessage, int32_t, (const uint8_t* record, int32_t length))                            \
    X(CheckForAnyTCPMessage, int32_t, ())                                                          \
    X(PeekForTCPMessage, int32_t, (int32_t * dataLength, int32_t limit, int32_t player))           \
    X(RecvTCPMessage, int32_t, (uint8_t * buffer, int32_t length, int32_t player))                 \
    X(GetNumberOfPlayers, int32_t, (char* buffer))                                                 \
    X(GetMyPlayerNumber, int32_t, ())                                                              \
    X(GetPlayerXName, int32_t, (char* name, int32_t player))                                       \
    X(CheckGameConnectStatus, int32_t, ())                                                         \
    X(GameClose, int32_t, ())                                                                      \
    X(GetGameOption, int32_t, (const char* name, char* text))                                      \
    X(CheckPlayerConnectStatus, int32_t, (int32_t player))                                         \
    X(ActivateNewPlayerX, int32_t, (int32_t player))                                               \
    X(GetNewPlayersIndex, int32_t, ())                                                             \
    X(WasGameRunning, int32_t, ())                                                                 \
    X(SetGameState, int32_t, (int32_t state))                                                      \
    X(TellMeChatMessReceived, int32_t,                                                             \
      (int32_t on, ChatTextCallback callback, int32_t unused1, int32_t unused2))                   \
    X(TellMeSpecialChatReceived, int32_t,                                                          \
      (int32_t on, SpecialChatCallback callback, int32_t unused1, int32_t unused2))                \
    OPTIONAL(SetGameServerBufferData, int32_t, (const char* data, int32_t length))                 \
    OPTIONAL(GetGameServerBufferData, int32_t, (char* data, int32_t length))                       \
    OPTIONAL(GetGatheringPlaceHwnd, void*, ())                                                     \
    X(SaveUserGameData, int32_t,                                                                   \
      (const char* text, int32_t length, const char* key, int32_t scope))                          \
    X(GetUserGameData, int32_t, (char* buffer, int32_t size, const char* key, int32_t scope))      \
    X(TellMeGameAttempted, int32_t,                                                                \
      (int32_t on, GameNameFilter filter, int32_t unused1, int32_t unused2))

// Sizes the game passes and the library fills.
inline constexpr int32_t kPlayerNameSize = 64;
inline constexpr int32_t kGameOptionSize = 256;
inline constexpr int32_t kMaxRecordData = 1024;
// The slot the library delivers the game server's own records from, after the players' 0 to 7.
inline constexpr int32_t kServerSlot = 8;
