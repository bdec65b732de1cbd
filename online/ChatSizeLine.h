#pragma once

#include "engine/kel/kelText.h"

#include <cstdint>

class ChatLog;

// The chat window's bottom edge: dragged up or down, it shows fewer or more lines.
class ChatSizeLine : public kelText
{
public:
    explicit ChatSizeLine(ChatLog& window) : window(window) {}

    int32_t HandleEvent(kelEvent& event) override;

    bool IsDragging() const { return dragging; }

private:
    ChatLog& window;
    bool dragging = false;
    int32_t grabY = 0;
};
