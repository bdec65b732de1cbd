#include "games/poker/drawstud/StudSeatActions.h"

#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerPlayer.h"

namespace
{
constexpr int32_t kAllInPlaque = 9;
}

int32_t StudSeatActions::StudAnteCurrentSeat(PokerGame& game)
{
    PokerPlayer* seat = game.GetSeat(game.GetCurrentSeat());
    PokerPot& pot = game.GetPot();
    const int32_t unit = game.GetBetUnit();
    const int64_t means = seat && unit > 0 ? seat->GetMoney() / unit : 0;
    const int64_t ante = game.GetAnte();
    int32_t result;
    int64_t paid;
    // A seat whose means only equal the ante goes all-in: it has nothing left to bet with.
    if (means > ante)
    {
        paid = ante;
        seat->SubtractMoney(static_cast<int32_t>(paid * unit));
        result = pot.PayAnte();
    }
    else
    {
        paid = means;
        if (seat)
        {
            seat->SubtractMoney(static_cast<int32_t>(paid * unit));
            seat->ShowAction(kAllInPlaque, static_cast<int32_t>(paid * unit));
            seat->SetStatus(PokerPlayer::kAllIn);
        }
        result = pot.PayAnteAllIn(paid);
    }
    game.UpdatePot(paid);
    return result;
}
