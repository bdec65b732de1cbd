/*
 * Adds an optional message line and centring to kelPlane. The message is made on the first
 * SetMessage and kept for later calls, which change only its width and text. Center works from the
 * current size, so the dialog must have its size first.
 */
#include "engine/kel/kelDialogBox.h"

#include "engine/kel/kelText.h"

#include <utility>

namespace
{
// The area dialogs are centred in: the screen less its bottom 40 rows.
constexpr int32_t kAreaWidth = 640;
constexpr int32_t kAreaHeight = 440;
// The message line: left-aligned, vertically centred, inset from the dialog's edges.
constexpr int32_t kMessageAlignment = kelText::kAlignLeft | kelText::kAlignMiddle;
constexpr int32_t kMessageX = 10;
constexpr int32_t kMessageY = 4;
constexpr int32_t kMessageHeight = 20;
constexpr int32_t kMessageMargins = 20;
constexpr int32_t kMessagePriority = 3;
} // namespace

kelDialogBox::kelDialogBox(int32_t, bool modal) : kelPlane(modal) {}

kelDialogBox::~kelDialogBox()
{
    delete std::exchange(message, nullptr);
}

void kelDialogBox::SetMessage(const char* text, int32_t font)
{
    if (!message)
    {
        message = new kelText;
        if (!message)
            return;
        message->SetPlane(this);
        message->SetAlignment(kMessageAlignment);
        message->MoveTo(kMessageX, kMessageY);
        message->SetHeight(kMessageHeight);
        message->SetFont(font);
        message->Init();
        message->SetPriority(kMessagePriority);
        message->Show();
    }
    // Set on every call, not only at creation, so the line follows a dialog resized since the last
    // message.
    message->SetWidth(GetWidth() - kMessageMargins);
    message->SetTextTruncated(text);
}

void kelDialogBox::Center(int32_t dx, int32_t dy)
{
    // A 300 by 200 dialog without offsets lands at (170, 120). The offsets keep only their low 16
    // bits as a signed value, so 65535 moves it by -1.
    const int32_t x = (kAreaWidth - GetWidth()) / 2 + static_cast<int16_t>(dx);
    const int32_t y = (kAreaHeight - GetHeight()) / 2 + static_cast<int16_t>(dy);
    MoveTo(x, y);
    if (message)
        message->SetWidth(GetWidth());
}
