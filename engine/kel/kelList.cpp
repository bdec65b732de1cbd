/*
 * Keeps object pointers in one array that grows in steps of ten and never shrinks. Additions go
 * through Reserve before anything moves, so a failed allocation leaves the contents as they were.
 * Slots from count up to capacity are kept null, and removal clears the slots it frees.
 */
#include "engine/kel/kelList.h"

#include "engine/platform/CountedAllocator.h"

#include <cstring>
#include <utility>

kelList::kelList()
{
    Reserve(kGrowth);
}

kelList::~kelList()
{
    RemoveAll();
    CountedDelete(array);
}

// Capacity moves in whole steps: 11 needed with 10 held gives 20. The old array is freed only once
// the copy is complete, so on failure it is still in place.
bool kelList::Reserve(int32_t needed)
{
    if (needed <= capacity)
        return true;
    int32_t grown = capacity;
    while (grown < needed)
        grown += kGrowth;
    auto* larger = static_cast<kelObject**>(CountedNew(sizeof(kelObject*) * grown));
    if (!larger)
        return false;
    std::memset(larger, 0, sizeof(kelObject*) * grown);
    if (count > 0)
        std::memcpy(larger, array, sizeof(kelObject*) * count);
    CountedDelete(array);
    array = larger;
    capacity = grown;
    return true;
}

// Expects an index from 0 to count; at count the move covers zero bytes and the item is appended.
bool kelList::InsertAt(int32_t index, kelObject* item)
{
    if (!Reserve(count + 1))
        return false;
    std::memmove(array + index + 1, array + index, sizeof(kelObject*) * (count - index));
    array[index] = item;
    ++count;
    return true;
}

bool kelList::AddToFront(kelObject* item)
{
    return InsertAt(0, item);
}

bool kelList::AddToEnd(kelObject* item)
{
    return InsertAt(count, item);
}

bool kelList::InsertAfter(kelObject* existing, kelObject* item)
{
    const int32_t index = IndexOf(existing);
    return index >= 0 && InsertAt(index + 1, item);
}

// An index past the end lengthens the list: with 2 items, SetAt(5) nulls slots 2 to 5, which makes
// count 6, and then stores the item.
bool kelList::SetAt(int32_t index, kelObject* item)
{
    if (index < 0 || !Reserve(index + 1))
        return false;
    for (; count <= index; ++count)
        array[count] = nullptr;
    array[index] = item;
    return true;
}

int32_t kelList::Remove(kelObject* item)
{
    const int32_t index = IndexOf(item);
    if (index < 0)
        return -1;
    std::memmove(array + index, array + index + 1, sizeof(kelObject*) * (count - index - 1));
    array[--count] = nullptr;
    return index;
}

void kelList::RemoveAll()
{
    while (count > 0)
        array[--count] = nullptr;
}

kelObject* kelList::At(int32_t index) const
{
    return index >= 0 && index < count ? array[index] : nullptr;
}

// A null element stops the loop before the comparison, so looking for null gives -1.
int32_t kelList::IndexOf(const kelObject* item) const
{
    for (int32_t i = 0; i < count && array[i]; ++i)
        if (array[i] == item)
            return i;
    return -1;
}

// Ties are not swapped and so keep their order. Holes reach `compare` as null.
void kelList::Sort(Compare compare)
{
    for (int32_t pass = 0; pass < count; ++pass)
        for (int32_t i = 0; i + 1 < count; ++i)
            if (compare(array[i], array[i + 1]) > 0)
                std::swap(array[i], array[i + 1]);
}

bool kelList::AddOnce(kelList*& list, kelObject* item)
{
    if (!list)
        list = new kelList;
    return list && !list->Contains(item) && list->AddToEnd(item);
}
