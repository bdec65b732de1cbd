#pragma once

#include <cstdint>
#include <span>
#include <vector>

class Accounts;

// What a table's dealer may do: speak to one seat or to the whole table, as the server's own
// slot, and move money on the books.
class TableDesk
{
public:
    virtual ~TableDesk() = default;

    // One wire record of the dealer's for the client in a seat; an empty seat hears nothing.
    virtual void SendTo(int32_t seat, std::span<const uint8_t> record) = 0;
    // One wire record for every client at the table but the one seat, -1 for none.
    virtual void SendAll(std::span<const uint8_t> record, int32_t except = -1) = 0;
    // The books; null when the server keeps none.
    virtual Accounts* Books() = 0;

    // A wire record: the data's 24-bit length, the table code, the kind, then the data.
    static std::vector<uint8_t> Record(uint8_t tableCode, uint8_t kind,
                                       std::span<const uint8_t> data);
};
