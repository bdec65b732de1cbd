/*
 * Holds the personal details form and keeps the country, the region list shown and its label in
 * step. Choosing and typing a country both end in OnCountryChange, which settles the spelling and
 * derives the rest from it. OnInitDialog fills the form from the stored details and passes the
 * country through the same path. Validate strips separators first and then looks for missing
 * entries.
 */
#include "registration/CPageRegister1.h"

#include "registration/CPilvoSheet.h"
#include "registration/CountryLists.h"
#include "registration/TextRules.h"

#include <algorithm>
#include <array>

namespace
{
// Validate goes through the table in order and stops at the first gap, so the order decides which
// message the user sees.
struct Requirement
{
    std::string PersonalDetails::*field;
    const char* message;
};

// The message for the first missing entry; a missing first or last name both ask for the name.
constexpr std::array<Requirement, 4> kRequired = {{
    {&PersonalDetails::firstName, "Please enter your name."},
    {&PersonalDetails::lastName, "Please enter your name."},
    {&PersonalDetails::address, "Please enter your address."},
    {&PersonalDetails::city, "Please enter your city."},
}};

// The typed province is not sent in the record, so it keeps what the user typed.
constexpr std::array<std::string PersonalDetails::*, 14> kSeparatorFree = {
    &PersonalDetails::organization, &PersonalDetails::firstName, &PersonalDetails::middleName,
    &PersonalDetails::lastName,     &PersonalDetails::address,   &PersonalDetails::address2,
    &PersonalDetails::city,         &PersonalDetails::state,     &PersonalDetails::province,
    &PersonalDetails::island,       &PersonalDetails::country,   &PersonalDetails::phone,
    &PersonalDetails::email,        &PersonalDetails::zip};

bool SpellsUnitedStates(std::string_view text)
{
    return std::any_of(
        CountryLists::kUnitedStatesSpellings.begin(), CountryLists::kUnitedStatesSpellings.end(),
        [&](std::string_view spelling) { return TextRules::SameText(text, spelling); });
}
} // namespace

// The countries are copied from the fixed list because OnCountryChange may add a line the user
// typed.
CPageRegister1::CPageRegister1(CPilvoSheet& sheet, const ValtekIni& ini)
    : CPilvoPage(sheet, kDialog, "Registration Form: Personal Information"), ini(ini),
      countries(CountryLists::kCountries.begin(), CountryLists::kCountries.end())
{
}

// Region::Typed has no lines and gives an empty span, so nothing can be selected for it.
std::span<const std::string_view> CPageRegister1::RegionLines(Region region)
{
    switch (region)
    {
        case Region::State:
            return CountryLists::kStates;
        case Region::Province:
            return CountryLists::kProvinces;
        case Region::Island:
            return CountryLists::kIslands;
        case Region::Typed:
            break;
    }
    return {};
}

// Each region has its own field, so a choice in one list does not overwrite another. Null for
// Region::Typed, which callers must check.
std::string* CPageRegister1::RegionField(Region region)
{
    switch (region)
    {
        case Region::State:
            return &details.state;
        case Region::Province:
            return &details.province;
        case Region::Island:
            return &details.island;
        case Region::Typed:
            break;
    }
    return nullptr;
}

// Case is left to SameText, but the field receives the list's own spelling. When no line matches,
// the field keeps its old text.
bool CPageRegister1::SelectRegionLine(Region region, std::string_view line)
{
    const auto lines = RegionLines(region);
    const auto found = std::find_if(lines.begin(), lines.end(),
                                    [&](std::string_view candidate)
                                    { return TextRules::SameText(candidate, line); });
    std::string* field = RegionField(region);
    if (found == lines.end() || !field)
        return false;
    *field = std::string(*found);
    return true;
}

// Unlike the region lists, this needs the exact text of a line. Lines added by OnCountryChange can
// be chosen as well.
bool CPageRegister1::SelectCountry(std::string_view line)
{
    const auto found = std::find(countries.begin(), countries.end(), line);
    if (found == countries.end())
        return false;
    countrySelection = static_cast<int>(found - countries.begin());
    OnCountryChange();
    return true;
}

void CPageRegister1::TypeCountry(std::string_view text)
{
    // Clearing the selection makes OnCountryChange read details.country instead of a line of the
    // list.
    countrySelection = -1;
    // OnInitDialog passes a view of this very field, so the text is copied out before the field is
    // replaced.
    details.country = std::string(text);
    OnCountryChange();
}

// Needs countrySelection or details.country to be set first; a selection of 0 or more wins over
// the text.
void CPageRegister1::OnCountryChange()
{
    std::string text =
        countrySelection >= 0 ? countries[static_cast<size_t>(countrySelection)] : details.country;
    // The fixed spellings matter because the exact search below compares case: "canada" becomes
    // "Canada" and can then be found in the list.
    if (SpellsUnitedStates(text))
        text = "United States";
    else if (TextRules::SameText(text, "Canada"))
        text = "Canada";
    shownRegion = PersonalDetails::RegionOf(text);
    // Finds a line that begins with the text, so typing just the start of a listed country does
    // not add a new line.
    const auto line =
        std::find_if(countries.begin(), countries.end(),
                     [&](const std::string& c) { return TextRules::StartsWithText(c, text); });
    // Only these two regions move the selection to the country's own line. For an island country
    // it stays as it came in: the chosen line, or -1 after typing.
    if (shownRegion == Region::State || shownRegion == Region::Province)
        countrySelection = static_cast<int>(std::find(countries.begin(), countries.end(), text) -
                                            countries.begin());
    else if (shownRegion == Region::Typed && line == countries.end())
    {
        // A country not in the list becomes its last line and is selected, so typing it again adds
        // no second copy.
        countries.push_back(text);
        countrySelection = static_cast<int>(countries.size()) - 1;
    }
    // Indexed by the value of Region, so the order must follow that enum; typed regions share the
    // label "Province".
    static constexpr std::array<const char*, 4> kLabels = {"State", "Province", "Island",
                                                           "Province"};
    regionLabel = kLabels[static_cast<size_t>(shownRegion)];
    details.country = text;
}

void CPageRegister1::OnInitDialog()
{
    // Loading comes first, since the checks on the region fields and the country below both work
    // on the loaded details.
    details.Load(ini);
    // The region boxes are drop-down lists: a stored text that is none of their lines shows as
    // no choice.
    for (const Region region : {Region::State, Region::Province, Region::Island})
        if (std::string* field = RegionField(region); !SelectRegionLine(region, *field))
            field->clear();
    // Works out the region, the label and the country's line, which loading alone does not set.
    TypeCountry(details.country);
}

void CPageRegister1::StripSeparators()
{
    for (std::string PersonalDetails::*field : kSeparatorFree)
        details.*field = TextRules::WithoutSeparators(details.*field);
}

// Stripping comes first, so an entry that it leaves empty is reported as missing. The details stay
// stripped even when the check fails.
bool CPageRegister1::Validate()
{
    StripSeparators();
    for (const Requirement& required : kRequired)
        if ((details.*required.field).empty())
        {
            sheet.ShowMessage(required.message, kIncomplete, MessageIcon::Stop);
            return false;
        }
    return true;
}
