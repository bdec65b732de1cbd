#pragma once

#include "tools/art/Rgb.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// What the manifest says about each resource: plain records that the builder draws and
// synthesises from, and that tests walk to check what the game reads back.

// The engine's resource kinds, by their numbers.
enum class ResourceKind
{
    Sound = 1,
    Palette = 2,
    LipSync = 3,
    Font = 4,
    CompressedSound = 6,
    Picture = 8,
    ComputerCharacter = 9,
};

enum class CelStyle
{
    Panel,   // a filled, bevelled plate, with its label centred
    Dialog,  // a panel with a title strip across the top
    Button,  // a push button in one of the four looks
    Scroll,  // a scroll bar's arrow button, pointing its way
    Thumb,   // a scroll bar's thumb
    Pointer, // a bare triangle pointing its way, on a transparent ground
    Tick,    // a bare check mark on a transparent ground
    Card,    // a playing card's face: its rank (the label) and suit in the corner, the suit large
};

// The four suits of the cards, each drawn with its own mark, red or black.
enum class Suit
{
    Clubs,
    Diamonds,
    Hearts,
    Spades,
};

enum class Direction
{
    Up,
    Down,
    Left,
    Right,
};

// The outline of a filled cel: inside it the pixels are opaque and answer clicks, outside they
// are transparent. Marks (pointers, ticks) are opaque on their strokes alone.
struct ClickShape
{
    enum class Kind
    {
        Rect,
        Ellipse,
        Inset,
        // The rect less its top-left corner, `left` wide and `top` high: an L-shaped strip.
        Notch,
    };
    Kind kind = Kind::Rect;
    int left = 0; // margins of an inset shape, the corner of a notched one
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool Contains(int x, int y, int width, int height) const;
};

// How the drawn pixels meet the screen: opaque ones answer clicks, the others do not.
enum class Blend
{
    Opaque,
    Translucent,
    Additive,
    Multiply,
    Screen,
};

// The four looks of every clickable control, in cel order.
enum class Look
{
    Normal = 0,
    Pressed = 1,
    Disabled = 2,
    Over = 3,
};

struct CelItem
{
    int width = 0;
    int height = 0;
    int offsetX = 0;
    int offsetY = 0;
    CelStyle style = CelStyle::Panel;
    Direction direction = Direction::Right;
    Suit suit = Suit::Spades;
    Look look = Look::Normal;
    bool isDefault = false; // the default button of a dialog: a heavier frame
    Rgb face{221, 221, 221};
    Rgb ink{0, 0, 0};
    Rgb strip{0, 0, 128};
    std::string label;
    int labelSize = 0; // the largest size in pixels, shrunk to fit the cel; 0 = as large as fits
    ClickShape shape;
    Blend blend = Blend::Opaque;
    int alpha = 255; // of a translucent blend
    // A picture whose cels are drawn onto this one where they stand on the screen (a room's
    // background showing the spots its shape view lays over it); 0 for none.
    std::int32_t spots = 0;
    // A table felt's cels worked out from the game's layout (FeltLayout's names) drawn onto this
    // one after the spots; empty for none.
    std::string felt;
    // A video poker machine kind whose pay glass is drawn on the plate; -1 for none.
    std::int32_t payTable = -1;
    // A board of numbered boxes over the plate, rows by columns; 0 for none.
    int gridRows = 0;
    int gridColumns = 0;

    // Whether the style fills its shape; marks draw strokes only.
    bool Fills() const { return style != CelStyle::Pointer && style != CelStyle::Tick; }
};

struct PictureItem
{
    std::int32_t number = 0;
    std::vector<std::vector<CelItem>> loops;
};

// A FONT resource and its glyph picture, rasterised from an outline face.
struct FontItem
{
    std::int32_t number = 0;
    std::int32_t glyphPicture = 0;
    std::string face; // file name in the font folder
    int pixelSize = 0;
    Rgb colour;
    int spacing = 0; // added to every advance
    int leading = 0; // added to the face's line height
};

// The screen palette: the 8 x 8 x 4 colour cube, black first and white last.
struct PaletteItem
{
    std::int32_t number = 0;
};

// A short synthesised tone, as a compressed sound or as a WAVE file.
struct ToneItem
{
    ResourceKind kind = ResourceKind::CompressedSound;
    std::int32_t number = 0;
    double frequency = 0;
    int milliseconds = 0;
    int volume = 0; // percent of full scale
    int bits = 16;  // WAVE only: 8 or 16
};

// A song: a quiet tune stored as the 8-bit mono WAVE at 22050 samples per second that the sounder
// streams. A note of -1 is a rest.
struct SongItem
{
    std::int32_t number = 0;
    std::vector<int> notes; // MIDI note numbers
    int beatMilliseconds = 0;
    int volume = 0; // percent of full scale
};

struct SyncEntryItem
{
    std::uint16_t sound = 0xFFFF;   // 0xFFFF = none
    std::uint16_t restCel = 0xFFFF; // 0xFFFF = keep the current rest cel
    std::vector<std::pair<std::uint16_t, std::uint16_t>> pairs; // cel (0xFFFF = rest), ticks
};

// Lip-sync timing without a voice of its own.
struct SyncItem
{
    std::int32_t number = 0;
    std::vector<SyncEntryItem> entries;
};

// A computer character's record (CPLY): 96 little-endian words by their byte offsets, then the
// name's length and letters.
struct CharacterItem
{
    static constexpr std::size_t kWords = 96;

    std::int32_t number = 0;
    std::array<std::int32_t, kWords> words{};
    std::string name;
};

using ResourceItem =
    std::variant<PaletteItem, FontItem, PictureItem, ToneItem, SongItem, SyncItem, CharacterItem>;

struct PackageItem
{
    std::string path;        // relative to the program folder
    bool names = false;      // entries carry their file names
    bool ownManager = false; // read by a manager of its own (a speech pack), not the default one
    std::vector<ResourceItem> resources;
};
