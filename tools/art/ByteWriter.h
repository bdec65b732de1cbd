#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

// Appends little-endian fields to a byte buffer, one field at a time, so that every resource is
// laid out with exact sizes whatever the host's struct layout.
class ByteWriter
{
public:
    void U8(std::uint8_t value) { bytes_.push_back(value); }
    void U16(std::uint16_t value);
    void U32(std::uint32_t value);
    void Tag(std::string_view fourCharacters);
    void Bytes(const std::vector<std::uint8_t>& data);
    void PutU16At(std::size_t offset, std::uint16_t value);
    void PutU32At(std::size_t offset, std::uint32_t value);

    std::size_t Size() const { return bytes_.size(); }
    const std::vector<std::uint8_t>& Data() const { return bytes_; }
    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};
