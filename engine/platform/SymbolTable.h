#pragma once

#include "engine/platform/Object.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// The named values a package carries in its "SYMB" entry. The game reads them but consults none.
class SymbolTable : public Object
{
public:
    struct Symbol
    {
        std::string name;
        int16_t type;
        // Numbers of the converted types in this machine's order; other types as stored.
        std::vector<uint8_t> value;
    };

    static constexpr int16_t kNumberType = 256;      // one 32-bit number
    static constexpr int16_t kNumberListType = 512;  // a 16-bit count, then 16-bit numbers
    static constexpr int16_t kNumberListType2 = 513; // the same
    static constexpr int32_t kMaximumSymbols = 1000;

    // Reads the table from the file's position, never more than `size` bytes (the entry's own).
    // 0 on success, -1 on a short read; the symbols read before a failure stay.
    int32_t Read(std::FILE* file, uint32_t size);

    const std::vector<Symbol>& GetSymbols() const { return symbols; }

private:
    std::vector<Symbol> symbols;
};
