#pragma once

// The registration card the user prints and mails to the maker.

#include <string>
#include <vector>

struct Offers;
struct PersonalDetails;
struct ProductInfo;

class RegistrationCard
{
public:
    static std::string Text(const PersonalDetails& details, const Offers& offers,
                            const ProductInfo& product,
                            const std::vector<std::string>& mailingAddress,
                            const std::string& date);
};
