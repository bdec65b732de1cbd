#pragma once

#include "games/poker/table/CardSet.h"

#include <sstream>
#include <string>

// Cards written as rank and suit, "As Td 2c 9h", with "W" for the wild card and "S" for the
// semi-wild card.
inline CardSet Cards(const std::string& text)
{
    static const std::string ranks = "23456789TJQKA";
    static const std::string suits = "cdhs";
    CardSet set;
    std::istringstream words(text);
    for (std::string word; words >> word;)
    {
        if (word == "W")
            set.Add(CardByte::Wild);
        else if (word == "S")
            set.Add(CardByte::SemiWild);
        else
        {
            CardByte card;
            card.Compose(static_cast<uint8_t>(ranks.find(word[0])),
                         static_cast<uint8_t>((suits.find(word[1]) + 1) << 4));
            set.Add(card);
        }
    }
    return set;
}
