#pragma once

// One of the maker's installed products, as its information file and the key store describe
// it.

#include <string>

struct RegistrationSettings;

struct ProductInfo
{
    static constexpr const char* kInfoFileName = "Valtek.Inf";

    std::string version;
    std::string companyName;
    std::string registrationAddress;
    std::string productName;
    std::string fullName;
    std::string folder;
    std::string productCode;
    std::string webPage;
    // The key its registered marker goes under: the Setup subkey it was found under.
    std::string setupKey;

    // Reads the [Ident] values of an information file; a missing file gives the defaults.
    void ReadIdent(const std::string& path, const RegistrationSettings& settings);
    // The product an information file passed to the library names. When the path names no
    // file, every text stays empty.
    static ProductInfo ReadInfoFile(const std::string& path, const RegistrationSettings& settings);
};
