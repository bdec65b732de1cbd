#pragma once

// What the maker would fill in: where registrations go and how the user reaches the maker. Each
// is a [Config] key of "VALTEK.INI", with placeholders that reach no real host, number or
// address when the key is missing.

#include <string>
#include <vector>

class ValtekIni;

struct RegistrationSettings
{
    std::string registrationHost;
    std::string webSite;
    std::string tollFreeNumber;
    std::vector<std::string> mailingAddress;

    static RegistrationSettings Read(const ValtekIni& ini);
};
