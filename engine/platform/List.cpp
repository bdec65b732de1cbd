/*
 * Keeps object pointers packed at the front of an array that grows by ten slots when an insertion
 * finds it full.
 */
#include "engine/platform/List.h"

#include "engine/platform/CountedAllocator.h"

#include <cstring>

namespace
{
Object** NewArray(int32_t slots)
{
    auto* array = static_cast<Object**>(CountedNew(sizeof(Object*) * slots));
    if (array)
        std::memset(array, 0, sizeof(Object*) * slots);
    return array;
}
} // namespace

// array is declared before capacity, so it is already set when capacity tests it. After a failed
// allocation capacity is 0, and the next insertion tries again.
List::List() : array(NewArray(kGrowth)), capacity(array ? kGrowth : 0) {}

List::~List()
{
    for (int32_t i = count - 1; i >= 0; --i)
        delete array[i];
    CountedDelete(array);
}

bool List::MakeRoom()
{
    if (count < capacity)
        return true;
    // The old array is released only once the new one exists, so a failed growth leaves the list
    // unchanged.
    Object** grown = NewArray(capacity + kGrowth);
    if (!grown)
        return false;
    if (count > 0)
        std::memcpy(grown, array, sizeof(Object*) * count);
    CountedDelete(array);
    array = grown;
    capacity += kGrowth;
    return true;
}

void List::Append(Object* object)
{
    if (MakeRoom())
        array[count++] = object;
}

void List::Prepend(Object* object)
{
    if (!MakeRoom())
        return;
    std::memmove(array + 1, array, sizeof(Object*) * count);
    array[0] = object;
    ++count;
}

// Takes out the first match without deleting it, so the caller owns it again. The cursor restarts
// even when nothing is removed.
void List::Remove(Object* object)
{
    cursorPosition = 0;
    if (!object)
        return;
    for (int32_t i = 0; i < count; ++i)
    {
        if (array[i] != object)
            continue;
        std::memmove(array + i, array + i + 1, sizeof(Object*) * (count - i - 1));
        array[--count] = nullptr;
        return;
    }
}

Object* List::First()
{
    cursorPosition = 0;
    return Next();
}

Object* List::Next()
{
    if (cursorPosition >= count)
        return nullptr;
    return array[cursorPosition++];
}
