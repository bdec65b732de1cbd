#include "games/machines/VPBestHandAI.h"
#include "tests/games/machines/VPTestCards.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
// The advised cards by name, sorted, so that a case reads as the cards a player keeps.
std::string HeldCards(const VPBestHandAI& advisor, const VPHandCards& hand)
{
    std::vector<std::string> names;
    for (int8_t hold : advisor.GetHolds())
    {
        if (hold != VPBestHandAI::kNoHold)
            names.push_back(VPCardName(hand.At(hold)));
    }
    std::sort(names.begin(), names.end());
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : " ") + name;
    return text;
}

std::string Sorted(const std::string& cards)
{
    std::vector<std::string> names;
    for (const VPHandCards::Card& card : VPCardList(cards))
        names.push_back(VPCardName(card));
    std::sort(names.begin(), names.end());
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : " ") + name;
    return text;
}

struct AdviceCase
{
    MachineKind kind;
    const char* hand;
    const char* held;
    AdviceCode code;
};

constexpr AdviceCase kCases[] = {
    // Four to a royal is drawn to, even out of a made flush.
    {0, "Ks Qs Js Ts 3h", "Js Ks Qs Ts", 2},
    {0, "Ks Qs Js Ts 3s", "Js Ks Qs Ts", 2},
    // Three to a royal that spans five ranks gives way on kind 0, not on kind 1.
    {0, "Th Qh Ah 4c 7d", "Ah Qh", 52},
    {1, "Th Qh Ah 4c 7d", "Ah Qh Th", 5},
    // A flush draw comes before a low pair; three to a straight flush does not.
    {0, "5h 5c 8h Jh Kh", "5h 8h Jh Kh", 35},
    {0, "5h 5c 6h 7h Kd", "5c 5h", 45},
    {0, "Jc Qd Ah 3s 7c", "Ah Jc Qd", 52},
    {0, "Jc Qd Kh As 3c", "As Jc Kh Qd", 32},
    {2, "5s 7s 9s Jh Qh", "Jh Qh", 7},
    {5, "4c 4d 9h 9s Kc", "4c 4d", 46},
    {5, "2c 7d 7h Jc 4s", "2c 7d 7h", 40},
    {5, "2c 2d 2h 7s 9c", "2c 2d 2h", 41},
    {8, "3c 6d 9h Ks Ad", "Ad Ks", 50},
    {8, "3c 6d 9h Kc Ks", "Kc Ks", 43},
    {9, "3c 6d 8h Qs Jk", "Jk Qs", 44},
    {10, "2c 2d 2h 2s 9c", "2c 2d 2h 2s", 22},
    {10, "2c 2d 2h Jk 5s", "2c 2d 2h Jk", 22},
    {0, "2c 3d 5h 7s 9d", "", 0},
    // A dealt straight flush stands where four to a royal would otherwise break it.
    {0, "9s Ts Js Qs Ks", "9s Js Ks Qs Ts", 1},
    {1, "9s Ts Js Qs Ks", "9s Js Ks Qs Ts", 1},
    {2, "9s Ts Js Qs Ks", "9s Js Ks Qs Ts", 1},
    {3, "9s Ts Js Qs Ks", "9s Js Ks Qs Ts", 1},
    {4, "9s Ts Js Qs Ks", "9s Js Ks Qs Ts", 1},
    {8, "9s Ts Js Qs Ks", "9s Js Ks Qs Ts", 1},
    {9, "9s Ts Js Qs Ks", "9s Js Ks Qs Ts", 1},
    {0, "Ts Js Qs Ks As", "As Js Ks Qs Ts", 1},
    // With the joker, three to a royal would break a joker straight flush.
    {8, "8s Ts Js Qs Jk", "8s Jk Js Qs Ts", 1},
    {9, "8s Ts Js Qs Jk", "8s Jk Js Qs Ts", 1},
    {8, "Ts Js Qs 4h Jk", "Jk Js Qs Ts", 4},
    // Where the top pays are large enough, breaking the straight flush is right.
    {5, "9s Ts Js Qs Ks", "Js Ks Qs Ts", 2},
    {10, "9s Ts Js Qs Ks", "Js Ks Qs Ts", 2},
};

TEST(VPChooseHolds, AdvisesTheCardsAndTheText)
{
    VPBestHandAI advisor;
    for (const AdviceCase& c : kCases)
    {
        const VPHandCards hand = VPHand(c.hand);
        advisor.ChooseHolds(c.kind, hand);
        EXPECT_EQ(HeldCards(advisor, hand), Sorted(c.held)) << "kind " << c.kind << ": " << c.hand;
        EXPECT_EQ(int32_t{advisor.GetAdvice()}, int32_t{c.code})
            << "kind " << c.kind << ": " << c.hand;
    }
}

TEST(VPChooseHolds, StoresTheDealtCategoryAndMarksAdvisedIndices)
{
    VPBestHandAI advisor;
    const VPHandCards hand = VPHand("Ks Kd 4c 7h 9s");
    advisor.ChooseHolds(8, hand);
    EXPECT_EQ(advisor.GetCategory(), 10);
    // Sorted: 4c 7h 9s Kd Ks; the kings are held.
    EXPECT_FALSE(advisor.IsAdvised(0));
    EXPECT_TRUE(advisor.IsAdvised(3));
    EXPECT_TRUE(advisor.IsAdvised(4));
    EXPECT_FALSE(advisor.IsAdvised(-1));
    advisor.ChooseHolds(11, hand);
    EXPECT_EQ(advisor.GetCategory(), -1);
    EXPECT_EQ(advisor.GetAdvice(), 0);
    EXPECT_FALSE(advisor.IsAdvised(3));
}
} // namespace
