// The house edge of every bet, measured by rolling dice as the table rolls them, deciding each
// bet with the rules core and paying it with the table kit's arithmetic. The suite rolls a short
// run; set TAVRIN_CRAPS_ROLLS (e.g. 10000000) for a full run, which prints the whole table.
#include "casino/bank/CasinoBet.h"
#include "engine/platform/Random.h"
#include "games/craps/CrapsRules.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace CrapsRules;

namespace
{

// Every pay of every kind comes out whole at this stake: 5:11, 5:8, 7:6 and the 5% commission
// included, and a quarter of it for the horn.
constexpr int64_t kStake = 1320;

// One bet placed again and again through the run. kind is what gets placed, and current is what it
// stands as now: -1 with nothing down, kind after placing, or a point's kind once a come bet has
// moved. The sums are in dollars per decision and later give the mean and its standard error.
struct Line
{
    std::string name;
    int32_t kind;
    double edge;
    // Come and don't come travel to the point of their number.
    int32_t current = -1;
    int64_t decisions = 0;
    double sum = 0;
    double sumOfSquares = 0;
};

// The published line edges hold for bets made at the right moment, so pass and don't pass wait for
// a come-out, while come and the odds wait for a point. Everything else can go down before any
// roll.
bool CanPlace(int32_t kind, const Roll& roll)
{
    switch (kind)
    {
        case PassLine:
        case DontPass:
            return !roll.IsPointOn();
        case PassOdds:
        case DontPassOdds:
        case Come:
        case DontCome:
            return roll.IsPointOn();
        default:
            return true;
    }
}

// Asked after a roll that left the bet undecided. It is given the current kind, so a come bet
// already on its number gets -1 and stays there.
int32_t Travel(int32_t kind, const Roll& roll)
{
    if (kind == Come)
        return FamilyMember(kComePoints, roll.Total());
    if (kind == DontCome)
        return FamilyMember(kDontComePoints, roll.Total());
    return -1;
}

// What a decided bet of kStake nets, the commission of buys and lays included.
int64_t Net(int32_t kind, Result result, const Roll& roll)
{
    // At this stake the commission is 66, charged whether the bet wins or loses. A result that is
    // neither win nor loss nets nothing before it.
    const int64_t commission = IsBuyOrLay(kind) ? Commission(kStake) : 0;
    if (result != Win)
        return (result == Lose ? -kStake : 0) - commission;
    // A winning horn is paid on one quarter and loses the other three: with 330 on the winning
    // number, the return line subtracts 1320 - 330 = 990. For other kinds that difference is zero.
    const int64_t stake = kind == Horn ? HornStake(kStake) : kStake;
    const Odds odds = PayoutOdds(kind, roll);
    const Money winnings = CasinoBet::Winnings(MakeMoney(static_cast<int32_t>(stake), 0),
                                               odds.numerator, odds.denominator);
    // Cents are ignored here, so a new stake must still make every pay come out in whole dollars.
    return winnings.dollars - (kStake - stake) - commission;
}

// The expected edges are per decision with ties counted in: 3/220 for don't pass includes the
// come-out twelve that pushes. Odds bets pay true odds, hence zero.
std::vector<Line> Lines()
{
    std::vector<Line> lines = {
        {"pass line", PassLine, 7.0 / 495},
        {"don't pass", DontPass, 3.0 / 220},
        {"pass odds", PassOdds, 0},
        {"don't pass odds", DontPassOdds, 0},
        {"come", Come, 7.0 / 495},
        {"don't come", DontCome, 3.0 / 220},
        {"big 6", BigSix, 1.0 / 11},
        {"big 8", BigEight, 1.0 / 11},
        {"hard 4", Hard4, 1.0 / 9},
        {"hard 6", Hard6, 1.0 / 11},
        {"hard 8", Hard8, 1.0 / 11},
        {"hard 10", Hard10, 1.0 / 9},
        {"two", Two, 5.0 / 36},
        {"three", Three, 1.0 / 9},
        {"eleven", Eleven, 1.0 / 9},
        {"twelve", Twelve, 5.0 / 36},
        {"any seven", AnySeven, 1.0 / 6},
        {"any craps", AnyCraps, 1.0 / 9},
        {"horn", Horn, 1.0 / 8},
        {"field", Field, 1.0 / 18},
    };
    const std::array<double, 3> place = {1.0 / 15, 1.0 / 25, 1.0 / 66};
    const std::array<double, 3> placeToLose = {1.0 / 33, 1.0 / 40, 1.0 / 55};
    for (int i = 0; i < 6; ++i)
    {
        const int number = FamilyNumber(kPlaces + i);
        // Numbers equally far from seven share an edge, so i = 0 to 5 maps to 0, 1, 2, 2, 1, 0:
        // four and ten take the first entry, six and eight the last.
        const int mirror = std::min(i, 5 - i);
        const std::string n = std::to_string(number);
        lines.push_back({"come odds " + n, kComeOdds + i, 0});
        lines.push_back({"don't come odds " + n, kDontComeOdds + i, 0});
        lines.push_back({"place " + n, kPlaces + i, place[mirror]});
        lines.push_back({"place to lose " + n, kPlacesToLose + i, placeToLose[mirror]});
        lines.push_back({"buy " + n, kBuys + i, 1.0 / 21});
        lines.push_back({"lay " + n, kLays + i, 1.0 / 21});
    }
    return lines;
}

int64_t RollsToRun()
{
    const char* rolls = std::getenv("TAVRIN_CRAPS_ROLLS");
    // Text that is not a number reads as zero and is raised to 1000 rolls.
    return rolls ? std::max(1000LL, std::atoll(rolls)) : 2000000;
}

} // namespace

TEST(CrapsHouseEdgeTest, EveryBetKeepsItsPublishedEdgeAndTheDiceAreFair)
{
    constexpr uint32_t kSeed = 20261219;
    Random random;
    random.Seed(kSeed);
    std::vector<Line> lines = Lines();
    std::array<int64_t, 36> pairs{};
    Roll roll;
    const int64_t rolls = RollsToRun();
    for (int64_t n = 0; n < rolls; ++n)
    {
        // Bets go down before the dice are drawn, judged by the point the previous roll left. A
        // line holds one bet at a time, so a travelled come bet blocks a new one until it is
        // decided.
        for (Line& line : lines)
        {
            if (line.current < 0 && CanPlace(line.kind, roll))
                line.current = line.kind;
        }
        // Both dice are drawn at once, as the roll step draws them.
        const auto first = static_cast<int32_t>(random.Next(6));
        const auto second = static_cast<int32_t>(random.Next(6));
        roll.die1 = first + 1;
        roll.die2 = second + 1;
        // The zero-based dice index the 36 ordered pairs: a three and a five are 2 and 4, so slot
        // 2 * 6 + 4 = 16.
        ++pairs[first * 6 + second];
        for (Line& line : lines)
        {
            if (line.current < 0)
                continue;
            const Result result = Decide(line.current, roll);
            if (result == NoDecision)
            {
                const int32_t moved = Travel(line.current, roll);
                line.current = moved >= 0 ? moved : line.current;
                continue;
            }
            // The pay follows the current kind, since a come bet that has moved is decided as a
            // bet on its number.
            const double net = static_cast<double>(Net(line.current, result, roll));
            ++line.decisions;
            line.sum += net;
            line.sumOfSquares += net * net;
            line.current = -1;
        }
        // The point moves only after every line has been decided. Done earlier, a seven-out would
        // be judged as a come-out seven and pay the pass line.
        roll.point = PointAfterRoll(roll);
    }

    const bool report = std::getenv("TAVRIN_CRAPS_ROLLS") != nullptr;
    if (report)
        std::printf("%lld rolls, seed %u\n", static_cast<long long>(rolls), kSeed);
    for (const Line& line : lines)
    {
        // The edge is taken on all the money handed over. A buy at true odds loses 66 on average
        // out of 1320 + 66, and 66 / 1386 is the 1/21 expected above.
        const double basis =
            static_cast<double>(kStake + (IsBuyOrLay(line.kind) ? Commission(kStake) : 0));
        const double count = static_cast<double>(line.decisions);
        const double mean = line.sum / count;
        const double variance = line.sumOfSquares / count - mean * mean;
        const double edge = -mean / basis;
        // The standard error of the mean as a share of the basis; it shrinks with the square root
        // of the decisions, so a longer run is a stricter test.
        const double error = std::sqrt(variance / count) / basis;
        if (report)
            std::printf("%-18s %10lld decisions  edge %7.3f%% +- %.3f%%  (expected %.3f%%)\n",
                        line.name.c_str(), static_cast<long long>(line.decisions), 100 * edge,
                        100 * error, 100 * line.edge);
        // Four standard errors leave a correct line well under one chance in ten thousand of
        // failing.
        EXPECT_LT(std::abs(edge - line.edge), 4 * error) << line.name;
    }

    // Each pair adds its squared gap over the expected count. With 2,000,000 rolls about 55,556
    // are expected, so a pair that is 236 off adds about 1.
    double chiSquare = 0;
    const double expected = static_cast<double>(rolls) / 36;
    for (int64_t count : pairs)
        chiSquare += (static_cast<double>(count) - expected) *
                     (static_cast<double>(count) - expected) / expected;
    if (report)
        std::printf("dice pairs: chi-square %.1f on 35 degrees of freedom\n", chiSquare);
    // The 0.1 % point of chi-square with 35 degrees of freedom.
    EXPECT_LT(chiSquare, 66.6);
}
