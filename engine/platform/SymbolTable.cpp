#include "engine/platform/SymbolTable.h"

#include "engine/platform/ByteReader.h"
#include "engine/platform/DebugPrint.h"

#include <utility>

namespace
{
// Symbol tables are big-endian in every package, whatever the package's own byte order.
constexpr bool kSwapped = true;

void StoreNumber(uint8_t* at, uint32_t value, int width)
{
    for (int i = 0; i < width; ++i)
        at[i] = static_cast<uint8_t>(value >> (8 * i));
}

// Turns the big-endian numbers of a converted type into this machine's order, as far as they fit.
void ConvertValue(int16_t type, std::vector<uint8_t>& value)
{
    ByteReader reader(value.data(), value.size(), kSwapped);
    if (type == SymbolTable::kNumberType)
    {
        const uint32_t number = reader.Read32();
        if (reader.Ok())
            StoreNumber(value.data(), number, 4);
        return;
    }
    if (type != SymbolTable::kNumberListType && type != SymbolTable::kNumberListType2)
        return;
    const uint16_t count = reader.Read16();
    if (reader.Ok())
        StoreNumber(value.data(), count, 2);
    for (uint16_t i = 0; i < count && reader.Remaining() >= 2; ++i)
    {
        const std::size_t at = reader.Position();
        StoreNumber(value.data() + at, reader.Read16(), 2);
    }
}
} // namespace

int32_t SymbolTable::Read(std::FILE* file, uint32_t size)
{
    std::vector<uint8_t> bytes(size);
    // A file that ends early fails at the field it cuts, keeping the symbols before it.
    const std::size_t read = std::fread(bytes.data(), 1, size, file);
    ByteReader reader(bytes.data(), read, kSwapped);
    const int16_t count = static_cast<int16_t>(reader.Read16());
    for (int32_t i = 0; reader.Ok() && i < count && i < kMaximumSymbols; ++i)
    {
        Symbol symbol;
        const uint16_t nameLength = reader.Read16();
        const uint8_t* name = reader.Here();
        reader.Skip(nameLength + 1u);
        symbol.type = static_cast<int16_t>(reader.Read16());
        const uint16_t valueSize = reader.Read16();
        const uint8_t* value = reader.Here();
        reader.Skip(valueSize);
        if (!reader.Ok())
            break;
        symbol.name.assign(reinterpret_cast<const char*>(name), nameLength);
        symbol.value.assign(value, value + valueSize);
        ConvertValue(symbol.type, symbol.value);
        symbols.push_back(std::move(symbol));
    }
    if (reader.Ok())
        return 0;
    DebugPrint("Error reading symbol table data.\n");
    return -1;
}
