/*
 * Adds a checked state on top of kelButton's click handling: HandleEvent lets the base do the
 * whole press and release, then toggles. The state selects one of two rows of four cels, which
 * UpdateLook copies into the base before the base picks the cel by look, so a change of state is
 * followed by UpdateLook. The label counts as part of the clickable area.
 */
#include "engine/kel/kelCheckBox.h"

#include "engine/kel/kelEvent.h"
#include "engine/kel/kelText.h"

kelCheckBox::kelCheckBox(int32_t isChecked) : checked(isChecked != 0 ? 1 : 0)
{
    SetLabelAlignment(kelText::kAlignLeft | kelText::kAlignMiddle);
    // The base constructor ran only kelButton::UpdateLook, so the row is applied here: a box made
    // checked goes from cel 0 to cel 4.
    UpdateLook();
}

int32_t kelCheckBox::HandleEvent(kelEvent& event)
{
    if (!IsEnabled() || !IsVisible() || event.claimed)
        return kelButton::HandleEvent(event);
    // Read beforehand, because the base clears tracking while it handles the release.
    const bool wasTracking = IsTracking();
    kelButton::HandleEvent(event);
    if (event.type == kelEvent::kButtonUp && wasTracking && ContainsEvent(event))
    {
        if (checked)
            Uncheck();
        else
            Check();
    }
    return event.claimed;
}

int32_t kelCheckBox::ContainsPoint(int32_t x, int32_t y)
{
    if (kelText* label = GetLabel(); label && label->ContainsPoint(x, y))
        return 1;
    return kelView::ContainsPoint(x, y);
}

void kelCheckBox::MoveTo(int32_t x, int32_t y)
{
    kelButton::MoveTo(x, y);
    // The base has just placed the label over the opaque part of the box; this replaces that
    // place.
    if (kelText* label = GetLabel())
        label->MoveTo(x + labelGap, y);
}

void kelCheckBox::InitButton(int32_t, int32_t)
{
    kelProp::Init();
    kelText* label = GetLabel();
    if (!label)
        return;
    label->SetPriority(GetPriority() + 1);
    label->MoveTo(GetX(), GetY());
    label->Init();
}

void kelCheckBox::SetLabel(const char* text)
{
    kelButton::SetLabel(text);
    FitLabelToText();
}

void kelCheckBox::SetLabelFonts(int32_t normal, int32_t pressed, int32_t disabled)
{
    kelButton::SetLabelFonts(normal, pressed, disabled);
    FitLabelToText();
}

void kelCheckBox::FitLabelToText()
{
    if (kelText* label = GetLabel())
    {
        // Measured from the text, so a change of either text or fonts has to fit the label again.
        label->SetWidth(label->GetTextWidth());
        label->SetHeight(label->GetLineHeight());
    }
}

void kelCheckBox::UpdateLook()
{
    const int32_t* cels = checked ? checkedCels : uncheckedCels;
    StoreLookCels(cels[0], cels[1], cels[2], cels[3]);
    kelButton::UpdateLook();
}

void kelCheckBox::Check()
{
    checked = 1;
    UpdateLook();
}

void kelCheckBox::Uncheck()
{
    checked = 0;
    UpdateLook();
}

void kelCheckBox::SetCheckLookCels(int32_t uncheckedNormal, int32_t uncheckedPressed,
                                   int32_t uncheckedDisabled, int32_t uncheckedOver,
                                   int32_t checkedNormal, int32_t checkedPressed,
                                   int32_t checkedDisabled, int32_t checkedOver)
{
    const int32_t unchecked[4] = {uncheckedNormal, uncheckedPressed, uncheckedDisabled,
                                  uncheckedOver};
    const int32_t isChecked[4] = {checkedNormal, checkedPressed, checkedDisabled, checkedOver};
    for (int32_t look = 0; look < 4; ++look)
    {
        uncheckedCels[look] = unchecked[look];
        checkedCels[look] = isChecked[look];
    }
    UpdateLook();
}
