// Prints the exact return of every video poker machine, or of the machines named, at five coins
// and at one coin, with the best hold of every deal and with the advised holds, and the advice
// codes that lose the most against the best hold.
//
//   tavrin_vpreturn [--kind K] [--top-pay N]
//
// --top-pay replaces the top hand's pay with N a coin (5 N at five coins), to check the
// calculation against published figures.

#include "games/machines/VPKinds.h"
#include "tools/vpreturn/VPReturnCalculator.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace
{
constexpr size_t kLosersShown = 6;

// `value` is written only on success. Text such as "12x" fails because `end` stops at the x, and a
// number too large for `long` is clamped by `strtol` to a limit that the callers' ranges refuse.
bool ReadNumber(const char* text, int32_t low, int32_t high, int32_t& value)
{
    char* end = nullptr;
    const long number = std::strtol(text, &end, 10);
    if (end == text || *end != 0 || number < low || number > high)
        return false;
    value = static_cast<int32_t>(number);
    return true;
}

std::string Cards(const std::array<int32_t, 5>& deal, uint32_t mask)
{
    // Ranks start at 2, so two fillers let the rank index the string directly: rank 14 of suit 0
    // prints as "Ac".
    static const char* kRanks = "??23456789TJQKA";
    static const char* kSuits = "cdhs";
    std::string text;
    for (int32_t i = 0; i < 5; ++i)
    {
        if (((mask >> i) & 1u) == 0)
            continue;
        const VPHandCards::Card card = VPReturnCalculator::CardOf(deal[i]);
        text += text.empty() ? "" : " ";
        text += card.rank == VPKinds::kJokerRank
                    ? std::string("Jk")
                    : std::string(1, kRanks[card.rank]) + kSuits[card.suit];
    }
    // A dash stands for a hold that keeps no card.
    return text.empty() ? "-" : text;
}

void PrintLosers(const VPReturnCalculator& calculator)
{
    const auto& losses = calculator.LossesByCode();
    std::vector<int32_t> codes;
    for (int32_t code = 0; code < static_cast<int32_t>(losses.size()); ++code)
    {
        if (losses[code].losingDeals > 0)
            codes.push_back(code);
    }
    // The order is by loss summed over all of a code's deals, so a small loss made often can come
    // before a large rare one.
    std::sort(codes.begin(), codes.end(),
              [&](int32_t a, int32_t b) { return losses[a].totalLoss > losses[b].totalLoss; });
    // The number of five-card deals, C(52, 5) or, with the joker, C(53, 5). Dividing by all deals,
    // not just the code's own, makes each printed cost a share of the return: over all codes the
    // costs add up to the gap between best and advised at five coins.
    const double deals = static_cast<double>(calculator.DeckSize() == 52 ? 2598960 : 2869685);
    for (size_t i = 0; i < codes.size() && i < kLosersShown; ++i)
    {
        const VPReturnCalculator::CodeLoss& loss = losses[codes[i]];
        std::printf("    code %2d: %8lld deals, %8lld lose, cost %.4f%% of return; worst %s: "
                    "advised %s, best %s, loses %.3f a coin\n",
                    codes[i], static_cast<long long>(loss.deals),
                    static_cast<long long>(loss.losingDeals), 100.0 * loss.totalLoss / deals,
                    Cards(loss.worstDeal, 31).c_str(),
                    Cards(loss.worstDeal, loss.worstAdvised).c_str(),
                    Cards(loss.worstDeal, loss.worstBest).c_str(), loss.worstLoss);
    }
}

void Report(MachineKind kind, int32_t topPay)
{
    const auto start = std::chrono::steady_clock::now();
    // Without --top-pay both arguments are 0 and the kind's own pays stand. Each kind gets a fresh
    // calculator because the totals inside keep adding up.
    VPReturnCalculator calculator(kind, topPay, topPay * 5);
    calculator.BuildTables();
    calculator.Run();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%2d %-16s  5 coins: best %8.4f%%  advised %8.4f%%   1 coin: best %8.4f%%  "
                "advised %8.4f%%   (%.1f s)\n",
                kind, VPKinds::Name(kind), 100.0 * calculator.FiveCoins().optimal,
                100.0 * calculator.FiveCoins().advised, 100.0 * calculator.OneCoin().optimal,
                100.0 * calculator.OneCoin().advised, seconds);
    PrintLosers(calculator);
    std::fflush(stdout);
}
} // namespace

int main(int argc, char** argv)
{
    // -1 lies below the accepted range, so it marks that no kind was named and the last loop
    // reports each one.
    int32_t onlyKind = -1;
    int32_t topPay = 0;
    for (int32_t i = 1; i < argc; ++i)
    {
        const bool hasValue = i + 1 < argc;
        // The value is read inside the condition, so a missing or bad one falls through to the
        // usage text, while `++i` steps over a good one.
        if (std::strcmp(argv[i], "--kind") == 0 && hasValue &&
            ReadNumber(argv[i + 1], 0, VPKinds::kKinds - 1, onlyKind))
            ++i;
        else if (std::strcmp(argv[i], "--top-pay") == 0 && hasValue &&
                 ReadNumber(argv[i + 1], 1, 1000000, topPay))
            ++i;
        else
        {
            std::fprintf(stderr, "usage: tavrin_vpreturn [--kind 0-10] [--top-pay N]\n");
            return 2;
        }
    }
    for (MachineKind kind = 0; kind < VPKinds::kKinds; ++kind)
    {
        if (onlyKind < 0 || kind == onlyKind)
            Report(kind, topPay);
    }
    return 0;
}
