#include "engine/kel/kelList.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace
{
struct Item : kelObject
{
    explicit Item(int32_t value) : value(value) {}
    int32_t value;
};

std::vector<int32_t> Values(const kelList& list)
{
    std::vector<int32_t> values;
    for (int32_t i = 0; i < list.Count(); ++i)
        values.push_back(list.At(i) ? static_cast<Item*>(list.At(i))->value : -1);
    return values;
}

TEST(kelList, GrowsByTenAndKeepsOrder)
{
    std::vector<std::unique_ptr<Item>> owned;
    std::vector<Item*> items;
    for (int32_t i = 0; i < 25; ++i)
        items.push_back(owned.emplace_back(std::make_unique<Item>(i)).get());
    kelList list;
    EXPECT_EQ(list.Capacity(), 10);
    for (int32_t i = 1; i < 25; ++i)
        list.AddToEnd(items[i]);
    list.AddToFront(items[0]);
    EXPECT_EQ(list.Capacity(), 30);
    EXPECT_EQ(list.Count(), 25);
    for (int32_t i = 0; i < 25; ++i)
        EXPECT_EQ(list.At(i), items[i]);
    EXPECT_EQ(list.At(-1), nullptr);
    EXPECT_EQ(list.At(25), nullptr);
}

TEST(kelList, RemovesInsertsAndSearchesUpToTheFirstNull)
{
    Item a(1), b(2), c(3), d(4);
    kelList list;
    list.AddToEnd(&a);
    list.AddToEnd(&b);
    list.AddToEnd(&a);
    EXPECT_EQ(list.Remove(&a), 0); // the first occurrence
    EXPECT_EQ(Values(list), (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(list.Remove(&c), -1);
    list.InsertAfter(&b, &c);
    list.InsertAfter(&d, &d); // not in the list: nothing
    EXPECT_EQ(Values(list), (std::vector<int32_t>{2, 3, 1}));

    list.SetAt(5, &d); // padded with nulls
    EXPECT_EQ(Values(list), (std::vector<int32_t>{2, 3, 1, -1, -1, 4}));
    EXPECT_EQ(list.IndexOf(&d), -1);
    EXPECT_EQ(list.Contains(&d), 0);
    EXPECT_EQ(list.Contains(&c), 1);
    list.SetAt(-1, &d);
    EXPECT_EQ(list.Count(), 6);

    list.RemoveAll();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Capacity(), 10);
}

TEST(kelList, SortsWithTheCompareFunction)
{
    Item items[] = {Item(5), Item(1), Item(4), Item(2), Item(3)};
    kelList list;
    for (Item& item : items)
        list.AddToEnd(&item);
    list.Sort([](kelObject* a, kelObject* b)
              { return static_cast<Item*>(a)->value - static_cast<Item*>(b)->value; });
    EXPECT_EQ(Values(list), (std::vector<int32_t>{1, 2, 3, 4, 5}));
}
} // namespace
