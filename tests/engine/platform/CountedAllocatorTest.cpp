/*
 * Checks the counting allocator through its counters and through the fixture's event log. The
 * fixture swaps system memory for a malloc that fails on demand, and logs purges and attempts in
 * one list, so a test can assert their order. Counter checks compare against a snapshot taken
 * inside the test, so blocks that were already live do not disturb them. Probe brings in Object,
 * whose new and delete must go through the same counters.
 */
#include "engine/platform/Object.h"
#include "tests/engine/platform/MemoryFixture.h"

#include <cstddef>
#include <cstdint>

using CountedAllocatorTest = MemoryFixture;
using ::testing::ElementsAre;

namespace
{
struct Probe : Object
{
    char payload[40];
};
} // namespace

TEST_F(CountedAllocatorTest, CountsRequestedBytesAndBlocks)
{
    const AllocatorCounters before = GetAllocatorCounters();
    void* block = CountedNew(100);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(GetAllocatorCounters().bytesInUse, before.bytesInUse + 100);
    EXPECT_EQ(GetAllocatorCounters().liveBlocks, before.liveBlocks + 1);
    EXPECT_GE(GetAllocatorCounters().peakBytesInUse, before.bytesInUse + 100);

    CountedDelete(block);
    EXPECT_EQ(GetAllocatorCounters().bytesInUse, before.bytesInUse);
    EXPECT_EQ(GetAllocatorCounters().liveBlocks, before.liveBlocks);
    // The reset lowers the peak to the bytes in use at that moment, not to zero.
    ResetPeakBytesInUse();
    EXPECT_EQ(GetAllocatorCounters().peakBytesInUse, before.bytesInUse);
}

TEST_F(CountedAllocatorTest, ZeroBytesGiveDistinctBlocksAndDeletingNullChangesNothing)
{
    const AllocatorCounters before = GetAllocatorCounters();
    void* first = CountedNew(0);
    void* second = CountedNew(0);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    // A request for 0 bytes adds nothing to the byte count but still counts as a live block, so
    // two of them raise liveBlocks by 2.
    EXPECT_EQ(GetAllocatorCounters().bytesInUse, before.bytesInUse);
    EXPECT_EQ(GetAllocatorCounters().liveBlocks, before.liveBlocks + 2);
    CountedDelete(first);
    CountedDelete(second);

    CountedDelete(nullptr);
    EXPECT_EQ(GetAllocatorCounters().bytesInUse, before.bytesInUse);
    EXPECT_EQ(GetAllocatorCounters().liveBlocks, before.liveBlocks);
    EXPECT_EQ(GetAllocatorCounters().peakBytesInUse, before.peakBytesInUse);
}

TEST_F(CountedAllocatorTest, BlocksAreAlignedForEveryType)
{
    for (std::size_t size = 0; size <= 64; ++size)
    {
        void* block = CountedNew(size);
        // malloc's own result is aligned, so any bookkeeping kept in front of a block must take a
        // multiple of this alignment.
        EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % alignof(std::max_align_t), 0u) << size;
        CountedDelete(block);
    }
}

TEST_F(CountedAllocatorTest, PurgesToTheBudgetBeforeEachAllocation)
{
    InstallPurger();
    void* first = CountedNew(8);
    void* second = CountedNew(8);
    // The purge with -1 runs before every request, even when memory is plentiful.
    EXPECT_THAT(events, ElementsAre("purge -1", "allocate", "purge -1", "allocate"));
    EXPECT_TRUE(boxes.empty());
    CountedDelete(first);
    CountedDelete(second);
}

TEST_F(CountedAllocatorTest, RetriesOnceAfterAFullPurge)
{
    InstallPurger();
    // One failure hits the first attempt; the full purge (target 0) follows, and the second
    // attempt succeeds.
    Fail(1);
    const int64_t before = BytesInUse();
    void* block = CountedNew(24);
    ASSERT_NE(block, nullptr);
    EXPECT_THAT(events, ElementsAre("purge -1", "allocate", "purge 0", "allocate"));
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(BytesInUse(), before + 24);
    CountedDelete(block);
}

TEST_F(CountedAllocatorTest, ReportsOutOfMemoryWhenTheRetryFails)
{
    InstallPurger();
    Fail(kAlways);
    const AllocatorCounters before = GetAllocatorCounters();
    EXPECT_EQ(CountedNew(24), nullptr);
    EXPECT_THAT(events, ElementsAre("purge -1", "allocate", "purge 0", "allocate"));
    // The box appears once, after the second attempt, and the failed request leaves both counters
    // untouched.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Out Of Memory!");
    EXPECT_EQ(boxes[0].caption, "Dravo Error");
    EXPECT_EQ(boxes[0].flags, MB_OK | MB_TASKMODAL); // no icon
    EXPECT_EQ(GetAllocatorCounters().bytesInUse, before.bytesInUse);
    EXPECT_EQ(GetAllocatorCounters().liveBlocks, before.liveBlocks);
}

TEST_F(CountedAllocatorTest, WithoutAPurgerAFailureIsReportedAtOnce)
{
    Fail(1);
    // Fail(1) would let a second attempt succeed, so a null result shows that no retry was made.
    EXPECT_EQ(CountedNew(24), nullptr);
    EXPECT_THAT(events, ElementsAre("allocate"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Out Of Memory!");
}

TEST_F(CountedAllocatorTest, ObjectsComeFromTheCountedAllocator)
{
    const AllocatorCounters before = GetAllocatorCounters();
    Probe* probe = new Probe;
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(GetAllocatorCounters().bytesInUse, before.bytesInUse + int64_t{sizeof(Probe)});
    delete probe;
    EXPECT_EQ(GetAllocatorCounters().bytesInUse, before.bytesInUse);

    // Out of memory the new-expression yields null and no constructor runs.
    Fail(kAlways);
    const int32_t liveObjects = Object::LiveObjects();
    const uint32_t lastSerial = Object::LastSerialNumber();
    // A new-expression checks for null before constructing only if operator new is non-throwing,
    // so Object's must stay that way.
    EXPECT_EQ(new Probe, nullptr);
    EXPECT_EQ(Object::LiveObjects(), liveObjects);
    EXPECT_EQ(Object::LastSerialNumber(), lastSerial);
}
