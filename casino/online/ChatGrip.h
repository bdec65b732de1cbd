#pragma once

#include "engine/kel/kelText.h"

#include <cstdint>

class ChatLog;

// A part of the chat window the player drags with the left button: it holds the mouse from the
// press to the release and hands each move to the part's own handling.
class ChatGrip : public kelText
{
public:
    explicit ChatGrip(ChatLog& window) : window(window) {}

    int32_t HandleEvent(kelEvent& event) override;

    bool IsDragging() const { return dragging; }

protected:
    // False leaves the event alone.
    virtual bool Accepts(const kelEvent& event) { return true; }
    virtual void Grab(const kelEvent& event) = 0;
    virtual void Drag(const kelEvent& event) = 0;
    virtual void Release() {}

    ChatLog& window;

private:
    bool dragging = false;
};
