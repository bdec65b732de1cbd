#pragma once

#include "engine/kel/kelButton.h"

#include <cstdint>

class kelPlane;
class kelView;

// One of the action dialog's five buttons, with the hint highlight that points it out.
class ActionButton : public kelButton
{
public:
    static constexpr int32_t kHighlightView = 5015;
    static constexpr uint8_t kHighlightAlpha = 100;
    static constexpr int32_t kHighlightOffset = 2;

    ActionButton(kelPlane* dialog, int32_t action) : dialog(dialog), action(action) {}
    ~ActionButton() override;

    // The highlight is made on the first call, one priority above the button, and hidden.
    void InitButton(int32_t width, int32_t height) override;
    void SetPriority(int32_t newPriority) override;
    void MoveTo(int32_t x, int32_t y) override;
    void DoAction(int32_t value) override;
    void ShowHighlight();
    void HideHighlight();

    int32_t GetAction() const { return action; }
    kelView* GetHighlight() const { return highlight; }

protected:
    void ForgetPart(kelFeature* part) override;

private:
    kelPlane* dialog;
    kelView* highlight = nullptr;
    int32_t action;
};
