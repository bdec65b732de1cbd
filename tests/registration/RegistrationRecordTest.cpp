/*
 * Checks the comma-separated registration record and the printed card, both built from one made-up
 * registrant and product. Registrant fills the state, the province and the island together with
 * different values, so the output shows which of them the country selected. One table of countries
 * drives both the field test and the card test. The remaining tests feed the record separators
 * inside its values and an identifier that is too long.
 */
#include "registration/RegistrationRecord.h"

#include "registration/CPageOffers.h"
#include "registration/PersonalDetails.h"
#include "registration/ProductInfo.h"
#include "registration/RegistrationCard.h"
#include "tests/registration/RegistrationFixture.h"

#include <gtest/gtest.h>

namespace
{
using registration_test::Split;

PersonalDetails Registrant(const std::string& country)
{
    PersonalDetails details;
    details.organization = "Acme";
    details.firstName = "Ann";
    details.middleName = "B";
    details.lastName = "Lee";
    details.address = "1 Rue";
    details.address2 = "Apt 2";
    details.city = "Lyon";
    details.state = "Texas";
    details.province = "Quebec";
    details.island = "Bermuda";
    // No expected line names this value: for France the region is left out, not filled from here.
    details.provinceUser = "Rhone";
    details.zip = "69001";
    details.country = country;
    details.phone = "555-0100";
    details.email = "ann@example.com";
    return details;
}

ProductInfo Product()
{
    ProductInfo product;
    product.productCode = "PK01";
    product.version = "1.0";
    product.productName = "Poker";
    return product;
}

struct CountryCase
{
    const char* country;
    size_t fields;
    const char* region; // field 10, or nullptr when the zip code moves up into it
    const char* cardLine;
};

constexpr CountryCase kCountries[] = {
    {"United States", 47, "Texas", "          State: Texas\r\n"},
    {"Canada", 47, "Quebec", "       Province: Quebec\r\n"},
    {"Carribean Islands", 47, "Bermuda", "         Island: Bermuda\r\n"},
    {"France", 46, nullptr, nullptr},
};

TEST(RegistrationRecordTest, FieldsFollowTheCountry)
{
    for (const CountryCase& test : kCountries)
    {
        SCOPED_TRACE(test.country);
        const std::string line =
            RegistrationRecord::Line(Registrant(test.country), Product(), "{ID}", "12/19/26");
        // The line end is cut off before the split so that the last field compares exactly.
        // Splitting at each comma works because no field has one inside its quotes.
        ASSERT_EQ(line.substr(line.size() - 2), "\r\n");
        const std::vector<std::string> fields = Split(line.substr(0, line.size() - 2), ',');
        ASSERT_EQ(fields.size(), test.fields);
        // Without a region the later fields move down by one. The country is fields[11] for Canada
        // but fields[10] for France, whose zip code takes fields[9] and whose record has 46 fields
        // instead of 47.
        const size_t shift = test.region ? 0 : 1;
        EXPECT_EQ(fields[0], "\"InstallShield\"");
        EXPECT_EQ(fields[1], "\"12/19/26\"");
        EXPECT_EQ(fields[2], "\"PK01\"");
        EXPECT_EQ(fields[8], "\"Lyon\"");
        EXPECT_EQ(fields[9], test.region ? "\"" + std::string(test.region) + "\"" : "\"69001\"");
        EXPECT_EQ(fields[11 - shift], "\"" + std::string(test.country) + "\"");
        EXPECT_EQ(fields[13 - shift], "\"Poker\"");
        EXPECT_EQ(fields[14 - shift], "\"  \"");
        EXPECT_EQ(fields[15 - shift], "0");
        EXPECT_EQ(fields[16 - shift], " 0.0");
        EXPECT_EQ(fields[24 - shift], "Y");
        EXPECT_EQ(fields[25 - shift], "Y");
        EXPECT_EQ(fields[35 - shift], "\"{ID}\"");
        EXPECT_EQ(fields[40 - shift], "\" \"");
        EXPECT_EQ(fields[41 - shift], "");
        EXPECT_EQ(fields[45 - shift], "0");
        EXPECT_EQ(fields.back(), "\"ann@example.com\"");
    }
}

TEST(RegistrationRecordTest, EveryQuotedFieldIsClearOfSeparators)
{
    PersonalDetails details = Registrant("France");
    // Each comma or quotation mark inside a value becomes one blank, so the count stays at the 46
    // fields of a French record. In the product name the comma, the blank after it and the opening
    // mark give three blanks in a row.
    details.email = "a,\"b\"@example.com";
    ProductInfo product = Product();
    product.productName = "Poker, \"Deluxe\"";
    product.version = "1,0";
    const std::string line = RegistrationRecord::Line(details, product, "{I,D}", "12/19/26");
    EXPECT_EQ(Split(line, ',').size(), 46u);
    EXPECT_NE(line.find("\"Poker   Deluxe \""), std::string::npos);
    EXPECT_NE(line.find("\"1 0\""), std::string::npos);
    EXPECT_NE(line.find("\"a  b @example.com\"\r\n"), std::string::npos);
}

TEST(RegistrationRecordTest, MachineIdentifierIsCutTo79Characters)
{
    const std::string line = RegistrationRecord::Line(Registrant("France"), Product(),
                                                      std::string(100, 'x'), "12/19/26");
    // The quotation marks on both sides show that the field holds 79 characters exactly, and the
    // next check that no longer run stands elsewhere in the line.
    EXPECT_NE(line.find("\"" + std::string(79, 'x') + "\""), std::string::npos);
    EXPECT_EQ(line.find(std::string(80, 'x')), std::string::npos);
}

TEST(RegistrationCardTest, LabelsAreRightAlignedAndTheRegionFollowsTheCountry)
{
    Offers offers;
    offers.zentra = true;
    offers.under13 = true;
    for (const CountryCase& test : kCountries)
    {
        SCOPED_TRACE(test.country);
        const std::string card = RegistrationCard::Text(Registrant(test.country), offers, Product(),
                                                        {"Line 1", "Line 2"}, "12/19/26");
        // Searching backwards from position 0 can match only at the very start, so this tests how
        // the card begins. Labels are padded on the left to 15 characters before the colon:
        // "Product" gets 8 blanks and "Product Code" 3.
        EXPECT_EQ(
            card.rfind("\r\n\tValtek Online Registration Card\t\t\t12/19/26\r\n"
                       "\tTo register, mail this sheet to:\r\n\r\n\t\tLine 1\r\n\t\tLine 2\r\n"
                       "\r\n        Product: Poker\r\n",
                       0),
            0u);
        for (const char* line : {"   Product Code: PK01\r\n", "  Setup Version: InstallShield\r\n",
                                 "    Middle name: B\r\n", "       Address1: 1 Rue\r\n",
                                 "          Email: ann@example.com\r\n",
                                 "         Zentra: Y\r\n       Hearthly: N\r\n  No Soliciting: "
                                 "N\r\n       Under 13: Y\r\n"})
            EXPECT_NE(card.find(line), std::string::npos) << line;
        // The region line stands between the city and the zip code, so a zip code directly after
        // the city means there is none.
        const bool hasRegion =
            card.find("        City: Lyon\r\n       Zip Code") == std::string::npos;
        EXPECT_EQ(hasRegion, test.cardLine != nullptr);
        if (test.cardLine)
        {
            EXPECT_NE(card.find(std::string("           City: Lyon\r\n") + test.cardLine),
                      std::string::npos);
        }
        // Cut at '\n', each line of the card has to keep its '\r'. The empty part allowed here is
        // the one after the last line break.
        for (const std::string& line : Split(card, '\n'))
            EXPECT_TRUE(line.empty() || line.back() == '\r') << line;
    }
}
} // namespace
