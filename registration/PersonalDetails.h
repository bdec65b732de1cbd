#pragma once

// The user's name and address as the personal information page holds them, and where each is
// kept in "VALTEK.INI" [UserInfo] so the next registration starts filled in.

#include <array>
#include <string>
#include <string_view>

class ValtekIni;
struct Offers;

// Which of the page's region boxes a country uses, and which text of the details the record
// sends for it.
enum class Region
{
    State,
    Province,
    Island,
    // Any other country: a typed province, which the record does not send.
    Typed,
};

struct PersonalDetails
{
    std::string organization;
    std::string firstName;
    std::string middleName;
    std::string lastName;
    std::string address;
    std::string address2;
    std::string city;
    std::string province;
    std::string provinceUser;
    std::string state;
    std::string island;
    std::string zip;
    std::string country;
    std::string phone;
    std::string email;

    static Region RegionOf(std::string_view country);
    // The state, province or island the country uses; nothing for any other country.
    const std::string* RegionText() const;

    void Load(const ValtekIni& ini);
    // Writes every key in the file's order; false when any could not be written.
    bool Save(ValtekIni& ini, const Offers& offers) const;
};
