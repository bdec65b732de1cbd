#pragma once

#include <cstdint>
#include <string>

// Every amount of the casino: whole dollars and cents kept apart, never a floating-point number.
// In normal form the cents lie from -99 to 99 and never have the other sign than the dollars, so
// an amount below one dollar carries its sign in the cents alone (minus 25 cents is 0, -25).
struct Money
{
    int32_t dollars = 0;
    int8_t cents = 0;
};

// Exactly these two fields, not normalised.
Money MakeMoney(int32_t dollars, int8_t cents);

// The exact sum in normal form; `result` may be one of the amounts. A sum beyond the dollar
// count's range stops at its largest or smallest amount instead of wrapping to the other sign.
void AddMoney(const Money& a, const Money& b, Money& result);

// Both fields negated: a loss of $5.50 is -5, -50. The most negative dollar count becomes the
// largest.
Money Negated(const Money& amount);

// Below zero: dollars below 0, or no dollars and cents below 0.
bool IsNegative(const Money& amount);

// Appends the amount to `text` with comma groups ("1,234,567"), a "-" in front of a negative
// amount when `withSign`, and ".%.2d" cents when `withCents`; an amount below one dollar shows
// no dollar digit (".25"). Zero is "0.00" whatever the flags. Gives the number of digits
// appended, the sign and the commas not counted.
int32_t FormatDollarsAndCents(std::string& text, const Money& amount, bool withSign,
                              bool withCents);
