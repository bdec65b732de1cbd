#pragma once

#include "engine/kel/kelObject.h"

#include <cstdint>

// The framework's growable list of object pointers. It never deletes its elements; searches
// stop at the first null element.
class kelList : public kelObject
{
public:
    kelList();
    ~kelList() override;

    // An insertion that finds no memory for a larger array leaves the list as it was.
    void AddToFront(kelObject* item);
    void AddToEnd(kelObject* item);
    // Nothing when `existing` is not in the list.
    void InsertAfter(kelObject* existing, kelObject* item);
    // Removes the first occurrence; its former index, or -1.
    int32_t Remove(kelObject* item);
    void RemoveAll();

    // Null outside 0 to count - 1.
    kelObject* At(int32_t index) const;
    // Pads with null elements up to the index when needed; nothing for a negative index.
    void SetAt(int32_t index, kelObject* item);
    int32_t IndexOf(kelObject* item) const;
    int32_t Contains(kelObject* item) const { return IndexOf(item) >= 0 ? 1 : 0; }
    int32_t Count() const { return count; }
    int32_t Capacity() const { return capacity; }

    // Count passes; each swaps every neighbour pair for which compare (a, b) > 0.
    using Compare = int32_t (*)(kelObject* a, kelObject* b);
    void Sort(Compare compare);

private:
    static constexpr int32_t kGrowth = 10;

    bool Reserve(int32_t needed);
    void InsertAt(int32_t index, kelObject* item);

    int32_t count = 0;
    int32_t capacity = 0;
    kelObject** array = nullptr;
};
