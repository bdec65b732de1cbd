// The blackjack felt as a player reads it, on the placeholder packages the build writes: a click
// in the middle of each seat's drawn betting circle, in that seat's betting turn, stakes the
// seat's bet there through the table's own hit test.
#include "engine/platform/headless/RoomInput.h"
#include "tests/games/blackjack/BjTableFixture.h"
#include "tests/support/ManifestCels.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>

namespace
{
using bj_table::BjTableTest;
using bj_table::Cents;

class BjFeltTest : public BjTableTest
{
protected:
    void SetUp() override
    {
        BjTableTest::SetUp();
        // The circles the build drew, not the fixture's own.
        std::filesystem::remove(folder.Path() / "resource" /
                                (std::to_string(Bj::kCircleView) + ".tex"));
        CopyPlaceholderArt();
    }
};

TEST_F(BjFeltTest, AClickInEachSeatsCircleBetsThere)
{
    const auto circles = test_support::LabelCentres(Bj::kCircleView);
    ASSERT_EQ(circles.size(), size_t{Bj::kPlayerSeats});
    Casino();
    for (int32_t record = 0; record < Bj::kPlayerSeats; ++record)
        PlanHuman(record, ("Seat" + std::to_string(record)).c_str(), MakeMoney(5000, 0),
                  record + 1);
    BjRoom& room = EnterTable();
    std::set<int32_t> bet;
    ASSERT_TRUE(RunUntil(
        [&]
        {
            const BjPlayer* player = Table().GetCurrentGambler();
            if (State() != Bj::kTakeBetState || !player || !player->IsHuman() ||
                bet.count(player->GetSeat()))
                return bet.size() == size_t{Bj::kPlayerSeats};
            const int32_t seat = player->GetSeat();
            SCOPED_TRACE("seat " + std::to_string(seat));
            const auto [x, y] = circles[seat];
            ClickAt(room, room.GetBasePlane(), x, y);
            for (int32_t other = 0; other < Bj::kPlayerSeats; ++other)
                EXPECT_EQ(Cents(Table().GetCircle(other)->GetBetAmount(0, 0)) != 0,
                          other == seat || bet.count(other) != 0)
                    << "circle " << other;
            bet.insert(seat);
            return false;
        },
        50000));
}
} // namespace
