#include "engine/kel/kelProp.h"
#include "engine/kel/kelScript.h"
#include "games/paigow/PaigowDealScript.h"
#include "tests/games/paigow/PaigowTableFixture.h"

#include <map>

namespace
{
using paigow_table::PaigowTableTest;

constexpr int32_t kHumanSeat = 2;

// The deal script run as the round script's sub-script, state by state without waiting; each
// place's cards as they arrive, in order.
class PaigowDealTest : public PaigowTableTest
{
protected:
    void SetUp() override
    {
        PaigowTableTest::SetUp();
        PlanHuman(0, "Ann", MakeMoney(2, 0), 1); // too little to bet: out of the round
    }

    void SitWithSpeed(int32_t speedDelay, int32_t firstDeal)
    {
        game->GetPlayerRecord(0)->speedDelay = static_cast<uint8_t>(speedDelay);
        game->GetPlayerRecord(0)->animations = 1;
        Sit();
        table->OpenRound();
        while (table->GetNextState() != Paigow::kStateDeal)
            Step(table->GetNextState());
        while (table->GetFirstDealSeat() != firstDeal)
            table->ChooseFirstDeal();
        table->SetPhase(Paigow::kDealing);
    }

    void Deal()
    {
        round.SetScript(new PaigowDealScript);
        for (int32_t step = 0; step < 2000 && round.GetScript(); ++step)
        {
            std::array<int32_t, Paigow::kSeats> before{};
            for (int32_t seat = 0; seat < Paigow::kSeats; ++seat)
                before[seat] = Seat(seat).GetHand().Count();
            const kelProp* arm = table->GetArmA();
            armsMoved = armsMoved || (arm && arm->IsVisible());
            round.Advance();
            for (int32_t seat = 0; seat < Paigow::kSeats; ++seat)
                if (const int32_t added = Seat(seat).GetHand().Count() - before[seat])
                {
                    if (order.empty() || order.back() != seat)
                        order.push_back(seat);
                    drops[seat].push_back(added);
                }
        }
        ASSERT_EQ(round.GetScript(), nullptr);
    }

    // The arms of place 2, long enough for its drops.
    void WriteTablePictures() override
    {
        for (int32_t view : {2032, 2031})
        {
            tex::Picture arm;
            for (int32_t cel = 0; cel < 41; ++cel)
                AddCel(arm, 0, SolidCel(8, 8, 3));
            Write(view, arm);
        }
    }

    kelScript round;
    std::vector<int32_t> order;
    std::map<int32_t, std::vector<int32_t>> drops;
    bool armsMoved = false;
};

TEST_F(PaigowDealTest, FromTheFirstDealSeatRoundTheTableTwoCardsADropTheSeventhAlone)
{
    SitWithSpeed(5, 2);
    Deal();
    EXPECT_EQ(order, (std::vector<int32_t>{2, 3, 4, 0, 1}));
    EXPECT_EQ(drops[2], (std::vector<int32_t>{2, 2, 2, 1}));
    // The other places' arm pictures are missing: their hands are completed at the end.
    EXPECT_EQ(drops[3], (std::vector<int32_t>{7}));
    for (int32_t seat = 0; seat < Paigow::kSeats; ++seat)
        EXPECT_EQ(Seat(seat).GetHand().Count(), 7) << seat;
    EXPECT_TRUE(armsMoved);
    // The human has no bet: dealt, then hidden; the others show theirs.
    EXPECT_FALSE(Seat(kHumanSeat).GetHand().CardAt(0)->IsVisible());
    EXPECT_TRUE(Seat(0).GetHand().CardAt(0)->IsVisible());
    EXPECT_EQ(table->GetNextState(), Paigow::kStateTurn);
    EXPECT_EQ(table->GetCurrentSeat(), 3);
}

TEST_F(PaigowDealTest, AtTheFastestSpeedEveryPlaceIsDealtAtOnceAndNoArmMoves)
{
    SitWithSpeed(1, 0);
    Deal();
    EXPECT_EQ(order, (std::vector<int32_t>{0, 1, 2, 3, 4}));
    for (int32_t seat = 0; seat < Paigow::kSeats; ++seat)
        EXPECT_EQ(drops[seat], (std::vector<int32_t>{7})) << seat;
    EXPECT_FALSE(armsMoved);
}
} // namespace
