#include "games/machines/SlotsRoom.h"

#include "casino/GamblersBank.h"
#include "games/machines/SlotMachine.h"
#include "games/machines/Slots.h"
#include "games/machines/SlotsPlayer.h"
#include "tests/casino/TableKitFixture.h"

#include <gtest/gtest.h>

namespace
{
class SlotsRoomTest : public table_kit::TableKitTest
{
protected:
    SlotMachine& EnterMachine(int32_t kind, int32_t coin, const Money& bank)
    {
        Casino().SetSlotMachine(kind);
        game->SetSlotDenomination(coin);
        PlanHuman(0, "Ada", bank, 1);
        game->next = new SlotsRoom;
        game->RequestRoom(SlotsRoom::kRoomNumber);
        for (int frame = 0; frame < 3; ++frame)
            RunOneFrame(*game);
        return *TheSlots->GetMachine();
    }
};

// A bet that is not a whole number of coins credits the whole coins and leaves the rest.
TEST_F(SlotsRoomTest, InsertingTakesOnlyTheCoinsCredited)
{
    SlotMachine& machine = EnterMachine(0, 5, MakeMoney(100, 0));
    SlotsPlayer& player = *TheSlots->GetPlayer();
    player.SetBet(MakeMoney(7, 0));
    ASSERT_TRUE(machine.InsertMoney());
    EXPECT_EQ(machine.Model().GetCredits(), 1);
    EXPECT_EQ(player.GetBank()->GetAmount().dollars, 95);
}

TEST_F(SlotsRoomTest, ControlsFollowCreditsAndCoinsBet)
{
    SlotMachine& machine = EnterMachine(0, 1, MakeMoney(100, 0));
    EXPECT_FALSE(machine.IsButtonEnabled(SlotMachine::kBetOneButton));
    EXPECT_FALSE(machine.IsSpinEnabled());
    TheSlots->GetPlayer()->SetBet(MakeMoney(10, 0));
    ASSERT_TRUE(machine.InsertMoney());
    machine.Refresh();
    EXPECT_TRUE(machine.IsButtonEnabled(SlotMachine::kBetMaxButton));
    EXPECT_FALSE(machine.IsSpinEnabled());
    machine.BetMax();
    EXPECT_FALSE(machine.IsButtonEnabled(SlotMachine::kBetOneButton));
    EXPECT_TRUE(machine.IsSpinEnabled());
    EXPECT_TRUE(machine.IsButtonEnabled(SlotMachine::kCashOutButton));
}
} // namespace
