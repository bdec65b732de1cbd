#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes a resource package in the current layout, little-endian: the 24-byte header, the index
// right after it, then every entry's bytes, ending with an empty symbol table so that readers
// find one.
class PackageWriter
{
public:
    explicit PackageWriter(bool withNames) : withNames_(withNames) {}

    // A name is stored in front of the data only when the package carries names.
    void Add(const std::string& tag, std::int32_t number, const std::string& name,
             std::vector<std::uint8_t> data);

    std::vector<std::uint8_t> Finish() const;

private:
    struct Entry
    {
        std::string tag;
        std::int32_t number;
        std::string name;
        std::vector<std::uint8_t> data;
    };

    bool withNames_;
    std::vector<Entry> entries_;
};
