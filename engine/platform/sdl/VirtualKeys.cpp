/*
 * Turns an SDL key into a one-byte Windows virtual key code, or 0 when it has none. Letters are
 * looked up first, by what the layout types; then the keypad keys that Num Lock changes; then
 * everything else by its position on the keyboard. The position tables hold runs of keys, searched
 * by one shared template.
 */
#include "engine/platform/sdl/VirtualKeys.h"

namespace
{
// A run of keys with consecutive scan codes and consecutive key codes.
struct KeyRun
{
    // Both ends belong to the run; a single key has the same scan code twice.
    SDL_Scancode first;
    SDL_Scancode last;
    uint8_t code; // of the first key
};

// SDL numbers 0 after 9, while the key codes put it before 1, so 0 needs an entry of its own.
// Keypad 5 is 0x61 + 4 = 0x65.
constexpr KeyRun kKeypadDigits[] = {
    {SDL_SCANCODE_KP_1, SDL_SCANCODE_KP_9, 0x61},
    {SDL_SCANCODE_KP_0, SDL_SCANCODE_KP_0, 0x60},
    {SDL_SCANCODE_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, 0x6E},
};

// Without Num Lock: end, down, page down, left, clear, right, home, up, page up, insert, delete.
constexpr KeyRun kKeypadNavigation[] = {
    {SDL_SCANCODE_KP_1, SDL_SCANCODE_KP_1, 0x23},
    {SDL_SCANCODE_KP_2, SDL_SCANCODE_KP_2, 0x28},
    {SDL_SCANCODE_KP_3, SDL_SCANCODE_KP_3, 0x22},
    {SDL_SCANCODE_KP_4, SDL_SCANCODE_KP_4, 0x25},
    {SDL_SCANCODE_KP_5, SDL_SCANCODE_KP_5, 0x0C},
    {SDL_SCANCODE_KP_6, SDL_SCANCODE_KP_6, 0x27},
    {SDL_SCANCODE_KP_7, SDL_SCANCODE_KP_7, 0x24},
    {SDL_SCANCODE_KP_8, SDL_SCANCODE_KP_8, 0x26},
    {SDL_SCANCODE_KP_9, SDL_SCANCODE_KP_9, 0x21},
    {SDL_SCANCODE_KP_0, SDL_SCANCODE_KP_0, 0x2D},
    {SDL_SCANCODE_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, 0x2E},
};

// Keys found by position, whatever the layout prints on them. The runs don't overlap, so their
// order is free. F1 to F24 take two runs because SDL's scan codes jump between F12 and F13. The
// left and right Ctrl, Shift and Alt keys share a code, so the result can't tell the sides apart.
// The keypad keys here are those that Num Lock leaves alone.
constexpr KeyRun kKeys[] = {
    {SDL_SCANCODE_A, SDL_SCANCODE_Z, 'A'},
    {SDL_SCANCODE_1, SDL_SCANCODE_9, '1'},
    {SDL_SCANCODE_0, SDL_SCANCODE_0, '0'},
    {SDL_SCANCODE_RETURN, SDL_SCANCODE_RETURN, kVkReturn},
    {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_ESCAPE, kVkEscape},
    {SDL_SCANCODE_BACKSPACE, SDL_SCANCODE_BACKSPACE, kVkBack},
    {SDL_SCANCODE_TAB, SDL_SCANCODE_TAB, kVkTab},
    {SDL_SCANCODE_SPACE, SDL_SCANCODE_SPACE, 0x20},
    {SDL_SCANCODE_MINUS, SDL_SCANCODE_MINUS, 0xBD},
    {SDL_SCANCODE_EQUALS, SDL_SCANCODE_EQUALS, 0xBB},
    {SDL_SCANCODE_LEFTBRACKET, SDL_SCANCODE_LEFTBRACKET, 0xDB},
    {SDL_SCANCODE_RIGHTBRACKET, SDL_SCANCODE_RIGHTBRACKET, 0xDD},
    {SDL_SCANCODE_BACKSLASH, SDL_SCANCODE_BACKSLASH, 0xDC},
    {SDL_SCANCODE_NONUSHASH, SDL_SCANCODE_NONUSHASH, 0xDC},
    {SDL_SCANCODE_SEMICOLON, SDL_SCANCODE_SEMICOLON, 0xBA},
    {SDL_SCANCODE_APOSTROPHE, SDL_SCANCODE_APOSTROPHE, 0xDE},
    {SDL_SCANCODE_GRAVE, SDL_SCANCODE_GRAVE, 0xC0},
    {SDL_SCANCODE_COMMA, SDL_SCANCODE_COMMA, 0xBC},
    {SDL_SCANCODE_PERIOD, SDL_SCANCODE_PERIOD, 0xBE},
    {SDL_SCANCODE_SLASH, SDL_SCANCODE_SLASH, 0xBF},
    {SDL_SCANCODE_NONUSBACKSLASH, SDL_SCANCODE_NONUSBACKSLASH, 0xE2},
    {SDL_SCANCODE_CAPSLOCK, SDL_SCANCODE_CAPSLOCK, 0x14},
    {SDL_SCANCODE_F1, SDL_SCANCODE_F12, kVkF1},
    {SDL_SCANCODE_F13, SDL_SCANCODE_F24, 0x7C},
    {SDL_SCANCODE_PRINTSCREEN, SDL_SCANCODE_PRINTSCREEN, 0x2C},
    {SDL_SCANCODE_SCROLLLOCK, SDL_SCANCODE_SCROLLLOCK, 0x91},
    {SDL_SCANCODE_PAUSE, SDL_SCANCODE_PAUSE, 0x13},
    {SDL_SCANCODE_INSERT, SDL_SCANCODE_INSERT, 0x2D},
    {SDL_SCANCODE_HOME, SDL_SCANCODE_HOME, 0x24},
    {SDL_SCANCODE_PAGEUP, SDL_SCANCODE_PAGEUP, 0x21},
    {SDL_SCANCODE_DELETE, SDL_SCANCODE_DELETE, 0x2E},
    {SDL_SCANCODE_END, SDL_SCANCODE_END, 0x23},
    {SDL_SCANCODE_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, 0x22},
    {SDL_SCANCODE_RIGHT, SDL_SCANCODE_RIGHT, 0x27},
    {SDL_SCANCODE_LEFT, SDL_SCANCODE_LEFT, 0x25},
    {SDL_SCANCODE_DOWN, SDL_SCANCODE_DOWN, 0x28},
    {SDL_SCANCODE_UP, SDL_SCANCODE_UP, 0x26},
    {SDL_SCANCODE_NUMLOCKCLEAR, SDL_SCANCODE_NUMLOCKCLEAR, 0x90},
    {SDL_SCANCODE_KP_DIVIDE, SDL_SCANCODE_KP_DIVIDE, 0x6F},
    {SDL_SCANCODE_KP_MULTIPLY, SDL_SCANCODE_KP_MULTIPLY, 0x6A},
    {SDL_SCANCODE_KP_MINUS, SDL_SCANCODE_KP_MINUS, 0x6D},
    {SDL_SCANCODE_KP_PLUS, SDL_SCANCODE_KP_PLUS, 0x6B},
    {SDL_SCANCODE_KP_ENTER, SDL_SCANCODE_KP_ENTER, kVkReturn},
    {SDL_SCANCODE_APPLICATION, SDL_SCANCODE_APPLICATION, 0x5D},
    {SDL_SCANCODE_LCTRL, SDL_SCANCODE_LCTRL, 0x11},
    {SDL_SCANCODE_RCTRL, SDL_SCANCODE_RCTRL, 0x11},
    {SDL_SCANCODE_LSHIFT, SDL_SCANCODE_LSHIFT, 0x10},
    {SDL_SCANCODE_RSHIFT, SDL_SCANCODE_RSHIFT, 0x10},
    {SDL_SCANCODE_LALT, SDL_SCANCODE_LALT, kVkMenu},
    {SDL_SCANCODE_RALT, SDL_SCANCODE_RALT, kVkMenu},
    {SDL_SCANCODE_LGUI, SDL_SCANCODE_LGUI, 0x5B},
    {SDL_SCANCODE_RGUI, SDL_SCANCODE_RGUI, 0x5C},
};

// Adds the key's distance from the start of its run to the run's code: F15 is 0x7C + 2 = 0x7E. 0
// means that no run holds the key, so no table may use 0 as a code.
template <size_t N> uint8_t CodeIn(const KeyRun (&runs)[N], SDL_Scancode scancode)
{
    for (const KeyRun& run : runs)
        if (scancode >= run.first && scancode <= run.last)
            return static_cast<uint8_t>(run.code + (scancode - run.first));
    return 0;
}

constexpr SDL_Keycode kFirstNonAscii = 0x80;
} // namespace

// The letter that a key stands for, in upper case as the key codes want it, or 0. The layout
// decides for Latin letters: the key right of L on a French keyboard types m and gives 'M', not
// the semicolon's code.
uint8_t LetterOf(const SDL_Keysym& key)
{
    if (key.sym >= SDLK_a && key.sym <= SDLK_z)
        return static_cast<uint8_t>('A' + (key.sym - SDLK_a));
    // SDL gives keys without a character their scan code with the mask bit set; those are large
    // numbers too, but no script. A Cyrillic ф (0x444) passes, and its position gives 'A', so
    // letter shortcuts work on such layouts. An é on the French 2 key passes as well but isn't in
    // a letter's position, and so ends up as '2'.
    const bool otherScript = key.sym >= kFirstNonAscii && !(key.sym & SDLK_SCANCODE_MASK);
    if (otherScript && key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z)
        return static_cast<uint8_t>('A' + (key.scancode - SDL_SCANCODE_A));
    return 0;
}

// Tries the three lookups in turn, the first code other than 0 winning.
uint8_t VirtualKeyCode(const SDL_Keysym& key)
{
    if (const uint8_t letter = LetterOf(key))
        return letter;
    // The state comes from the key event itself, not from the keyboard as it is now.
    const bool numLock = (key.mod & KMOD_NUM) != 0;
    const uint8_t keypad =
        numLock ? CodeIn(kKeypadDigits, key.scancode) : CodeIn(kKeypadNavigation, key.scancode);
    // Both keypad tables cover the same eleven keys, so 0 here means some other key, whatever Num
    // Lock says.
    if (keypad != 0)
        return keypad;
    return CodeIn(kKeys, key.scancode);
}
