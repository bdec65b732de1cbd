/*
 * Translates between short card names and pai gow card codes, so that tests can write hands as
 * text and print codes readably.
 */
#pragma once

#include "games/paigow/PaigowCode.h"

#include <array>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

// Cards written as rank and suit ("As", "Td", "2c"; suits c d h s are 0 to 3), "Jk" the joker.
inline PaigowCode PaigowCodeOf(const std::string& name)
{
    if (name == "Jk")
        return kPaigowJoker;
    static const std::string kRanks = "23456789TJQKA";
    static const std::string kSuits = "cdhs";
    // The index plus 2 gives the rank, so "2" is 2 and "A" is 12 + 2 = 14.
    const auto rank = static_cast<int32_t>(kRanks.find(name[0])) + 2;
    const auto suit = static_cast<int32_t>(kSuits.find(name[1]));
    return PaigowMakeCode(rank, suit);
}

inline std::vector<PaigowCode> PaigowCards(const std::string& names)
{
    std::istringstream words(names);
    std::vector<PaigowCode> cards;
    for (std::string word; words >> word;)
        cards.push_back(PaigowCodeOf(word));
    return cards;
}

inline std::array<PaigowCode, 7> PaigowSeven(const std::string& names)
{
    // Cards past the seventh are dropped; a shorter list leaves the remaining slots zero.
    const std::vector<PaigowCode> cards = PaigowCards(names);
    std::array<PaigowCode, 7> seven{};
    std::copy(cards.begin(), cards.begin() + std::min<size_t>(cards.size(), 7), seven.begin());
    return seven;
}

inline std::string PaigowCardName(PaigowCode code)
{
    if (code == kPaigowJoker)
        return "Jk";
    if (code == kPaigowNoCode)
        return "--";
    // Inside a code the ace counts as 0, not 14: 0x21 has rank 1 and suit 2, "2h".
    static const char kRanks[] = "A23456789TJQK";
    static const char kSuits[] = "cdhs";
    return {kRanks[code & 15], kSuits[(code >> 4) & 3]};
}
