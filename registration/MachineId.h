#pragma once

// The machine identifier: made once, kept in the key store and copied to "VALTEK.INI" [Config]
// "MachineID", so that every registration from this computer carries the same one.

#include <optional>
#include <string>

class KeyStore;
class ValtekIni;

class MachineId
{
public:
    static constexpr const char* kKey = "SOFTWARE\\Valtek RiDavi";
    static constexpr const char* kValue = "MachineID";
    static constexpr size_t kValueBufferSize = 260;

    // A new version 4 identifier, braced and in upper case (38 characters), or nothing when the
    // system gives no random bytes.
    static std::optional<std::string> NewGuid();
    // The identifier found in or newly stored in the key store, copied to the INI file; false
    // when none could be stored, and then the INI file is left alone.
    static bool Generate(KeyStore& store, ValtekIni& ini);
};
