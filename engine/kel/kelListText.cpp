/*
 * Gives a list box row its two looks and turns a left press on it into a Select call on the list
 * box, which calls back SetSelected on the rows whose state changes.
 */
#include "engine/kel/kelListText.h"

#include "engine/kel/kelEvent.h"
#include "engine/kel/kelListBox.h"

namespace
{
// The selection bar's colour; black turns the bar off.
constexpr uint8_t kSelectedColour[3] = {5, 5, 130};
} // namespace

void kelListText::SetFonts(int32_t normal, int32_t selectedLook)
{
    normalFont = normal;
    selectedFont = selectedLook == -1 ? normal : selectedLook;
    SetFont(normalFont);
}

void kelListText::SetSelected(bool on)
{
    selected = on;
    SetFont(on ? selectedFont : normalFont);
    if (on)
        SetColor(kSelectedColour[0], kSelectedColour[1], kSelectedColour[2]);
    else
        SetColor(0, 0, 0);
}

// Selection happens on the press, so the row lights up at once.
int32_t kelListText::HandleEvent(kelEvent& event)
{
    // A held press lets events outside the row through, so the release is handled even when the
    // pointer has left it.
    if (event.claimed || !(pressed || ContainsEvent(event)))
        return event.claimed;
    // A right press is claimed but selects nothing.
    if (event.type == kelEvent::kButtonDown && (event.modifiers & kelEvent::kRightButton))
        event.claimed = 1;
    else if (event.type == kelEvent::kButtonDown && (event.modifiers & kelEvent::kLeftButton) &&
             !pressed)
    {
        pressed = true;
        event.claimed = 1;
        // Pressing the selected row again makes no Select call, so SelectionChanged is not
        // repeated.
        if (!selected && listBox)
            listBox->Select(index);
    }
    else if (event.type == kelEvent::kButtonUp && (event.modifiers & kelEvent::kLeftButton))
    {
        pressed = false;
        event.claimed = 1;
    }
    return event.claimed;
}
