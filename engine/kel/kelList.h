#pragma once

#include "engine/kel/kelObject.h"

#include <cstdint>

// The framework's growable list of object pointers. It never deletes its elements, and searches
// stop at the first null element (SetAt can leave holes).
class kelList : public kelObject
{
public:
    kelList();
    ~kelList() override;

    // Each gives false when the array could not grow; the list is then unchanged.
    bool AddToFront(kelObject* item);
    bool AddToEnd(kelObject* item);
    // Nothing when `existing` is not in the list.
    bool InsertAfter(kelObject* existing, kelObject* item);
    bool SetAt(int32_t index, kelObject* item);
    // Appends `item` unless it is in already, making the list on first use; true when added.
    static bool AddOnce(kelList*& list, kelObject* item);

    // The former index of the first occurrence, or -1.
    int32_t Remove(kelObject* item);
    void RemoveAll();

    // Null outside 0..count-1.
    kelObject* At(int32_t index) const;
    int32_t IndexOf(const kelObject* item) const;
    bool Contains(const kelObject* item) const { return IndexOf(item) >= 0; }
    int32_t Count() const { return count; }
    int32_t Capacity() const { return capacity; }

    // Bubble passes: `count` passes, each swapping every neighbour pair that compares above 0.
    using Compare = int (*)(const kelObject* a, const kelObject* b);
    void Sort(Compare compare);

private:
    static constexpr int32_t kGrowth = 10;

    bool Reserve(int32_t needed);
    bool InsertAt(int32_t index, kelObject* item);

    int32_t count = 0;
    int32_t capacity = 0;
    kelObject** array = nullptr;
};
