#pragma once

#include "engine/kel/kelText.h"

#include <cstdint>

class kelRect;

// The amount label of a bet, over a dark shadow box that shows only while the label is opaque.
class BetTag : public kelText
{
public:
    ~BetTag() override;

    // A label never takes a click from the bet under it.
    int32_t HandleEvent(kelEvent&) override { return 0; }
    void Hide() override;
    void Show() override;
    void MoveTo(int32_t x, int32_t y) override;

    void SetAlpha(uint8_t value);

protected:
    void ForgetPart(kelFeature* part) override;

private:
    void PlaceShadow();

    kelRect* shadow = nullptr;
    uint8_t alpha = 255;
};
