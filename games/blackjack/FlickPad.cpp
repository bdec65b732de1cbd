/*
 * Turns mouse drags into blackjack moves for the human whose turn it is. A button press stores the
 * start point, the release of the same button stores the end, and InterpretGesture compares the
 * two distances and hands a move to the table. Nothing happens outside the decision phase, which
 * on-line comes from the adapter and otherwise from the table itself.
 */
#include "games/blackjack/FlickPad.h"

#include "casino/online/ORVO.h"
#include "engine/kel/kelEvent.h"
#include "games/blackjack/Bj.h"
#include "games/blackjack/BjAI.h"
#include "games/blackjack/BjActions.h"
#include "games/blackjack/BjHand.h"
#include "games/blackjack/BjPlayer.h"
#include "games/blackjack/BlackjackORVO.h"

#include <cstdlib>

namespace
{
constexpr int32_t kNone = -1;

bool IsLiveDecision()
{
    if (TheORVOCore)
    {
        const BlackjackORVO* adapter = BlackjackORVO::Current();
        return TheBj && adapter && adapter->GetRoundPhase() == BjTableState::kActions;
    }
    return TheBj && TheBj->GetPhase() == Bj::kDecisions;
}

int32_t Counted(int32_t distance)
{
    // Shorter drags count as 0, so a shaky click is no signal: 49 gives 0, 50 gives 50.
    return distance >= FlickPad::kThreshold ? distance : 0;
}
} // namespace

void FlickPad::Build()
{
    SetSize(kScreenWidth, kScreenHeight);
    InitAt(0, 0, 0);
    Hide();
}

int32_t FlickPad::HandleEvent(kelEvent& event)
{
    if (event.claimed || !IsLiveDecision())
        return 0;
    const int32_t buttons = event.modifiers & (kelEvent::kLeftButton | kelEvent::kRightButton);
    // A second button pressed during a drag does not restart it, since dragging is already set.
    if (event.type == kelEvent::kButtonDown && buttons && !dragging)
    {
        startX = event.x;
        startY = event.y;
        dragging = 1;
        button = event.modifiers & kelEvent::kLeftButton ? kelEvent::kLeftButton
                                                         : kelEvent::kRightButton;
    }
    else if (event.type == kelEvent::kButtonUp && (event.modifiers & button) && dragging)
    {
        endX = event.x;
        endY = event.y;
        const int32_t action = InterpretGesture();
        // The drag ends whether or not it meant a move, so the next press starts afresh.
        dragging = 0;
        if (action != kNone)
            TheBj->ChooseAction(action);
    }
    return 0;
}

int32_t FlickPad::InterpretGesture()
{
    BjPlayer* player = TheBj ? TheBj->GetCurrentGambler() : nullptr;
    if (!player || !player->IsHuman() || !IsLiveDecision() || player->acted)
        return kNone;
    const int32_t dx = Counted(std::abs(endX - startX));
    // The height keeps its sign, so an upward drag counts as 0. With the left button, 60 across
    // and 20 down gives 60 against 0, a stand; 60 by 60 is a tie and gives none.
    const int32_t dy = Counted(endY - startY);
    if (dx == dy)
        return kNone;
    const BjActions allowed = player->AllowedActions();
    if (button == kelEvent::kLeftButton)
    {
        if (dx > dy)
            return BjAI::kStand;
        // Split aces take no further card by hand signal.
        return player->GetHand().IsSplitAces() ? kNone : BjAI::kHit;
    }
    if (dx > dy)
        return allowed.split ? BjAI::kSplit : kNone;
    return allowed.doubleDown ? BjAI::kDoubleDown : kNone;
}
