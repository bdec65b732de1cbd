/*
 * Moves the details between memory and the INI file through tables that pair a key with a member
 * pointer, and decides which region text goes with a country. Load and Save loop over the same
 * table of details, so a field added there is both read and written. RegionOf picks the region
 * from the country's text, and RegionText follows that choice to one field.
 */
#include "registration/PersonalDetails.h"

#include "registration/CPageOffers.h"
#include "registration/TextRules.h"
#include "registration/ValtekIni.h"

namespace
{
constexpr const char* kUserInfo = "UserInfo";
constexpr size_t kBufferSize = 255;

struct DetailKey
{
    const char* key;
    std::string PersonalDetails::*field;
};

// Save writes the keys in this order. The entry "ZipCode", for example, ties that key to the zip
// field.
constexpr std::array<DetailKey, 15> kDetailKeys = {{
    {"Organization", &PersonalDetails::organization},
    {"FirstName", &PersonalDetails::firstName},
    {"MiddleName", &PersonalDetails::middleName},
    {"LastName", &PersonalDetails::lastName},
    {"Address", &PersonalDetails::address},
    {"Address2", &PersonalDetails::address2},
    {"City", &PersonalDetails::city},
    {"Province", &PersonalDetails::province},
    {"ProvinceUser", &PersonalDetails::provinceUser},
    {"State", &PersonalDetails::state},
    {"Island", &PersonalDetails::island},
    {"ZipCode", &PersonalDetails::zip},
    {"Country", &PersonalDetails::country},
    {"Phone", &PersonalDetails::phone},
    {"EmailAddress", &PersonalDetails::email},
}};

struct OfferKey
{
    const char* key;
    bool Offers::*flag;
};

// Kept for the maker only: the page starts with every box clear.
constexpr std::array<OfferKey, 3> kOfferKeys = {{
    {"Zentra", &Offers::zentra},
    {"Hearthly", &Offers::hearthly},
    {"NoSell", &Offers::noSell},
}};
} // namespace

Region PersonalDetails::RegionOf(std::string_view country)
{
    if (TextRules::SameText(country, "United States"))
        return Region::State;
    if (TextRules::SameText(country, "Canada"))
        return Region::Province;
    // Must keep the spelling used in CountryLists::kCountries.
    if (TextRules::SameText(country, "Carribean Islands"))
        return Region::Island;
    // Text that matches none of the three, such as "France", ends here.
    return Region::Typed;
}

const std::string* PersonalDetails::RegionText() const
{
    switch (RegionOf(country))
    {
        case Region::State:
            return &state;
        case Region::Province:
            return &province;
        case Region::Island:
            return &island;
        case Region::Typed:
            break;
    }
    // The typed province is kept in the INI file through provinceUser but is not given out here.
    return nullptr;
}

void PersonalDetails::Load(const ValtekIni& ini)
{
    // A missing key gives the empty default, which replaces whatever the field held.
    for (const DetailKey& entry : kDetailKeys)
        this->*entry.field = ini.Read(kUserInfo, entry.key, "", kBufferSize);
}

bool PersonalDetails::Save(ValtekIni& ini, const Offers& offers) const
{
    bool saved = true;
    // The write stands before "&& saved", so one failure does not stop the later keys from being
    // tried.
    for (const DetailKey& entry : kDetailKeys)
        saved = ini.Write(kUserInfo, entry.key, this->*entry.field) && saved;
    for (const OfferKey& entry : kOfferKeys)
        saved = ini.Write(kUserInfo, entry.key, offers.*entry.flag ? "Y" : "N") && saved;
    return saved;
}
