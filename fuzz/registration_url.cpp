// Arbitrary bytes as a product's registration address: whatever passes the check is an http or
// https address with a host and nothing a browser or opener could take for something else.
#include "registration/RegistrationUrl.h"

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

bool StartsWithScheme(const std::string& url)
{
    std::string start = url.substr(0, 8);
    std::transform(start.begin(), start.end(), start.begin(), ::tolower);
    return start.rfind("http://", 0) == 0 || start.rfind("https://", 0) == 0;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string address(reinterpret_cast<const char*>(data), size);
    if (const auto url = RegistrationUrl::Checked(address))
    {
        Check(*url == address && StartsWithScheme(*url));
        Check(std::none_of(url->begin(), url->end(),
                           [](char c)
                           { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7F; }));
        const size_t hostStart = url->find("//") + 2;
        Check(hostStart < url->size() && url->find_first_of("/?#", hostStart) != hostStart);
    }
    const std::string encoded = RegistrationUrl::PercentEncoded(address);
    Check(encoded.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                    "0123456789-._~%") == std::string::npos);
    return 0;
}
