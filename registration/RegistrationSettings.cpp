/*
 * Reads the maker's contact details from the ini file, with a built-in placeholder for what is
 * missing. The host, web site and number each fall back on their own, while the mailing address
 * falls back as a whole.
 */
#include "registration/RegistrationSettings.h"

#include "registration/ValtekIni.h"

#include <array>
#include <string_view>

namespace
{
constexpr const char* kConfig = "Config";
constexpr size_t kBufferSize = 260;
constexpr const char* kDefaultHost = "https://registration.example.com";
constexpr const char* kDefaultWebSite = "https://www.example.com";
constexpr const char* kDefaultNumber = "18005550199";
constexpr std::array<const char*, 3> kDefaultAddress = {"Valtek RiDavi Product Registration",
                                                        "P.O. Box 0000", "Anytown, ST 00000"};
constexpr std::array<const char*, 4> kAddressKeys = {"MailingAddress1", "MailingAddress2",
                                                     "MailingAddress3", "MailingAddress4"};
} // namespace

RegistrationSettings RegistrationSettings::Read(const ValtekIni& ini)
{
    RegistrationSettings settings;
    settings.registrationHost = ini.Read(kConfig, "RegistrationHost", kDefaultHost, kBufferSize);
    settings.webSite = ini.Read(kConfig, "WebSite", kDefaultWebSite, kBufferSize);
    settings.tollFreeNumber = ini.Read(kConfig, "TollFreeNumber", kDefaultNumber, kBufferSize);
    for (const char* key : kAddressKeys)
    {
        std::string line = ini.Read(kConfig, key, "", kBufferSize);
        // Empty lines are skipped: with only MailingAddress1 and MailingAddress3 filled in, the
        // address has two lines and no gap.
        if (!line.empty())
            settings.mailingAddress.push_back(std::move(line));
    }
    // One filled line is enough to drop all three default lines, so the user's address is never
    // mixed with the placeholder.
    if (settings.mailingAddress.empty())
        settings.mailingAddress.assign(kDefaultAddress.begin(), kDefaultAddress.end());
    return settings;
}
