#pragma once

#include "engine/kel/kelProp.h"
#include "engine/kel/kelText.h"
#include "engine/platform/Rect.h"

#include <cstdint>

class kelEvent;

// The push button, and the base of every clickable control: a prop whose cel shows one of four
// looks, with an optional label over the opaque part of its picture. The left button and the
// two hot keys run DoAction, the right button and the alt hot key DoAltAction; a button can
// repeat its action while it is held.
class kelButton : public kelProp
{
public:
    static constexpr int32_t kLookNormal = 0;
    static constexpr int32_t kLookPressed = 1;
    static constexpr int32_t kLookDisabled = 2;
    static constexpr int32_t kLookOver = 3;
    static constexpr int32_t kNoRepeat = -1;

    kelButton();
    ~kelButton() override;

    int32_t HandleEvent(kelEvent& event) override;
    // The label sits one above the button.
    void SetPriority(int32_t newPriority) override;
    // Ends tracking and the repeat; the plane keeps its capture.
    void Hide() override;
    void Show() override;
    void MoveTo(int32_t x, int32_t y) override;

    // Init, then a label takes the button's place: 0 keeps the width or height.
    virtual void InitButton(int32_t width, int32_t height);
    virtual void Enable();
    virtual void Disable();
    virtual void DoAction(int32_t value) {}
    virtual void DoAltAction() {}
    // The first call makes the label; later ones change its text.
    virtual void SetLabel(const char* text);
    // -1 for the pressed or disabled font means the normal one.
    virtual void SetLabelFonts(int32_t normal, int32_t pressed, int32_t disabled);
    virtual void SetView(int32_t newView);
    // Shows the cel and the label font of the current look.
    virtual void UpdateLook();

    void SetLookCels(int32_t normal, int32_t pressed, int32_t disabled, int32_t over);
    void ResetLookCels();
    void SetLook(int32_t newLook);
    // Letters are kept upper case, and typed ones upper-cased before the comparison.
    void SetHotKey(uint8_t key);
    void SetHotKey2(uint8_t key);
    // Kept as given: a lower-case letter never matches, a character without case does.
    void SetAltHotKey(uint8_t key) { altHotKey = key; }
    // Ticks before the first repeat and between the later ones.
    void SetRepeat(int32_t delay, int32_t interval);
    void SetLabelAlignment(int32_t flags);
    void SetLabelTextOffset(int32_t dx, int32_t dy);
    void SetAlpha(uint8_t newAlpha);
    // Empty without a label.
    const char* GetLabelText();
    // DoAltAction or DoAction (0), as the right or the left button would.
    void Act(bool alternate);

    bool IsEnabled() const { return enabled != 0; }
    bool IsTracking() const { return tracking != 0; }
    int32_t GetLook() const { return look; }
    int32_t GetRepeatDelay() const { return repeatDelay; }
    int32_t GetRepeatInterval() const { return repeatInterval; }
    kelText* GetLabel() const { return label; }

protected:
    void ForgetPart(kelFeature* part) override;
    // Sizes the label to the opaque box of the current cel and puts it there.
    void PlaceLabel();
    int32_t NormalLabelFont() const { return labelFonts[0]; }
    // The four cels alone, for looks applied afterwards.
    void StoreLookCels(int32_t normal, int32_t pressed, int32_t disabled, int32_t over);

private:
    void Press(kelEvent& event);
    void StartTracking(kelEvent& event, bool alternate);
    void Release(kelEvent& event);
    void Finish(kelEvent& event, bool alternate);
    void Track(kelEvent& event);
    void TypeKey(kelEvent& event);
    // Shows the pressed look on the screen for a moment, as a click would, then acts.
    void Flash(kelEvent& event, bool alternate);
    // The label font of the current look.
    int32_t LookFont() const;

    kelText* label = nullptr;
    int32_t tracking = 0;
    int32_t enabled = 1;
    uint8_t hotKey = 0;
    uint8_t hotKey2 = 0;
    uint8_t altHotKey = 0;
    int32_t lookCels[4] = {0, 1, 2, 3};
    int32_t look = kLookNormal;
    int32_t repeatDelay = kNoRepeat;
    int32_t repeatInterval = kNoRepeat;
    int32_t labelAlignment = kelText::kAlignCentre | kelText::kAlignMiddle;
    int32_t labelFonts[3] = {kelText::kDefaultFont, kelText::kDefaultFont, kelText::kDefaultFont};
    Rect labelBox;
    int32_t labelOffsetX = 0;
    int32_t labelOffsetY = 0;
};
