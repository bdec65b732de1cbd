/*
 * Takes typed characters into a line of text and runs a blinking caret for it. HandleEvent filters
 * the events, TakeKey changes a copy of the text, and SetText stores it and restarts the blink.
 * The blink is a script on a prop that Init makes, so methods that may run before Init check for
 * it.
 */
#include "casino/dialogs/EditBox.h"

#include "engine/kel/CaretScript.h"
#include "engine/kel/kelEvent.h"
#include "engine/kel/kelProp.h"

#include <cstring>
#include <string>
#include <utility>

namespace
{
constexpr int32_t kBoxPriority = 1000;
constexpr int32_t kCaretPriority = 1001;
constexpr int32_t kCaretView = 2;
// The window sends this modifier word with keys that are not typing.
constexpr int32_t kNotTyping = 32;

constexpr uint8_t kBackspace = 8;
constexpr uint8_t kEnter = 13;
constexpr uint8_t kEscape = 27;
// The arrow keys arrive as character events with their key codes: left deletes like backspace,
// the others do nothing. The characters with the same codes arrive the same way.
constexpr uint8_t kLeftArrow = 37;
} // namespace

EditBox::EditBox()
{
    SetPriority(kBoxPriority);
}

EditBox::~EditBox()
{
    delete std::exchange(caretCarrier, nullptr);
}

void EditBox::ForgetPart(kelFeature* part)
{
    // Once the carrier is gone, the pointer must go too, or the destructor would delete it a
    // second time.
    if (part == caretCarrier)
        caretCarrier = nullptr;
}

void EditBox::Init()
{
    kelText::Init();
    caretCarrier = new kelProp;
    caretCarrier->SetOwner(this);
    caretCarrier->SetPlane(GetPlane());
    caretCarrier->SetView(kCaretView);
    caretCarrier->Init();
    caretCarrier->SetPriority(kCaretPriority);
}

// Callers make sure that the carrier exists, as it is used here without a check.
void EditBox::StartCaret()
{
    EnableCaret();
    Invalidate();
    caretCarrier->SetScript(new CaretScript(this));
}

void EditBox::StopCaret()
{
    DisableCaret();
    Invalidate();
    caretCarrier->SetScript(nullptr);
}

void EditBox::RestartCaret()
{
    // SetText and MoveTo can come before Init, when there is no carrier, or while the caret is
    // stopped and has no script.
    if (!caretCarrier || !caretCarrier->GetScript())
        return;
    caretCarrier->GetScript()->SetNextState(0);
    caretCarrier->GetScript()->SetTicks(0);
}

void EditBox::StartEditing()
{
    if (active)
        return;
    active = 1;
    if (caretCarrier)
        StartCaret();
}

void EditBox::StopEditing()
{
    if (!active)
        return;
    active = 0;
    if (caretCarrier)
        StopCaret();
}

void EditBox::SetCaretView(int32_t view)
{
    if (!caretCarrier)
        return;
    caretCarrier->SetView(view);
    RestartCaret();
}

void EditBox::Show()
{
    kelRect::Show();
    // A new box is already active, so showing it is enough to start the caret.
    if (active && caretCarrier)
        StartCaret();
}

void EditBox::Hide()
{
    kelRect::Hide();
    // The active flag is left alone, so a later Show resumes the blink.
    if (caretCarrier)
        caretCarrier->SetScript(nullptr);
    DisableCaret();
}

void EditBox::MoveTo(int32_t x, int32_t y)
{
    kelRect::MoveTo(x, y);
    RestartCaret();
}

void EditBox::SetText(const char* newText)
{
    kelText::SetText(newText);
    RestartCaret();
}

int32_t EditBox::HandleEvent(kelEvent& event)
{
    if (!active)
        return 0;
    // Keys with Ctrl held are refused, except backspace. An event that something else has claimed
    // is left alone.
    const bool typing = !event.claimed && event.type == kelEvent::kCharacter && IsVisible() &&
                        event.modifiers != kNotTyping && editable &&
                        (event.key == kBackspace || (event.modifiers & kelEvent::kCtrl) == 0);
    if (!typing)
        return 0;
    TakeKey(event.key, (event.modifiers & kelEvent::kNavigationKey) != 0);
    // The key is claimed even when TakeKey changes nothing, for example because the box is full.
    event.claimed = 1;
    return 1;
}

void EditBox::TakeKey(uint8_t key, bool navigation)
{
    std::string text = GetText();
    // Code 37 is also the percent sign: with the navigation flag it deletes, without it the sign
    // is typed.
    if (key == kBackspace || (navigation && key == kLeftArrow))
    {
        // pop_back on an empty string is undefined, so this check must come first.
        if (text.empty())
            return;
        text.pop_back();
    }
    else if (navigation || key == kEnter || key == kEscape)
        return;
    else if (static_cast<int32_t>(text.size()) >= kLongestText ||
             static_cast<int32_t>(text.size()) >= maxLength)
        return;
    else
        text.push_back(static_cast<char>(key));
    SetText(text.c_str());
}
