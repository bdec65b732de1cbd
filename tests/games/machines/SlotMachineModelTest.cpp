/*
 * Checks the slot machine's rules and arithmetic on the model alone, without a room or pictures.
 * Machine builds a model with its coins already bet. A test then sets the stops, calls
 * EvaluateLines and reads the win, since the results belong to the last evaluation. Setting up a
 * progressive machine draws from the application's random generator, so one has to be installed
 * around SetUp. Two of the tests go through all 8000 stop triples.
 */
#include "games/machines/SlotMachineModel.h"

#include "engine/platform/Random.h"

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

namespace
{

// A machine of the kind with the coins bet, set up without drawing the broken machine.
SlotMachineModel Machine(int32_t kind, int32_t coins, int32_t denomination = 1,
                         bool grandPrize = false)
{
    // With coins at 0 the machine is set up but has no bet, which is enough for tests of tables
    // and conversions.
    SlotMachineModel machine;
    Random random;
    random.Seed(7);
    SetApplicationRandom(&random);
    // Seed 7 draws above 5 first, so a progressive machine stays progressive.
    machine.SetUp(kind, grandPrize, denomination);
    // The generator is local to this function, so the global pointer to it must be cleared before
    // returning.
    SetApplicationRandom(nullptr);
    // Exactly as many credits are added as are bet, so the machine returned has no credits left
    // over.
    machine.AddCredits(coins);
    for (int32_t i = 0; i < coins; ++i)
        machine.BetOne();
    return machine;
}

// The stop of the reel whose centre shows the symbol.
int32_t StopShowing(const SlotMachineModel& machine, int32_t reel, int32_t symbol)
{
    // A symbol may stand on several stops, and the lowest one is returned. If there is none the
    // test is marked failed and stop 0 lets it run on.
    for (int32_t stop = 0; stop < SlotMachineModel::kStops; ++stop)
    {
        if (machine.SymbolAt(reel, stop) == symbol)
            return stop;
    }
    ADD_FAILURE() << "no symbol " << symbol << " on reel " << reel;
    return 0;
}

// Puts three symbols on the centre row and values them. It suits the machines whose reels land on
// the stops given; progressive kinds land one stop lower.
void Show(SlotMachineModel& machine, int32_t a, int32_t b, int32_t c)
{
    machine.SetStops(
        {StopShowing(machine, 0, a), StopShowing(machine, 1, b), StopShowing(machine, 2, c)});
    machine.EvaluateLines();
}

} // namespace

TEST(SlotMachineModelTest, KindsTakeTheirCoinsAndTopCombinations)
{
    struct Case
    {
        int32_t kind;
        int32_t maxCoins;
        int32_t combinations;
        int32_t top;
    };
    // The top combination is an index and needn't be the last: kind 0 has 7 combinations with the
    // top at 6, but kind 11 has 8 and its top is also 6.
    const Case cases[] = {{0, 3, 7, 6},  {2, 2, 7, 6},  {6, 3, 8, 7}, {7, 5, 9, 8},
                          {10, 5, 9, 8}, {11, 3, 8, 6}, {12, 3, 8, 6}};
    for (const Case& c : cases)
    {
        const SlotMachineModel machine = Machine(c.kind, 0);
        EXPECT_EQ(machine.GetMaxCoins(), c.maxCoins) << c.kind;
        EXPECT_EQ(machine.GetCombinationCount(), c.combinations) << c.kind;
        EXPECT_EQ(machine.GetTopCombination(), c.top) << c.kind;
    }
    const SlotMachineModel a = Machine(0, 0);
    EXPECT_EQ(a.SymbolAt(0, 0), 3);
    EXPECT_EQ(a.SymbolAt(2, 19), 0);
    // Stops wrap at both ends of the 20-stop reel, so the rows above and below the centre can be
    // read without a range check.
    EXPECT_EQ(a.SymbolAt(0, -1), a.SymbolAt(0, 19));
    EXPECT_EQ(a.SymbolAt(1, 20), a.SymbolAt(1, 0));
}

TEST(SlotMachineModelTest, SpinsPayFromTheRowOfTheCoinsBet)
{
    struct Case
    {
        int32_t kind;
        int32_t coins;
        std::array<int32_t, 3> symbols;
        int32_t win;
        int32_t combination;
        bool top;
        bool jackpot;
    };
    // More coins usually multiply the pay: 1, 1, any goes from 5 to 15 with three coins. Three 6s
    // on kind 0 go from 1000 to 5000 instead, and only with all three coins do they win the
    // jackpot. A losing spin has combination -1 and pays 0.
    const Case cases[] = {
        // 1, 1, any also matches 1, any, any and pays the larger.
        {0, 1, {1, 1, 0}, 5, 1, false, false},
        {0, 1, {1, 0, 0}, 2, 0, false, false},
        {0, 3, {1, 1, 0}, 15, 1, false, false},
        {0, 1, {6, 6, 6}, 1000, 6, true, false},
        {0, 3, {6, 6, 6}, 5000, 6, true, true},
        {2, 2, {6, 6, 6}, 2500, 6, true, true},
        // On the five-coin machines 5, 5, 6 pays more than 5, 5, 5.
        {7, 1, {5, 5, 6}, 100, 7, false, false},
        {7, 1, {5, 5, 5}, 50, 6, false, false},
        {10, 5, {6, 6, 6}, 5000, 8, true, true},
        {6, 2, {4, 4, 6}, 36, 5, false, false},
        {0, 1, {0, 1, 1}, 0, -1, false, false},
        // The progressive machine pays one row whatever the coins.
        {11, 1, {2, 5, 2}, 50, 7, false, false},
        {11, 1, {6, 6, 6}, 100, 6, true, true},
        {12, 1, {6, 6, 6}, 1000, 6, true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " coins " << c.coins);
        SlotMachineModel machine = Machine(c.kind, c.coins);
        // From this kind up a draw lands one stop lower, so 1 is added to each stop to bring the
        // wanted symbol to the centre row.
        if (c.kind >= SlotMachineModel::kProgressiveKind)
        {
            // Line 1 shows one below each draw.
            machine.SetStops({StopShowing(machine, 0, c.symbols[0]) + 1,
                              StopShowing(machine, 1, c.symbols[1]) + 1,
                              StopShowing(machine, 2, c.symbols[2]) + 1});
            machine.EvaluateLines();
        }
        else
            Show(machine, c.symbols[0], c.symbols[1], c.symbols[2]);
        EXPECT_EQ(machine.GetLineCombination(0), c.combination);
        EXPECT_EQ(machine.GetWin(), c.win);
        EXPECT_EQ(machine.IsTopCombinationHit(), c.top);
        EXPECT_EQ(machine.IsJackpotWon(), c.jackpot);
    }
}

TEST(SlotMachineModelTest, ThreeLineMachinesValueALineForEachCoin)
{
    SlotMachineModel one = Machine(11, 1);
    one.SetStops({5, 9, 13});
    EXPECT_EQ(one.GetTargets(), (SlotMachineModel::Stops{4, 8, 12}));
    EXPECT_EQ(one.GetLineStops(1), (SlotMachineModel::Stops{5, 8, 11}));
    EXPECT_EQ(one.GetLineStops(2), (SlotMachineModel::Stops{3, 8, 13}));
    // Wrapping below stop 0.
    one.SetStops({0, 1, 1});
    EXPECT_EQ(one.GetTargets(), (SlotMachineModel::Stops{19, 0, 0}));
    // From targets 19, 0, 0 the left stop goes up to 20, which is 0, and the right one down to -1,
    // which is 19.
    EXPECT_EQ(one.GetLineStops(1), (SlotMachineModel::Stops{0, 0, 19}));

    // Every outcome: a line is valued only with its coin, and the lines' pays add up.
    for (int32_t draw = 0; draw < 8000; ++draw)
    {
        // Splits the counter into three base-20 digits, so 0 to 7999 covers each triple once. Draw
        // 4321 gives stops 1, 16 and 10.
        const SlotMachineModel::Stops stops = {draw % 20, draw / 20 % 20, draw / 400};
        std::array<int32_t, 3> wins{};
        for (int32_t coins = 1; coins <= 3; ++coins)
        {
            // The bet decides how many lines count, so each coin count gets its own machine with
            // the same stops.
            SlotMachineModel machine = Machine(11, coins);
            machine.SetStops(stops);
            machine.EvaluateLines();
            wins[coins - 1] = machine.GetWin();
            if (coins < 3)
            {
                EXPECT_EQ(machine.GetLineCombination(2), -1);
            }
            if (coins < 2)
            {
                EXPECT_EQ(machine.GetLineCombination(1), -1);
            }
        }
        // A further coin adds a line and takes nothing from the others, so the win can't fall.
        EXPECT_LE(wins[0], wins[1]);
        EXPECT_LE(wins[1], wins[2]);
    }
}

TEST(SlotMachineModelTest, CoinsAndMoneyConvertByDenomination)
{
    // Denomination 0 stands for the quarter: 7 coins are $1.75, and the dollar value drops the
    // cents.
    const SlotMachineModel quarter = Machine(0, 0, 0);
    EXPECT_EQ(quarter.CoinsToMoney(7).dollars, 1);
    EXPECT_EQ(quarter.CoinsToMoney(7).cents, 75);
    // Only whole coins count: $2.60 buys 10 quarters and 10 cents are left over. Likewise $7 buys
    // one $5 coin below.
    EXPECT_EQ(quarter.MoneyToCoins(MakeMoney(2, 60)), 10);
    EXPECT_EQ(quarter.DollarValue(7), 1);
    // A jackpot given in dollars is turned into coins: $25,000 is 100,000 quarters, and $1,000,000
    // is 200,000 coins of $5.
    EXPECT_EQ(quarter.JackpotCoins(25000), 100000);
    const SlotMachineModel five = Machine(0, 0, 5);
    EXPECT_EQ(five.CoinsToMoney(3).dollars, 15);
    EXPECT_EQ(five.MoneyToCoins(MakeMoney(10, 0)), 2);
    EXPECT_EQ(five.MoneyToCoins(MakeMoney(7, 0)), 1);
    EXPECT_EQ(five.JackpotCoins(1000000), 200000);
    EXPECT_EQ(Machine(0, 0, 100).DollarValue(2000000), 200000000);
}

TEST(SlotMachineModelTest, BettingMovesCreditsWithoutGoingNegative)
{
    SlotMachineModel machine = Machine(0, 0);
    machine.AddCredits(2);
    // The machine takes three coins but has two credits, so Bet Max bets both and stops at zero.
    machine.BetMax();
    EXPECT_EQ(machine.GetCoinsBet(), 2);
    EXPECT_EQ(machine.GetCredits(), 0);
    machine.AddCredits(10);
    machine.BetOne();
    EXPECT_EQ(machine.GetCoinsBet(), 3);
    EXPECT_EQ(machine.GetCredits(), 9);
    // The bet is already at its limit of three, so Bet Max takes no further credits.
    machine.BetMax();
    EXPECT_EQ(machine.GetCredits(), 9);
    EXPECT_EQ(machine.TakeCoinsBet(), 3);
    EXPECT_EQ(machine.TakeCredits(), 9);
}

TEST(SlotMachineModelTest, AProgressiveMachineSometimesTurnsBroken)
{
    Random random;
    random.Seed(1);
    SetApplicationRandom(&random);
    int broken = 0;
    for (int i = 0; i < 2000; ++i)
    {
        SlotMachineModel machine;
        // A grand prize is asked for on purpose: neither the progressive nor the broken machine
        // may accept it.
        machine.SetUp(SlotMachineModel::kProgressiveKind, true, 1);
        EXPECT_FALSE(machine.IsGrandPrizeMachine());
        if (machine.GetKind() == SlotMachineModel::kBrokenKind)
        {
            ++broken;
            EXPECT_GE(machine.GetTimesAllowed(), 30);
            EXPECT_LE(machine.GetTimesAllowed(), 59);
        }
    }
    SetApplicationRandom(nullptr);
    // At one chance in twenty, 2000 machines give about 100 broken ones. The limits lie about four
    // standard deviations either side, and the fixed seed makes each run the same.
    EXPECT_GT(broken, 60);
    EXPECT_LT(broken, 140);

    // A machine already broken when set up lets the repairman come after its first spin.
    SlotMachineModel machine = Machine(SlotMachineModel::kBrokenKind, 0);
    EXPECT_EQ(machine.GetTimesAllowed(), 0);
    // No pulls are allowed, yet the machine isn't due until one has been counted, so the player
    // gets a first spin.
    EXPECT_FALSE(machine.IsDueForMaintenance());
    machine.CountPull();
    EXPECT_TRUE(machine.IsDueForMaintenance());
}

// Every stop triple of every kind and coin count. With TAVRIN_SLOTS_REPORT set the table of
// returns is printed.
TEST(SlotMachineModelTest, EveryOutcomeIsValued)
{
    // The variable only turns on the printing. The checks run either way.
    const bool report = std::getenv("TAVRIN_SLOTS_REPORT") != nullptr;
    for (int32_t kind = 0; kind < SlotMachineModel::kKinds; ++kind)
    {
        for (int32_t coins = 1; coins <= Machine(kind, 0).GetMaxCoins(); ++coins)
        {
            // One machine serves all 8000 draws, because valuing the lines again replaces the win
            // and leaves the bet in place.
            SlotMachineModel machine = Machine(kind, coins);
            int64_t total = 0;
            int64_t withoutTop = 0;
            int64_t tops = 0;
            for (int32_t draw = 0; draw < 8000; ++draw)
            {
                machine.SetStops({draw % 20, draw / 20 % 20, draw / 400});
                machine.EvaluateLines();
                total += machine.GetWin();
                // Top wins are kept out of the second sum, so the report can show how much of the
                // return comes from the rest.
                if (machine.IsTopCombinationHit())
                    ++tops;
                else
                    withoutTop += machine.GetWin();
            }
            EXPECT_GT(total, 0);
            // The return is the average win per coin bet: a total of 7600 on one coin is 95%, and
            // on two coins 47.5%. A kind with no top outcome prints 0 instead of dividing by zero.
            if (report)
                std::printf("kind %2d, %d coin%s: return %7.2f%%, top 1 in %6.0f, without the "
                            "top %7.2f%%\n",
                            kind, coins, coins > 1 ? "s" : " ", 100.0 * total / 8000 / coins,
                            tops ? 8000.0 / tops : 0.0, 100.0 * withoutTop / 8000 / coins);
        }
    }
}
