/*
 * Supplies the fixed text tables behind the country and region choices. One table names the
 * countries, and the country picked decides whether the state, province or island table applies.
 * The views point at string literals and the arrays last for the whole run, so a span over a table
 * stays valid. Each size is written out: too many lines fail to compile, while too few leave empty
 * lines at the end.
 */
#pragma once

// The lines the personal information page's combo boxes start with.

#include <array>
#include <string_view>

namespace CountryLists
{
// PersonalDetails::RegionOf compares a country's text with "United States", "Canada" and
// "Carribean Islands", so those three must be spelled alike here and there. If the "Canada" line
// changed here alone, for example, it would fall through to Region::Typed and its province would
// no longer be the region text. The other five lines are Region::Typed already.
constexpr std::array<std::string_view, 8> kCountries = {
    "Canada", "Carribean Islands", "France", "German",
    "Other",  "Portugal",          "Spain",  "United States"};

// The fifty states and Washington DC, which makes 51 lines.
constexpr std::array<std::string_view, 51> kStates = {
    "Alabama",       "Alaska",      "Arizona",        "Arkansas",      "California",
    "Colorado",      "Connecticut", "Delaware",       "Florida",       "Georgia",
    "Hawaii",        "Idaho",       "Illinois",       "Indiana",       "Iowa",
    "Kansas",        "Kentucky",    "Louisiana",      "Maine",         "Maryland",
    "Massachusetts", "Michigan",    "Minnesota",      "Mississippi",   "Missouri",
    "Montana",       "Nebraska",    "Nevada",         "New Hampshire", "New Jersey",
    "New Mexico",    "New York",    "North Carolina", "North Dakota",  "Ohio",
    "Oklahoma",      "Oregon",      "Pennsylvania",   "Rhode Island",  "South Carolina",
    "South Dakota",  "Tennessee",   "Texas",          "Utah",          "Vermont",
    "Virginia",      "Washington",  "Washington DC",  "West Virginia", "Wisconsin",
    "Wyoming"};

// These lines go with "Canada", for which PersonalDetails::RegionText gives the province field.
constexpr std::array<std::string_view, 10> kProvinces = {
    "Alberta",     "British Columbia", "Manitoba",       "New Brunswick", "Newfoundland",
    "Nova Scotia", "Ontario",          "Prince Edwards", "Quebec",        "Saskatchewan"};

// These lines go with "Carribean Islands", for which PersonalDetails::RegionText gives the island
// field.
constexpr std::array<std::string_view, 21> kIslands = {"Anguilla",
                                                       "Antigua",
                                                       "Bahamas",
                                                       "Barbados",
                                                       "Bequia",
                                                       "Bermuda",
                                                       "Cayman Islands",
                                                       "Dominca",
                                                       "Dominican Republic",
                                                       "Jamaica",
                                                       "Montserrat",
                                                       "Mustique",
                                                       "Nevis",
                                                       "Palm Island",
                                                       "Puerto Rico",
                                                       "St. Kittis",
                                                       "St. Lucia",
                                                       "St. Vincent",
                                                       "Trinidad and Tobago",
                                                       "Union Island",
                                                       "Virgin Islands"};

// The ways of writing the United States that the page turns into the list's own line.
constexpr std::array<std::string_view, 5> kUnitedStatesSpellings = {"united states", "us", "usa",
                                                                    "u.s.a.", "u.s."};
} // namespace CountryLists
