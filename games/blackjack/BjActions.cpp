/*
 * Works out from the hand, the rules and the seat's funds which moves are open, as five flags
 * filled in one pass. Nothing is stored between calls, so the caller must ask again once the hand
 * has changed. Stand is never refused, which leaves a seat at least one move.
 */
#include "games/blackjack/BjActions.h"

#include "games/blackjack/BjCard.h"
#include "games/blackjack/BjHand.h"
#include "games/blackjack/BjRules.h"
#include "games/blackjack/BjTotal.h"

namespace
{
bool MaySplit(const BjHand& hand, const BjRules& rules, bool affordable)
{
    const auto* first = static_cast<const BjCard*>(hand.At(0));
    const bool acesResplitRefused = !rules.resplitAces && first &&
                                    first->GetValue() == BjTotal::kAceValue && hand.GetHands() > 1;
    // With kSplitThrice a seat already at two hands may still split, while with kSplitOnce it may
    // not, because its count is past 1.
    const bool splitsLeft =
        (rules.splitting == BjRules::kSplitOnce && hand.GetHands() == 1) ||
        (rules.splitting == BjRules::kSplitThrice && hand.GetHands() < BjHand::kMostHands);
    return affordable && rules.splitting != BjRules::kSplitNever && hand.IsPair() &&
           !acesResplitRefused && splitsLeft;
}
} // namespace

// Split aces take one card each, so a split ace that may be split again can stand or split but
// never draw.
BjActions BjActions::Of(const BjHand& hand, const BjRules& rules, bool affordable)
{
    BjActions actions;
    const bool oneHand = hand.GetHands() == 1;
    actions.hit = !hand.IsSplitAces();
    actions.stand = true;
    actions.doubleDown = (oneHand || (rules.doubleAfterSplit && !hand.IsSplitAces())) &&
                         hand.GetCardCount() <= 2 && affordable && hand.CanDouble(rules.doubleRule);
    actions.split = MaySplit(hand, rules, affordable);
    actions.surrender = rules.surrender && oneHand && hand.Count() == 2;
    return actions;
}
