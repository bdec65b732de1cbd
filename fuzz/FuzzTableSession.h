#pragma once

// A whole on-line session at one table, for the fuzz targets of the table adapters: the real
// game, seated by the waiting room at the table its option names, its bot playing, and then the
// input's records arriving from the server's slot or another, of every kind and sub-kind, at the
// kind's size or short or long, with sparse wild bytes, the frames running between them so that
// the table's own scripts (dice, wheel, deal, chips) play what arrived.

#include "casino/online/ORVO.h"
#include "casino/online/RoomORVO.h"
#include "casino/online/SlotTableORVO.h"
#include "casino/online/TablePlay.h"
#include "casino/room/Game.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "fuzz/FuzzBytes.h"
#include "fuzz/FuzzSession.h"
#include "games/RegisterGames.h"
#include "tests/casino/online/FakeNetwork.h"
#include "tests/engine/kel/SceneApplication.h"

#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

struct FuzzTableShape
{
    // The table's name, as the waiting room is seated by it.
    const char* option;
    std::size_t stateSize;
    std::size_t seatSize;
    std::size_t playSize;
    // The play records' sub-kinds; the last one carries a whole table state.
    std::span<const uint32_t> subKinds;
};

// The craps and roulette tables' play records; a decision carries the whole table.
inline constexpr uint32_t kSlotTableSubKinds[] = {
    SlotTableORVO::kNewRound, SlotTableORVO::kOpenBetting, SlotTableORVO::kBet,
    SlotTableORVO::kPicture,  SlotTableORVO::kPartialBank, 7,
    SlotTableORVO::kResult};

class FuzzTableSession
{
public:
    explicit FuzzTableSession(const char* folder)
    {
        MakeScratchProgramFolder(folder);
        SetPlatform(&platform);
        platform.SetDesktop({640, 480, 32});
        // The bot answers every question the table asks, so that rounds go on unattended.
        std::ofstream(ProgramFolder + "VELMORA.INI") << "[Settings]\nGamma=1\n[Network]\nBot=1\n";
        application = new SceneApplication;
    }

    // One session of the input's records; `check` sees the adapter after each record's frames.
    template <class Adapter, class Check>
    void Play(const FuzzTableShape& shape, FuzzBytes& input, Check check)
    {
        FuzzSession session(input.Next() % 5, {"Ann", "Bob", "Cy", "Dee"}, shape.option);
        test_support::FakeService& service = session.service;
        service.bankAnswers = {0, 4};
        service.bankText = "5000";
        RegisterGames();
        {
            auto game = std::make_unique<Game>();
            TheGame = game.get();
            game->RequestRoom(RoomORVO::kRoomNumber);
            for (int32_t frame = 0; frame < kSeatingFrames && !Seated<Adapter>(*game); ++frame)
                RunNextFrame(platform, *game);
            for (int32_t records = 0; records < kMaxRecords && !input.Empty(); ++records)
            {
                const int32_t slot = input.Next() % 4 == 0 ? input.Next() % 8 : kServerSlot;
                service.waiting[slot].push_back(NextRecord(shape, input));
                const int32_t frames = 1 + input.Next() % 16;
                for (int32_t frame = 0; frame < frames; ++frame)
                    RunNextFrame(platform, *game);
                if (auto* adapter =
                        TheORVOCore ? dynamic_cast<Adapter*>(TheORVOCore->GetAdapter()) : nullptr)
                    check(*adapter);
            }
            delete TheORVOCore;
            game.reset();
            TheGame = nullptr;
        }
    }

private:
    static constexpr int32_t kSeatingFrames = 60;
    static constexpr int32_t kMaxRecords = 48;
    static constexpr uint8_t kState = 80;
    static constexpr uint8_t kPlay = 81;
    static constexpr uint8_t kPlayer = 82;

    template <class Adapter> static bool Seated(const Game& game)
    {
        return TheORVOCore && dynamic_cast<Adapter*>(TheORVOCore->GetAdapter()) &&
               game.GetCurrentRoomNumber() != RoomORVO::kRoomNumber;
    }

    // Mostly the three kinds at their sizes, so that the handlers are reached; now and then
    // another kind, or any size.
    static test_support::FakeRecord NextRecord(const FuzzTableShape& shape, FuzzBytes& input)
    {
        const uint8_t pick = input.Next();
        const uint8_t kind = pick < 240 ? kState + pick % 3 : pick;
        const uint32_t subKind = shape.subKinds[input.Next() % shape.subKinds.size()];
        std::size_t size = kind == kState                     ? shape.stateSize
                           : kind == kPlayer                  ? shape.seatSize
                           : subKind == shape.subKinds.back() ? shape.stateSize
                                                              : shape.playSize;
        const uint8_t shapeByte = input.Next();
        if (shapeByte >= 224)
            size = input.Next() * 4u;
        else if (shapeByte >= 200)
            size = size > 0 ? size - 1 - input.Next() % size : 0;
        test_support::FakeRecord record{kind, std::vector<uint8_t>(size, 0)};
        std::vector<uint8_t>& bytes = record.data;
        if (kind == kPlay)
            for (std::size_t at = 0; at < 4 && at < bytes.size(); ++at)
                bytes[at] = static_cast<uint8_t>(subKind >> (8 * at));
        // Sparse bytes: most stay 0, as in the records the server sends.
        const int32_t changes = input.Next() % 48;
        for (int32_t change = 0; change < changes && !bytes.empty(); ++change)
        {
            const std::size_t at = (input.Next() | input.Next() << 8) % bytes.size();
            bytes[at] = input.Next();
        }
        return record;
    }

    HeadlessPlatform platform;
    SceneApplication* application = nullptr;
};

// The body of a table adapter's fuzz target: one session, made once for the whole run, plays
// each input.
template <class Adapter, class Check>
int FuzzTableInput(const char* folder, const FuzzTableShape& shape, const uint8_t* data,
                   size_t size, Check check)
{
    static FuzzTableSession session(folder);
    FuzzBytes input(data, size);
    session.Play<Adapter>(shape, input, check);
    return 0;
}
