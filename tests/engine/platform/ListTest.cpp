/*
 * Checks a growable list of Object pointers that carries its own walk position, moved by First and
 * Next. The list owns its elements: destroying it deletes them, while Remove only takes one out.
 * Probe logs its id when destroyed and Walk gathers ids, so the tests can compare plain number
 * sequences.
 */
#include "engine/platform/List.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <vector>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace
{
std::vector<int> deleted;

struct Probe : Object
{
    explicit Probe(int id, List* leaves = nullptr) : id(id), leaves(leaves) {}
    // Like a resource manager, which takes itself out of the application's list.
    ~Probe() override
    {
        if (leaves)
            leaves->Remove(this);
        deleted.push_back(id);
    }
    int id;
    List* leaves;
};

std::vector<int> Walk(List& list)
{
    std::vector<int> ids;
    // This uses the list's single position, so it disturbs a walk already under way. It stops at a
    // null element as well as at the end.
    for (Object* object = list.First(); object; object = list.Next())
        ids.push_back(static_cast<Probe*>(object)->id);
    return ids;
}

std::vector<int> Range(int from, int to)
{
    std::vector<int> ids;
    for (int id = from; id <= to; ++id)
        ids.push_back(id);
    return ids;
}

class ListTest : public ::testing::Test
{
protected:
    void SetUp() override { deleted.clear(); }
};
} // namespace

TEST_F(ListTest, GrowsByTenKeepingOrder)
{
    List list;
    EXPECT_EQ(list.Capacity(), 10);
    for (int id = 0; id < 10; ++id)
        list.Append(new Probe(id));
    EXPECT_EQ(list.Capacity(), 10);
    list.Append(new Probe(10));
    EXPECT_EQ(list.Capacity(), 20);
    for (int id = 11; id <= 20; ++id)
        list.Append(new Probe(id));
    EXPECT_EQ(list.Capacity(), 30);
    EXPECT_EQ(list.Count(), 21);
    EXPECT_THAT(Walk(list), ElementsAreArray(Range(0, 20)));
}

TEST_F(ListTest, PrependOnAFullListGrowsAndPutsTheElementFirst)
{
    List list;
    for (int id = 1; id <= 10; ++id)
        list.Append(new Probe(id));
    list.Prepend(new Probe(0));
    EXPECT_EQ(list.Capacity(), 20);
    EXPECT_THAT(Walk(list), ElementsAreArray(Range(0, 10)));
}

TEST_F(ListTest, RemoveTakesOutTheFirstOccurrenceOnly)
{
    List list;
    auto* twice = new Probe(1);
    list.Append(twice);
    list.Append(new Probe(2));
    list.Append(twice);
    list.Append(new Probe(3));
    // The order 1, 2, 1, 3 becomes 2, 1, 3. One occurrence is left, so the list's destructor
    // deletes this probe just once.
    list.Remove(twice);
    EXPECT_THAT(Walk(list), ElementsAre(2, 1, 3));
    Probe absent(9);
    list.Remove(&absent);
    list.Remove(nullptr);
    EXPECT_THAT(Walk(list), ElementsAre(2, 1, 3));
    EXPECT_TRUE(deleted.empty());
}

TEST_F(ListTest, RemoveRestartsTheWalk)
{
    List list;
    for (int id = 1; id <= 3; ++id)
        list.Append(new Probe(id));
    list.First();
    Object* second = list.Next();
    list.Remove(second);
    // Without the restart this would give 3, the element after the removed one.
    EXPECT_EQ(static_cast<Probe*>(list.Next())->id, 1);
    // Once removed, the element no longer belongs to the list.
    delete second;
}

TEST_F(ListTest, WalksEndAtTheEndAndAtANullElement)
{
    List list;
    EXPECT_EQ(list.First(), nullptr);
    EXPECT_EQ(list.Next(), nullptr);
    list.Append(new Probe(1));
    list.Append(nullptr);
    list.Append(new Probe(2));
    EXPECT_THAT(Walk(list), ElementsAre(1));
    // The null element ends a loop but not the list: the calls give 1, null, 2 and then null at
    // the end.
    list.First();
    list.Next();
    EXPECT_EQ(static_cast<Probe*>(list.Next())->id, 2);
    EXPECT_EQ(list.Next(), nullptr);
}

TEST_F(ListTest, DeletesItsElementsLastToFirst)
{
    {
        List list;
        // Twelve elements pass the first capacity of 10, so the order is checked across a growth.
        for (int id = 1; id <= 12; ++id)
            list.Append(new Probe(id));
    }
    EXPECT_THAT(deleted, ElementsAreArray({12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
}

TEST_F(ListTest, ElementsThatRemoveThemselvesAreDeletedOnce)
{
    auto* list = new List;
    for (int id = 1; id <= 4; ++id)
        list->Append(new Probe(id, list));
    // Each probe calls Remove on the list while the list is being destroyed. Going last to first,
    // a removal does not shift the elements still waiting.
    delete list;
    EXPECT_THAT(deleted, ElementsAre(4, 3, 2, 1));
}
