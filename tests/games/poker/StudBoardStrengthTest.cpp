/*
 * Checks the ratings that StudBoardStrength gives to a seat's face-up cards, using one table of
 * hands and expected scores. Each row names a look, a street and the cards; Rate turns the card
 * text into a CardSet and calls the function for that look, and the loop compares the result. The
 * rows share no state, so their order does not matter.
 */
#include "games/poker/drawstud/computer/StudBoardStrength.h"

#include "tests/games/poker/PokerTestCards.h"

#include <gtest/gtest.h>

namespace
{
enum Look
{
    kHigh,
    kLow,
    kBaseball,
};

// Rows fill this by position, so reordering the fields means reordering every row.
struct Case
{
    Look look;
    int32_t cardsHeld;
    // Face-up cards only, so the count follows cardsHeld: 3, 4 and 5 held show one, two and three
    // cards, while 6 and 7 both show four.
    const char* up;
    int16_t expected;
};

// The previous street's value, kept where a middling pair says nothing new.
constexpr int16_t kPrevious = 9;

int16_t Rate(const Case& c)
{
    const CardSet up = Cards(c.up);
    switch (c.look)
    {
        case kHigh:
            return StudBoardStrength::High(c.cardsHeld, up, kPrevious);
        case kLow:
            return StudBoardStrength::Low(c.cardsHeld, up, kPrevious);
        // Baseball takes no previous value, so its rows can't expect kPrevious. A new Look without
        // its own case would also land here.
        default:
            return StudBoardStrength::Baseball(c.cardsHeld, up);
    }
}

TEST(StudBoardStrengthTest, UpCardsRateByStreetAndLook)
{
    // Neighbouring rows differ by little to pin a boundary: with four held, High gives a pair of
    // sevens 7 but sixes 5. No other row expects 9, so a 9 shows that the previous value came
    // back.
    const Case cases[] = {
        {kHigh, 3, "Ad", 4},
        {kHigh, 3, "Kd", 1},
        {kHigh, 3, "Qd", 0},
        {kHigh, 4, "Jd Jc", 10},
        {kHigh, 4, "7d 7c", 7},
        {kHigh, 4, "6d 6c", 5},
        {kHigh, 4, "Ad Kc", 0},
        {kHigh, 5, "9d 9c 9h", 10},
        {kHigh, 5, "Kd Kc 2h", 10},
        {kHigh, 5, "Td Tc 2h", 7},
        {kHigh, 5, "9d 9c 2h", 4},
        {kHigh, 5, "2d 7d Kd", 7},
        {kHigh, 5, "5c 6d 7h", 5},
        {kHigh, 5, "5c 8d Kh", 0},
        {kHigh, 6, "5c 5d 8h 8s", 10},
        {kHigh, 6, "Kc Kd 2h 7s", 5},
        {kHigh, 6, "Tc Td 2h 7s", 2},
        {kHigh, 6, "9c 9d 2h 7s", kPrevious},
        {kHigh, 7, "5c 6d 7h 8s", 10},
        {kHigh, 7, "5c 6d 7h 9s", 5},
        {kHigh, 7, "2c 6c 9c Kc", 10},
        {kHigh, 7, "2c 6c 9c Kd", 4},
        {kHigh, 7, "2c 6d 9h Ks", 0},
        {kBaseball, 3, "W", 10},
        {kBaseball, 3, "Ad", 0},
        {kBaseball, 4, "W Ad", 10},
        {kBaseball, 4, "W Kd", 5},
        {kBaseball, 4, "Kc Kd", 3},
        {kBaseball, 5, "W Ad Ac", 10},
        {kBaseball, 5, "W Kd Kc", 8},
        {kBaseball, 5, "Kc Kd 2h", 3},
        {kBaseball, 6, "W Kd Kc Kh", 10},
        {kBaseball, 6, "W Ad Ac 2h", 10},
        {kBaseball, 6, "W Kd Kc 2h", 6},
        {kBaseball, 6, "Kc Kd 2h 7s", 0},
        {kLow, 3, "Ad", 3},
        {kLow, 3, "2d", 0},
        {kLow, 4, "Ad Ac", 7},
        {kLow, 4, "2d 2c", 0},
        {kLow, 4, "Ad 4c", 7},
        {kLow, 4, "2d 8c", 3},
        {kLow, 4, "2d 9c", 0},
        {kLow, 5, "4d 4c 4h", 10},
        {kLow, 5, "Ad Ac 3h", 10},
        {kLow, 5, "Ad Ac 7h", 7},
        {kLow, 5, "Ad Ac Jh", 2},
        {kLow, 5, "2d 2c 3h", 0},
        {kLow, 5, "Ad 3d 5d", 10},
        {kLow, 5, "2d 7d 8d", 8},
        {kLow, 5, "2d 7d Kd", 3},
        {kLow, 5, "3c 4d 5h", 10},
        {kLow, 5, "6c 7d 8h", 5},
        {kLow, 5, "9c Td Jh", 1},
        {kLow, 5, "2c 7d Kh", 0},
        {kLow, 6, "2c 2d 5h 5s", 10},
        {kLow, 6, "Ac Ad 4h 3s", 10},
        {kLow, 6, "Ac Ad 8h 3s", 7},
        {kLow, 6, "Ac Ad Kh 3s", kPrevious},
        {kLow, 6, "8c 8d 2h 3s", 10},
        {kLow, 6, "9c 9d 2h 3s", 0},
        {kLow, 7, "2c 5c 8c Kc", 10},
        {kLow, 7, "2c 3d 4h 5s", 10},
        {kLow, 7, "5c 6d 7h 8s", 7},
        {kLow, 7, "9c Td Jh Qs", 5},
        {kLow, 7, "Ac 2d 3h 5s", 10},
        {kLow, 7, "4c 5d 6h 8s", 4},
        {kLow, 7, "5c 6d 7h 9s", 0},
        {kLow, 7, "2c 5c 8c Kd", 2},
        {kLow, 7, "2c 5d 8h Ks", 0},
    };
    // Look is an unscoped enum, so a failure prints it as a number: 0 high, 1 low, 2 Baseball.
    // EXPECT_EQ lets the remaining rows run.
    for (const Case& c : cases)
        EXPECT_EQ(Rate(c), c.expected) << c.look << " " << c.cardsHeld << " " << c.up;
}
} // namespace
