#include "tools/netbot/GameBotTable.h"

#include "tests/server/BooksFixture.h"

namespace
{
class GameBotTableTest : public BooksFixture
{
};

// Four bots at a table of each game, one of them hostile, play hundreds of rounds without the
// clock having to end a single one, and the books balance.
TEST_F(GameBotTableTest, FourBotsPlayEachGameToTheEnd)
{
    for (const char* name : {"Craps $25", "Roulette $100", "Pai Gow $25"})
    {
        GameBotTable table(books, name, 1'000'000, 3);
        // The last seat is hostile.
        for (uint32_t seed = 0; seed < 4; ++seed)
            table.Seat(TableSeatBot(seed, seed == 3));
        uint64_t now = 1;
        for (const uint64_t end = now + 20000; table.Decisions() < 200 && now < end;)
            table.Pass(++now);
        EXPECT_GE(table.Decisions(), 200) << name << " stalled";
        ExpectBalanced();
    }
}
} // namespace
