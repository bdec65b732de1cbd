/*
 * Checks a growable list of object pointers: its capacity, its order, searches by address and
 * sorting by a caller's comparison. The items live on the test's stack and are held by pointer, so
 * the list must not delete them when it is emptied or destroyed. Positions count from 0, and
 * absent items or bad positions give -1, false or null.
 */
#include "engine/kel/kelList.h"

#include <gtest/gtest.h>

namespace
{
struct Item : kelObject
{
    explicit Item(int v = 0) : value(v) {}
    int value;
};

// The difference gives the sign the sort needs; it cannot overflow with the small values used
// here.
int ByValue(const kelObject* a, const kelObject* b)
{
    return static_cast<const Item*>(a)->value - static_cast<const Item*>(b)->value;
}
} // namespace

TEST(kelList, GrowsByTenAndKeepsOrder)
{
    Item items[25];
    kelList list;
    EXPECT_EQ(list.Capacity(), 10);
    for (Item& item : items)
        list.AddToEnd(&item);
    EXPECT_EQ(list.Count(), 25);
    // Capacity goes 10, 20, 30 as the 11th and 21st items arrive.
    EXPECT_EQ(list.Capacity(), 30);
    for (int i = 0; i < 25; ++i)
        EXPECT_EQ(list.At(i), &items[i]);
}

TEST(kelList, InsertsAtFrontAndAfterAnExistingItem)
{
    Item a, b, c, stranger;
    kelList list;
    list.AddToEnd(&a);
    list.AddToFront(&b);
    EXPECT_TRUE(list.InsertAfter(&b, &c));
    EXPECT_FALSE(list.InsertAfter(&stranger, &c));
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.At(0), &b);
    EXPECT_EQ(list.At(1), &c);
    EXPECT_EQ(list.At(2), &a);
}

TEST(kelList, RemoveOfAnAbsentItemChangesNothing)
{
    Item a, b, stranger;
    kelList list;
    list.AddToEnd(&a);
    list.AddToEnd(&b);
    EXPECT_EQ(list.Remove(&stranger), -1);
    EXPECT_EQ(list.Count(), 2);
    // Remove returns the position the item had, so 0 is a success and -1 the failure.
    EXPECT_EQ(list.Remove(&a), 0);
    EXPECT_EQ(list.At(0), &b);
    EXPECT_EQ(list.At(-1), nullptr);
    EXPECT_EQ(list.At(1), nullptr);
}

TEST(kelList, SetAtPadsWithNullsAndSearchesStopThere)
{
    Item a, b;
    kelList list;
    // Positions 0 to 11 become null to reach 12, so the count is 13.
    EXPECT_TRUE(list.SetAt(12, &b));
    EXPECT_EQ(list.Count(), 13);
    EXPECT_EQ(list.At(5), nullptr);
    // The search ends at the null in position 0 and does not reach b at 12.
    EXPECT_FALSE(list.Contains(&b));
    list.SetAt(0, &a);
    EXPECT_EQ(list.IndexOf(&a), 0);
    EXPECT_FALSE(list.SetAt(-1, &a));
}

TEST(kelList, RemoveAllKeepsTheCapacityAndDeletesNothing)
{
    Item items[12];
    kelList list;
    for (Item& item : items)
        list.AddToEnd(&item);
    list.RemoveAll();
    EXPECT_EQ(list.Count(), 0);
    // Twelve items had raised the capacity to 20, and emptying the list does not shrink it.
    EXPECT_EQ(list.Capacity(), 20);
}

TEST(kelList, SortsByTheComparison)
{
    Item items[] = {Item(4), Item(1), Item(3), Item(1), Item(2)};
    kelList list;
    for (Item& item : items)
        list.AddToEnd(&item);
    list.Sort(ByValue);
    for (int i = 0; i + 1 < list.Count(); ++i)
        EXPECT_LE(static_cast<Item*>(list.At(i))->value, static_cast<Item*>(list.At(i + 1))->value);
    // Equal items keep their order: the pass swaps only pairs that compare above 0.
    EXPECT_EQ(list.At(0), &items[1]);
    EXPECT_EQ(list.At(1), &items[3]);
}
