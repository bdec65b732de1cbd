#pragma once

// The personal information page: name, address and the region box that suits the country.

#include "registration/CPilvoPage.h"
#include "registration/PersonalDetails.h"

#include <span>
#include <string_view>
#include <vector>

class CPageRegister1 : public CPilvoPage
{
public:
    static constexpr int kDialog = 200;
    static constexpr const char* kIncomplete = "Incomplete Data";

    CPageRegister1(CPilvoSheet& sheet, const ValtekIni& ini);

    PersonalDetails& Details() { return details; }
    const PersonalDetails& Details() const { return details; }

    const std::vector<std::string>& CountryLines() const { return countries; }
    int CountrySelection() const { return countrySelection; }
    // Choosing a line, or typing a text and leaving the box, applies the country rules.
    bool SelectCountry(std::string_view line);
    void TypeCountry(std::string_view text);

    // The lines of a region's drop-down list; none for the typed province.
    static std::span<const std::string_view> RegionLines(Region region);
    // Chooses a line of the region's list; false when it has no such line.
    bool SelectRegionLine(Region region, std::string_view line);
    Region ShownRegion() const { return shownRegion; }
    // The text beside the region box.
    const std::string& RegionLabel() const { return regionLabel; }

    // Clears the separators out of the fields and tells the user what is missing; true when the
    // page may be left.
    bool Validate();
    bool OnKillActive() override { return Validate(); }

protected:
    void OnInitDialog() override;

private:
    void OnCountryChange();
    void StripSeparators();
    std::string* RegionField(Region region);

    const ValtekIni& ini;
    PersonalDetails details;
    std::vector<std::string> countries;
    int countrySelection = -1;
    Region shownRegion = Region::State;
    std::string regionLabel = "State";
};
