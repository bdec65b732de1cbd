/*
 * Turns set-up records in the key store into a list of products. Find walks the subkeys of two
 * root keys in turn and hands each name but the utilities' to ProductUnder, which gives a product
 * only when both values can be read and the information file is there. A record that fails a test
 * is passed over, so the list may be empty.
 */
#include "registration/InstalledProducts.h"

#include "registration/KeyStore.h"
#include "registration/TextRules.h"
#include "registration/UserFolders.h"

#include <array>
#include <optional>

namespace
{
constexpr std::array<const char*, 2> kSetupKeys = {"SOFTWARE\\Valtek RiDavi\\Setup",
                                                   "SOFTWARE\\Valtek On-Line\\Setup"};
// The maker's shared utilities register under Setup too, but are no product of their own.
constexpr const char* kUtilities = "VUTIL";

std::optional<ProductInfo> ProductUnder(const KeyStore& store, const std::string& key,
                                        const std::string& name,
                                        const RegistrationSettings& settings)
{
    const auto fullName = store.ReadValue(key, "Full Name", InstalledProducts::kFullNameBufferSize);
    const auto directory =
        store.ReadValue(key, "Directory", InstalledProducts::kDirectoryBufferSize);
    // A value too long for its buffer reads as missing too, so a full name of 60 bytes or more
    // drops the product.
    if (!fullName || !directory)
        return std::nullopt;
    const std::string infoFile = UserFolders::FindAnyCase(*directory, ProductInfo::kInfoFileName);
    if (!UserFolders::IsRegularFile(infoFile))
        return std::nullopt;
    ProductInfo product;
    product.ReadIdent(infoFile, settings);
    // Assigned after ReadIdent, so the key store's values stand whatever that call put in these
    // fields.
    product.productName = name;
    product.fullName = *fullName;
    product.folder = *directory;
    product.setupKey = key;
    return product;
}
} // namespace

std::vector<ProductInfo> InstalledProducts::Find(const KeyStore& store,
                                                 const RegistrationSettings& settings)
{
    std::vector<ProductInfo> products;
    // A name recorded under both roots can give two entries.
    for (const std::string root : kSetupKeys)
        for (const std::string& name : store.Subkeys(root, kNameBufferSize))
        {
            if (TextRules::SameText(name, kUtilities))
                continue;
            if (auto product = ProductUnder(store, root + "\\" + name, name, settings))
                products.push_back(std::move(*product));
        }
    return products;
}
