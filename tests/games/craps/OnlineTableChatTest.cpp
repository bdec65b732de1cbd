// The chat at the craps, roulette and pai gow tables: entered on-line, each table opens the chat
// log and gives every seat its balloon; off-line there is no chat.
#include "casino/online/ChatBalloon.h"
#include "casino/online/ChatLog.h"
#include "casino/online/ORVO.h"
#include "games/craps/Craps.h"
#include "games/craps/CrapsORVO.h"
#include "games/craps/CrapsRoom.h"
#include "games/paigow/Paigow.h"
#include "games/paigow/PaigowORVO.h"
#include "games/paigow/PaigowRoom.h"
#include "games/roulette/Roulette.h"
#include "games/roulette/RouletteORVO.h"
#include "games/roulette/RouletteRoom.h"
#include "tests/casino/TableKitFixture.h"

#include <array>
#include <gtest/gtest.h>
#include <memory>

namespace
{
// The expected look of one seat's balloon; in a Places array the index is the seat number, 0 to 3.
struct BalloonPlace
{
    int32_t x;
    int32_t y;
    int32_t style;
};
using Places = std::array<BalloonPlace, 4>;

// Every table opens its chat log here, five lines high.
constexpr int32_t kChatX = 100;
constexpr int32_t kChatY = 200;
constexpr int32_t kChatLines = 5;

// At craps and roulette each balloon floats 220 to the left of its seat and 100 above it.
constexpr Places kLayoutTablePlaces{{{307, -20, 2}, {307, 142, 2}, {166, 206, 2}, {9, 231, 2}}};

// Tells the shared tests which room to enter, which adapter to make and how to see that the table
// is set up. By the offsets above, the first place, (307, -20), belongs to a seat at (527, 80).
struct CrapsTable
{
    using Room = CrapsRoom;
    using Adapter = CrapsORVO;
    static constexpr int32_t kRoom = Game::kCrapsRoom;
    static constexpr Places kPlaces = kLayoutTablePlaces;
    // The global is tested first because Enter polls this from the start, when there may be no
    // table yet. Seat 3 is the last one with a balloon.
    static bool Seated() { return TheCraps && TheCraps->GetSeat(3); }
    static bool Ready() { return TheCraps && TheCraps->IsReadyForMessages(); }
};

struct RouletteTable
{
    using Room = RouletteRoom;
    using Adapter = RouletteORVO;
    static constexpr int32_t kRoom = RouletteRoom::kRoomNumber;
    static constexpr Places kPlaces = kLayoutTablePlaces;
    static bool Seated() { return TheRoulette && TheRoulette->GetSeat(3); }
    static bool Ready() { return TheRoulette && TheRoulette->IsReadyForMessages(); }
};

// The dealer's seat, 4, has no balloon.
struct PaigowTable
{
    using Room = PaigowRoom;
    using Adapter = PaigowORVO;
    static constexpr int32_t kRoom = PaigowRoom::kRoomNumber;
    static constexpr Places kPlaces{{{90, 80, 3}, {110, 190, 3}, {280, 190, 2}, {310, 80, 2}}};
    static bool Seated() { return ThePaigow && ThePaigow->GetPlayer(3); }
    static bool Ready() { return ThePaigow && ThePaigow->IsReadyForMessages(); }
};

template <class Table> class OnlineTableChatTest : public table_kit::TableKitTest
{
protected:
    void SetUp() override
    {
        TableKitTest::SetUp();
        // The switch is Paigow's but is set for all three tables, so the fixture need not know
        // which one it runs. Being static, it outlives the test and has to be turned off again in
        // TearDown.
        Paigow::SetInstantWaits(true);
    }

    void TearDown() override
    {
        // The off-line test makes no adapter, so this may be null. The adapter goes before the
        // base fixture takes the rest down.
        if (adapter)
            adapter->Shutdown();
        adapter.reset();
        Paigow::SetInstantWaits(false);
        TableKitTest::TearDown();
    }

    // Enters the table's room, as the lobby does, and runs it until the table is set up.
    void Enter(bool online)
    {
        Casino();
        // The core and its adapter are set before the room is requested, so they are in place
        // whenever the table starts up.
        TheORVOCore = online ? &core : nullptr;
        if (online)
            adapter = std::make_unique<typename Table::Adapter>(&core);
        game->SetTableStakes(100);
        game->next = new typename Table::Room;
        game->RequestRoom(Table::kRoom);
        // Off-line the seats are enough; on-line the table must also be ready for messages, or the
        // chat could be looked at too early.
        const auto done = [online] { return Table::Seated() && (!online || Table::Ready()); };
        for (int32_t frame = 0; frame < 30 && !done(); ++frame)
            RunOneFrame(*game);
        ASSERT_TRUE(done());
    }

    // Declared before the adapter, which is given its address, so that the adapter is destroyed
    // first.
    ORVO core;
    std::unique_ptr<typename Table::Adapter> adapter;
};

using Tables = ::testing::Types<CrapsTable, RouletteTable, PaigowTable>;
TYPED_TEST_SUITE(OnlineTableChatTest, Tables);

TYPED_TEST(OnlineTableChatTest, OnLineTheLogOpensInItsPlaceAndEverySeatHasAHiddenBalloon)
{
    this->Enter(true);
    ChatLog* log = this->core.GetChatLog();
    ASSERT_NE(log, nullptr);
    ASSERT_NE(log->GetBackground(), nullptr);
    EXPECT_EQ(log->GetBackground()->GetX(), kChatX);
    EXPECT_EQ(log->GetBackground()->GetY(), kChatY);
    EXPECT_EQ(log->GetVisibleCount(), kChatLines);
    for (int32_t player = 0; player < 4; ++player)
    {
        ChatBalloon* balloon = this->core.GetChatBalloon(player);
        ASSERT_NE(balloon, nullptr) << player;
        EXPECT_EQ(balloon->GetX(), TypeParam::kPlaces[player].x) << player;
        EXPECT_EQ(balloon->GetY(), TypeParam::kPlaces[player].y) << player;
        EXPECT_EQ(balloon->GetStyle(), TypeParam::kPlaces[player].style) << player;
        EXPECT_FALSE(balloon->IsVisible()) << player;
    }
    EXPECT_EQ(this->core.GetChatBalloon(4), nullptr);
}

TYPED_TEST(OnlineTableChatTest, OffLineThereIsNoChat)
{
    this->Enter(false);
    // The core exists here too, but TheORVOCore is null and no adapter is made, so nothing gives
    // it a log.
    EXPECT_EQ(this->core.GetChatLog(), nullptr);
    for (int32_t player = 0; player < 4; ++player)
        EXPECT_EQ(this->core.GetChatBalloon(player), nullptr) << player;
}
} // namespace
