// Synthetic SDL events through the translation and the window procedure, to the events the
// rooms receive.

#include "engine/platform/sdl/SdlInput.h"

#include "engine/kel/kelEvent.h"
#include "engine/platform/SystemMessageBox.h"
#include "engine/platform/Window.h"
#include "engine/platform/sdl/SdlJoysticks.h"
#include "tests/support/WindowEventsFixture.h"

#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

namespace
{
using test_support::Seen;

// The scancode is the key's place on the keyboard and the keycode what the layout puts there; they
// are separate parameters so that a test can make them disagree. The repeat count stays 0, as for
// a fresh press.
SDL_Event Key(Uint32 type, SDL_Scancode scancode, SDL_Keycode sym, uint16_t modifiers = 0)
{
    SDL_Event event{};
    event.type = type;
    event.key.type = type;
    event.key.keysym = {scancode, sym, modifiers, 0};
    return event;
}

SDL_Event Down(SDL_Scancode scancode, SDL_Keycode sym, uint16_t modifiers = 0)
{
    return Key(SDL_KEYDOWN, scancode, sym, modifiers);
}

SDL_Event Text(const char* utf8)
{
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // One byte fewer than the array is copied, so the zeroed event always keeps its terminator.
    std::strncpy(event.text.text, utf8, sizeof event.text.text - 1);
    return event;
}

SDL_Event Motion(int32_t x, int32_t y)
{
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

SDL_Event Button(Uint32 type, Uint8 button, int32_t x, int32_t y)
{
    SDL_Event event{};
    event.type = type;
    event.button.type = type;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

// Takes a reading from 0 to 65535 with the centre at 32768 and shifts it to SDL's signed range: 0
// becomes -32768, 65535 becomes 32767.
SDL_Event Axis(SDL_JoystickID stick, Uint8 axis, int32_t reading)
{
    SDL_Event event{};
    event.type = SDL_JOYAXISMOTION;
    event.jaxis.which = stick;
    event.jaxis.axis = axis;
    event.jaxis.value = static_cast<Sint16>(reading - 32768);
    return event;
}

// A reading as position events carry it, in the upper 16 bits.
constexpr int32_t Upper(int32_t reading)
{
    // The shift is done unsigned because 32768 << 16 does not fit in an int32_t; readings from
    // 32768 up come out negative.
    return static_cast<int32_t>(static_cast<uint32_t>(reading) << 16);
}

SDL_Event StickButton(Uint32 type, SDL_JoystickID stick, Uint8 button)
{
    SDL_Event event{};
    event.type = type;
    event.jbutton.which = stick;
    event.jbutton.button = button;
    return event;
}

// Runs SDL events through the real translation and the game window's message handling, then
// compares what arrived in the list the base fixture holds. Keyboard, mouse and quit events go
// through Handle, joystick events through HandleSticks.
class SdlInputTest : public test_support::WindowEventsTest
{
protected:
    void SetUp() override
    {
        WindowEventsTest::SetUp();
        EnterRoom(9000);
    }

    // What the rooms receive from one event, with the keyboard's modifiers at that moment.
    std::vector<Seen> Handle(const SDL_Event& event, uint16_t modifiers = 0)
    {
        // Cleared on each call, so the result holds only what this event caused.
        seen.clear();
        for (const PlatformMessage& message : TranslateSdlEvent(event, modifiers, layout))
            GameWindow().HandleMessage(message);
        return seen;
    }

    // What the rooms receive from the joystick events, once the sticks are sampled.
    std::vector<Seen> HandleSticks(std::initializer_list<SDL_Event> events)
    {
        // Handle and Sample write to the same queue, which is then drained in order. Sampling once
        // after all the events turns a change of both axes into a single position event. The
        // joystick state outlives the call, so each call starts from where the previous one left
        // the sticks.
        MessageQueue queue;
        for (const SDL_Event& event : events)
            joysticks.Handle(event, queue);
        joysticks.Sample(queue);
        seen.clear();
        for (PlatformMessage message; queue.Pop(message);)
            GameWindow().HandleMessage(message);
        return seen;
    }

    // Used by every translation in Handle; a test that assigns it changes how the window points
    // that follow are read.
    PictureLayout layout;
    SdlJoysticks joysticks;
};

// One event and the complete list of what a room must receive from it; an empty list means the
// event is dropped. The modifiers are those held at that moment, given apart from the event
// because text and mouse events carry none.
struct Case
{
    const char* name;
    SDL_Event event;
    uint16_t modifiers;
    std::vector<Seen> events;
};

TEST_F(SdlInputTest, KeysAndTextBecomeTheWindowsKeyAndCharacterEvents)
{
    // An expected event reads number, code, flags, x, y; 21 is a key down, 22 a key up and 4 a
    // character. The flag 2 follows the code, not the Ctrl key: Enter, Backspace and Tab carry it
    // with no Ctrl held, while the 'A' of Ctrl+A does not and its character 1 does. Text arrives
    // as UTF-8 and leaves as one Windows-1252 byte per character, so the euro sign becomes 0x80.
    // Ctrl or Alt alone suppresses text, but both together are AltGr and let it through.
    const Case cases[] = {
        {"page up: a character marked as a navigation key's, then key down",
         Down(SDL_SCANCODE_PAGEUP, SDLK_PAGEUP),
         0,
         {{4, 0x21, kelEvent::kNavigationKey, 0, 0}, {21, 0x21, 0, 0, 0}}},
        {"page up released",
         Key(SDL_KEYUP, SDL_SCANCODE_PAGEUP, SDLK_PAGEUP),
         0,
         {{22, 0x21, 0, 0, 0}}},
        {"Ctrl+A: the key, then character 1 with Ctrl",
         Down(SDL_SCANCODE_A, SDLK_a, KMOD_LCTRL),
         KMOD_LCTRL,
         {{21, 'A', 0, 0, 0}, {4, 1, 2, 0, 0}}},
        {"Enter", Down(SDL_SCANCODE_RETURN, SDLK_RETURN), 0, {{21, 13, 2, 0, 0}, {4, 13, 2, 0, 0}}},
        {"keypad Enter",
         Down(SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER),
         0,
         {{21, 13, 2, 0, 0}, {4, 13, 2, 0, 0}}},
        {"Ctrl+Enter types a line feed",
         Down(SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_RCTRL),
         KMOD_RCTRL,
         {{21, 13, 2, 0, 0}, {4, 10, 2, 0, 0}}},
        {"Escape",
         Down(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE),
         0,
         {{21, 27, 0, 0, 0}, {4, 27, 0, 0, 0}}},
        {"Backspace",
         Down(SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE),
         0,
         {{21, 8, 2, 0, 0}, {4, 8, 2, 0, 0}}},
        {"Shift+Tab",
         Down(SDL_SCANCODE_TAB, SDLK_TAB, KMOD_LSHIFT),
         KMOD_LSHIFT,
         {{21, 9, 2, 0, 0}, {4, 9, 2, 0, 0}}},
        {"space: key down only; its character comes as text",
         Down(SDL_SCANCODE_SPACE, SDLK_SPACE),
         0,
         {{21, 0x20, 0, 0, 0}}},
        {"letter key without Ctrl: the key alone",
         Down(SDL_SCANCODE_A, SDLK_a),
         0,
         {{21, 'A', 0, 0, 0}}},
        {"a letter goes by the layout", Down(SDL_SCANCODE_A, SDLK_q), 0, {{21, 'Q', 0, 0, 0}}},
        {"a digit goes by its place",
         Down(SDL_SCANCODE_1, SDLK_AMPERSAND),
         0,
         {{21, '1', 0, 0, 0}}},
        {"keypad 8 without Num Lock is the up arrow",
         Down(SDL_SCANCODE_KP_8, SDLK_KP_8),
         0,
         {{4, 0x26, kelEvent::kNavigationKey, 0, 0}, {21, 0x26, 0, 0, 0}}},
        {"keypad 8 with Num Lock",
         Down(SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NUM),
         KMOD_NUM,
         {{21, 0x68, 0, 0, 0}}},
        {"Alt+X is the system's", Down(SDL_SCANCODE_X, SDLK_x, KMOD_LALT), KMOD_LALT, {}},
        {"Alt let go is the system's", Key(SDL_KEYUP, SDL_SCANCODE_LALT, SDLK_LALT), 0, {}},
        {"F10 is the system's", Down(SDL_SCANCODE_F10, SDLK_F10), 0, {}},
        {"Ctrl+Alt+X is a key",
         Down(SDL_SCANCODE_X, SDLK_x, KMOD_LCTRL | KMOD_LALT),
         KMOD_LCTRL | KMOD_LALT,
         {{21, 'X', 0, 0, 0}}},
        {"a key without a code", Down(SDL_SCANCODE_MUTE, SDLK_MUTE), 0, {}},
        {"text", Text("a"), 0, {{4, 'a', 0, 0, 0}}},
        {"text of several characters", Text("ab"), 0, {{4, 'a', 0, 0, 0}, {4, 'b', 0, 0, 0}}},
        {"accented text in one byte", Text("\xC3\xA9"), 0, {{4, 0xE9, 0, 0, 0}}},
        {"the euro sign", Text("\xE2\x82\xAC"), 0, {{4, 0x80, 0, 0, 0}}},
        {"a character the set lacks is dropped", Text("\xE6\x97\xA5"), 0, {}},
        {"text with Alt is a command", Text("a"), KMOD_LALT, {}},
        {"text with Ctrl is a command", Text("1"), KMOD_LCTRL, {}},
        {"AltGr types", Text("@"), KMOD_RCTRL | KMOD_RALT, {{4, '@', 0, 0, 0}}},
    };
    // Lists are compared whole, so an extra, missing or reordered event fails its row.
    for (const Case& c : cases)
        EXPECT_EQ(Handle(c.event, c.modifiers), c.events) << c.name;
}

TEST_F(SdlInputTest, TheMouseIsReadInPicturePixelsWithTheKeysHeld)
{
    layout = PictureLayout::Fit(1300, 1000); // twice the size, at 10, 20
    // Here 3 is a move, 1 a press and 2 a release. The flags add up Shift 1, Ctrl 2, Alt 4, left
    // button 8 and right button 16, and a release still names its button. The move at 211, 120
    // gives (211 - 10) / 2 = 100 and (120 - 20) / 2 = 50. The right press at 1289, 979 lands on
    // the last pixel, 639, 479, and the point just left of the picture gives -1, not 0.
    const Case cases[] = {
        {"move",
         Motion(10 + 2 * 100 + 1, 20 + 2 * 50),
         KMOD_LSHIFT | KMOD_RALT,
         {{3, 0, 1 | 4, 100, 50}}},
        {"move over the left border", Motion(9, 20), 0, {{3, 0, 0, -1, 0}}},
        {"left press",
         Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20),
         KMOD_LCTRL,
         {{1, 0, 8 | 2, 0, 0}}},
        {"left release", Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 12, 24), 0, {{2, 0, 8, 1, 2}}},
        {"right press",
         Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1289, 979),
         0,
         {{1, 0, 16, 639, 479}}},
        {"right release",
         Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 10, 20),
         0,
         {{2, 0, 16, 0, 0}}},
        {"middle button", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 10, 20), 0, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Handle(c.event, c.modifiers), c.events) << c.name;
}

TEST_F(SdlInputTest, TheLeftButtonCapturesTheMouseWhileItIsHeld)
{
    Handle(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 5, 5));
    EXPECT_FALSE(platform.IsMouseCaptured());
    Handle(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 5));
    EXPECT_TRUE(platform.IsMouseCaptured());
    // The release comes at x 700, beyond a picture 640 wide at its own size, and must still end
    // the capture.
    Handle(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 700, 5));
    EXPECT_FALSE(platform.IsMouseCaptured());
}

TEST_F(SdlInputTest, TheHelpKeyOpensTheHelpOncePerPress)
{
    std::filesystem::create_directory(folder.Path() / "help");
    folder.Write("help/topic1.html", "<p>help</p>");
    SDL_Event held = Down(SDL_SCANCODE_F1, SDLK_F1);
    EXPECT_EQ(Handle(held), (std::vector<Seen>{{21, 0x70, 0, 0, 0}}));
    // SDL marks the further key downs of a held key as repeats. The second one must not open the
    // page again, so the count below stays at 1.
    held.key.repeat = 1;
    Handle(held);
    ASSERT_EQ(platform.GetHelpOpened().size(), 1u);
    EXPECT_EQ(platform.GetHelpOpened().front(), HelpPagePath(1));
}

TEST_F(SdlInputTest, ClosingTheWindowAsksToQuit)
{
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // The answer is queued first because the box is shown and answered inside Handle.
    platform.QueueAnswer(IDNO);
    Handle(quit);
    ASSERT_EQ(platform.GetBoxes().size(), 1u);
    EXPECT_EQ(platform.GetBoxes().front().text, "Are you sure you want to quit\nVelmora Casino?");
    EXPECT_EQ(platform.GetBoxes().front().caption, "Quitting");
    // Answering No must leave the game without any request to change rooms.
    EXPECT_EQ(game->GetRequestedRoom(), kelGame::kNoRoom);
}

TEST_F(SdlInputTest, StickMovesCrossZonesWhoseBoundsBelongToNone)
{
    constexpr SDL_JoystickID kStick = 7;
    // The stick is attached in slot 0 under instance id 7. Events name the id, while the flag 64
    // in the results stands for the slot, so the two must not be mixed up.
    joysticks.Attach(0, kStick);
    struct Move
    {
        const char* name;
        int32_t x;
        int32_t y;
        std::vector<Seen> events;
    };
    constexpr int32_t kCentreX = Upper(32768);
    // The rows run in order on one stick, each starting where the one before ended, so they cannot
    // be reordered. 6 and 5 are entering and leaving north, 8 entering south, 12 and 11 entering
    // and leaving west, 10 entering east, and 23 the position, which comes last. The bounds 16384
    // and 49152 lie outside the zones: going from 10000 to 16384 leaves north, while going from
    // 30000 to 16384 crosses nothing. In the last row both axes change by only 511, so not even a
    // position is sent.
    const Move moves[] = {
        {"up, still outside the north zone", 32768, 30000, {{23, 0, 64, kCentreX, Upper(30000)}}},
        {"into the north zone",
         32768,
         10000,
         {{6, 0, 64, 0, 0}, {23, 0, 64, kCentreX, Upper(10000)}}},
        {"back out of it", 32768, 30000, {{5, 0, 64, 0, 0}, {23, 0, 64, kCentreX, Upper(30000)}}},
        {"onto the north bound", 32768, 16384, {{23, 0, 64, kCentreX, Upper(16384)}}},
        {"from the bound into the zone",
         32768,
         10000,
         {{6, 0, 64, 0, 0}, {23, 0, 64, kCentreX, Upper(10000)}}},
        {"from the zone onto the bound",
         32768,
         16384,
         {{5, 0, 64, 0, 0}, {23, 0, 64, kCentreX, Upper(16384)}}},
        {"onto the south bound", 32768, 49152, {{23, 0, 64, kCentreX, Upper(49152)}}},
        {"south and west together",
         0,
         65535,
         {{8, 0, 64, 0, 0}, {12, 0, 64, 0, 0}, {23, 0, 64, 0, Upper(65535)}}},
        {"across to the east, still south",
         65535,
         60000,
         {{11, 0, 64, 0, 0}, {10, 0, 64, 0, 0}, {23, 0, 64, Upper(65535), Upper(60000)}}},
        {"less than the threshold moves nothing", 65535 - 511, 60000 + 511, {}},
    };
    // Both axes are set in one call, which is why a row expects at most one position event.
    for (const Move& move : moves)
        EXPECT_EQ(HandleSticks({Axis(kStick, 0, move.x), Axis(kStick, 1, move.y)}), move.events)
            << move.name;
}

TEST_F(SdlInputTest, StickButtonsAndTheSecondStick)
{
    constexpr SDL_JoystickID kFirst = 3;
    constexpr SDL_JoystickID kSecond = 4;
    joysticks.Attach(0, kFirst);
    joysticks.Attach(1, kSecond);
    EXPECT_EQ(HandleSticks({StickButton(SDL_JOYBUTTONDOWN, kFirst, 0)}),
              (std::vector<Seen>{{13, 0, 64, 0, 0}}));
    // The second slot is told apart by flag 128 in place of 64.
    EXPECT_EQ(HandleSticks({StickButton(SDL_JOYBUTTONUP, kSecond, 3)}),
              (std::vector<Seen>{{20, 0, 128, 0, 0}}));
    // Only button indexes 0 to 3 have events, so index 4 yields nothing.
    EXPECT_EQ(HandleSticks({StickButton(SDL_JOYBUTTONDOWN, kFirst, 4)}), std::vector<Seen>{})
        << "a fifth button";
    // Id 9 was never attached, so both its axis and its button are ignored.
    EXPECT_EQ(HandleSticks({Axis(9, 1, 0), StickButton(SDL_JOYBUTTONDOWN, 9, 0)}),
              std::vector<Seen>{})
        << "a third stick";
    // Only the vertical axis is reported, yet the position also carries x: an axis not heard from
    // yet counts as centred, at 32768.
    EXPECT_EQ(HandleSticks({Axis(kSecond, 1, 0)}),
              (std::vector<Seen>{{6, 0, 128, 0, 0}, {23, 0, 128, Upper(32768), 0}}));
}
} // namespace
