#pragma once

// The maker's products that set-up programs recorded in the key store and that still have their
// information file.

#include "registration/ProductInfo.h"

#include <vector>

class KeyStore;

class InstalledProducts
{
public:
    static constexpr size_t kNameBufferSize = 60;
    static constexpr size_t kFullNameBufferSize = 60;
    static constexpr size_t kDirectoryBufferSize = 260;

    static std::vector<ProductInfo> Find(const KeyStore& store,
                                         const RegistrationSettings& settings);
};
