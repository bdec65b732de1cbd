// Arbitrary bytes as the blackjack rule block of a player file, and after it the shoe's seed: the
// rules read must all be ones the table offers, and a seat playing the advice under them through
// several rounds never makes a fifth hand, never overfills a split hand and is never dealt a card
// that is still on the table, even when the shoe runs out in mid-round.
#include "casino/files/GameBlock.h"
#include "games/blackjack/BjAI.h"
#include "games/blackjack/BjActions.h"
#include "games/blackjack/BjAdviceRequest.h"
#include "games/blackjack/BjCard.h"
#include "games/blackjack/BjDeck.h"
#include "games/blackjack/BjHand.h"
#include "games/blackjack/BjRules.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace
{
void Check(bool holds)
{
    if (!holds)
        std::abort();
}

bool OneOf(int32_t value, std::initializer_list<int32_t> values)
{
    for (int32_t listed : values)
        if (value == listed)
            return true;
    return false;
}

void CheckRules(const BjRules& rules)
{
    Check(OneOf(rules.decks, {1, 2, 4, 6}));
    Check(rules.shufflePoint >= 10.0 && rules.shufflePoint <= 80.0);
    Check(OneOf(rules.splitting, {0, 1, 3}));
    Check(rules.doubleRule >= 0 && rules.doubleRule <= 4);
    for (int32_t flag : {rules.insurance, rules.surrender, rules.hitsSoft17, rules.doubleAfterSplit,
                         rules.resplitAces, rules.cardCount})
        Check(flag == 0 || flag == 1);
}

struct Round
{
    BjDeck& shoe;
    BjHand& seat;
    BjHand& dealer;

    void Deal(BjHand& hand)
    {
        if (shoe.IsAtEnd())
        {
            const std::array<const BjHand*, 2> hands = {&seat, &dealer};
            shoe.ReshuffleFreeCards(hands);
        }
        BjCard* card = shoe.DealNext();
        if (!card)
            return;
        Check(!seat.Contains(card) && !dealer.Contains(card));
        hand.NextCardPosition();
        if (hand.AddCard(card))
            card->ShowFace();
    }

    // The seat plays its hands from the newest down; each gets its second card when its turn
    // comes.
    void Play(const BjRules& rules)
    {
        int32_t adviceState = 0;
        for (int32_t step = 0; step < 200 && !seat.IsHandFinished(0); ++step)
        {
            if (seat.GetCardCount() < 2)
                Deal(seat);
            BjAI ai;
            const int32_t action =
                BjAdviceRequest::Ask(ai, seat, dealer, rules, true, false, &adviceState);
            const BjActions can = BjActions::Of(seat, rules, true);
            if (action == BjAI::kSplit)
            {
                Check(can.split && seat.Split());
                continue;
            }
            const bool drawing = action == BjAI::kHit || action == BjAI::kDoubleDown;
            if (drawing && can.hit && seat.GetHardTotal() <= 21)
                Deal(seat);
            if (!drawing || action == BjAI::kDoubleDown || seat.GetHardTotal() > 21 ||
                seat.GetCardCount() >= BjHand::kMostCards || seat.IsSplitAces())
                seat.FinishHand();
        }
        Check(seat.GetHands() <= BjHand::kMostHands);
        while (dealer.GetValue() < 17)
            Deal(dealer);
        for (int32_t k = 0; k < seat.GetHands(); ++k)
            Check(seat.CardsIn(k) <= BjHand::kMostCards);
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    GameBlock block;
    block.InitRules(GameBlock::kBlackjack);
    std::memcpy(block.Bytes().data(), data, std::min<size_t>(size, BjRules::kRuleBytes));
    BjRules rules;
    rules.ReadBlock(block);
    CheckRules(rules);

    uint32_t seed = 1;
    if (size > BjRules::kRuleBytes)
        std::memcpy(&seed, data + BjRules::kRuleBytes,
                    std::min<size_t>(sizeof seed, size - BjRules::kRuleBytes));
    BjDeck shoe(rules.decks);
    shoe.GetRandom().Seed(seed);
    shoe.Shuffle();
    BjHand seat(0);
    BjHand dealer(BjHand::kDealerSeat);
    for (int32_t round = 0; round < 12; ++round)
    {
        if (shoe.IsShuffleNeeded() || shoe.IsPastShufflePoint(rules.shufflePoint))
            shoe.Shuffle();
        seat.Reset();
        dealer.Reset();
        Round play{shoe, seat, dealer};
        play.Deal(seat);
        play.Deal(dealer);
        play.Deal(seat);
        play.Deal(dealer);
        play.Play(rules);
    }
    return 0;
}
