/*
 * Checks a lockable, resizable memory block: its lock count, its contents and the bytes it adds to
 * the memory total. The fixture can make allocations fail and logs purges and allocations in
 * order, which shows what the handle tries before it gives up.
 */
#include "engine/platform/UniHandle.h"

#include "tests/engine/platform/MemoryFixture.h"

#include <cstring>

using UniHandleTest = MemoryFixture;
using ::testing::ElementsAre;

TEST_F(UniHandleTest, SizeZeroHasNoBlock)
{
    const int64_t before = BytesInUse();
    UniHandle handle(0);
    EXPECT_FALSE(handle.HasBlock());
    EXPECT_EQ(handle.Lock(), nullptr);
    EXPECT_EQ(handle.GetLockCount(), 0);
    EXPECT_EQ(BytesInUse(), before);
}

TEST_F(UniHandleTest, ResizeToZeroOfALockedBlockUnlocksAndFreesIt)
{
    const int64_t before = BytesInUse();
    UniHandle handle(64);
    ASSERT_NE(handle.Lock(), nullptr);
    ASSERT_NE(handle.Lock(), nullptr);
    // Two locks are still held here. Resizing to zero succeeds anyway, drops both and returns the
    // bytes.
    EXPECT_TRUE(handle.Resize(0));
    EXPECT_EQ(handle.GetLockCount(), 0);
    EXPECT_FALSE(handle.HasBlock());
    EXPECT_EQ(handle.GetSize(), 0u);
    EXPECT_EQ(handle.Lock(), nullptr);
    EXPECT_EQ(BytesInUse(), before);
}

TEST_F(UniHandleTest, CountedBytesAndContentsFollowResizes)
{
    const int64_t before = BytesInUse();
    auto* handle = new UniHandle(100);
    ASSERT_NE(handle, nullptr);
    // The handle made with new is counted as well as its block. Taking off the 100 block bytes
    // leaves the object's own share, which stays the same through the resizes below.
    const int64_t object = BytesInUse() - before - 100;
    auto* bytes = static_cast<unsigned char*>(handle->Lock());
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(bytes[99], 0);
    std::memset(bytes, 0xAB, 100);

    ASSERT_TRUE(handle->Resize(300));
    EXPECT_EQ(handle->GetLockCount(), 0); // the block may have moved
    EXPECT_EQ(BytesInUse(), before + object + 300);
    bytes = static_cast<unsigned char*>(handle->Lock());
    EXPECT_EQ(bytes[0], 0xAB);
    EXPECT_EQ(bytes[99], 0xAB);
    EXPECT_EQ(bytes[100], 0); // added bytes are zero
    EXPECT_EQ(bytes[299], 0);

    ASSERT_TRUE(handle->Resize(50));
    EXPECT_EQ(BytesInUse(), before + object + 50);
    EXPECT_EQ(static_cast<unsigned char*>(handle->Lock())[49], 0xAB);
    delete handle; // frees the block even while locked
    EXPECT_EQ(BytesInUse(), before);
}

TEST_F(UniHandleTest, AFirstBlockIsRetriedAfterAFullPurge)
{
    InstallPurger();
    // One failure hits the first attempt, so the second, after "purge 0", succeeds.
    Fail(1);
    UniHandle handle(32);
    EXPECT_TRUE(handle.HasBlock());
    EXPECT_THAT(events, ElementsAre("purge -1", "allocate", "purge 0", "allocate"));

    events.clear();
    // With every attempt failing there are still just two tries, and the handle ends up empty with
    // size 0.
    Fail(kAlways);
    const int64_t before = BytesInUse();
    UniHandle none(32);
    EXPECT_FALSE(none.HasBlock());
    EXPECT_EQ(none.GetSize(), 0u);
    EXPECT_EQ(none.Lock(), nullptr);
    EXPECT_EQ(BytesInUse(), before);
    EXPECT_THAT(events, ElementsAre("purge -1", "allocate", "purge 0", "allocate"));
}

TEST_F(UniHandleTest, AFailedResizeKeepsTheOldBlock)
{
    InstallPurger();
    UniHandle handle(16);
    std::memset(handle.Lock(), 7, 16);
    const int64_t before = BytesInUse();
    // Making the handle logged events too, so they are cleared to leave the resize's own.
    events.clear();
    Fail(kAlways);
    EXPECT_FALSE(handle.Resize(1000));
    // Unlike a first block, a failed resize isn't retried after "purge 0"; the old block stays
    // usable.
    EXPECT_THAT(events, ElementsAre("purge -1", "allocate"));
    EXPECT_EQ(handle.GetSize(), 16u);
    EXPECT_EQ(BytesInUse(), before);
    EXPECT_EQ(static_cast<unsigned char*>(handle.Lock())[15], 7);
}
