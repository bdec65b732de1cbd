// The desktop's events on arbitrary bytes: the text of a text event, and whole events of every
// kind, with a window of any size.

#if TAVRIN_HAVE_SDL
#include "engine/platform/sdl/SdlInput.h"
#include "engine/platform/sdl/Windows1252.h"

#include <algorithm>
#include <cstring>
#endif

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
#if TAVRIN_HAVE_SDL
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // No byte comes out of a character that does not go in.
    if (Windows1252FromUtf8(bytes).size() > size)
        __builtin_trap();

    constexpr size_t kHeader = 2 * sizeof(int32_t) + sizeof(uint16_t);
    if (size < kHeader)
        return 0;
    int32_t windowSize[2];
    uint16_t modifiers = 0;
    std::memcpy(windowSize, data, sizeof windowSize);
    std::memcpy(&modifiers, data + sizeof windowSize, sizeof modifiers);
    SDL_Event event{};
    std::memcpy(&event, data + kHeader, std::min(sizeof event, size - kHeader));
    // The system's key events name scan codes it has; the bytes may hold any number.
    uint32_t scancode = 0;
    std::memcpy(&scancode, &event.key.keysym.scancode, sizeof scancode);
    event.key.keysym.scancode = static_cast<SDL_Scancode>(scancode % SDL_NUM_SCANCODES);
    const PictureLayout layout = PictureLayout::Fit(windowSize[0], windowSize[1]);
    for (const PlatformMessage& message : TranslateSdlEvent(event, modifiers, layout))
        if (message.kind == PlatformMessage::Kind::Character && message.code > 0xFF)
            __builtin_trap();
#endif
    return 0;
}
