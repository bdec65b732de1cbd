/*
 * Shows a message box through SDL from the platform's MB_* flags and gives back an ID* answer. The
 * low bits of the flags pick a fixed row of buttons, the icon bits an SDL icon. The order of each
 * row matters: its first button is Enter's, and its last can stand in for a closed box.
 */
#include "engine/platform/sdl/SdlMessageBox.h"

#include "engine/platform/SystemMessageBox.h"

#include <array>
#include <cstdio>
#include <vector>

namespace
{
// The icon bits, apart from the button set in the low four: 0x31 is icon 0x30 with button set 1.
constexpr uint32_t kIconMask = 0xF0;

constexpr MessageBoxButton kOk[] = {{IDOK, "OK"}};
constexpr MessageBoxButton kOkCancel[] = {{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
constexpr MessageBoxButton kAbortRetryIgnore[] = {
    {IDABORT, "Abort"}, {IDRETRY, "Retry"}, {IDIGNORE, "Ignore"}};
constexpr MessageBoxButton kYesNoCancel[] = {{IDYES, "Yes"}, {IDNO, "No"}, {IDCANCEL, "Cancel"}};
constexpr MessageBoxButton kYesNo[] = {{IDYES, "Yes"}, {IDNO, "No"}};
constexpr MessageBoxButton kRetryCancel[] = {{IDRETRY, "Retry"}, {IDCANCEL, "Cancel"}};

// By the button set, MB_OK to MB_RETRYCANCEL.
constexpr std::array<std::span<const MessageBoxButton>, 6> kButtonSets = {
    kOk, kOkCancel, kAbortRetryIgnore, kYesNoCancel, kYesNo, kRetryCancel,
};

uint32_t SdlIconFlags(uint32_t flags)
{
    switch (flags & kIconMask)
    {
        case MB_ICONSTOP:
            return SDL_MESSAGEBOX_ERROR;
        case MB_ICONEXCLAMATION:
            return SDL_MESSAGEBOX_WARNING;
        default:
            return SDL_MESSAGEBOX_INFORMATION;
    }
}
} // namespace

std::span<const MessageBoxButton> MessageBoxButtons(uint32_t flags)
{
    const uint32_t set = flags & MB_TYPEMASK;
    // A set past the table, such as 6, gets the lone OK button instead of reading out of bounds.
    return set < kButtonSets.size() ? kButtonSets[set] : kButtonSets[MB_OK];
}

int32_t EscapeAnswer(uint32_t flags)
{
    const std::span<const MessageBoxButton> buttons = MessageBoxButtons(flags);
    if (buttons.size() == 1)
        return buttons.front().answer;
    for (const MessageBoxButton& button : buttons)
        if (button.answer == IDCANCEL)
            return IDCANCEL;
    // No button in the tables answers 0, so the caller's comparison marks none for Escape.
    return 0;
}

int32_t ClosedAnswer(uint32_t flags)
{
    const int32_t escape = EscapeAnswer(flags);
    return escape != 0 ? escape : MessageBoxButtons(flags).back().answer;
}

int32_t ShowSdlMessageBox(SDL_Window* parent, const char* text, const char* caption, uint32_t flags)
{
    const std::span<const MessageBoxButton> buttons = MessageBoxButtons(flags);
    const int32_t escape = EscapeAnswer(flags);
    std::vector<SDL_MessageBoxButtonData> data;
    for (const MessageBoxButton& button : buttons)
    {
        uint32_t keys = 0;
        // Comparing addresses works because the loop walks the span by reference. A lone OK
        // collects both key flags.
        if (&button == &buttons.front())
            keys |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
        if (button.answer == escape)
            keys |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
        data.push_back({keys, button.answer, button.label});
    }
    const SDL_MessageBoxData box{
        SdlIconFlags(flags) | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
        parent,
        caption ? caption : "",
        text ? text : "",
        static_cast<int>(data.size()),
        data.data(),
        nullptr,
    };
    // SDL sets -1 when the box is closed without a button.
    int answer = 0;
    if (SDL_ShowMessageBox(&box, &answer) != 0)
    {
        // Title and message are never null here, as the box was filled with empty strings in their
        // place.
        std::fprintf(stderr, "[%s] %s\n", box.title, box.message);
        return FirstButtonAnswer(flags);
    }
    return answer < 0 ? ClosedAnswer(flags) : answer;
}
