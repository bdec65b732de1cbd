/*
 * Messages are pushed into a queue and taken out again to pin which ones merge, which keep their
 * place and which can be taken out of turn. The x value of a message serves as its label, so a
 * result shows exactly which of several like messages survived.
 */
#include "engine/platform/sdl/MessageQueue.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
using Kind = PlatformMessage::Kind;

PlatformMessage Message(Kind kind, int32_t x, uint8_t joystick = 0)
{
    PlatformMessage message;
    message.kind = kind;
    message.x = x;
    message.joystick = joystick;
    return message;
}

// Empties the queue, so a comparison also catches messages that should not be there. The joystick
// number is not kept in the result.
std::vector<std::pair<Kind, int32_t>> Drain(MessageQueue& queue)
{
    std::vector<std::pair<Kind, int32_t>> taken;
    for (PlatformMessage message; queue.Pop(message);)
        taken.emplace_back(message.kind, message.x);
    return taken;
}

// Ten messages go in and seven come out. Move 1 gives way to 2, but the press between 2 and 4
// keeps those apart. Joystick move 7 replaces 6, while 8 stays separate because it comes from the
// other stick. Key presses never merge here, even side by side.
TEST(MessageQueueTest, ARunOfMovesKeepsOnlyItsLast)
{
    MessageQueue queue;
    for (const PlatformMessage& message :
         {Message(Kind::MouseMove, 1), Message(Kind::MouseMove, 2), Message(Kind::LeftDown, 3),
          Message(Kind::MouseMove, 4), Message(Kind::MouseMove, 5), Message(Kind::JoystickMove, 6),
          Message(Kind::JoystickMove, 7), Message(Kind::JoystickMove, 8, 1),
          Message(Kind::KeyDown, 9), Message(Kind::KeyDown, 10)})
        queue.Push(message);
    EXPECT_EQ(Drain(queue), (std::vector<std::pair<Kind, int32_t>>{{Kind::MouseMove, 2},
                                                                   {Kind::LeftDown, 3},
                                                                   {Kind::MouseMove, 5},
                                                                   {Kind::JoystickMove, 7},
                                                                   {Kind::JoystickMove, 8},
                                                                   {Kind::KeyDown, 9},
                                                                   {Kind::KeyDown, 10}}));
}

TEST(MessageQueueTest, AMoveWaitingToBeHandledTakesTheNewerOne)
{
    MessageQueue queue;
    queue.Push(Message(Kind::MouseMove, 1));
    PlatformMessage taken;
    ASSERT_TRUE(queue.Pop(taken));
    // Move 1 has left the queue, so it is no longer there to be replaced; 2 starts a new run and 3
    // takes its place.
    queue.Push(Message(Kind::MouseMove, 2));
    queue.Push(Message(Kind::MouseMove, 3));
    EXPECT_EQ(Drain(queue), (std::vector<std::pair<Kind, int32_t>>{{Kind::MouseMove, 3}}));
    EXPECT_FALSE(queue.Pop(taken));
}
} // namespace

TEST(MessageQueueTest, SoundNoticesAreTakenAheadOfOtherMessagesAndKeepTheirOrder)
{
    MessageQueue queue;
    for (const PlatformMessage& message :
         {Message(Kind::KeyDown, 1), Message(Kind::SoundLibrary, 2), Message(Kind::MouseMove, 3),
          Message(Kind::SoundLibrary, 4)})
        queue.Push(message);
    PlatformMessage taken;
    // PopKind reaches past the key press to the oldest notice, 2. Plain Pop gives no such
    // precedence: notice 4 still comes out last, in the order pushed.
    ASSERT_TRUE(queue.PopKind(Kind::SoundLibrary, taken));
    EXPECT_EQ(taken.x, 2);
    EXPECT_EQ(Drain(queue),
              (std::vector<std::pair<Kind, int32_t>>{
                  {Kind::KeyDown, 1}, {Kind::MouseMove, 3}, {Kind::SoundLibrary, 4}}));
    EXPECT_FALSE(queue.PopKind(Kind::SoundLibrary, taken));
}
