/*
 * Keeps one identifier in the key store and mirrors it into the INI file. Generate reuses a stored
 * identifier and makes one through NewGuid only when none can be read. The INI file is just a
 * copy, written but not read here.
 */
#include "registration/MachineId.h"

#include "registration/KeyStore.h"
#include "registration/ValtekIni.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <sys/random.h>

namespace
{
constexpr const char* kConfig = "Config";

// Byte positions after which the text form has a dash.
constexpr std::array<size_t, 4> kDashAfter = {3, 5, 7, 9};
} // namespace

std::optional<std::string> MachineId::NewGuid()
{
    std::array<uint8_t, 16> bytes;
    if (getrandom(bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size()))
        return std::nullopt;
    // The masks keep the random low bits: AB would become 4B here, and FF would become BF in byte
    // 8.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40); // version 4
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80); // the standard variant
    std::string text = "{";
    for (size_t i = 0; i < bytes.size(); ++i)
    {
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02X", bytes[i]);
        text += digits;
        for (size_t dash : kDashAfter)
            if (i == dash)
                text += '-';
    }
    return text + "}";
}

bool MachineId::Generate(KeyStore& store, ValtekIni& ini)
{
    if (const auto kept = store.ReadValue(kKey, kValue, kValueBufferSize))
    {
        ini.Write(kConfig, kValue, *kept);
        return true;
    }
    const std::optional<std::string> made = NewGuid();
    // The store comes first, so the INI file gets no new identifier that the store failed to keep.
    if (!made || !store.WriteValue(kKey, kValue, *made))
        return false;
    ini.Write(kConfig, kValue, *made);
    return true;
}
