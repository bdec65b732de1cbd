#pragma once

#include "online/ChatGrip.h"

#include <cstdint>

// The chat window's bottom edge: dragged up or down, it shows fewer or more lines.
class ChatSizeLine : public ChatGrip
{
public:
    using ChatGrip::ChatGrip;

protected:
    bool Accepts(const kelEvent& event) override;
    void Grab(const kelEvent& event) override;
    void Drag(const kelEvent& event) override;

private:
    int32_t grabY = 0;
};
