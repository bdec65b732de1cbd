/*
 * Judges blackjack hands and turns the results into cents to give back. HandResult works from the
 * cards, while ReturnCents reads only record.result, so the results must be written there first.
 * Amounts given back include the stake, hence a lost or bust hand adds nothing.
 */
#include "games/blackjack/BjPayout.h"

#include "games/blackjack/BjWireBytes.h"

#include <algorithm>

namespace
{
constexpr int32_t kBlackjack = 21;
} // namespace

uint8_t BjPayout::HandResult(const BjSeatRecord& record, int32_t hand,
                             std::span<const uint8_t> dealer)
{
    const uint8_t kept = record.result[hand];
    if (kept == BjSeatRecord::kBust || kept == BjSeatRecord::kSurrender)
        return kept;
    // A natural is a total of 21 with the third byte zero, so 21 made of three cards does not
    // count. A zero first byte rules it out too.
    const bool dealerNatural = dealer.size() > 2 && dealer[2] == 0 && dealer[0] != 0 &&
                               BjWireBytes::Total(dealer) == kBlackjack;
    // Tested before the dealer's natural wins outright, so that two naturals push.
    if (hand == 0 && record.IsNatural())
        return dealerNatural ? BjSeatRecord::kPush : BjSeatRecord::kBlackjack;
    if (dealerNatural)
        return BjSeatRecord::kLoss;
    const int32_t own = BjWireBytes::Total(record.hands[hand]);
    const int32_t house = BjWireBytes::Total(dealer);
    if (own > kBlackjack)
        return BjSeatRecord::kBust;
    if (house > kBlackjack || own > house)
        return BjSeatRecord::kWin;
    return own == house ? BjSeatRecord::kPush : BjSeatRecord::kLoss;
}

int64_t BjPayout::StakeCents(const BjSeatRecord& record, int32_t hand)
{
    // A negative bet counts as zero, and widening before the multiplication keeps large bets from
    // overflowing.
    const int64_t bet = int64_t{std::max(record.bet, 0)} * 100;
    return record.doubled[hand] ? 2 * bet : bet;
}

int64_t BjPayout::InsuranceCents(const BjSeatRecord& record)
{
    return int64_t{std::max(record.bet, 0)} * 50;
}

int64_t BjPayout::ReturnCents(const BjSeatRecord& record, bool dealerNatural)
{
    int64_t back = record.insurance && dealerNatural ? 3 * InsuranceCents(record) : 0;
    for (int32_t hand = 0; hand < record.HandCount(); ++hand)
    {
        const int64_t stake = StakeCents(record, hand);
        switch (record.result[hand])
        {
            case BjSeatRecord::kPush:
                back += stake;
                break;
            case BjSeatRecord::kWin:
                back += 2 * stake;
                break;
            case BjSeatRecord::kBlackjack:
                // A bet of 5 gives 500 + 750 = 1250 cents.
                back += stake + stake * 3 / 2;
                break;
            case BjSeatRecord::kSurrender:
                back += stake / 2;
                break;
            default:
                break;
        }
    }
    return back;
}
