/*
 * Keeps a translucent highlight view attached to a dialog button: it is made at the first
 * InitButton, then moved and re-layered with the button, and shown or hidden on request. A press
 * hides the dialog and hands the action number to the current table, if there is one.
 */
#include "games/blackjack/ActionButton.h"

#include "engine/kel/kelPlane.h"
#include "engine/kel/kelView.h"
#include "games/blackjack/Bj.h"

#include <utility>

ActionButton::~ActionButton()
{
    delete std::exchange(highlight, nullptr);
}

void ActionButton::ForgetPart(kelFeature* part)
{
    // The pointer is dropped before the base class runs, so the destructor cannot delete a
    // highlight that is already gone.
    if (part == highlight)
        highlight = nullptr;
    kelButton::ForgetPart(part);
}

void ActionButton::InitButton(int32_t width, int32_t height)
{
    kelButton::InitButton(width, height);
    if (!highlight)
    {
        highlight = new kelView;
        if (!highlight)
            return;
        highlight->SetPlane(GetPlane());
        highlight->SetOwner(this);
        highlight->InitAt(kHighlightView, GetX() + kHighlightOffset, GetY() + kHighlightOffset,
                          GetPriority() + 1);
        highlight->SetAlpha(kHighlightAlpha);
    }
    highlight->Hide();
}

void ActionButton::SetPriority(int32_t newPriority)
{
    kelButton::SetPriority(newPriority);
    if (highlight)
        highlight->SetPriority(newPriority + 1);
}

void ActionButton::MoveTo(int32_t x, int32_t y)
{
    kelButton::MoveTo(x, y);
    if (highlight)
        highlight->MoveTo(x + kHighlightOffset, y + kHighlightOffset);
}

void ActionButton::DoAction(int32_t)
{
    SetLook(kLookNormal);
    if (dialog)
        dialog->Hide();
    if (TheBj)
        TheBj->ChooseAction(action);
}

void ActionButton::ShowHighlight()
{
    if (highlight)
        highlight->Show();
}

void ActionButton::HideHighlight()
{
    if (highlight)
        highlight->Hide();
}
