#pragma once

#include "engine/kel/kelPopUpButton.h"

#include <cstdint>

class BetTag;
class CasinoMenu;
class kelEvent;

// A round button of the casino's bar. Resting the mouse on it shows its name over it; a click
// opens its menu or, for the buttons without one, acts at once.
class CasinoPopUpButton : public kelPopUpButton
{
public:
    static constexpr int32_t kHoverFrames = 19;
    static constexpr int32_t kHoverFont = 37;
    static constexpr int32_t kHoverWidth = 60;
    static constexpr int32_t kHoverHeight = 15;
    static constexpr int32_t kHoverRise = 18;
    static constexpr int32_t kHoverAboveBar = 5;

    CasinoPopUpButton(int32_t value, CasinoMenu* bar);
    ~CasinoPopUpButton() override;

    int32_t HandleEvent(kelEvent& event) override;
    void Update() override;
    void DoAction(int32_t value) override;

    void ShowHoverLabel();
    // "Internet" becomes "Chat" on-line.
    static const char* HoverTextOf(int32_t value);
    BetTag* GetHoverLabel() const { return hoverLabel; }
    int32_t GetHoverCount() const { return hoverCount; }

protected:
    void ForgetPart(kelFeature* part) override;

private:
    void DeleteHoverLabel();
    void CloseOtherMenus();

    CasinoMenu* bar;
    BetTag* hoverLabel = nullptr;
    bool mouseOver = false;
    int32_t hoverCount = 0;
};
