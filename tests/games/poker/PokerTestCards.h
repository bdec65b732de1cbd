#pragma once

#include "games/poker/table/CardSet.h"

#include <functional>
#include <sstream>
#include <string>
#include <vector>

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

// The brute-force side of the analysis tests: every set of `extra` cards taken from pool[from..],
// each added to a copy of base and given to visit.
template <typename Visit>
void ForEachCompletion(const CardSet& base, const std::vector<CardByte>& pool, int from, int extra,
                       Visit visit)
{
    std::vector<int> pick(extra);
    std::function<void(int, int)> walk = [&](int depth, int start)
    {
        if (depth == extra)
        {
            CardSet all = base;
            for (int i : pick)
                all.Add(pool[i]);
            visit(all, pick);
            return;
        }
        for (int i = start; i < static_cast<int>(pool.size()); ++i)
        {
            pick[depth] = i;
            walk(depth + 1, i + 1);
        }
    };
    walk(0, from);
}
