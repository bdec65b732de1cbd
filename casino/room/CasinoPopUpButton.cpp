/*
 * Turns mouse movement and clicks on a bar button into a hover label or a menu action. Mouse moves
 * only set a flag; Update counts from that flag and makes or deletes the label, so the delay is
 * measured in updates. A click closes the other buttons' menus first, then either acts at once or
 * lets the base class open this button's menu. On-line, or without a game, the base class handles
 * the click whatever the button.
 */
#include "casino/room/CasinoPopUpButton.h"

#include "casino/bank/BetTag.h"
#include "casino/online/ORVO.h"
#include "casino/room/CasinoMenu.h"
#include "casino/room/CasinoPopUpMenu.h"
#include "casino/room/Game.h"
#include "engine/kel/kelEvent.h"
#include "engine/kel/kelPlane.h"

#include <utility>

namespace
{
constexpr const char* kHoverTexts[CasinoMenu::kButtons] = {
    "Keno Tickets", "Games", "Actions", "Options", "Internet", "Help", "Exit"};
constexpr uint8_t kHoverColour[3] = {255, 255, 204};
} // namespace

CasinoPopUpButton::CasinoPopUpButton(int32_t value, CasinoMenu* bar)
    : kelPopUpButton(value), bar(bar)
{
}

CasinoPopUpButton::~CasinoPopUpButton()
{
    DeleteHoverLabel();
}

void CasinoPopUpButton::ForgetPart(kelFeature* part)
{
    // Drops the pointer when the label is the part being forgotten, so later updates neither use
    // nor delete it.
    if (part == hoverLabel)
        hoverLabel = nullptr;
    kelPopUpButton::ForgetPart(part);
}

const char* CasinoPopUpButton::HoverTextOf(int32_t value)
{
    if (value == CasinoMenu::kInternetButton && TheORVOCore)
        return "Chat";
    return value >= 0 && value < CasinoMenu::kButtons ? kHoverTexts[value] : "";
}

int32_t CasinoPopUpButton::HandleEvent(kelEvent& event)
{
    // An open menu on the bar counts as not hovering. The flag changes here only on a mouse move,
    // so it keeps its value while the mouse is still.
    if (event.type == kelEvent::kMouseMove)
        mouseOver = ContainsEvent(event) && !(bar && bar->IsAnyMenuOpen());
    return kelPopUpButton::HandleEvent(event);
}

void CasinoPopUpButton::Update()
{
    kelPopUpButton::Update();
    if (!mouseOver)
    {
        hoverCount = 0;
        DeleteHoverLabel();
        return;
    }
    // With kHoverFrames at 19 the label appears on the 20th update in a row with the mouse over
    // the button.
    if (++hoverCount > kHoverFrames)
        ShowHoverLabel();
}

void CasinoPopUpButton::ShowHoverLabel()
{
    // Checked on each later update too, since a menu can open while the mouse stays still and
    // mouseOver is still true.
    if (bar && bar->IsAnyMenuOpen())
        return DeleteHoverLabel();
    if (hoverLabel)
        return;
    hoverLabel = new BetTag;
    hoverLabel->SetOwner(this);
    hoverLabel->SetPlane(plane);
    hoverLabel->SetText(HoverTextOf(GetValue()));
    hoverLabel->Init();
    hoverLabel->SetFont(kHoverFont);
    hoverLabel->SetAlignment(kelText::kAlignCentre | kelText::kAlignMiddle);
    hoverLabel->SetColor(kHoverColour[0], kHoverColour[1], kHoverColour[2]);
    hoverLabel->SetPriority((bar ? bar->GetPriority() : GetPriority()) + kHoverAboveBar);
    hoverLabel->SetWidth(kHoverWidth);
    hoverLabel->SetHeight(kHoverHeight);
    // The x is taken from the mouse once, when the label is made; moving along the button
    // afterwards does not shift it.
    hoverLabel->MoveTo(plane ? plane->GetMouseX() : GetX(), GetY() - kHoverRise);
    hoverLabel->Show();
}

void CasinoPopUpButton::DeleteHoverLabel()
{
    if (!hoverLabel)
        return;
    hoverLabel->Hide();
    // The member is already null when the delete runs, so a ForgetPart call during destruction
    // finds nothing left to clear.
    delete std::exchange(hoverLabel, nullptr);
}

void CasinoPopUpButton::CloseOtherMenus()
{
    for (int32_t value = 0; bar && value < CasinoMenu::kButtons; ++value)
    {
        CasinoPopUpButton* other = bar->GetButton(value);
        if (other && other != this && other->GetMenu())
            other->GetMenu()->CloseAll();
    }
    // Restarts the hover delay: the next update removes the label, and a fresh mouse move is
    // needed before counting begins again.
    mouseOver = false;
    hoverCount = 0;
}

void CasinoPopUpButton::DoAction(int32_t value)
{
    CloseOtherMenus();
    Game* game = TheCasinoGame();
    if (TheORVOCore || !game)
        return kelPopUpButton::DoAction(value);
    switch (GetValue())
    {
        case CasinoMenu::kKenoTicketsButton:
            CasinoPopUpMenu::ShowKenoTickets();
            Enable();
            return;
        case CasinoMenu::kInternetButton:
            // Passing true asks the question at a table even between rounds.
            if (game->IsAtGameTable() && !CasinoPopUpMenu::ConfirmLeaving(true))
                return;
            game->RequestRoom(Game::kOnlineWaitingRoom);
            return;
        case CasinoMenu::kExitButton:
            // Away from a table this button has no menu, GetBarMenuNumber giving -1, so it goes
            // straight to quitting. At a table it falls through and opens the exit menu.
            if (!game->IsAtGameTable())
            {
                game->ConfirmQuit(0);
                return;
            }
            break;
        default:
            break;
    }
    kelPopUpButton::DoAction(value);
}
