#pragma once

#include "casino/online/ChatGrip.h"

#include <cstdint>

// The chat window's top strip: pressed and dragged, it carries the window about the screen.
class ChatDragBar : public ChatGrip
{
public:
    using ChatGrip::ChatGrip;

protected:
    // While the program is busy the window stays where it is.
    bool Accepts(const kelEvent& event) override;
    void Grab(const kelEvent& event) override;
    void Drag(const kelEvent& event) override;
    void Release() override;

private:
    int32_t grabX = 0;
    int32_t grabY = 0;
};
