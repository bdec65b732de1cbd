#pragma once

#include "outside/network/NetworkLibraryApi.h"
#include "outside/network/NetworkService.h"
#include "outside/network/Outbox.h"
#include "outside/network/Scenario.h"

#include <cstdio>
#include <deque>
#include <list>
#include <string>

// The service as a scenario plays it: the answers it scripts, the records it hands out slot by
// slot, and a log of everything the program sends. Without a scenario it is a service that is
// not connected: no players, no records, a connection that is lost.
class ScriptedService : public NetworkService
{
public:
    ScriptedService() = default;
    ScriptedService(Scenario scenario, const std::string& outboxPath);
    ~ScriptedService() override;
    ScriptedService(const ScriptedService&) = delete;
    ScriptedService& operator=(const ScriptedService&) = delete;

    void Send(const uint8_t* record, int32_t length) override;
    int32_t AnyWaiting() override;
    int32_t Peek(int32_t* dataLength, int32_t slot) const override;
    int32_t Receive(uint8_t* buffer, int32_t length, int32_t slot) override;
    int32_t PlayerCount() const override;
    int32_t OwnSeat() const override { return scenario.ownSeat; }
    int32_t PlayerName(char* name, int32_t seat) const override;
    int32_t ConnectStatus() override;
    int32_t PlayerStatus(int32_t seat) const override;
    void GameOption(const char* name, char* text) const override;
    int32_t WasRunning() const override { return scenario.wasRunning; }
    void SetChatCallback(ChatTextCallback callback) override { chatCallback = callback; }
    void SaveUserData(const char* text, int32_t length, const char* key) override;
    int32_t UserData(char* buffer, int32_t size, const char* key) override;

private:
    void Deliver(const Scenario::Delivery& delivery);
    void ReleaseAfter(int32_t kind, const uint8_t* data, size_t length);
    void RunChatCallbacks();

    Scenario scenario;
    bool connected = false;
    std::deque<Scenario::Delivery> waiting[Scenario::kSlots];
    std::deque<Scenario::Delivery> chatLines;
    std::list<Scenario::Delivery> held;
    size_t userDataAnswer = 0;
    int32_t notYetGiven = 0;
    size_t connectAnswer = 0;
    ChatTextCallback chatCallback = nullptr;
    Outbox outbox;
};
