#pragma once

#include <cstdint>

// The description of one menu. Tables of them end with a record whose menu number is -1, and a
// record's entries end with the first entry whose id is -1.
struct MenuDataRecord
{
    static constexpr int32_t kEndOfTable = -1;
    static constexpr int32_t kEndOfEntries = -1;
    static constexpr int32_t kSeparator = -2;
    static constexpr int32_t kNoSubMenu = -1;
    // Items made at run time are numbered from here up.
    static constexpr int32_t kFirstRunTimeId = 50000;
    static constexpr int32_t kEntryCount = 100;
    // Both coordinates -1: the menu finds its own place.
    static constexpr int32_t kDefaultPlace = -1;

    struct Entry
    {
        int32_t id = kEndOfEntries;
        // Not read for a separator.
        const char* text = nullptr;
        int32_t subMenu = kNoSubMenu;
        int32_t checked = 0;
        int32_t spare = 0;
    };

    int32_t menuNumber = kEndOfTable;
    int32_t itemWidth = 0;
    // A separator is a third of it.
    int32_t itemHeight = 0;
    // Above 0: the font of every item.
    int32_t font = 0;
    int32_t spare = 0;
    int32_t x = kDefaultPlace;
    int32_t y = kDefaultPlace;
    Entry entries[kEntryCount];
};
