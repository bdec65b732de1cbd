/*
 * Checks keno bets by arithmetic alone, without a room or a screen. The first test lists the kinds
 * of ticket, asks KenoBets which bets go with each, and sums chance times payout over the possible
 * catches to get the share paid back. The second checks how a bet and a count of marked numbers
 * give a scroller position.
 */
#include "casino/files/KenoPayout.h"
#include "casino/files/KenoTicket.h"
#include "games/keno/KenoBets.h"

#include <cmath>
#include <gtest/gtest.h>

namespace
{
// Works through logarithms of factorials, so the result is a close floating-point value and not an
// exact integer. A k outside 0 to n gives 0.
double Choose(int n, int k)
{
    if (k < 0 || k > n)
        return 0;
    return std::exp(std::lgamma(n + 1.0) - std::lgamma(k + 1.0) - std::lgamma(n - k + 1.0));
}

// The exact share of its cost a ticket pays back: `marked` numbers, of which 20 drawn out of
// 80 catch k with the hypergeometric chance.
double Return(int32_t kind, int32_t picks, int32_t marked, bool flag, int32_t bet)
{
    double paid = 0;
    // No more than 20 numbers are drawn, so a border ticket with 32 marks still stops at 20
    // catches. With one number marked, catching it has the chance C(79,19) / C(80,20) = 20/80.
    for (int k = 0; k <= std::min(marked, 20); ++k)
        paid += Choose(marked, k) * Choose(80 - marked, 20 - k) / Choose(80, 20) *
                KenoPayout(kind, picks, k, flag, bet);
    return paid / bet;
}

// Every bet the editor offers is one its pay table is priced for: the house keeps an edge.
TEST(KenoBets, EveryOfferedBetReturnsLessThanItCosts)
{
    struct Ticket
    {
        int32_t kind;
        int32_t picks;
        int32_t marked;
        bool flag;
    };
    std::vector<Ticket> tickets;
    for (int32_t picks = 1; picks <= 15; ++picks)
        tickets.push_back({KenoTicket::kPicked, picks, picks, false});
    tickets.push_back({KenoTicket::kPicked, 20, 20, false});
    // The flag is tried with 4 to 6 picks, so those sizes are tested both with and without it.
    for (int32_t picks = 4; picks <= 6; ++picks)
        tickets.push_back({KenoTicket::kPicked, picks, picks, true});
    tickets.push_back({KenoTicket::kBorder, 0, 32, false});
    tickets.push_back({KenoTicket::kTopOrBottom, 0, 40, false});
    tickets.push_back({KenoTicket::kLeftOrRight, 0, 40, false});
    for (const Ticket& t : tickets)
        for (int32_t bet : KenoBets::Offered(t.kind, t.marked, t.flag))
        {
            const double back = Return(t.kind, t.picks, t.marked, t.flag, bet);
            EXPECT_LT(back, 1.0) << "kind " << t.kind << ", " << t.picks << " picks, flag "
                                 << t.flag << ", $" << bet;
            EXPECT_GT(back, 0.5) << "kind " << t.kind << ", " << t.picks << " picks, $" << bet;
        }
}

TEST(KenoBets, ShowTicketReadsTheScrollerPositionFromTheBet)
{
    // The position depends on both values: a bet of 5 is at position 2 with 12 numbers marked but
    // at 1 with 20. A bet that is not on the scroller, such as 3 with 2 marked, gives -1.
    const struct
    {
        int32_t bet;
        int32_t checked;
        int32_t position;
    } cases[] = {{20, 3, 0}, {70, 5, 0}, {10, 9, 1}, {28, 4, 1}, {5, 12, 2},  {14, 6, 2}, {1, 1, 3},
                 {2, 10, 3}, {7, 4, 3},  {3, 2, -1}, {5, 20, 1}, {10, 20, 0}, {1, 20, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(KenoBets::PositionOf(c.bet, c.checked), c.position) << c.bet << " " << c.checked;
}
} // namespace
