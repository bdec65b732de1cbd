/*
 * Routes a decision by game kind, passing the three counts through unchanged and returning the
 * chosen decider's answer as it is.
 */
#include "games/poker/board/BoardDeciders.h"

#include "games/poker/board/CincinnatiDecider.h"
#include "games/poker/board/CrissCrossDecider.h"
#include "games/poker/board/OmahaDecider.h"
#include "games/poker/board/OmahaHiLoDecider.h"
#include "games/poker/board/TexasDecider.h"
#include "games/poker/table/PokerGame.h"

int32_t BoardDeciders::Decide(const PokerGame& game, int32_t boardUp, int32_t dealtCount,
                              int32_t liveCount)
{
    switch (game.GetKind())
    {
        case PokerGame::kTexasHoldem:
            return TexasDecider::DecideTexasAction(boardUp, dealtCount, liveCount);
        case PokerGame::kOmaha:
            // Mode 2 alone goes to the hi/lo decider; Omaha in another mode is played by the plain
            // one.
            if (game.GetHiLoMode() == 2)
                return OmahaHiLoDecider::DecideOmahaHiLoAction(boardUp, dealtCount, liveCount);
            return OmahaDecider::DecideOmahaAction(boardUp, dealtCount, liveCount);
        case PokerGame::kCincinnati:
            return CincinnatiDecider::DecideCincinnatiAction(boardUp, dealtCount, liveCount);
        // Kinds without a case land here, so a new one would be played as Criss Cross.
        default:
            return CrissCrossDecider::DecideCrissCrossAction(boardUp, dealtCount, liveCount);
    }
}
