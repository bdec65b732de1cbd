// Arbitrary bytes as a product's information file: every text read stays within its buffer, and
// the record made from it keeps its field count whatever the texts hold.
#include "fuzz/FuzzFile.h"
#include "registration/PersonalDetails.h"
#include "registration/ProductInfo.h"
#include "registration/RegistrationRecord.h"
#include "registration/RegistrationSettings.h"
#include "registration/ValtekIni.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace
{
void Check(bool holds)
{
    if (!holds)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = fuzz_file::PathOf("Valtek.Inf");
    if (!fuzz_file::Write(path, data, size))
        return 0;

    static const RegistrationSettings settings = RegistrationSettings::Read(ValtekIni(""));
    const ProductInfo product = ProductInfo::ReadInfoFile(path, settings);
    for (const std::string* text :
         {&product.version, &product.companyName, &product.registrationAddress,
          &product.productName, &product.productCode, &product.webPage})
        Check(text->size() < 260);

    PersonalDetails details;
    details.country = "France";
    const std::string line = RegistrationRecord::Line(details, product, "{ID}", "01/01/26");
    Check(std::count(line.begin(), line.end(), ',') == 45);
    Check(std::count(line.begin(), line.end(), '\n') == 1 && line.back() == '\n');
    return 0;
}
