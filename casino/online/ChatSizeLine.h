#pragma once

#include "casino/online/ChatGrip.h"

#include <cstdint>

// The chat window's bottom edge: dragged up or down, it shows fewer or more lines.
class ChatSizeLine : public ChatGrip
{
public:
    using ChatGrip::ChatGrip;

    // The pointer shows the line can be dragged, over it and all through a drag.
    int32_t HandleEvent(kelEvent& event) override;

protected:
    bool Accepts(const kelEvent& event) override;
    void Grab(const kelEvent& event) override;
    void Drag(const kelEvent& event) override;

private:
    int32_t grabY = 0;
    bool sizeCursor = false;
};
