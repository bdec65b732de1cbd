/*
 * Turns mouse and key events into looks and actions. A press starts tracking: it takes the plane's
 * focus, shows the pressed look and, if a delay is set, starts the repeat script. Moves while
 * tracking switch between the pressed and normal looks, and a release ends tracking and acts if
 * the pointer is still on the button. A hot key flashes the button and acts without tracking. The
 * look is one index behind both cel and label font, so a change of look passes through UpdateLook,
 * which subclasses can override.
 */
#include "engine/kel/kelButton.h"

#include "engine/kel/kelButtonRepeatScript.h"
#include "engine/kel/kelEvent.h"
#include "engine/kel/kelHost.h"
#include "engine/kel/kelPlane.h"

#include <utility>

namespace
{
constexpr int32_t kLookCount = 4;
// A hot key shows the pressed look this long before it acts, so the player sees what it did.
constexpr uint32_t kHotKeyFlashMilliseconds = 100;
// The label font of each look: normal, pressed, disabled; the mouse-over look takes the pressed.
constexpr int32_t kLookFont[kLookCount] = {0, 1, 2, 1};

uint8_t UpperCase(uint8_t c)
{
    return c >= 'a' && c <= 'z' ? static_cast<uint8_t>(c - 'a' + 'A') : c;
}
} // namespace

kelButton::kelButton()
{
    // Inside a constructor this runs kelButton's own version, so a subclass that overrides
    // UpdateLook must call it again from its constructor.
    UpdateLook();
}

kelButton::~kelButton()
{
    delete std::exchange(label, nullptr);
}

void kelButton::ForgetPart(kelFeature* part)
{
    // A label deleted elsewhere must be dropped here, or the destructor would delete it a second
    // time.
    if (part == label)
        label = nullptr;
}

int32_t kelButton::HandleEvent(kelEvent& event)
{
    if (!enabled || hidden)
        return 0;
    switch (event.type)
    {
        case kelEvent::kButtonDown:
            Press(event);
            break;
        case kelEvent::kButtonUp:
            Release(event);
            break;
        case kelEvent::kMouseMove:
            Track(event);
            break;
        case kelEvent::kCharacter:
            TypeKey(event);
            break;
        default:
            break;
    }
    return event.claimed;
}

// Of the two buttons the right one is looked at first; whichever starts tracking wins.
void kelButton::Press(kelEvent& event)
{
    if (event.claimed || !(tracking || ContainsEvent(event)))
        return;
    if (event.modifiers & kelEvent::kRightButton)
        StartTracking(event, true);
    if (event.modifiers & kelEvent::kLeftButton)
        StartTracking(event, false);
}

void kelButton::StartTracking(kelEvent& event, bool alternate)
{
    // With both buttons in the modifiers the second call ends here, so the repeat script keeps the
    // right button's action.
    if (tracking)
        return;
    tracking = 1;
    if (plane)
        plane->SetFocus(this);
    SetLook(kLookPressed);
    event.claimed = 1;
    if (repeatDelay != kNoRepeat)
        SetScript(new kelButtonRepeatScript(alternate));
}

// The action follows the button of the release, whichever button pressed.
void kelButton::Release(kelEvent& event)
{
    if (event.claimed || !(tracking || ContainsEvent(event)))
        return;
    // Ends the repeat before the action, so the script cannot act again once the button is up.
    SetScript(nullptr);
    if (!tracking)
        return;
    if (event.modifiers & kelEvent::kLeftButton)
        Finish(event, false);
    else if (event.modifiers & kelEvent::kRightButton)
        Finish(event, true);
}

// The action comes last: it may hide, disable or close what holds the button.
void kelButton::Finish(kelEvent& event, bool alternate)
{
    if (plane)
        plane->SetFocus(nullptr);
    const bool onButton = ContainsEvent(event) != 0;
    SetLook(onButton ? kLookOver : kLookNormal);
    // Cleared before Act, so a loop run by the action, such as a message box's, does not find this
    // button still tracking.
    tracking = 0;
    event.claimed = 1;
    if (onButton)
        Act(alternate);
}

// Leaving the button while it is held stops the repeat for good, even if the pointer comes back.
void kelButton::Track(kelEvent& event)
{
    const bool onButton = ContainsEvent(event) != 0;
    if (tracking)
    {
        // Claimed even off the button, so buttons that get the event later do not light up while
        // this one is held.
        event.claimed = 1;
        if (onButton)
            SetLook(kLookPressed);
        else
        {
            SetLook(kLookNormal);
            SetScript(nullptr);
        }
        return;
    }
    // A move claimed by something before this button takes the over look away, so overlapping
    // buttons do not both light up.
    if (onButton && !event.claimed)
    {
        SetLook(kLookOver);
        event.claimed = 1;
    }
    else if (look != kLookNormal)
        SetLook(kLookNormal);
}

// A character 0 is nobody's hot key: unset keys hold 0.
void kelButton::TypeKey(kelEvent& event)
{
    const uint8_t typed = UpperCase(event.key);
    if (event.claimed || typed == 0)
        return;
    // Tested first, so a key set as both hot key and alt hot key runs DoAction.
    if (typed == hotKey || typed == hotKey2)
        Flash(event, false);
    else if (typed == altHotKey)
        Flash(event, true);
}

void kelButton::Flash(kelEvent& event, bool alternate)
{
    SetLook(kLookPressed);
    // Drawn at once, since otherwise the normal look would be back before the pressed one was ever
    // on the screen.
    kelRepaintScreen();
    kelPause(kHotKeyFlashMilliseconds);
    SetLook(kLookNormal);
    event.claimed = 1;
    Act(alternate);
}

void kelButton::Act(bool alternate)
{
    if (alternate)
        DoAltAction();
    else
        DoAction(0);
}

void kelButton::SetPriority(int32_t newPriority)
{
    kelProp::SetPriority(newPriority);
    if (label)
        label->SetPriority(newPriority + 1);
}

void kelButton::Hide()
{
    // A release that arrives after a later Show then finds no press to complete, so it does not
    // act.
    tracking = 0;
    SetScript(nullptr);
    kelProp::Hide();
    if (label)
        label->Hide();
}

void kelButton::Show()
{
    kelProp::Show();
    if (label)
        label->Show();
}

void kelButton::MoveTo(int32_t x, int32_t y)
{
    kelProp::MoveTo(x, y);
    // The box is relative to the button: at (100, 50) with left 4 and top 2, the label goes to
    // (104, 52).
    if (label)
        label->MoveTo(x + labelBox.left, y + labelBox.top);
}

void kelButton::InitButton(int32_t width, int32_t height)
{
    kelProp::Init();
    if (!label)
        return;
    if (width != 0)
        SetWidth(width);
    if (height != 0)
        SetHeight(height);
    label->SetPriority(GetPriority() + 1);
    PlaceLabel();
    label->Init();
}

void kelButton::PlaceLabel()
{
    // The box's right and bottom are inclusive, hence the 1 added below: left 3 and right 42 give
    // a width of 40. The label is not tested here, so callers must have one.
    GetOpaqueBox(labelBox);
    label->SetWidth(labelBox.right - labelBox.left + 1);
    label->SetHeight(labelBox.bottom - labelBox.top + 1);
    label->MoveTo(GetX() + labelBox.left, GetY() + labelBox.top);
}

void kelButton::Enable()
{
    if (enabled)
        return;
    enabled = 1;
    tracking = 0;
    // The pointer may already rest on the button, and without a move nothing else would show the
    // over look.
    const bool under = plane && ContainsPoint(plane->GetMouseX(), plane->GetMouseY());
    SetLook(under ? kLookOver : kLookNormal);
}

void kelButton::Disable()
{
    if (!enabled)
        return;
    enabled = 0;
    tracking = 0;
    SetScript(nullptr);
    SetLook(kLookDisabled);
}

void kelButton::SetLabel(const char* text)
{
    if (label)
    {
        label->SetText(text);
        return;
    }
    label = new kelText;
    if (!label)
        return;
    label->SetOwner(this);
    label->SetPlane(plane);
    label->Init();
    label->SetText(text);
    label->SetFont(labelFonts[0]);
    label->SetPriority(GetPriority() + 1);
    PlaceLabel();
    label->SetAlignment(labelAlignment);
    label->SetTextOffset(labelOffsetX, labelOffsetY);
    if (IsVisible())
        label->Show();
}

void kelButton::SetLabelFonts(int32_t normal, int32_t pressed, int32_t disabled)
{
    labelFonts[0] = normal;
    labelFonts[1] = pressed == -1 ? normal : pressed;
    labelFonts[2] = disabled == -1 ? normal : disabled;
    if (label)
        label->SetFont(normal);
}

void kelButton::SetView(int32_t newView)
{
    kelProp::SetView(newView);
    if (label)
        PlaceLabel();
}

void kelButton::UpdateLook()
{
    SetCel(lookCels[look]);
    if (label)
        label->SetFont(LookFont());
}

int32_t kelButton::LookFont() const
{
    // The two steps let two looks share a font: look 3 (over) maps to entry 1, the pressed font.
    return labelFonts[kLookFont[look]];
}

void kelButton::StoreLookCels(int32_t normal, int32_t pressed, int32_t disabled, int32_t over)
{
    lookCels[kLookNormal] = normal;
    lookCels[kLookPressed] = pressed;
    lookCels[kLookDisabled] = disabled;
    lookCels[kLookOver] = over;
}

void kelButton::SetLookCels(int32_t normal, int32_t pressed, int32_t disabled, int32_t over)
{
    StoreLookCels(normal, pressed, disabled, over);
    UpdateLook();
}

void kelButton::ResetLookCels()
{
    SetLookCels(0, 1, 2, 3);
}

// Looks outside the four are ignored, since the look picks a cel and a font by index.
void kelButton::SetLook(int32_t newLook)
{
    if (newLook == look || newLook < 0 || newLook >= kLookCount)
        return;
    look = newLook;
    UpdateLook();
}

void kelButton::SetHotKey(uint8_t key)
{
    hotKey = UpperCase(key);
}

void kelButton::SetHotKey2(uint8_t key)
{
    hotKey2 = UpperCase(key);
}

void kelButton::SetRepeat(int32_t delay, int32_t interval)
{
    repeatDelay = delay;
    // The repeat script asks for these as it enters each state, so a change while the button is
    // held applies from the next wait.
    repeatInterval = interval;
}

void kelButton::SetLabelAlignment(int32_t flags)
{
    labelAlignment = flags;
    if (label)
        label->SetAlignment(flags);
}

void kelButton::SetLabelTextOffset(int32_t dx, int32_t dy)
{
    labelOffsetX = dx;
    labelOffsetY = dy;
    if (label)
        label->SetTextOffset(dx, dy);
}

void kelButton::SetAlpha(uint8_t newAlpha)
{
    kelProp::SetAlpha(newAlpha);
    if (label)
        label->SetAlpha(newAlpha);
}

const char* kelButton::GetLabelText()
{
    return label ? label->GetText() : "";
}
