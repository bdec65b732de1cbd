/*
 * Turns the text of a table's game option into a one-byte code and answers questions about that
 * code from constant tables. FromGameOption searches the text against two naming tables and joins
 * the results. TableFamily, Variant and CardsPerSeat all go through FamilyRules, which picks a row
 * by the tens of the code, and the variant it yields is an index for VariantTitle. Nothing here is
 * mutable, so the calls may come in any order.
 */
#include "games/poker/online/PokerTableCode.h"

#include <iterator>

namespace
{
struct Naming
{
    std::string_view text;
    int32_t value;
};

// Each test that matches overwrites the ones before it, so "$2500" wins over "$25" and
// "5-Card Draw Lowball" over "5-Card Draw".
constexpr Naming kGames[] = {
    {"5-Card Draw", 1}, {"5-Card Draw Lowball", 2}, {"7-Card Stud", 3}, {"Texas Hold'em", 4}};
// "$25" is also found inside "$2500", so it has to stand before that entry. "$2,500" contains
// neither "$25" nor "$500".
constexpr Naming kStakes[] = {{"$25", 0}, {"$100", 1}, {"$500", 2}, {"$2,500", 3}, {"$2500", 3}};

// The position is the variant number, so the repeated titles must stay: kFamilies points at 7, 10,
// 12 and 13, and removing a row would shift them.
constexpr const char* kVariantTitles[] = {"Texas Hold'em",
                                          "Omaha Hold'em",
                                          "Omaha Hold'em Hi-Lo",
                                          "7-Card Stud",
                                          "7-Card Stud Hi-Lo",
                                          "5-Card Draw",
                                          "5-Card Draw Lowball",
                                          "Texas Hold'em",
                                          "Omaha Hold'em",
                                          "Omaha Hold'em Hi-Lo",
                                          "7-Card Stud",
                                          "7-Card Stud Hi-Lo",
                                          "5-Card Draw",
                                          "5-Card Draw Lowball",
                                          "5-Card Draw Jacks or Better",
                                          "5-Card Stud",
                                          "Baseball",
                                          "High Chicago",
                                          "Murder",
                                          "The Bitch",
                                          "Cincinnati",
                                          "   Criss Cross",
                                          "Pass the Trash"};

struct Rules
{
    int32_t family;
    int32_t tableFamily;
    int32_t variant;
    int32_t cardsPerSeat;
};

// The last row stands for every code of no known family, which the table plays as draw.
constexpr Rules kFamilies[] = {{PokerTableCode::kLowball, 0, 13, 5},
                               {PokerTableCode::kStud, 1, 10, 3},
                               {PokerTableCode::kHoldem, 2, 7, 2},
                               {PokerTableCode::kDraw, 0, 12, 5}};

// Code 23 has family 20 and gets the lowball row. Code 255 has family 250, matches no row and
// falls through to the last one.
const Rules& FamilyRules(uint8_t code)
{
    const int32_t family = PokerTableCode::Family(code);
    for (const Rules& rules : kFamilies)
        if (rules.family == family)
            return rules;
    return std::end(kFamilies)[-1];
}

// The loop does not stop at the first hit, because a later and longer name must be able to replace
// it. The result is -1 when nothing matches.
int32_t LastMatch(std::string_view option, const Naming* begin, const Naming* end)
{
    int32_t value = -1;
    for (const Naming* naming = begin; naming != end; ++naming)
        if (option.find(naming->text) != std::string_view::npos)
            value = naming->value;
    return value;
}
} // namespace

uint8_t PokerTableCode::FromGameOption(std::string_view option)
{
    const int32_t game = LastMatch(option, std::begin(kGames), std::end(kGames));
    const int32_t stakes = LastMatch(option, std::begin(kStakes), std::end(kStakes));
    // Both halves are needed: "Texas Hold'em $500" gives game 4 and stakes 2, so code 42, while a
    // text without known stakes stays unknown.
    if (game < 0 || stakes < 0)
        return kUnknown;
    return static_cast<uint8_t>(10 * game + stakes);
}

int32_t PokerTableCode::TableFamily(uint8_t code)
{
    return FamilyRules(code).tableFamily;
}

int32_t PokerTableCode::Variant(uint8_t code)
{
    return FamilyRules(code).variant;
}

int32_t PokerTableCode::CardsPerSeat(uint8_t code)
{
    return FamilyRules(code).cardsPerSeat;
}

const char* PokerTableCode::VariantTitle(int32_t variant)
{
    if (variant < 0 || variant >= static_cast<int32_t>(std::size(kVariantTitles)))
        return "";
    return kVariantTitles[variant];
}
