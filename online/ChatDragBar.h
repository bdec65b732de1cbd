#pragma once

#include "engine/kel/kelText.h"

#include <cstdint>

class ChatLog;

// The chat window's top strip: pressed and dragged, it carries the window about the screen.
class ChatDragBar : public kelText
{
public:
    explicit ChatDragBar(ChatLog& window) : window(window) {}

    int32_t HandleEvent(kelEvent& event) override;

    bool IsDragging() const { return dragging; }

private:
    ChatLog& window;
    bool dragging = false;
    int32_t grabX = 0;
    int32_t grabY = 0;
};
