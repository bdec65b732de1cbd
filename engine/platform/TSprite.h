#pragma once

#include "engine/platform/CelRow.h"
#include "engine/platform/ColourTables.h"
#include "engine/platform/Rect.h"
#include "engine/platform/Resource.h"

#include <cstdint>
#include <vector>

class ByteReader;
class FrameBuffer;
class GammaTable;

// The draw alpha every cel is drawn with: 255 normally. A view or text sets its own just before
// drawing a cel and 255 again just after.
extern uint8_t CurrentDrawAlpha;

// A TEX picture: a palette of 256 colours and loops of cels, each cel stored as run-length coded
// rows of palette indices. It is parsed once and drawn straight from the resource's bytes.
//
// Every row is checked when the picture loads. A cel whose rows leave their bytes, or hold a run
// of an unknown type, is marked bad and draws nothing (traced once for the picture); a picture cut
// short keeps the loops and cels before the cut.
class TSprite : public Resource
{
public:
    TSprite(ResourceType type, int32_t number, ResourceManager* manager);
    // A picture whose bytes are already in memory; the block is adopted.
    TSprite(int32_t number, UniHandle* block);

    // Loop and cel numbers outside the picture give 0, and draw nothing.
    int32_t GetLoopCount() const { return static_cast<int32_t>(loops.size()); }
    int32_t GetCelCount(int32_t loop) const;
    int32_t GetCelWidth(int32_t loop, int32_t cel) const
    {
        return CelField(loop, cel, &Cel::width);
    }
    int32_t GetCelHeight(int32_t loop, int32_t cel) const
    {
        return CelField(loop, cel, &Cel::height);
    }
    int32_t GetCelOffsetX(int32_t loop, int32_t cel) const
    {
        return CelField(loop, cel, &Cel::offsetX);
    }
    int32_t GetCelOffsetY(int32_t loop, int32_t cel) const
    {
        return CelField(loop, cel, &Cel::offsetY);
    }

    // Draws the source part of the cel at the destination, both clipped together, with the
    // current draw alpha.
    void DrawCel(int32_t loop, int32_t cel, FrameBuffer& surface, Rect destination,
                 Rect source) const;
    // 1 for a pixel of an opaque or one-colour run, else 0.
    int32_t IsPixelSolid(int32_t loop, int32_t cel, int32_t x, int32_t y) const;
    // The pixel's packed colour, with its alpha, and its run type.
    void GetPixel(int32_t loop, int32_t cel, int32_t x, int32_t y, uint32_t* colour,
                  int32_t* runType) const;
    // Draws with another gamma from now on.
    void ApplyGamma(double gamma);

    // Some cel failed the load-time check.
    bool IsBad() const { return bad; }
    const uint32_t* GetDrawingPalette() const { return drawingPalette; }

private:
    struct Cel
    {
        int16_t width;
        int16_t height;
        int16_t unused[2];
        int16_t offsetX;
        int16_t offsetY;
        std::vector<const uint8_t*> rows;
        bool bad;
    };
    using Loop = std::vector<Cel>;

    void ParseSpriteLoops();
    bool ParseCel(ByteReader& reader, Cel& cel);
    void BuildPalettes(const GammaTable* gamma);
    const Cel* CelAt(int32_t loop, int32_t cel) const;
    int32_t CelField(int32_t loop, int32_t cel, int16_t Cel::*field) const;
    // Outside the cel, or in a bad one, the pixel is transparent.
    CelPixel ReadCelPixel(int32_t loop, int32_t cel, int32_t x, int32_t y) const;

    std::vector<Loop> loops;
    uint32_t drawingPalette[kPaletteSize] = {};
    uint32_t filePalette[kPaletteSize] = {};
    bool bad = false;
};
