#pragma once

// The one-line record that the modem sends to the maker's registration database. The receiver
// reads it field by field: its layout, the plain fields and the line end stay exactly as they
// are.

#include <string>

struct PersonalDetails;
struct ProductInfo;

class RegistrationRecord
{
public:
    // At most this many characters of the machine identifier are sent.
    static constexpr size_t kMachineIdLimit = 79;

    // `date` is MM/DD/YY.
    static std::string Line(const PersonalDetails& details, const ProductInfo& product,
                            const std::string& machineId, const std::string& date);
    // Today's local date as MM/DD/YY.
    static std::string Today();
};
