// Arbitrary bytes as a product's information file: every text read stays within its buffer, and
// the record made from it keeps its field count whatever the texts hold.
#include "registration/PersonalDetails.h"
#include "registration/ProductInfo.h"
#include "registration/RegistrationRecord.h"
#include "registration/RegistrationSettings.h"
#include "registration/ValtekIni.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace
{
char folder[64];

const std::string& InfoPath()
{
    static const std::string path = []
    {
        const char* base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        std::snprintf(folder, sizeof folder, "%s/pilvo-fuzz-info-XXXXXX", base);
        if (!mkdtemp(folder))
            std::abort();
        std::atexit([] { std::filesystem::remove_all(folder); });
        return std::string(folder) + "/Valtek.Inf";
    }();
    return path;
}

void Check(bool holds)
{
    if (!holds)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::FILE* out = std::fopen(InfoPath().c_str(), "wb");
    if (!out)
        return 0;
    std::fwrite(data, 1, size, out);
    std::fclose(out);

    static const RegistrationSettings settings = RegistrationSettings::Read(ValtekIni(""));
    const ProductInfo product = ProductInfo::ReadInfoFile(InfoPath(), settings);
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
