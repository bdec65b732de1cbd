#pragma once

// The modem transmission library, loaded from the registration library's own folder by its
// absolute path, never from a search path.

#include "outside/modem/ModemLibraryApi.h"

#include <string>

class ModemLink
{
public:
    explicit ModemLink(const std::string& folder);
    ~ModemLink();
    ModemLink(const ModemLink&) = delete;
    ModemLink& operator=(const ModemLink&) = delete;

    bool IsLoaded() const { return handle != nullptr; }

    decltype(&ModemPrepare) prepare = nullptr;
    decltype(&ModemTransmit) transmit = nullptr;
    decltype(&ModemLastError) lastError = nullptr;
    decltype(&ModemFillPlaceholders) fillPlaceholders = nullptr;
    decltype(&ModemPrint) print = nullptr;

private:
    void* handle = nullptr;
};
