/*
 * Lets tests of a table adapter work without frames or polling. SetUp builds the game, links the
 * fake service, seats the player at seat 1 among four with a bank of 5000 and then empties the
 * records and boxes this produced. Server calls the adapter's handler directly, Play packs a table
 * play into such a call, and Sent takes apart what the service was given.
 */
#pragma once

// A session core bound to the fake service with one table adapter, fed the server's records
// directly; what the adapter sends and the boxes it shows are kept.

#include "casino/online/NetworkLibrary.h"
#include "casino/online/ORVO.h"
#include "casino/online/SlotTableORVO.h"
#include "engine/kel/kelGame.h"
#include "engine/platform/SystemMessageBox.h"
#include "tests/casino/online/FakeNetwork.h"
#include "tests/support/HeadlessFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace test_support
{
// The box handler is a free function with no fixture to write to, so the texts go to this shared
// list, which SetUp has to empty for each test.
inline std::vector<std::string> tableBoxes;
inline int32_t RecordTableBox(const char* text, const char*, uint32_t)
{
    tableBoxes.emplace_back(text);
    return IDOK;
}

// Adapter must be constructible from an ORVO pointer and be accepted by SetGameInterface.
template <class Adapter> class OnlineTableTest : public HeadlessTest
{
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        MakeApplication();
        game = std::make_unique<kelGame>();
        TheGame = game.get();
        SetNetworkLinker(&linker);
        SetMessageBoxHandler(RecordTableBox);
        tableBoxes.clear();
        OutOfDateVersion = 0;
        service.ownPlayer = 1;
        service.names = {"Ann", "Bob", "Cy", "Dee"};
        core = std::make_unique<ORVO>("DravoCasino", " -startNetGame");
        auto made = std::make_unique<Adapter>(core.get());
        adapter = made.get();
        core->SetGameInterface(std::move(made));
        core->ReadPlayers();
        // The -1 skips the comparison with the bank held so far.
        core->SaveBank(5000, -1);
        service.sent.clear();
        tableBoxes.clear();
    }

    void TearDown() override
    {
        // The core is destroyed first, while the game and the linker are still in place.
        core.reset();
        game.reset();
        OutOfDateVersion = 0;
        SetMessageBoxHandler(nullptr);
        SetNetworkLinker(nullptr);
        HeadlessTest::TearDown();
    }

    void Server(uint8_t kind, const std::vector<uint8_t>& data)
    {
        adapter->HandleServerMessage(0, kind, data);
    }

    // A play message {kind, value, second} flagging the seats given.
    void Play(uint32_t kind, int32_t value, int32_t second, std::array<uint8_t, 4> flags = {})
    {
        TablePlay play;
        play.kind = kind;
        play.value = value;
        play.second = second;
        play.flags = flags;
        const auto bytes = play.Write();
        Server(SlotTableORVO::kPlayMessageKind, {bytes.begin(), bytes.end()});
    }

    // Kind and payload of each record sent.
    std::vector<std::pair<int32_t, std::vector<uint8_t>>> Sent() const
    {
        // Byte 4 holds the kind, so shorter records are left out; one of exactly five bytes gives
        // an empty payload.
        std::vector<std::pair<int32_t, std::vector<uint8_t>>> records;
        for (const auto& record : service.sent)
            if (record.size() >= 5)
                records.emplace_back(record[4],
                                     std::vector<uint8_t>(record.begin() + 5, record.end()));
        return records;
    }

    FakeService service;
    // Keeps a reference to service, which is therefore declared before it and outlives it.
    FakeLinker linker{service};
    std::unique_ptr<kelGame> game;
    std::unique_ptr<ORVO> core;
    Adapter* adapter = nullptr;
};
} // namespace test_support
