#pragma once

#include "engine/platform/PlatformMessage.h"

#include <cstddef>
#include <deque>

// The desktop back end's queue of platform messages. The game handles one message a frame, so
// a run of mouse moves, or of one joystick's moves, is kept as its last message only: what
// counts is where the pointer or the stick now stands, not every place it passed.
class MessageQueue
{
public:
    void Push(const PlatformMessage& message);
    bool Pop(PlatformMessage& message);
    // Takes the first message of that kind, leaving the others in their order.
    bool PopKind(PlatformMessage::Kind kind, PlatformMessage& message);
    size_t Size() const { return messages.size(); }

private:
    std::deque<PlatformMessage> messages;
};
