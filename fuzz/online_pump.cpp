// Random records from random slots, the server's too, at random lengths and with lying peeks,
// through the on-line core's pump and dispatch to an adapter whose answers the input chooses,
// with the chat window and the balloons open or not: nothing may crash, hang or read past a
// record.
#include "casino/online/ChatBalloon.h"
#include "casino/online/ChatLog.h"
#include "casino/online/ClientORVO.h"
#include "casino/online/Message.h"
#include "casino/online/ORVO.h"
#include "engine/kel/kelGame.h"
#include "engine/platform/SystemMessageBox.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "fuzz/FuzzBytes.h"
#include "fuzz/FuzzScene.h"
#include "tests/casino/online/FakeNetwork.h"
#include "tests/engine/kel/SceneApplication.h"

#include <cstdint>
#include <memory>

namespace
{
using test_support::FakeLinker;
using test_support::FakeRecord;
using test_support::FakeService;

using Bytes = FuzzBytes;

// Each answer is a bit of the flags the input gave.
class FuzzAdapter : public ClientORVO
{
public:
    FuzzAdapter(ORVO* connection, uint8_t flags, uint8_t stateSize)
        : ClientORVO(connection), flags(flags), stateSize(stateSize)
    {
    }
    int32_t HasGame() override { return Flag(0); }
    int32_t IsReadyForMessages() override { return Flag(1); }
    int32_t IsIdleCheckWanted() override { return Flag(2); }
    int32_t IsHoldingMessages() override { return Flag(3); }
    int16_t GetTableCode() override { return 53; }
    std::unique_ptr<FutureState> NewFutureState() override
    {
        return Flag(4) ? std::make_unique<FutureState>() : nullptr;
    }
    int16_t GetFutureStateSize() override { return stateSize; }
    int32_t FutureStatesAgree(const FutureState&, const FutureState&) override { return Flag(5); }
    int16_t PreviewMessage(Message& message) override
    {
        return Flag(6) && Touch(message.GetData());
    }
    int32_t PlayerRemoved(int32_t player) override
    {
        return Flag(7) ? 1 : ClientORVO::PlayerRemoved(player);
    }
    void HandleServerMessage(int32_t, uint8_t, std::span<const uint8_t> data) override
    {
        Touch(data);
        // A modal loop in the handler runs the pump again, once.
        if (!nested)
        {
            nested = true;
            connection->CheckForAMessage();
            nested = false;
        }
    }
    void HandleMessage20(int32_t, std::span<const uint8_t> data) override { Touch(data); }
    void HandleMessage23(int32_t, std::span<const uint8_t> data) override { Touch(data); }
    void Shutdown() override {}
    void PlayersRead() override {}

private:
    int32_t Flag(int bit) const { return flags >> bit & 1; }
    // Reads every byte, so a span that reaches past its record is caught.
    static bool Touch(std::span<const uint8_t> data)
    {
        uint32_t sum = 0;
        for (const uint8_t byte : data)
            sum += byte;
        return sum % 2 == 0;
    }

    uint8_t flags;
    uint8_t stateSize;
    bool nested = false;
};

struct Loop : FuzzScene<IDOK>
{
    Loop() : FuzzScene("tavrin-pump") { game->Enter(new kelRoom); }
};

// The chat of a table room: its window and every seat's balloon.
void OpenChat(ORVO& core)
{
    core.OpenChat(100, 200, 5);
    for (int32_t seat = 0; seat < ORVO::kPlayers; ++seat)
        core.MakeChatBalloon(seat, 60 * seat, 40, seat);
}

// The room outlives the session here, as a table room would not.
void CloseChat(ORVO& core)
{
    delete core.GetChatLog();
    for (int32_t seat = 0; seat < ORVO::kPlayers; ++seat)
        delete core.GetChatBalloon(seat);
}

constexpr int32_t kMaxRecords = 48;
constexpr int32_t kFrames = 24;

void FillService(FakeService& service, Bytes& input)
{
    service.ownPlayer = input.Next() % 9;
    const uint8_t seated = input.Next();
    for (int32_t seat = 0; seat < 8; ++seat)
        service.names[seat] = seated >> seat & 1 ? std::string(1 + seat * 9, 'a' + seat) : "";
    service.connectStatus = static_cast<int8_t>(input.Next()) % 4;
    service.playerStatus[input.Next() % 8] = -1 - input.Next() % 2;
    service.phantomRecords = input.Next() % 40;
    service.newPlayers = {input.Next() % 10 - 1, input.Next() % 10 - 1};
    for (int32_t records = 0; records < kMaxRecords && !input.Empty(); ++records)
    {
        const int32_t slot = input.Next() % 9;
        FakeRecord record{input.Next(), {}};
        const int32_t length = input.Next() % 64;
        for (int32_t i = 0; i < length; ++i)
            record.data.push_back(input.Next());
        const uint8_t lie = input.Next();
        if (lie < 16)
            record.announcedLength = lie < 8 ? lie : 1024 + lie * 1000;
        service.waiting[slot].push_back(std::move(record));
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Loop loop;
    Bytes input(data, size);
    FakeService service;
    FakeLinker linker(service);
    SetNetworkLinker(&linker);
    const uint8_t flags = input.Next();
    const uint8_t stateByte = input.Next();
    const uint8_t stateSize = stateByte % 16;
    FillService(service, input);
    {
        ORVO core("DravoCasino", " -startNetGame");
        core.SetGameInterface(std::make_unique<FuzzAdapter>(&core, flags, stateSize));
        core.ReadPlayers();
        if (stateByte & 0x80)
            OpenChat(core);
        // The frames but the last pump and update without drawing, which would take most of
        // the time; the last draws the room with all that arrived.
        for (int32_t frame = 0; frame + 1 < kFrames; ++frame)
        {
            loop.platform.Advance(120);
            loop.game->GetRoom()->Update();
            core.DoFrame();
        }
        loop.platform.Advance(120);
        loop.game->RequestRoom(kelGame::kNoRoom);
        loop.game->RunFrame();
        CloseChat(core);
    }
    SetNetworkLinker(nullptr);
    return 0;
}
