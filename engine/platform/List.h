#pragma once

#include "engine/platform/Object.h"

#include <cstdint>

// An owning list of objects: deleting the list deletes what is still in it, last to first.
// One cursor is shared by First, Next and Remove, so a walker that removes takes First again.
class List : public Object
{
public:
    List();
    ~List() override;

    void Append(Object* object);
    void Prepend(Object* object);
    void Remove(Object* object);
    // The walk ends at the end of the list or at the first null element.
    Object* First();
    Object* Next();

    int32_t Count() const { return count; }
    int32_t Capacity() const { return capacity; }

private:
    static constexpr int32_t kGrowth = 10;

    bool MakeRoom();

    int32_t count = 0;
    Object** array = nullptr;
    int32_t capacity = 0;
    int32_t cursorPosition = 0; // 1-based; 0 before the first element
};
