// The Actions menu of every table, chosen as the player chooses it: each item the table's menu
// holds is there, Fill Screen works everywhere, and a play item acts only while it is enabled,
// doing what the table's own control does.
#include "casino/bank/GamblersBank.h"
#include "casino/room/CasinoMenu.h"
#include "engine/kel/kelPopUpMenuItem.h"
#include "engine/platform/VApplication.h"
#include "engine/platform/Window.h"
#include "games/blackjack/BjRoom.h"
#include "games/craps/CrapsRoom.h"
#include "games/machines/SlotMachine.h"
#include "games/machines/SlotMachineModel.h"
#include "games/machines/Slots.h"
#include "games/machines/SlotsRoom.h"
#include "games/machines/VPMachine.h"
#include "games/machines/VPMoneyInsert.h"
#include "games/machines/VPPlayer.h"
#include "games/machines/VPokerRoom.h"
#include "games/machines/VideoPoker.h"
#include "games/paigow/Paigow.h"
#include "games/paigow/PaigowRoom.h"
#include "games/roulette/RouletteRoom.h"
#include "tests/casino/TableKitFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
constexpr int32_t kFillScreen = 504;
constexpr int32_t kLoans = 423;

struct Table
{
    const char* name;
    int32_t room;
    std::function<CasinoRoom*()> make;
    // The play items of the table's Actions menu.
    std::vector<int32_t> playItems;
    // Whether a play item is enabled on entry, before anything can be acted on.
    bool playEnabledOnEntry;
};

const Table kTables[] = {
    {"blackjack", BjRoom::kRoomNumber, [] { return new BjRoom; }, {425, 426, 427, 428, 429}, false},
    {"craps", 1, [] { return new CrapsRoom; }, {}, false},
    {"roulette", RouletteRoom::kRoomNumber, [] { return new RouletteRoom; }, {531}, true},
    {"pai gow", PaigowRoom::kRoomNumber, [] { return new PaigowRoom; }, {}, false},
    {"slots",
     SlotsRoom::kRoomNumber,
     [] { return new SlotsRoom; },
     {521, 522, 523, 524, 525},
     false},
    {"video poker",
     VPokerRoom::kRoomNumber,
     [] { return new VPokerRoom; },
     {506, 507, 508, 509, 510, 511, 512, 513, 514, 515, 516},
     false},
};

class EveryTableMenuTest : public table_kit::TableKitTest, public testing::WithParamInterface<Table>
{
protected:
    void Enter(const Table& table)
    {
        Paigow::SetInstantWaits(true);
        Casino();
        PlanHuman(0, "Ada", MakeMoney(1000, 0), 1);
        game->next = table.make();
        game->RequestRoom(table.room);
        for (int32_t frame = 0; frame < 3; ++frame)
            RunOneFrame(*game);
        room = CasinoRoom::Current();
        ASSERT_NE(room, nullptr);
        ASSERT_NE(room->GetMenuBar(), nullptr);
    }

    void TearDown() override
    {
        Paigow::SetInstantWaits(false);
        TableKitTest::TearDown();
    }

    kelPopUpMenuItem* Item(int32_t id) const { return room->GetMenuBar()->FindItem(id); }

    // As a click on the item in the open menu: a disabled item does nothing.
    void Choose(int32_t id) const
    {
        if (kelPopUpMenuItem* item = Item(id))
            item->Choose();
    }

    CasinoRoom* room = nullptr;
};

TEST_P(EveryTableMenuTest, TheActionsMenuHoldsTheTablesItemsAndFillScreenGoesBothWays)
{
    const Table& table = GetParam();
    Enter(table);
    std::vector<int32_t> items = table.playItems;
    items.insert(items.end(), {kFillScreen, kLoans});
    for (int32_t id : items)
        ASSERT_NE(Item(id), nullptr) << id;
    for (int32_t id : table.playItems)
        EXPECT_EQ(Item(id)->IsEnabled(), table.playEnabledOnEntry) << id;

    // Twice goes back to the mode the window had, the check mark following the mode.
    Window& window = *TheApplication->GetWindow();
    const int32_t before = window.IsFullScreen();
    ASSERT_TRUE(Item(kFillScreen)->IsEnabled());
    EXPECT_EQ(Item(kFillScreen)->IsChecked(), before != 0);
    Choose(kFillScreen);
    EXPECT_NE(window.IsFullScreen(), before);
    EXPECT_EQ(Item(kFillScreen)->IsChecked(), before == 0);
    Choose(kFillScreen);
    EXPECT_EQ(window.IsFullScreen(), before);
    EXPECT_EQ(Item(kFillScreen)->IsChecked(), before != 0);
}

INSTANTIATE_TEST_SUITE_P(Tables, EveryTableMenuTest, testing::ValuesIn(kTables),
                         [](const testing::TestParamInfo<Table>& info)
                         {
                             std::string name = info.param.name;
                             std::erase(name, ' ');
                             return name;
                         });

// At the machines every play item stands for one of the machine's buttons: it is enabled
// exactly when the button is, and choosing it presses the button.
class MachineMenuTest : public EveryTableMenuTest
{
};

TEST_F(MachineMenuTest, EachMachineItemActsAsItsButtonWhileItIsEnabled)
{
    Enter(kTables[4]);
    SlotMachine& slots = *TheSlots->GetMachine();
    const int32_t betOne = SlotMachine::kButtonItems[SlotMachine::kBetOneButton];
    Choose(betOne);
    EXPECT_EQ(slots.Model().GetCoinsBet(), 0) << "no credits: the item is off";
    slots.Model().AddCredits(4);
    slots.Refresh();
    for (int32_t button = 0; button < SlotMachine::kButtons; ++button)
        EXPECT_EQ(Item(SlotMachine::kButtonItems[button])->IsEnabled(),
                  slots.IsButtonEnabled(button))
            << button;
    Choose(betOne);
    EXPECT_EQ(slots.Model().GetCoinsBet(), 1);
    EXPECT_EQ(slots.Model().GetCredits(), 3);
}

TEST_F(MachineMenuTest, EachVideoPokerItemActsAsItsButtonWhileItIsEnabled)
{
    Enter(kTables[5]);
    VPMachine& machine = *TheVideoPoker->GetMachine();
    const int32_t betOne = VPMachine::kButtonItems[VPMachine::kBetOne];
    Choose(betOne);
    EXPECT_EQ(machine.GetCoins(), 0) << "no credits: the item is off";
    TheVideoPoker->GetPlayer()->SetBet(MakeMoney(35, 0));
    machine.GetCoinSlot()->DoAction(0);
    for (int32_t frame = 0; frame < 600; ++frame)
        RunOneFrame(*game);
    ASSERT_GT(machine.GetCredits(), 0);
    for (int32_t button = 0; button < VPMachine::kButtons; ++button)
        EXPECT_EQ(Item(VPMachine::kButtonItems[static_cast<size_t>(button)])->IsEnabled(),
                  machine.IsButtonEnabled(button))
            << button;
    const int32_t credits = machine.GetCredits();
    Choose(betOne);
    EXPECT_EQ(machine.GetCoins(), 1);
    EXPECT_EQ(machine.GetCredits(), credits - 1);
}
} // namespace
