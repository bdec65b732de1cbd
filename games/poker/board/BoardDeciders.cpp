#include "games/poker/board/BoardDeciders.h"

#include "games/poker/board/BoardDecisionSteps.h"
#include "games/poker/board/CincinnatiDecider.h"
#include "games/poker/board/OmahaDecider.h"
#include "games/poker/board/OmahaHiLoDecider.h"
#include "games/poker/board/TexasDecider.h"
#include "games/poker/table/PokerGame.h"

namespace
{
constexpr int32_t kHigh = 1;
} // namespace

int32_t BoardDeciders::CheckOrCall()
{
    return ThePokerGame && ThePokerGame->GetPot().MayCheck() ? BoardDecisionSteps::kCheck
                                                             : BoardDecisionSteps::kCall;
}

int32_t BoardDeciders::Decide(const PokerGame& game, int32_t boardUp, int32_t dealtCount,
                              int32_t liveCount)
{
    switch (game.GetKind())
    {
        case PokerGame::kTexasHoldem:
            return TexasDecider::DecideTexasAction(boardUp, dealtCount, liveCount);
        case PokerGame::kOmaha:
            if (game.GetHiLoMode() == 2)
                return OmahaHiLoDecider::DecideOmahaHiLoAction(boardUp, dealtCount, liveCount);
            return OmahaDecider::DecideOmahaAction(boardUp, dealtCount, liveCount);
        case PokerGame::kCincinnati:
            return CincinnatiDecider::DecideCincinnatiAction(boardUp, dealtCount, liveCount);
        default:
            return CheckOrCall();
    }
}

void BoardDeciders::DecideCrissCrossDeclare(int32_t* declaration, int32_t* declareLine)
{
    *declaration = kHigh;
    *declareLine = 0;
}
