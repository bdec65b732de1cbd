/*
 * Tests the table adapter's template through a minimal adapter and table. One test moves a global
 * table pointer and a ready flag and checks what the adapter answers; the other follows which
 * adapter counts as current as adapters are made, shut down and destroyed. Both work on global
 * state, so each has to leave it empty at its end.
 */
#include "casino/online/GameTableORVO.h"

#include "casino/online/ClientORVO.h"

#include <gtest/gtest.h>

namespace
{
// A table as the games keep theirs: one global pointer, set while the table's room stands.
struct FakeTable
{
    int32_t ready = 0;
    int32_t IsReadyForMessages() const { return ready; }
};
FakeTable* TheFakeTable = nullptr;

class FakeAdapter : public GameTableORVO<FakeAdapter, FakeTable, ClientORVO>
{
public:
    // Hands over the global pointer itself. The first test changes it after the adapter is made
    // and expects the answers to follow.
    explicit FakeAdapter(ORVO* connection) : GameTableORVO(TheFakeTable, connection) {}
    int16_t GetTableCode() override { return 0; }
    void HandleServerMessage(int32_t, uint8_t, std::span<const uint8_t>) override {}
};

TEST(GameTableORVOTest, TheAdapterHasAGameAndTakesMessagesOnlyWhileItsTableStandsAndIsReady)
{
    FakeAdapter adapter(nullptr);
    FakeTable table;
    struct Step
    {
        FakeTable* standing;
        int32_t ready;
        int32_t hasGame;
        int32_t takesMessages;
    };
    // The first row keeps ready at 1 with no table, so readiness alone must not count. The last
    // row repeats it after a table has stood, to show that the answers go back.
    const Step steps[] = {
        {nullptr, 1, 0, 0}, {&table, 0, 1, 0}, {&table, 1, 1, 1}, {nullptr, 1, 0, 0}};
    for (const Step& step : steps)
    {
        TheFakeTable = step.standing;
        table.ready = step.ready;
        EXPECT_EQ(adapter.HasGame(), step.hasGame);
        EXPECT_EQ(adapter.IsIdleCheckWanted(), step.hasGame);
        EXPECT_EQ(adapter.IsReadyForMessages(), step.takesMessages);
    }
    // The table is a local of this test, so the global must not keep pointing at it.
    TheFakeTable = nullptr;
}

TEST(GameTableORVOTest, TheLastAdapterMadeIsCurrentUntilItsShutdownOrItsEnd)
{
    const auto made = FakeAdapter::Make(nullptr);
    FakeAdapter* first = FakeAdapter::Current();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(static_cast<GameORVO*>(first), made.get());
    {
        FakeAdapter second(nullptr);
        EXPECT_EQ(FakeAdapter::Current(), &second);
        first->Shutdown();
        EXPECT_EQ(FakeAdapter::Current(), &second) << "another adapter's shutdown leaves it";
    }
    // The first adapter is still alive here, yet it does not become current again.
    EXPECT_EQ(FakeAdapter::Current(), nullptr) << "an adapter ended without a shutdown";

    FakeAdapter third(nullptr);
    third.Shutdown();
    EXPECT_EQ(FakeAdapter::Current(), nullptr);
}
} // namespace
