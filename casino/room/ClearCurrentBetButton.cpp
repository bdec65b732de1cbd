/*
 * Erases the current human player's bet on a click and keeps a hover label in step with the
 * pointer. Each unclaimed mouse move either builds and shows the label or deletes it, and the
 * destructor removes one still showing.
 */
#include "casino/room/ClearCurrentBetButton.h"

#include "casino/bank/BetTag.h"
#include "casino/bank/Gambler.h"
#include "casino/room/CasinoRoom.h"
#include "engine/kel/kelEvent.h"

namespace
{
constexpr int32_t kLabelFont = 37;
constexpr int32_t kLabelWidth = 50;
constexpr int32_t kLabelHeight = 15;
constexpr int32_t kLabelPriority = 2000;
constexpr int32_t kLabelAbove = 15;
} // namespace

ClearCurrentBetButton::~ClearCurrentBetButton()
{
    DeleteHoverLabel();
}

void ClearCurrentBetButton::ForgetPart(kelFeature* part)
{
    // When the label is the part being forgotten, DeleteHoverLabel must later find null and leave
    // it alone.
    if (part == hoverLabel)
        hoverLabel = nullptr;
    kelButton::ForgetPart(part);
}

void ClearCurrentBetButton::DoAction(int32_t)
{
    CasinoRoom* room = CasinoRoom::Current();
    Gambler* gambler = room ? room->GetCurrentGambler() : nullptr;
    // A computer's turn, or no turn at all, leaves the bets as they are.
    if (!gambler || !gambler->IsHuman())
        return;
    gambler->ClearBet();
    gambler->ShowChips({}, 0);
}

void ClearCurrentBetButton::ShowHoverLabel()
{
    if (!hoverLabel)
    {
        hoverLabel = new BetTag;
        hoverLabel->SetOwner(this);
        hoverLabel->SetPlane(GetPlane());
        hoverLabel->SetText("Erase Bet");
        hoverLabel->Init();
        hoverLabel->SetFont(kLabelFont);
        hoverLabel->SetWidth(kLabelWidth);
        hoverLabel->SetHeight(kLabelHeight);
        hoverLabel->SetPriority(kLabelPriority);
        hoverLabel->SetAlignment(kelText::kAlignCentre | kelText::kAlignMiddle);
        hoverLabel->SetColor(255, 255, 204);
        hoverLabel->MoveTo(GetX(), GetY() - kLabelAbove);
    }
    hoverLabel->Show();
}

void ClearCurrentBetButton::DeleteHoverLabel()
{
    if (hoverLabel)
        hoverLabel->Hide();
    // Deleting null does nothing, so this may run on every move off the button; the null left
    // behind makes the next hover build a new label.
    delete hoverLabel;
    hoverLabel = nullptr;
}

int32_t ClearCurrentBetButton::HandleEvent(kelEvent& event)
{
    if (!event.claimed && event.type == kelEvent::kMouseMove)
    {
        if (ContainsEvent(event))
            ShowHoverLabel();
        else
            DeleteHoverLabel();
    }
    return kelButton::HandleEvent(event);
}
