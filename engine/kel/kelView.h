#pragma once

#include "engine/kel/kelFeature.h"

#include <cstdint>

class ResourceManager;
class TSprite;

// A feature that shows one cel of a TEX picture. Its origin is where it is placed; the cel's
// offset from the origin gives the rect, the cel's size its size.
class kelView : public kelFeature
{
public:
    kelView();
    ~kelView() override;

    // Loads the picture (and re-places the view).
    void Init() override;
    // The rect, then the picture's pixels when pixel hits are on.
    int32_t ContainsPoint(int32_t x, int32_t y) override;
    void Hide() override;
    void Show() override;
    void Draw(const Rect& clip) override;
    // Places the origin.
    void MoveTo(int32_t x, int32_t y) override;
    int32_t GetX() override { return originX; }
    int32_t GetY() override { return originY; }

    using kelFeature::InitAt;
    void InitAt(int32_t newView, int32_t x, int32_t y, int32_t newPriority);
    // View 0 shows nothing.
    void SetView(int32_t newView);
    void SetLoop(int32_t newLoop);
    // Clamped to the loop once initialised.
    void SetCel(int32_t newCel);
    // 0 draws nothing; the view still takes events.
    void SetAlpha(uint8_t newAlpha);
    void SetPixelHit(bool on) { pixelHit = on; }
    void SetResourceManager(ResourceManager* manager) { resourceManager = manager; }
    void ApplyGamma(double gamma);

    int32_t GetView() const { return view; }
    int32_t GetLoop() const { return loop; }
    int32_t GetCel() const { return cel; }
    int32_t GetLastCel() const { return lastCel; }
    // Of the current cel; 0 without a picture.
    int32_t GetCelOffsetX() const;
    int32_t GetCelOffsetY() const;
    // The picture exists and holds the current cel.
    bool HasPicture() const { return HasCel(); }

    // The part of the cel holding opaque pixels, relative to the rect's left-top.
    void GetOpaqueBox(Rect& box);
    // Rows and columns without an opaque pixel on each side.
    void FindOpaqueMargins(int32_t& left, int32_t& top, int32_t& right, int32_t& bottom);

protected:
    void RepaintPlaced();

private:
    bool HasCel() const;
    int32_t CelWidth() const;
    int32_t CelHeight() const;
    int32_t CelCount(int32_t ofLoop) const;
    void ReleasePicture();
    bool IsOpaque(int32_t x, int32_t y) const;

    ResourceManager* resourceManager;
    int32_t view = 0;
    int32_t loop = 0;
    int32_t cel = 0;
    TSprite* picture = nullptr;
    Rect placed;
    int32_t lastCel = 0;
    int32_t lastLoop = 0;
    uint8_t alpha = 255;
    bool pixelHit = false;
    int32_t originX = 0;
    int32_t originY = 0;
};
