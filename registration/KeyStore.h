#pragma once

// The per-user key store that stands in for the system registry: keys are paths such as
// "SOFTWARE\Valtek RiDavi\Setup\Poker", each holding named string values. Key and value names
// match in any case. It is one private settings file, one section a key.

#include <optional>
#include <string>
#include <vector>

class KeyStore
{
public:
    explicit KeyStore(std::string path);

    // The store in the user's configuration folder; its path is empty when there is none.
    static KeyStore ForUser();

    const std::string& Path() const { return path; }

    // True when the key or any key below it holds a value.
    bool KeyExists(const std::string& key) const;
    // The value, when it and its terminating zero fit in `bufferSize` bytes; a longer value
    // reads as missing, as a fixed buffer that is too small makes the read fail.
    std::optional<std::string> ReadValue(const std::string& key, const std::string& name,
                                         size_t bufferSize) const;
    // Makes the key when missing. False, with nothing written, when the store cannot be written
    // or a name would not stay one line of the file.
    bool WriteValue(const std::string& key, const std::string& name, const std::string& value);
    // The names of the key's direct subkeys in the order they were made, passing over names that
    // do not fit with their terminating zero in `nameBufferSize` bytes.
    std::vector<std::string> Subkeys(const std::string& key, size_t nameBufferSize) const;

private:
    std::string path;
};
