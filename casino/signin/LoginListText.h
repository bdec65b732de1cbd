#pragma once

#include "casino/bank/Money.h"
#include "engine/kel/kelListText.h"

#include <cstdint>

// One player of the sign-in list: the name as the row's text, and what the card shows.
class LoginListText : public kelListText
{
public:
    static constexpr int32_t kCardNumberSize = 26;

    int8_t picture = 0;
    int8_t creditLevel = 0;
    char cardNumber[kCardNumberSize] = {};
    Money bank{5000, 0};
};
