/*
 * Holds the user's offer choices, all off at first, and makes itself the wizard's last page when
 * the method page says printer.
 */
#pragma once

// The maker's magazine offers and the marketing choices.

#include "registration/CPilvoPage.h"

class CPageSelectMethod;

struct Offers
{
    bool hearthly = false;
    bool zentra = false;
    bool noSell = false;
    bool under13 = false;
};

class CPageOffers : public CPilvoPage
{
public:
    static constexpr int kDialog = 141;

    CPageOffers(CPilvoSheet& sheet, const CPageSelectMethod& methodPage);

    Offers& Choices() { return choices; }
    const Offers& Choices() const { return choices; }

    void OnSetActive() override;

private:
    // Read at each activation, so the method page must outlive this one.
    const CPageSelectMethod& methodPage;
    Offers choices;
};
