#pragma once

// The program started at the poker table with the signed-in player in the human's chair at a
// chosen game, driven by timed input: the pieces the program runs of the draw and board games
// share (timed events, answering cycles, runs with frame dumps, and reading those dumps).

#include "tests/support/ProgramCopy.h"
#include "tests/support/SignedInPlayer.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace table_run
{
using test_support::PngImage;
using test_support::ProgramCopy;

// One event a line, at a time in milliseconds.
inline std::string Key(int32_t ms, int32_t key)
{
    return std::to_string(ms) + " char " + std::to_string(key) + "\n";
}

inline std::string Click(int32_t ms, int32_t x, int32_t y)
{
    const std::string at = " " + std::to_string(x) + " " + std::to_string(y) + "\n";
    return std::to_string(ms) + " down left" + at + std::to_string(ms + 50) + " up left" + at;
}

inline std::string Move(int32_t ms, int32_t x, int32_t y)
{
    return std::to_string(ms) + " move " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

constexpr int32_t kCall = 'C';
constexpr int32_t kDeal = 'D';
constexpr int32_t kEnter = 13;

// On the 640 x 480 screen: the make-play dialog's Call and Raise rows (its buttons' x is the
// table's), and the bet dialog's $5 chip and OK, which stand in the same places at every table.
constexpr int32_t kCallY = 220;
constexpr int32_t kRaiseY = 253;
constexpr int32_t kChipX = 400, kChipY = 208;
constexpr int32_t kBetOKX = 527, kBetOKY = 276;

// An event given its time.
using Event = std::function<std::string(int32_t ms)>;

inline Event KeyEvent(int32_t key)
{
    return [key](int32_t ms) { return Key(ms, key); };
}

inline Event ClickEvent(int32_t x, int32_t y)
{
    return [x, y](int32_t ms) { return Click(ms, x, y); };
}

// The events one after another, round and round, `step` apart from `from` until `until`.
inline std::string Cycle(int32_t from, int32_t until, int32_t step,
                         const std::vector<Event>& events)
{
    std::string input;
    for (int32_t ms = from, turn = 0; ms < until; ms += step, ++turn)
        input += events[turn % events.size()](ms);
    return input;
}

// Ann's file at `game` with a bank of `dollars` (the 32-bit word at byte 44).
inline std::string PlayerFileWithBank(int16_t game, uint32_t dollars)
{
    constexpr std::size_t kBank = 44;
    std::string bytes = test_support::SignedInPlayerFile(game);
    for (std::size_t i = 0; i < 4; ++i)
        bytes[kBank + i] = static_cast<char>(dollars >> (8 * i) & 0xFF);
    return bytes;
}

// A copy of the program that opens at the poker table at `game` with Ann in the human's chair,
// with the placeholder art and sound or with none at all.
inline void SeatAnnAt(ProgramCopy& copy, int16_t game, bool art)
{
    namespace fs = std::filesystem;
    if (art)
        fs::copy_file(fs::path(TAVRIN_PROGRAM_DIR) / "VELMORA.PRF",
                      copy.Folder().Path() / "VELMORA.PRF", fs::copy_options::overwrite_existing);
    else
        copy.Folder().Write("VELMORA.PRF", test_support::EmptyPackage());
    copy.Folder().Write("user0.log", test_support::SignedInPlayerFile(game));
    copy.Folder().Write("VELMORA.INI", test_support::StartAtPokerTableSettings());
}

inline test_support::Outcome PlaySeeded(ProgramCopy& copy, int32_t seed, int32_t frames,
                                        const std::string& input,
                                        const std::vector<std::string>& dumps = {})
{
    copy.Folder().Write("input.txt", input);
    std::vector<std::string> arguments{"--headless", "--seed",   std::to_string(seed),  "--input",
                                       "input.txt",  "--frames", std::to_string(frames)};
    for (const std::string& dump : dumps)
        arguments.insert(arguments.end(), {"--dump", dump});
    return copy.Run(arguments, {{"TAVRIN_TRACE", "1"}});
}

// A dump's name for the frame.
inline std::string Dump(int32_t frame, const std::string& name)
{
    return std::to_string(frame) + ":" + name + ".png";
}

struct Box
{
    int32_t left = 1 << 30;
    int32_t top = 1 << 30;
    int32_t right = -1;
    int32_t bottom = -1;

    bool Empty() const { return right < left; }
    void Add(int32_t x, int32_t y)
    {
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x);
        bottom = std::max(bottom, y);
    }
    bool Inside(const Box& outer) const
    {
        return left >= outer.left && top >= outer.top && right <= outer.right &&
               bottom <= outer.bottom;
    }
};

inline const uint8_t* Pixel(const PngImage& image, int32_t x, int32_t y)
{
    return image.rgb.data() + (static_cast<size_t>(y) * image.width + x) * 3;
}

// The part of `area` where the two pictures differ.
inline Box Changed(const PngImage& before, const PngImage& after, const Box& area)
{
    Box box;
    for (int32_t y = area.top; y <= area.bottom; ++y)
        for (int32_t x = area.left; x <= area.right; ++x)
            if (!std::equal(Pixel(before, x, y), Pixel(before, x, y) + 3, Pixel(after, x, y)))
                box.Add(x, y);
    return box;
}

// How many pixels of `area` have the colour.
inline int32_t CountColour(const PngImage& image, const Box& area, const uint8_t (&colour)[3])
{
    int32_t count = 0;
    for (int32_t y = area.top; y <= area.bottom; ++y)
        for (int32_t x = area.left; x <= area.right; ++x)
            count += std::equal(colour, colour + 3, Pixel(image, x, y)) ? 1 : 0;
    return count;
}

// A dialog's title strip, the dialog face and the room's marker yellow.
constexpr uint8_t kTitleBlue[] = {0, 0, 161};
constexpr uint8_t kDialogFace[] = {232, 232, 232};
constexpr uint8_t kMarkerYellow[] = {255, 231, 0};
constexpr Box kScreen{0, 0, 639, 479};
} // namespace table_run
