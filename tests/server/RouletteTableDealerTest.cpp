#include "outside/server/RouletteTableDealer.h"

#include "tests/server/SlotTableFixture.h"

namespace
{
constexpr uint64_t kBetMs = 1000;
constexpr SlotSeatRecord::Layout kLayout = {160, 0, 156, 157, 0};
constexpr uint8_t kE = RouletteTableDealer::kEmpty;

class RouletteTableDealerTest : public test_support::SlotTableFixture
{
protected:
    RouletteTableDealerTest() : SlotTableFixture("Roulette $100", 71, kLayout, 32) {}

    void SetUp() override
    {
        SlotTableFixture::SetUp();
        hall.SetDealerMaker(
            [this](const std::string& name, TableDesk& desk)
            {
                auto made = std::make_unique<RouletteTableDealer>(
                    name, desk, SlotTableDealer::Settings{kBetMs, 0, 4});
                dealer = made.get();
                return made;
            });
        ann = Join("Ann");
        Tick(1);
        Hear(ann);
    }

    std::vector<Heard> Spin(int32_t number)
    {
        dealer->LoadNumber(number);
        Done(ann);
        return Hear(ann);
    }

    RouletteTableDealer* dealer = nullptr;
    Id ann = 0;
};

// Each spot pays its odds with the stake back, a lost spot shows 0, and every bet leaves the
// layout with the spin.
TEST_F(RouletteTableDealerTest, SpotsArePaidByTheirOdds)
{
    struct Case
    {
        const char* what;
        int32_t number;
        std::vector<std::pair<int32_t, int32_t>> paid; // spot, amount shown for a $100 bet
    };
    const Case cases[] = {
        {"zero", 0, {{0, 3600}, {133, 700}, {1, 0}, {151, 0}, {156, 0}}},
        {"double zero", 37, {{37, 3600}, {133, 700}, {0, 0}, {152, 0}}},
        {"one", 1, {{1, 3600}, {133, 700}, {0, 0}, {37, 0}}},
    };
    for (const Case& c : cases)
    {
        const int64_t before = books.Balance("Ann");
        int64_t expected = before;
        for (const auto& [spot, shown] : c.paid)
        {
            Bet(ann, spot, 100);
            expected += (shown - 100) * 100;
        }
        const std::vector<Heard> heard = Spin(c.number);
        const std::vector<SlotSeatRecord> result = Seats(heard, 3);
        ASSERT_EQ(result.size(), 4u) << c.what;
        for (const auto& [spot, shown] : c.paid)
            EXPECT_EQ(result[0].AmountOn(spot), shown) << c.what << " spot " << spot;
        EXPECT_EQ(books.Balance("Ann"), expected) << c.what;
        const std::vector<SlotSeatRecord> fresh = Seats(heard, 0);
        ASSERT_EQ(fresh.size(), 4u);
        EXPECT_EQ(fresh[0].FindSlot(c.paid[0].first), -1) << c.what;
        EXPECT_EQ(fresh[0].bank, expected / 100) << c.what;
    }
    ExpectBalanced();
}

// The history board: empty at first, the numbers oldest first, the oldest shifted out once all
// 26 places are taken.
TEST_F(RouletteTableDealerTest, TheHistoryKeepsTheLastTwentySixNumbersOldestFirst)
{
    std::array<uint8_t, 26> empty;
    empty.fill(kE);
    EXPECT_EQ(dealer->History(), empty);
    std::vector<uint8_t> header;
    Seats(Spin(37), 3, &header);
    ASSERT_EQ(header.size(), 32u);
    EXPECT_EQ(header[6], 37);
    EXPECT_EQ(header[7], kE);
    for (int32_t spin = 1; spin <= 26; ++spin)
        Spin(spin % 38);
    std::array<uint8_t, 26> expected{};
    for (int32_t i = 0; i < 26; ++i)
        expected[i] = static_cast<uint8_t>(i + 1);
    EXPECT_EQ(dealer->History(), expected) << "the 37 was shifted out";
}

// Bets by spot follow the table's limits; a take-back larger than the bet takes only what it
// held; a spot past the layout is refused.
TEST_F(RouletteTableDealerTest, BetsAreCheckedAndEchoed)
{
    struct Case
    {
        int32_t spot;
        int32_t amount;
        int32_t echoed; // 0: refused
        int32_t bank;
    };
    const Case cases[] = {
        {157, 100, 100, 4900}, {158, 100, 0, 4900},    {5, 99, 0, 4900},   {5, 5001, 0, 4900},
        {5, 300, 300, 4600},   {5, -1000, -300, 4900}, {5, -100, 0, 4900},
    };
    for (const Case& c : cases)
    {
        Bet(ann, c.spot, c.amount);
        const std::vector<TablePlay> echo = Plays(Hear(ann), 2);
        EXPECT_EQ(echo.empty() ? 0 : echo[0].second, c.echoed) << c.spot << " " << c.amount;
        EXPECT_EQ(dealer->Seat(0).bank, c.bank) << c.spot << " " << c.amount;
    }
}
} // namespace
