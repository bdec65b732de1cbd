/*
 * Lays out the registration card as one string of plain text, from heading and mailing address
 * down to the user's answers. Field writes a labelled row and Flag a Y or N row through it. Unlike
 * the modem record, the card also carries the organization, the middle name and the offer choices.
 */
#include "registration/RegistrationCard.h"

#include "registration/CPageOffers.h"
#include "registration/PersonalDetails.h"
#include "registration/ProductInfo.h"

#include <algorithm>
#include <array>

namespace
{
constexpr size_t kLabelColumn = 15;
constexpr const char* kEol = "\r\n";

void Field(std::string& card, const std::string& label, const std::string& value)
{
    // Labels are right-aligned so that the colons line up: "City" gets 11 spaces, "Organization"
    // 3. The min keeps a label longer than 15 characters from wrapping the unsigned subtraction
    // round to a huge count; it simply gets no padding.
    card += std::string(kLabelColumn - std::min(kLabelColumn, label.size()), ' ') + label + ": " +
            value + kEol;
}

void Flag(std::string& card, const char* label, bool checked)
{
    Field(card, label, checked ? "Y" : "N");
}

// Indexed by the value of PersonalDetails::RegionOf, so the order here must match that
// enumeration, and a new region kind needs a label here as well.
constexpr std::array<const char*, 4> kRegionLabels = {"State", "Province", "Island", ""};
} // namespace

std::string RegistrationCard::Text(const PersonalDetails& details, const Offers& offers,
                                   const ProductInfo& product,
                                   const std::vector<std::string>& mailingAddress,
                                   const std::string& date)
{
    std::string card = std::string(kEol) + "\tValtek Online Registration Card\t\t\t" + date;
    card += std::string(kEol) + "\tTo register, mail this sheet to:" + kEol + kEol;
    for (const std::string& line : mailingAddress)
        card += "\t\t" + line + kEol;
    card += kEol;
    Field(card, "Product", product.productName);
    Field(card, "Version", product.version);
    Field(card, "Product Code", product.productCode);
    Field(card, "Setup Version", "InstallShield");
    Field(card, "Organization", details.organization);
    Field(card, "First name", details.firstName);
    Field(card, "Middle name", details.middleName);
    Field(card, "Last name", details.lastName);
    Field(card, "Address1", details.address);
    Field(card, "Address2", details.address2);
    Field(card, "City", details.city);
    // A null region text leaves the whole row out, so no blank label is printed.
    if (const std::string* region = details.RegionText())
        Field(card, kRegionLabels[static_cast<size_t>(PersonalDetails::RegionOf(details.country))],
              *region);
    Field(card, "Zip Code", details.zip);
    Field(card, "Country", details.country);
    Field(card, "Phone", details.phone);
    Field(card, "Email", details.email);
    Flag(card, "Zentra", offers.zentra);
    Flag(card, "Hearthly", offers.hearthly);
    Flag(card, "No Soliciting", offers.noSell);
    Flag(card, "Under 13", offers.under13);
    return card;
}
