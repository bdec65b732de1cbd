#include "engine/kel/kelList.h"

#include "engine/platform/CountedAllocator.h"

#include <algorithm>
#include <climits>
#include <cstring>

kelList::kelList()
{
    Reserve(kGrowth);
}

kelList::~kelList()
{
    RemoveAll();
    CountedDelete(array);
}

bool kelList::Reserve(int32_t needed)
{
    if (needed <= capacity)
        return true;
    // Whole steps of kGrowth, computed wide so that a far index cannot overflow the count.
    const int64_t steps = (static_cast<int64_t>(needed) - capacity + kGrowth - 1) / kGrowth;
    const int64_t grown = capacity + steps * kGrowth;
    if (grown > INT32_MAX)
        return false;
    auto* larger = static_cast<kelObject**>(CountedNew(sizeof(kelObject*) * grown));
    if (!larger)
        return false;
    std::fill(larger, larger + grown, nullptr);
    if (count > 0)
        std::memcpy(larger, array, sizeof(kelObject*) * count);
    CountedDelete(array);
    array = larger;
    capacity = static_cast<int32_t>(grown);
    return true;
}

void kelList::InsertAt(int32_t index, kelObject* item)
{
    if (!Reserve(count + 1))
        return;
    std::memmove(array + index + 1, array + index, sizeof(kelObject*) * (count - index));
    array[index] = item;
    ++count;
}

void kelList::AddToFront(kelObject* item)
{
    InsertAt(0, item);
}

void kelList::AddToEnd(kelObject* item)
{
    InsertAt(count, item);
}

void kelList::InsertAfter(kelObject* existing, kelObject* item)
{
    const int32_t index = IndexOf(existing);
    if (index >= 0)
        InsertAt(index + 1, item);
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

void kelList::SetAt(int32_t index, kelObject* item)
{
    if (index < 0)
        return;
    if (index >= count)
    {
        if (!Reserve(index + 1))
            return;
        count = index + 1; // the array past the old count already holds nulls
    }
    array[index] = item;
}

int32_t kelList::IndexOf(kelObject* item) const
{
    for (int32_t i = 0; i < count && array[i]; ++i)
        if (array[i] == item)
            return i;
    return -1;
}

void kelList::Sort(Compare compare)
{
    for (int32_t pass = 0; pass < count; ++pass)
        for (int32_t i = 0; i + 1 < count; ++i)
            if (compare(array[i], array[i + 1]) > 0)
                std::swap(array[i], array[i + 1]);
}
