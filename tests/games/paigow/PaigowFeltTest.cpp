// The pai gow felt as a player reads it, on the placeholder packages the build writes: a click
// in the middle of each seat's drawn betting circle, in that seat's betting turn, stakes the
// seat's bet there through the table's own hit test, and on no other seat's.
#include "engine/kel/kelScript.h"
#include "engine/platform/headless/RoomInput.h"
#include "tests/games/paigow/PaigowTableFixture.h"
#include "tests/support/ManifestCels.h"

#include <gtest/gtest.h>

namespace
{
// The players sit at seats 0 to 3, before the dealer.
constexpr int32_t kPlayerSeats = Paigow::kDealerSeat;

class PaigowFeltTest : public paigow_table::PaigowRoomKitTest
{
protected:
    void SetUp() override
    {
        TableKitTest::SetUp();
        CopyPlaceholderArt();
        Casino();
        for (int32_t record = 0; record < kPlayerSeats; ++record)
            PlanHuman(record, ("Seat" + std::to_string(record)).c_str(), MakeMoney(500, 0),
                      record + 1);
        EnterRoom();
    }
};

// The circles' cel is 3 - seat.
TEST_F(PaigowFeltTest, AClickInEachSeatsCircleBetsThere)
{
    const auto circles = test_support::LabelCentres(PaigowBetArea::kView);
    ASSERT_EQ(circles.size(), size_t{kPlayerSeats});
    table->SetPhase(Paigow::kBetting);
    for (int32_t seat = 0; seat < kPlayerSeats; ++seat)
    {
        SCOPED_TRACE("seat " + std::to_string(seat));
        ASSERT_TRUE(table->GetPlayer(seat)->IsHuman());
        table->SetCurrentSeat(seat);
        room->GetScript()->SetNextState(Paigow::kStateBet);
        room->GetScript()->Advance();
        const auto [x, y] = circles[3 - seat];
        ClickAt(*room, room->GetBasePlane(), x, y);
        for (int32_t other = 0; other < kPlayerSeats; ++other)
            EXPECT_EQ(table->GetArea(other)->HasBet(other) != 0, other <= seat)
                << "circle " << other;
    }
}
} // namespace
