/*
 * Builds the default registration address and decides which addresses may be opened. Checked wants
 * printable text, one of the two web schemes and a plausible host, and returns the address
 * unchanged or nothing at all. DefaultAddress does not check its result; that happens when the
 * page is about to be opened.
 */
#include "registration/RegistrationUrl.h"

#include "registration/TextRules.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>

namespace
{
constexpr std::string_view kPagePath = "/prodreg.htmlw?sku";
constexpr std::array<std::string_view, 2> kSchemes = {"http://", "https://"};

bool IsUnreserved(unsigned char c)
{
    return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

// Spaces and control characters have no place in an address and could be taken for the end of
// one by whatever handles it.
bool IsPrintable(std::string_view text)
{
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and would be
    // refused.
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) > 0x20 && c != 0x7F; });
}

bool IsHostCharacter(unsigned char c)
{
    return std::isalnum(c) || c == '-' || c == '.' || c == '[' || c == ']' || c == ':' ||
           c == '_' || c >= 0x80;
}

bool HasHost(std::string_view afterScheme)
{
    // The authority ends at the first slash, question mark or hash, or with the text if there is
    // none.
    std::string_view authority = afterScheme.substr(0, afterScheme.find_first_of("/?#"));
    // What stands before the last @ is user information, not the host: "user@host:80" leaves
    // "host:80".
    if (const size_t at = authority.rfind('@'); at != std::string_view::npos)
        authority.remove_prefix(at + 1);
    std::string_view host = authority;
    // The port is cut off, leaving "host". With a bracket present nothing is cut, because the
    // colons may belong to an IPv6 address such as "[::1]".
    if (const size_t colon = authority.rfind(':');
        colon != std::string_view::npos && authority.find(']') == std::string_view::npos)
        host = authority.substr(0, colon);
    // The empty test must come first: front needs a character, and all_of is true for no
    // characters.
    return !host.empty() && host.front() != '.' && host.front() != ':' &&
           std::all_of(host.begin(), host.end(),
                       [](char c) { return IsHostCharacter(static_cast<unsigned char>(c)); });
}
} // namespace

std::string RegistrationUrl::PercentEncoded(std::string_view text)
{
    std::string encoded;
    for (const char c : text)
    {
        const auto byte = static_cast<unsigned char>(c);
        if (IsUnreserved(byte))
        {
            encoded += c;
            continue;
        }
        // Room for the percent sign, two hex digits and the null: a space becomes "%20".
        char escape[4];
        std::snprintf(escape, sizeof escape, "%%%02X", byte);
        encoded += escape;
    }
    return encoded;
}

std::string RegistrationUrl::DefaultAddress(std::string_view host, std::string_view productCode)
{
    // Only the code is encoded; the host goes in as given. Code "12 3" ends the address in
    // "sku12%203".
    return std::string(host) + std::string(kPagePath) + PercentEncoded(productCode);
}

std::optional<std::string> RegistrationUrl::Checked(std::string_view address)
{
    if (!IsPrintable(address))
        return std::nullopt;
    for (const std::string_view scheme : kSchemes)
        if (TextRules::StartsWithText(address, scheme) && HasHost(address.substr(scheme.size())))
            return std::string(address);
    return std::nullopt;
}
