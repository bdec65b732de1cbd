/*
 * Puts one question to the decision maker: both hands, the split state, the table's rules and the
 * seat's options are handed over first, and only then is Decide asked for the action.
 */
#include "games/blackjack/BjAdviceRequest.h"

#include "games/blackjack/BjAI.h"
#include "games/blackjack/BjHand.h"
#include "games/blackjack/BjRules.h"

int32_t BjAdviceRequest::Ask(BjAI& ai, const BjHand& seat, const BjHand& dealer,
                             const BjRules& rules, bool affordable, bool human,
                             int32_t* adviceState)
{
    BjAI::Cards player;
    BjAI::Cards house;
    // Neither array has set contents yet, so slots that GetCardBytes leaves alone read as no card.
    player.fill(BjAI::kNoCard);
    house.fill(BjAI::kNoCard);
    seat.GetCardBytes(player);
    dealer.GetCardBytes(house);
    ai.SetHands(house, dealer.Count(), player, seat.Count(), seat.GetSeat() == BjHand::kDealerSeat,
                seat.GetHands());
    ai.SetRules(rules.resplitAces, rules.splitting, rules.doubleAfterSplit, rules.surrender);
    ai.SetFlags(affordable, human, seat.CanDouble(rules.doubleRule));
    return ai.Decide(adviceState);
}
