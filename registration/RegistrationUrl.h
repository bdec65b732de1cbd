#pragma once

// The web registration address. It comes from a product's information file, so it is checked
// before a browser is asked to open it: only an http or https address with a host passes.

#include <optional>
#include <string>
#include <string_view>

class RegistrationUrl
{
public:
    // The host's registration page for the product; the code is percent-encoded.
    static std::string DefaultAddress(std::string_view host, std::string_view productCode);
    // The address when it may be opened, else nothing.
    static std::optional<std::string> Checked(std::string_view address);
    static std::string PercentEncoded(std::string_view text);
};
