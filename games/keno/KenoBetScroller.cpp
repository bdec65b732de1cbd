/*
 * Turns arrow presses into steps through the editor's list of bets. The editor supplies the number
 * of bets and is told of each new position; the text of the label comes from outside through
 * SetLabel. UpdateArrows has to be called again after a change of position or of the list, since
 * Scroll itself does not refresh the buttons.
 */
#include "games/keno/KenoBetScroller.h"

#include "engine/kel/kelScrollButton.h"
#include "engine/kel/kelText.h"
#include "games/keno/KenoTicketEditor.h"

#include <utility>

namespace
{
constexpr int32_t kWideFont = 43;
constexpr int32_t kWideX = 170;
constexpr int32_t kNarrowFont = 45;
constexpr int32_t kNarrowX = 58;
constexpr int32_t kLabelY = 45;
constexpr int32_t kLabelWidth = 60;
constexpr int32_t kLabelHeight = 22;
constexpr int32_t kLabelPriority = 2;

void ShowButton(kelButton* button, bool on)
{
    if (on)
    {
        button->Enable();
        button->Show();
        return;
    }
    button->Disable();
    button->Hide();
}
} // namespace

KenoBetScroller::KenoBetScroller(KenoTicketEditor* editor, int32_t mode)
    : kelScrollBox(false), editor(editor), mode(mode)
{
    SetPartViews(kUpView, kDownView, kUpView);
}

KenoBetScroller::~KenoBetScroller()
{
    delete std::exchange(label, nullptr);
}

// The plane may delete the label first.
void KenoBetScroller::ForgetPart(kelFeature* part)
{
    // Clearing the pointer keeps the destructor from deleting the label a second time.
    if (part == label)
        label = nullptr;
    kelScrollBox::ForgetPart(part);
}

int32_t KenoBetScroller::GetItemCount()
{
    return editor->CountOfferedBets();
}

// The up arrow takes the next higher bet.
void KenoBetScroller::Scroll(int32_t direction, int32_t)
{
    const int32_t next = position + (direction == kBack ? -1 : 1);
    // The position stops at both ends and does not wrap, and the editor hears nothing of a refused
    // step.
    if (next < 0 || next >= GetItemCount())
        return;
    position = next;
    editor->BetChosen(position);
}

void KenoBetScroller::SetLabel(const char* text)
{
    // Made on the first text, and again if the plane has deleted it since.
    if (!label)
    {
        label = new kelText;
        label->SetOwner(this);
        label->SetPlane(GetPlane());
        label->SetFont(mode > 0 ? kWideFont : kNarrowFont);
        label->SetWidth(kLabelWidth);
        label->SetHeight(kLabelHeight);
        label->InitAt(mode > 0 ? kWideX : kNarrowX, kLabelY, kLabelPriority);
        label->Show();
    }
    label->SetTextTruncated(text);
}

void KenoBetScroller::UpdateArrows()
{
    const int32_t count = GetItemCount();
    // Mode 0 can always change its bet, mode 1 only while the ticket is new. Higher modes return
    // with their buttons as they were.
    const bool live = mode == 0 || (mode == 1 && editor->IsTicketNew());
    if (mode > 1)
        return;
    // Of four bets, position 3 hides the forward arrow (3 + 1 is not below 4) and position 0 the
    // back one.
    ShowButton(GetForwardButton(), live && position + 1 < count);
    ShowButton(GetBackButton(), live && position > 0);
}

void KenoBetScroller::HideArrows()
{
    ShowButton(GetForwardButton(), false);
    ShowButton(GetBackButton(), false);
}
