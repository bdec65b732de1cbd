#include "engine/kel/kelEvent.h"
#include "engine/kel/kelRoom.h"
#include "engine/platform/SystemMessageBox.h"
#include "tests/support/HeadlessFixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
using Kind = PlatformMessage::Kind;

struct Seen
{
    int32_t type;
    uint8_t key;
    int32_t modifiers;
    int32_t x;
    int32_t y;
    bool operator==(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Seen& seen)
{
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

class WindowInputTest : public test_support::HeadlessTest
{
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        MakeApplication();
        game = std::make_unique<RoomGame>(seen);
        TheGame = game.get();
    }
    void TearDown() override
    {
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

TEST_F(WindowInputTest, MessagesBecomeEventsByTheWindowProcedureRules)
{
    constexpr uint32_t kShift = PlatformMessage::kShiftHeld;
    constexpr uint32_t kCtrl = PlatformMessage::kCtrlHeld;
    constexpr uint32_t kAlt = PlatformMessage::kAltHeld;
    struct Case
    {
        const char* name;
        PlatformMessage message;
        std::vector<Seen> events;
    };
    const Case cases[] = {
        {"page up: character, then key down",
         Message(Kind::KeyDown, 0x21),
         {{4, 0x21, 0, 0, 0}, {21, 0x21, 0, 0, 0}}},
        {"space: key down only", Message(Kind::KeyDown, 0x20), {{21, 0x20, 0, 0, 0}}},
        {"Ctrl+A character carries Ctrl", Message(Kind::Character, 1), {{4, 1, 2, 0, 0}}},
        {"Enter key down carries Ctrl", Message(Kind::KeyDown, 13), {{21, 13, 2, 0, 0}}},
        {"held keys are not reported on keys",
         Message(Kind::KeyUp, 'A', 0, 0, kShift | kAlt),
         {{22, 'A', 0, 0, 0}}},
        {"left press", Message(Kind::LeftDown, 0, 100, 50, kShift), {{1, 0, 8 | 1, 100, 50}}},
        {"left release", Message(Kind::LeftUp, 0, 3, 4), {{2, 0, 8, 3, 4}}},
        {"right press", Message(Kind::RightDown, 0, 7, 8, kCtrl), {{1, 0, 16 | 2, 7, 8}}},
        {"right release", Message(Kind::RightUp, 0, 7, 8), {{2, 0, 16, 7, 8}}},
        {"move with keys held",
         Message(Kind::MouseMove, 0, 320, 240, kCtrl | kAlt),
         {{3, 0, 2 | 4, 320, 240}}},
    };
    EnterRoom(9000);
    for (const Case& c : cases)
        EXPECT_EQ(Deliver(c.message), c.events) << c.name;
}

TEST_F(WindowInputTest, NothingIsSentWithoutARoom)
{
    EXPECT_TRUE(Deliver(Message(Kind::KeyDown, 'A')).empty());
    EXPECT_TRUE(Deliver(Message(Kind::LeftDown, 0, 5, 5)).empty());
}

TEST_F(WindowInputTest, IdleHandlesOneMessageAFrame)
{
    EnterRoom(9000);
    platform.PostMessage(0, Message(Kind::Character, 'a'));
    platform.PostMessage(0, Message(Kind::Character, 'b'));
    seen.clear();
    TheApplication->Idle();
    EXPECT_EQ(seen, (std::vector<Seen>{{4, 'a', 0, 0, 0}}));
    TheApplication->Idle();
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(WindowInputTest, CloseAsksToQuitExceptInTheClosingRoom)
{
    EnterRoom(9000);
    platform.QueueAnswer(IDYES);
    Deliver(Message(Kind::Close, 0));
    ASSERT_EQ(platform.GetBoxes().size(), 1u);
    EXPECT_EQ(game->GetRequestedRoom(), kelGame::kClosingRoom);

    RunOneFrame(*game);
    ASSERT_EQ(game->GetCurrentRoomNumber(), kelGame::kClosingRoom);
    Deliver(Message(Kind::Close, 0));
    EXPECT_EQ(platform.GetBoxes().size(), 1u);
    EXPECT_EQ(game->IsQuitting(), 1);
}
} // namespace
