#pragma once

#include "casino/files/PlayerRecord.h"
#include "casino/online/GameORVO.h"
#include "casino/online/Message.h"
#include "casino/online/ParameterText.h"
#include "engine/kel/kelGame.h"
#include "engine/kel/kelObject.h"
#include "outside/network/NetworkLibraryApi.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <list>
#include <memory>
#include <span>
#include <string>
#include <vector>

class BoardCharacter;
class ChatBalloon;
class ChatLog;

// The on-line core: the one object that stands for a session with the on-line game service. It
// binds the service's libraries, keeps the table's players, receives and dispatches the
// service's records, owns the current game's adapter and keeps the on-line bank.
class ORVO : public kelObject
{
public:
    static constexpr int32_t kPlayers = 8;
    static constexpr int32_t kWaitingRoom = 9008;
    static constexpr int32_t kLobby = 9000;

    ORVO(const char* gameName, const char* commandTail);
    // A core that binds nothing and leaves the game and the window alone: what tests put in the
    // place of a session.
    ORVO();
    ~ORVO() override;

    // Ready for the next game; the libraries stay bound.
    void Reset();
    // Ends the adapter in place (if any) and keeps the given one, which may be null.
    void SetGameInterface(std::unique_ptr<GameORVO> adapter);
    // Ends the game: the service is told and the adapter shut down.
    void CloseGame();
    // The named option of the current game, at most 255 characters.
    std::string GetGameOption(const char* name);
    void TellMeGameAttempted(int32_t on, GameNameFilter filter, int32_t unused1, int32_t unused2);

    // Players joining and leaving.
    virtual void ReadPlayers();
    virtual int32_t AddPlayer(int32_t seat);
    virtual void RemovePlayer(int32_t seat);
    virtual void CheckPlayerConnection(int32_t seat);

    // The pump, run by the game loop every frame.
    void DoFrame();
    void PollNetwork();
    // 0 the connection is lost, 1 wait, 2 connected.
    int32_t CheckGameConnection();
    void CheckForAMessage();
    // Kinds 16 to 96; false when the message went back to the queue.
    virtual bool DispatchGameMessage(std::unique_ptr<Message>& message);
    void AddFutureState(const Message& state);
    // The queued messages of a player, or of everybody for -1.
    void FlushMessages(int32_t player);
    void SendToServer(int32_t kind, std::span<const uint8_t> data);
    void SendQuiet(int32_t kind, std::span<const uint8_t> data);
    void Trace(const char* text);
    void AssertNotHoldingMessages();

    // The bank at the table.
    void LoadBank();
    int32_t GetBank() const;
    // Saves `bank` unless `expected` (the bank the caller believes the core holds, -1 for any)
    // differs from it.
    void SaveBank(int32_t bank, int32_t expected);
    int32_t GetReserveBank() const;
    void SetReserveBank(int32_t amount);

    // System messages.
    void AddStringParameter(const char* name, const char* value);
    void AddIntParameter(const char* name, int32_t value);
    void ClearParameters();
    void SendParameters(int32_t kind);
    void HandleSystemMessage(Message& message);
    // A click on a player's name plaque: a ping with Shift held, else an eject.
    void EjectOrPingPlayer(const char* name, bool ping);
    // A command of the bar's Chat menu: balloons and log, balloon speed, the chat line. The
    // commands act on the chat window, which the table's room opens; without one they do nothing.
    virtual void DoChatMenuCommand(int32_t command);
    // The chat window of a table's room, where it asks for it; its stored place wins.
    void OpenChat(int32_t x, int32_t y, int32_t lines);
    // Every table's chat window, at the left of the felt clear of the bets, five lines high.
    void OpenTableChat() { OpenChat(kTableChatX, kTableChatY, kTableChatLines); }
    static constexpr int32_t kTableChatX = 100;
    static constexpr int32_t kTableChatY = 200;
    static constexpr int32_t kTableChatLines = 5;
    // A seat's speech balloon; style 0 to 6 is which way its tail points.
    void MakeChatBalloon(int32_t player, int32_t x, int32_t y, int32_t style);
    // Alt with the digit: the emote is played, sent and shown as the player's own chat line.
    void SendEmote(int32_t digit);
    // The chat window and the balloons live in the room's plane, which deletes them.
    void ForgetChatLog(const ChatLog* window);
    void ForgetChatBalloon(const ChatBalloon* balloon);
    // Nonzero when the game's adapter flags the seat of `character`: its plaque's second line
    // then takes the other font.
    virtual int32_t GetSeatPlaqueFlag(const BoardCharacter* character) const;

    int32_t IsActive() const { return active; }
    int32_t GetOwnPlayerNumber() const { return ownPlayer; }
    int32_t GetPlayerCount() const { return playerCount; }
    const char* GetPlayerName(int32_t seat) const;
    bool IsOccupied(int32_t seat) const { return IsSeat(seat) && occupied[seat] != 0; }
    bool IsNew(int32_t seat) const { return IsSeat(seat) && isNew[seat] != 0; }
    bool HasLeft(int32_t seat) const { return IsSeat(seat) && left[seat] != 0; }
    GameORVO* GetAdapter() const { return adapter.get(); }
    ChatLog* GetChatLog() const { return chatLog; }
    ChatBalloon* GetChatBalloon(int32_t seat) const
    {
        return IsSeat(seat) ? balloons[seat] : nullptr;
    }
    size_t GetQueuedCount() const { return queue.size(); }
    size_t GetFutureStateCount() const { return futureStates.size(); }
    uint32_t GetSentCount() const { return sentCount; }
    uint32_t GetReceivedCount() const { return receivedCount; }
    int32_t GetRemoteLogTarget() const { return remoteLogTarget; }
    int32_t IsProcessing() const { return processing; }

    static bool IsSeat(int32_t seat) { return seat >= 0 && seat < kPlayers; }

private:
    // The box flag of the questions that must come above every other window.
    static constexpr uint32_t kAboveAll = 0x10000000;

    bool Bind(const char* gameName, const char* commandTail);
    void Unbind();
    void EndAdapter();
    void RetireAdapter();
    void ClearSeat(int32_t seat);
    void Send(int32_t kind, std::span<const uint8_t> data);
    bool ReceiveFrom(int32_t slot);
    bool IsEligible(const Message& message);
    bool QueueHoldsStateMessage() const;
    bool IsCaptain(int32_t seat) const;
    void ShowChatLine(int32_t sender, const std::string& line);
    void CheckChatMarks(std::initializer_list<int32_t> cleared, int32_t checked);
    void ShowChatChoices();
    int32_t ReadPlayerNumber(const Message& message);

    int32_t playerCount = 0;
    int32_t ownPlayer = 0;
    std::array<std::array<char, 64>, kPlayers> names{};
    std::array<int32_t, kPlayers> occupied{};
    std::array<int32_t, kPlayers> isNew{};
    std::array<int32_t, kPlayers> left{};
    std::unique_ptr<GameORVO> adapter;
    // Adapters ended during a dispatch, deleted once it is over.
    std::vector<std::unique_ptr<GameORVO>> retiredAdapters;
    int32_t dispatchDepth = 0;
    std::array<ChatBalloon*, kPlayers> balloons{};
    ChatLog* chatLog = nullptr;
    ParameterText outgoing;
    int32_t active = 0;
    int32_t processing = 0;
    std::list<std::unique_ptr<Message>> queue;
    uint32_t sentCount = 0;
    uint32_t receivedCount = 0;
    int32_t remoteLogTarget = -1;
    int32_t currentState = 0;
    std::list<std::unique_ptr<FutureState>> futureStates;
    uint64_t resetStamps[2] = {0, 0};
    // Made by the session constructor, which took the game's seat records and the window.
    bool session = false;
    int32_t wasFullScreen = 0;
    int32_t bankInPlay = 0;
    int32_t reserve = 0;
    int32_t integrityAddend = 0;
    std::array<PlayerRecord, kPlayers> savedRecords{};
};

extern ORVO* TheORVOCore;

// The service's chat callbacks: a line of chat for the window, and its gathering place asking for
// the player's attention.
void ChatMessReceivedCallback(char* text, int32_t player);
void SpecialChatReceivedCallback();
