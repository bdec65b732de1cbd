/*
 * Builds the modem's registration record as a single line of comma-separated fields, known by
 * their position alone. Quoted and Plain each add a field and its trailing comma, so the order of
 * the calls is the layout: moving or dropping one shifts all that follow.
 */
#include "registration/RegistrationRecord.h"

#include "registration/PersonalDetails.h"
#include "registration/ProductInfo.h"
#include "registration/TextRules.h"

#include <ctime>

namespace
{
// Every quoted field is cleared of separators, the product's texts too: they come from a file.
void Quoted(std::string& line, const std::string& text)
{
    line += '"';
    line += TextRules::WithoutSeparators(text);
    line += "\",";
}

// Adds the text as it is, so it must hold no comma of its own. An empty text leaves just the
// comma.
void Plain(std::string& line, const char* text)
{
    line += text;
    line += ',';
}
} // namespace

std::string RegistrationRecord::Line(const PersonalDetails& details, const ProductInfo& product,
                                     const std::string& machineId, const std::string& date)
{
    std::string line;
    Quoted(line, "InstallShield");
    Quoted(line, date);
    Quoted(line, product.productCode);
    Quoted(line, product.version);
    Quoted(line, details.firstName);
    Quoted(line, details.lastName);
    Quoted(line, details.address);
    Quoted(line, details.address2);
    Quoted(line, details.city);
    if (const std::string* region = details.RegionText())
        Quoted(line, *region);
    Quoted(line, details.zip);
    Quoted(line, details.country);
    Quoted(line, details.phone);
    Quoted(line, product.productName);
    Quoted(line, "  ");
    Plain(line, "0");
    // The leading space is part of the field.
    for (int i = 0; i < 3; ++i)
        Plain(line, " 0.0");
    for (int i = 0; i < 5; ++i)
        Quoted(line, "");
    Plain(line, "Y");
    Plain(line, "Y");
    for (int i = 0; i < 7; ++i)
        Plain(line, "0");
    Quoted(line, "");
    Quoted(line, "");
    // A longer identifier is cut to 79 characters; a shorter one goes in whole.
    Quoted(line, machineId.substr(0, kMachineIdLimit));
    Quoted(line, "");
    Plain(line, "0");
    Plain(line, "1");
    Quoted(line, "");
    Quoted(line, " ");
    for (int i = 0; i < 3; ++i)
        Plain(line, "");
    Quoted(line, "");
    Plain(line, "0");
    // Written by hand because the last field takes the line end where the helpers would add a
    // comma.
    line += '"' + TextRules::WithoutSeparators(details.email) + "\"\r\n";
    return line;
}

std::string RegistrationRecord::Today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Fills a local structure, where plain localtime would use one shared by the whole process.
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%m/%d/%y", &local);
    return text;
}
