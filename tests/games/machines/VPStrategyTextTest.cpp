/*
 * Checks the strategy advice texts against stored expectations, then checks that the advisor only
 * gives codes that have a text. The texts are pinned by first line, length and hash, so the full
 * wording need not be repeated here. A second test covers the codes whose wording changes with the
 * machine kind and the codes that have no text. The last one runs the advisor over every hand of
 * each kind's deck and looks up each code it gave in the same text table, which ties the two
 * classes together.
 */
#include "games/machines/VPStrategyText.h"

#include "games/machines/VPBestHandAI.h"
#include "tests/games/machines/VPTestCards.h"

#include <cstring>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace
{
// Folds each byte into a 64-bit FNV-1a hash, stopping at the terminating zero. Order counts, so
// two swapped characters change the result as well as a replaced one.
uint64_t Fnv1a(const char* text)
{
    // The standard FNV-1a starting value, which is also the result for an empty text.
    uint64_t hash = 0xcbf29ce484222325ull;
    for (const char* at = text; *at != 0; ++at)
    {
        // The cast keeps a byte above 127 from being sign-extended where char is signed, which
        // would flip the upper bits and make the hash differ between platforms. The xor must come
        // before the multiplication, or this would be plain FNV-1.
        hash ^= static_cast<uint8_t>(*at);
        // The product wraps modulo 2^64, which is well defined for unsigned values and part of the
        // algorithm.
        hash *= 0x100000001b3ull;
    }
    return hash;
}

// One expected text. Length and hash work together: a wrong length points to added or lost
// characters, while a right length with a wrong hash points to changed ones.
struct TextCase
{
    AdviceCode code;
    MachineKind kind;
    const char* heading; // the first line
    // Counts the whole text with its line breaks, without the terminating zero.
    size_t length;
    uint64_t hash; // FNV-1a of the whole text, to catch a changed character anywhere
};

// Rows run in code order. Codes 36, 43 and 44 have one row per wording, each with a kind that
// selects it. Code 48 has no row because it has no text. Editing a text means updating its hash
// here, and its length and heading if they change too.
constexpr TextCase kTexts[] = {
    {0, 0, "All garbage: Discard and draw five cards.", 174, 0x0921ee3d8c316778ull},
    {1, 0, "Pat hand: Stand", 302, 0x185e22872a22213cull},
    {2, 0, "Four cards to a Royal Flush: Draw one card.", 706, 0x58f4bed0c0ddebeeull},
    {3, 0, "Four cards to a Royal Flush with one or two wild cards: Draw one.", 177,
     0x9cdc8482b1661e4full},
    {4, 0, "Four cards to a Joker Royal Flush: Draw one.", 214, 0xd76a8ff33126ab70ull},
    {5, 0, "Three cards to a Royal Flush: Draw two cards.", 671, 0xe113c40e0a24cb89ull},
    {6, 0, "Three cards to a Royal Flush with one wild card: Draw two cards.", 174,
     0x12e1eb9524e4d557ull},
    {7, 0, "Two cards to a Royal Flush: Draw three cards.", 161, 0x468f9ca4c68ec8beull},
    {8, 0, "Two cards to a Royal Flush with Jack, Queen, or King high: Draw three cards.", 260,
     0x5c58f251f1d6bd21ull},
    {9, 0, "Four cards to a Straight Flush (inside or outside draw): Draw one card.", 418,
     0x8b97c5982d3a59fdull},
    {10, 0,
     "Four cards to a Straight Flush with one wild card (inside or outside draw): Draw one card.",
     236, 0x76c9965759e8d96dull},
    {11, 0,
     "Four cards to a one or two Deuce Straight Flush (inside or outside draw): Draw one card.",
     234, 0xa37297e3e371492aull},
    {12, 0, "Three cards to a Straight Flush (inside or outside draw): Draw two cards.", 206,
     0x66f321be626018e6ull},
    {13, 0, "Three cards to a Straight Flush (outside draw): Draw two cards.", 195,
     0x8b79d2872e3b6463ull},
    {14, 0, "Three cards to a Straight Flush (inside draw): Draw two cards.", 194,
     0x53868010f968485aull},
    {15, 0, "Three cards to a Straight Flush (double inside draw): Draw two cards.", 202,
     0x97c1295d052781d3ull},
    {16, 0,
     "Three cards to a Straight Flush with a 10 or Jack high (inside or outside draws): Draw two "
     "cards.",
     354, 0x1409c5929c783414ull},
    {17, 0, "Three cards to a Straight Flush with one wild card: Draw two cards.", 200,
     0xa103874d6834db33ull},
    {18, 0, "Two cards to a Straight Flush: Draw three cards.", 238, 0x189d421c1c2bff92ull},
    {19, 0, "Four of a Kind: Draw one card.", 183, 0x3b1509651cdf929bull},
    {20, 0, "Four of a Kind with a Joker: Draw one card.", 210, 0x3c301c47a5516d9eull},
    {21, 0, "Four of a Kind with one or two wild cards: Draw one card.", 224,
     0x487772f9903606b8ull},
    {22, 0, "Four wild cards: Draw one card.", 128, 0xdc7a9716a7b5054full},
    {23, 0, "Four cards to a Straight: Draw one card.", 183, 0xcbeaa67bcfb42450ull},
    {24, 0, "Four cards to a Straight (outside draw): Draw one card.", 198, 0x9dfb017cd4acdaeeull},
    {25, 0, "Four cards to a Straight (inside draw): Draw one card.", 197, 0xfa75b46be2f6d203ull},
    {26, 0, "Four cards to a Straight with a Jack, Queen, or King high: Draw one card.", 267,
     0xcca40d2acb958ec9ull},
    {27, 0, "Four cards to a Straight with Ace high (inside draw): Draw one card.", 262,
     0x202b67f23a5c23c2ull},
    {28, 0, "Four cards to a Straight with two or three high cards (outside draw): Draw one card.",
     289, 0x9c3bf81653a2fd8bull},
    {29, 0,
     "Four cards to a Straight with fewer than two high cards (outside draw): Draw one card.", 275,
     0x5f52806918de2e99ull},
    {30, 0, "Four cards to a Straight with an Ace (inside draw): Draw one card.", 244,
     0x7ae0b53eb43788afull},
    {31, 0,
     "Four cards to a Straight with fewer than three high cards (outside draw): Draw one card.",
     277, 0x4707f405c4191a13ull},
    {32, 0, "Four cards to a Straight with three high cards (outside draw): Draw one card.", 267,
     0xacab45d63bebcf59ull},
    {33, 0, "Four cards to a Straight with three high cards (inside draw): Draw one card.", 266,
     0xefecf1a898a3bef4ull},
    {34, 0, "Four cards to a Straight with one wild card: Draw one card.", 202,
     0x1807e0a745acf22eull},
    {35, 0, "Four cards to a Flush: Draw one card.", 207, 0x90be75ded1c472f8ull},
    {36, 8, "Four cards to a Joker Flush: Draw one card.", 237, 0x4c82694c9a7487adull},
    {36, 10, "Four cards to a Flush with one wild card (inside or outside draw): Draw one card.",
     208, 0xb1215d49fa88cbfeull},
    {37, 0, "Four cards to a Joker Flush with Ace or King: Draw one card.", 168,
     0x75b7c6dc907a8f83ull},
    {38, 0, "Three cards to a Flush: Draw two cards.", 215, 0x011a6891a16706cfull},
    {39, 0, "Three of a Kind: Draw two cards.", 186, 0x1f6d41403640379eull},
    {40, 0, "Three of a Kind with one wild card: Draw two cards.", 248, 0xe250e339a5845b34ull},
    {41, 0, "Three wild cards and two garbage cards: Draw two cards.", 272, 0x24fdd1ca8c2877a3ull},
    {42, 0, "Two Pair: Draw one card.", 116, 0xffb766b24cd2a5deull},
    {43, 3, "Pair of 10's or better: Draw three cards.", 192, 0xd77e32975d58ef2cull},
    {43, 0, "Pair of Jacks or better: Draw three cards.", 194, 0x0b075a7a07dc3736ull},
    {43, 8, "Two Kings or two Aces: Draw three cards.", 158, 0x445e7345de0b289aull},
    {44, 8, "Joker plus King or better: Draw three cards.", 153, 0x8dce71b5e5f1591cull},
    {44, 9, "Joker plus Jack or better: Draw three cards.", 195, 0x0512bd5ac975cb04ull},
    {45, 0, "Low pair: Draw three cards.", 216, 0x01c207b16c457b10ull},
    {46, 0, "One Pair: Draw three cards.", 194, 0x3c6e2e4c69d466e6ull},
    {47, 0, "Two wild cards and three garbage cards: Draw three cards.", 208,
     0x6ac01eb4b4fe400aull},
    {49, 0, "One wild card plus garbage: Draw four cards.", 168, 0xb4f04bd649eb23faull},
    {50, 0, "Ace and King: Draw three cards.", 150, 0x256a7e9ca6376f41ull},
    {51, 0, "Ace or King: Draw four cards.", 150, 0x0a9a4a32ae7a2b40ull},
    {52, 0, "One, two, or three high cards: Draw four, three, or two cards.", 187,
     0x177d1336e7bac816ull},
};

TEST(VPStrategyText, EveryTextCharacterForCharacter)
{
    for (const TextCase& c : kTexts)
    {
        const char* text = VPStrategyText::For(c.code, c.kind);
        // Stops the test on a missing text, since building a std::string from a null pointer below
        // is undefined. The code is widened so that it prints as a number even if its type is
        // char-sized.
        ASSERT_NE(text, nullptr) << int32_t{c.code};
        const std::string whole = text;
        // A text without a line break is compared whole, because find then returns npos and substr
        // takes everything.
        EXPECT_EQ(whole.substr(0, whole.find('\n')), c.heading) << int32_t{c.code};
        EXPECT_EQ(whole.size(), c.length) << int32_t{c.code};
        EXPECT_EQ(Fnv1a(text), c.hash) << int32_t{c.code};
        // Strictly less, so that the terminating zero also fits in a buffer of that size.
        EXPECT_LT(whole.size(), size_t{VPStrategyText::kBufferSize});
    }
}

TEST(VPStrategyText, TheMachineDependentTextsFollowTheKind)
{
    // Only for codes that have a text, as the result goes straight into a std::string. The codes
    // expected to give null are therefore checked directly below.
    auto heading = [](AdviceCode code, MachineKind kind)
    {
        const std::string text = VPStrategyText::For(code, kind);
        return text.substr(0, text.find('\n'));
    };
    EXPECT_EQ(heading(43, 3), "Pair of 10's or better: Draw three cards.");
    EXPECT_EQ(heading(43, 4), "Pair of 10's or better: Draw three cards.");
    EXPECT_EQ(heading(43, 2), "Pair of Jacks or better: Draw three cards.");
    EXPECT_EQ(heading(43, 8), "Two Kings or two Aces: Draw three cards.");
    EXPECT_EQ(heading(36, 10),
              "Four cards to a Flush with one wild card (inside or outside draw): Draw one card.");
    EXPECT_EQ(heading(36, 8), "Four cards to a Joker Flush: Draw one card.");
    EXPECT_EQ(heading(44, 8), "Joker plus King or better: Draw three cards.");
    EXPECT_EQ(heading(44, 9), "Joker plus Jack or better: Draw three cards.");
    // A gap inside the range of codes, then the first value past the last text, then a negative
    // code.
    EXPECT_EQ(VPStrategyText::For(48, 0), nullptr);
    EXPECT_EQ(VPStrategyText::For(53, 0), nullptr);
    EXPECT_EQ(VPStrategyText::For(-1, 0), nullptr);
}

// Every hand the kind's deck can deal gets holds of distinct cards and a code with a text; the
// codes whose text depends on the machine come only from the kinds that have one.
class VPAdviceEveryHand : public testing::TestWithParam<MachineKind>
{
};

// Faults and codes are gathered during the sweep and judged after it, so a broken rule gives a few
// failures instead of one for each of millions of hands.
TEST_P(VPAdviceEveryHand, GivesOnlyCodesThatHaveTexts)
{
    const MachineKind kind = GetParam();
    VPBestHandAI advisor;
    std::set<int32_t> codes;
    int32_t faults = 0;
    ForEveryHand(kind,
                 [&](const std::vector<VPHandCards::Card>& cards)
                 {
                     const VPHandCards hand = VPHandCards::Sorted(cards.data(), 5);
                     // Must run before GetAdvice and GetHolds, which report on the hand chosen
                     // here. The same advisor serves the whole sweep, so anything left over from
                     // the previous hand would be counted against this one.
                     advisor.ChooseHolds(kind, hand);
                     codes.insert(advisor.GetAdvice());
                     // Bit n is set once card position n has been held, and it starts empty for
                     // each hand.
                     uint32_t seen = 0;
                     for (int8_t hold : advisor.GetHolds())
                     {
                         if (hold == VPBestHandAI::kNoHold)
                             continue;
                         // The whole condition is evaluated before the ?:, so each bad hold adds
                         // one. Holds 0, 2, 2 take seen from 0 to 1 to 5, and the third finds bit
                         // 2 already set and counts as a fault.
                         faults += hold < 0 || hold > 4 || (seen >> hold) & 1 ? 1 : 0;
                         seen |= 1u << hold;
                     }
                 });
    EXPECT_EQ(faults, 0);
    for (int32_t code : codes)
        EXPECT_NE(VPStrategyText::For(static_cast<AdviceCode>(code), kind), nullptr) << code;
    // Each comparison works both ways: the code must turn up for at least one hand of the listed
    // kinds and for no hand of the others. A new kind that gives one of these codes needs its
    // number added here.
    EXPECT_EQ(codes.count(36) > 0, kind == 8 || kind == 10);
    EXPECT_EQ(codes.count(43) > 0, kind <= 4 || kind == 8);
    EXPECT_EQ(codes.count(44) > 0, kind == 8 || kind == 9);
}

// Range leaves out its end value, so the kinds run from 0 to kKinds - 1.
INSTANTIATE_TEST_SUITE_P(EveryKind, VPAdviceEveryHand, testing::Range(0, VPKinds::kKinds));
} // namespace
