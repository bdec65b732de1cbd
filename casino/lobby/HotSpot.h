#pragma once

#include "engine/kel/kelProp.h"

#include <array>
#include <cstdint>

class BetTag;
class Navigator;

// A clickable place of a lobby area: a door, a table or machine, the loan office or a hidden
// spot. It is drawn invisible and hit by the pixels of its shape, and after a moment of
// hovering it shows its caption as a tooltip.
class HotSpot : public kelProp
{
public:
    static constexpr int32_t kCaptionSize = 128;
    // The frames of hovering before the tooltip shows.
    static constexpr int32_t kTooltipDelay = 19;

    HotSpot(Navigator* navigator, int32_t kind, int32_t a, int32_t b, int32_t c, int32_t d,
            const char* caption);
    ~HotSpot() override;

    int32_t HandleEvent(kelEvent& event) override;
    void Update() override;

    int32_t GetKind() const { return kind; }
    const char* GetCaption() const { return caption.data(); }
    BetTag* GetTooltip() const { return tooltip; }

protected:
    void ForgetPart(kelFeature* part) override;

private:
    void ShowTooltip();
    void DeleteTooltip();

    Navigator* navigator;
    int32_t kind;
    int32_t a;
    int32_t b;
    int32_t c;
    int32_t d;
    std::array<char, kCaptionSize> caption{};
    int32_t captionLength = 0;
    bool hovering = false;
    int32_t hoverTicks = 0;
    BetTag* tooltip = nullptr;
};
