/*
 * Translates one SDL event into zero or more platform messages. TranslateSdlEvent picks the
 * translator by event type, and each appends to the same list in handling order. Nothing is
 * remembered between calls: the modifiers come with the key event or from the caller. Typed
 * characters arrive by two paths, ordinary text from text input and control characters from key
 * downs, and the two must not overlap or a character would be typed twice.
 */
#include "engine/platform/sdl/SdlInput.h"

#include "engine/platform/sdl/VirtualKeys.h"
#include "engine/platform/sdl/Windows1252.h"

#include <cstring>
#include <string_view>

namespace
{
using Kind = PlatformMessage::Kind;

constexpr uint8_t kCtrlEnterCharacter = 10;
constexpr uint8_t kCtrlBackspaceCharacter = 127;

// Either the left or the right key of a pair sets the flag, since SDL's masks cover both.
uint32_t KeysHeld(uint16_t modifiers)
{
    return (modifiers & KMOD_SHIFT ? PlatformMessage::kShiftHeld : 0) |
           (modifiers & KMOD_CTRL ? PlatformMessage::kCtrlHeld : 0) |
           (modifiers & KMOD_ALT ? PlatformMessage::kAltHeld : 0);
}

PlatformMessage Message(Kind kind, uint32_t code, uint16_t modifiers)
{
    PlatformMessage message;
    message.kind = kind;
    message.code = code;
    message.keysHeld = KeysHeld(modifiers);
    return message;
}

// Alt without Ctrl makes the system's keys; Ctrl with Alt stands for AltGr and types.
bool IsSystemKey(uint8_t code, uint16_t modifiers)
{
    if (modifiers & KMOD_CTRL)
        return false;
    // Alt is tested by its code as well, because its own key up may come with the Alt modifier
    // already cleared.
    return (modifiers & KMOD_ALT) || code == kVkMenu || code == kVkF10;
}

// The character a key down types that the desktop's text input does not deliver; 0 for none.
uint8_t ControlCharacter(const SDL_Keysym& key, uint8_t code)
{
    // With Alt held no control character is made, even when Ctrl is down too: that pair is AltGr,
    // whose characters come as text.
    if (key.mod & KMOD_ALT)
        return 0;
    const bool ctrl = (key.mod & KMOD_CTRL) != 0;
    switch (code)
    {
        case kVkReturn:
            return ctrl ? kCtrlEnterCharacter : kVkReturn;
        case kVkEscape:
            return kVkEscape;
        case kVkBack:
            return ctrl ? kCtrlBackspaceCharacter : kVkBack;
        case kVkTab:
            return ctrl ? 0 : kVkTab;
        default:
            break;
    }
    // Ctrl with a letter gives the letter's place in the alphabet: C is 'C' - 'A' + 1 = 3. Without
    // Ctrl the letter is left to text input, so 0 is returned here.
    const uint8_t letter = ctrl ? LetterOf(key) : 0;
    return letter ? static_cast<uint8_t>(letter - 'A' + 1) : 0;
}

// A key down gives either one system key message or a key down with what follows from it; a key up
// gives at most one message. Keys without a virtual code give nothing.
void TranslateKey(const SDL_KeyboardEvent& key, std::vector<PlatformMessage>& out)
{
    const uint8_t code = VirtualKeyCode(key.keysym);
    if (code == 0)
        return;
    const uint16_t modifiers = key.keysym.mod;
    const bool system = IsSystemKey(code, modifiers);
    if (key.type == SDL_KEYUP)
    {
        // The system test uses the modifiers at the release, so a key pressed alone and let go
        // with Alt held sends a key down but no key up.
        if (!system)
            out.push_back(Message(Kind::KeyUp, code, modifiers));
        return;
    }
    if (system)
    {
        out.push_back(Message(Kind::SystemKeyDown, code, modifiers));
        return;
    }
    // The key down goes first, so the game sees the key before the character it types.
    out.push_back(Message(Kind::KeyDown, code, modifiers));
    if (const uint8_t character = ControlCharacter(key.keysym, code))
        out.push_back(Message(Kind::Character, character, modifiers));
    // A held help key would open the help again with every repeat.
    if (code == kVkF1 && !key.repeat)
        out.push_back(Message(Kind::Help, 0, modifiers));
}

void TranslateText(const SDL_TextInputEvent& input, uint16_t modifiers,
                   std::vector<PlatformMessage>& out)
{
    // Ctrl or Alt alone turns typing into commands; both together are AltGr, which types.
    if (!(modifiers & KMOD_CTRL) != !(modifiers & KMOD_ALT))
        return;
    // The length is bounded by the array, so the text need not end in a zero within it.
    const std::string_view text(input.text, strnlen(input.text, sizeof input.text));
    // One event may carry several characters; each byte of the converted text becomes its own
    // message. The cast keeps bytes above 127 from turning negative.
    for (const char byte : Windows1252FromUtf8(text))
        out.push_back(Message(Kind::Character, static_cast<uint8_t>(byte), modifiers));
}

void TranslateMouse(Kind kind, int32_t x, int32_t y, uint16_t modifiers,
                    const PictureLayout& layout, std::vector<PlatformMessage>& out)
{
    // The code stays 0, as the kind already names the button. Positions over the black border are
    // passed on too, and can be negative or beyond the picture.
    PlatformMessage message = Message(kind, 0, modifiers);
    message.x = layout.PictureX(x);
    message.y = layout.PictureY(y);
    out.push_back(message);
}

// Buttons other than left and right make no message.
void TranslateButton(const SDL_MouseButtonEvent& button, uint16_t modifiers,
                     const PictureLayout& layout, std::vector<PlatformMessage>& out)
{
    const bool down = button.type == SDL_MOUSEBUTTONDOWN;
    if (button.button == SDL_BUTTON_LEFT)
        TranslateMouse(down ? Kind::LeftDown : Kind::LeftUp, button.x, button.y, modifiers, layout,
                       out);
    else if (button.button == SDL_BUTTON_RIGHT)
        TranslateMouse(down ? Kind::RightDown : Kind::RightUp, button.x, button.y, modifiers,
                       layout, out);
}
} // namespace

std::vector<PlatformMessage> TranslateSdlEvent(const SDL_Event& event, uint16_t modifiers,
                                               const PictureLayout& layout)
{
    std::vector<PlatformMessage> out;
    switch (event.type)
    {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            TranslateKey(event.key, out);
            break;
        case SDL_TEXTINPUT:
            TranslateText(event.text, modifiers, out);
            break;
        case SDL_MOUSEMOTION:
            TranslateMouse(Kind::MouseMove, event.motion.x, event.motion.y, modifiers, layout, out);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            TranslateButton(event.button, modifiers, layout, out);
            break;
        case SDL_QUIT:
            out.push_back(Message(Kind::Close, 0, modifiers));
            break;
        default:
            break;
    }
    return out;
}
