/*
 * Holds messages first in, first out, merging moves as they are pushed. PopKind can take one out
 * of turn.
 */
#include "engine/platform/sdl/MessageQueue.h"

namespace
{
using Kind = PlatformMessage::Kind;

bool Replaces(const PlatformMessage& later, const PlatformMessage& earlier)
{
    if (later.kind != earlier.kind)
        return false;
    return later.kind == Kind::MouseMove ||
           (later.kind == Kind::JoystickMove && later.joystick == earlier.joystick);
}
} // namespace

void MessageQueue::Push(const PlatformMessage& message)
{
    // Only the newest message is compared: move, click, move stays three messages, so the click
    // keeps its place between the positions. Merging further back would reorder them.
    if (!messages.empty() && Replaces(message, messages.back()))
        messages.back() = message;
    else
        messages.push_back(message);
}

bool MessageQueue::Pop(PlatformMessage& message)
{
    if (messages.empty())
        return false;
    message = messages.front();
    messages.pop_front();
    return true;
}

bool MessageQueue::PopKind(PlatformMessage::Kind kind, PlatformMessage& message)
{
    for (auto at = messages.begin(); at != messages.end(); ++at)
        if (at->kind == kind)
        {
            message = *at;
            // The erase invalidates `at`, so the loop is left at once.
            messages.erase(at);
            return true;
        }
    return false;
}
