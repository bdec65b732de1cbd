/*
 * Turns one platform message into the list of events it causes. Deliver empties a shared vector,
 * passes the message to the window and returns what RecordingRoom::HandleEvent has appended by
 * then. The fixture owns that vector, and the game and its rooms only hold references to it. A
 * RecordingRoom exists only once ChangeRoom has run, so a test calls EnterRoom before it expects
 * events.
 */
#pragma once

// A game whose every room records the events the window procedure hands it, on the headless
// back end: for tests of how platform messages become events.

#include "engine/kel/kelEvent.h"
#include "engine/kel/kelRoom.h"
#include "tests/support/HeadlessFixture.h"

#include <memory>
#include <ostream>
#include <vector>

namespace test_support
{
struct Seen
{
    int32_t type;
    uint8_t key;
    int32_t modifiers;
    int32_t x;
    int32_t y;
    bool operator==(const Seen&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Seen& seen)
{
    // The key is a uint8_t, which a stream prints as a character: without the cast 65 would show
    // as A.
    return out << "{type " << seen.type << ", key " << int(seen.key) << ", modifiers "
               << seen.modifiers << ", at " << seen.x << "," << seen.y << "}";
}

class RecordingRoom : public kelRoom
{
public:
    explicit RecordingRoom(std::vector<Seen>& seen) : seen(seen) {}
    int32_t HandleEvent(kelEvent& event) override
    {
        seen.push_back({event.type, event.key, event.modifiers, event.x, event.y});
        return 0;
    }

private:
    std::vector<Seen>& seen;
};

class RoomGame : public kelGame
{
public:
    explicit RoomGame(std::vector<Seen>& seen) : seen(seen) {}
    void ChangeRoom(int32_t roomNumber) override
    {
        kelGame::ChangeRoom(roomNumber);
        room = new RecordingRoom(seen);
        room->Init();
    }

private:
    std::vector<Seen>& seen;
};

class WindowEventsTest : public HeadlessTest
{
protected:
    using Kind = PlatformMessage::Kind;

    void SetUp() override
    {
        HeadlessTest::SetUp();
        MakeApplication();
        game = std::make_unique<RoomGame>(seen);
        TheGame = game.get();
    }
    void TearDown() override
    {
        // The game goes while the headless set-up it was built on still stands, the reverse of the
        // order in SetUp.
        game.reset();
        HeadlessTest::TearDown();
    }

    void EnterRoom(int32_t roomNumber)
    {
        game->RequestRoom(roomNumber);
        RunOneFrame(*game);
    }

    std::vector<Seen> Deliver(const PlatformMessage& message)
    {
        // Drops what entering the room or an earlier message recorded, so the result belongs to
        // this message alone.
        seen.clear();
        GameWindow().HandleMessage(message);
        return seen;
    }

    static PlatformMessage Message(Kind kind, uint32_t code, int32_t x = 0, int32_t y = 0,
                                   uint32_t keys = 0)
    {
        PlatformMessage message;
        message.kind = kind;
        message.code = code;
        message.x = x;
        message.y = y;
        message.keysHeld = keys;
        return message;
    }

    std::vector<Seen> seen;
    std::unique_ptr<RoomGame> game;
};
} // namespace test_support
