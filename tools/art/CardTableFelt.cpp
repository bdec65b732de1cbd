#include "tools/art/CardTableFelt.h"

#include <string>

namespace
{

constexpr Rgb kGold{230, 200, 80};
constexpr Rgb kInk{255, 255, 255};

CelItem Line(int x, int y, int width, int height, Rgb face, Rgb ink, std::string text, int textSize)
{
    CelItem item;
    item.offsetX = x;
    item.offsetY = y;
    item.width = width;
    item.height = height;
    item.face = face;
    item.ink = ink;
    item.label = std::move(text);
    item.labelSize = textSize;
    return item;
}

} // namespace

// Between the dealer's hand and the seats' cards: the payout of a natural, and the insurance
// line above the circles.
std::vector<CelItem> CardTableFelt::Blackjack()
{
    constexpr Rgb kFelt{0, 90, 40};
    return {Line(170, 141, 300, 20, kFelt, kInk, "BLACKJACK PAYS 3 TO 2", 13),
            Line(150, 166, 340, 18, kGold, {0, 60, 20}, "INSURANCE PAYS 2 TO 1", 12)};
}

// Below the seats' hands, where the cards never reach.
std::vector<CelItem> CardTableFelt::Paigow()
{
    constexpr Rgb kFelt{0, 80, 60};
    return {Line(170, 365, 300, 20, kFelt, kInk, "Winning bets pay a 5% commission", 12)};
}
