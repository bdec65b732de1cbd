/*
 * Turns a blackjack position into English advice: count lines, betting text, a list of moves, and
 * a report on one hand with a marker position on a chart. ReportHand reads the totals and the
 * up-card, has ReasonText pick a numbered text, wraps it with HandReportText, and maps the action
 * to a chart cell. The action comes from the caller while the reason is worked out from total,
 * up-card and permitted moves, so both must describe the same hand. The card ranges in the reason
 * helpers mirror the strategy table in BjAI.cpp and have to change with it.
 */
#include "games/blackjack/BjAdvice.h"

#include "games/blackjack/BjAI.h"
#include "games/blackjack/BjActions.h"
#include "games/blackjack/BjCard.h"
#include "games/blackjack/BjCount.h"
#include "games/blackjack/BjHand.h"

#include <string_view>

namespace
{
// The reasons by number: kReasons[n - 1] is reason n. "%hd" stands for the dealer's expected
// total.
constexpr const char* kReasons[] = {
    "Throw caution to the wind -- there is no risk of busting!", // R1
    "The dealer has a relatively weak up-card, and you want to take advantage of that! "
    "Splitting 2's allows you to start two new hands against a weak dealer up-card. Not "
    "splitting the pair of 2's leaves you at 4, a very weak position.", // R2
    "The dealer is strong and you don't want to put more money on the table by splitting the "
    "2's.  Take the hit!", // R3
    "The dealer has a relatively weak up-card, and you want to take advantage of that! "
    "Splitting 3's allows you to start two new hands against a weak dealer up-card. Not "
    "splitting the pair of 3's leaves you at 6, a very weak position.", // R4
    "The dealer is strong and you don't want to put more money on the table by splitting the "
    "3's.  Take the hit!", // R5
    "Although the dealer is relatively weak, you don't want to split the 4's because you would "
    "be most likely starting over with two weak hands.", // R6
    "The dealer is relatively strong and you don't want to put more money on the table by "
    "splitting the 4's.", // R7
    "The dealer has a very weak up-card, and you want to take advantage of that! Splitting 4's "
    "allows you to put more money on the table and start two new hands against a very weak "
    "dealer up-card - even though your position is not the greatest.", // R8
    "The dealer has a weak up-card, take advantage of the opportunity!  Double your bet and "
    "hope you catch a 10 or an Ace.  Even if you don't, the dealer is likely to bust.", // R9
    "This allows you to double your bet when you are in a strong position.  Hope to catch a "
    "10, then you will be in the driver's seat with 20.  You don't want to split the 5's "
    "because you would be starting over with two miserable foundations.", // R10
    "You have a strong foundation, but the dealer has a strong up-card.  You don't want to "
    "split or double because you would be putting more money on the table when the dealer is "
    "strong.", // R11
    "You are in a strong position with a 10 hand.  Your next card could very likely be a 10 "
    "(10, J, Q, or K) which puts you in charge at 20.  Take advantage of the opportunity!", // R12
    "The dealer is in a very strong position. Don't double!  Even though your position is also "
    "relatively strong, don't throw additional money on the table.", // R13
    "You are in a very strong position with an 11 hand.  Take advantage of the opportunity!  "
    "Double your bet and hope you catch a 10 (10, J, Q, or K) - the odds are heavily in your "
    "favor.", // R14
    "The dealer is in a very strong position.  Don't double!  It is very unlikely that the "
    "dealer will bust.  Even though your position is also strong, don't throw additional money "
    "on the table.", // R15
    "Always split Aces, this allows you to start two new hands with the best possible value to "
    "take a hit on: 11!", // R16
    "The dealer has a weak up-card, and you want to take advantage of that! Splitting 6's "
    "allows you to put more money on the table and start two new hands against a weak dealer "
    "up-card.", // R17
    "Assume the dealer has a 10-value card underneath which results in %hd.  Take a hit - your "
    "12 won't beat that!  You don't want to split because you would be putting more money on "
    "the table when the dealer is strong and your position is weak.", // R18
    "The dealer has an extremely strong up-card and is very likely to land between 17 and 21.  "
    "Take a hit -- your 12 won't win if the dealer doesn't bust!  You don't want to split "
    "because you would be putting more money on the table when the dealer is strong and your "
    "position is weak.", // R19
    "The only cards that can break you are 10-value cards.  The dealer has a very good chance "
    "of getting 17-21.  You are advised to hit in order to keep pace with the dealer.  Yes, "
    "this is a hard one to swallow!\n\nNote: When the true count is high (2 or greater) you "
    "may wish to stand in this situation.  This is because a high true count means the deck is "
    "10-rich and therefore the dealer is more likely to bust.", // R20
    "The dealer has a very weak up-card.  Assume the dealer has a 10-value card underneath "
    "which yields a total of %hd.  The dealer will likely bust!", // R21
    "The dealer has a relatively strong up-card.  Assume the dealer has a 10-value card "
    "underneath which results in %hd.  Your 12 won't beat that!", // R22
    "The dealer has an extremely strong up-card and is very likely to land between 17 and 21.  "
    "Your 12 won't beat that!", // R23
    "The dealer has a very weak up-card and will likely bust.  You want to take advantage of "
    "that!  Doubling down allows you to put more money on the table against a very weak dealer "
    "up-card.  Having an Ace increases your leverage -- you can't bust.\n\nNote:  If the rules "
    "don't allow doubling in this situation then a hit is recommended.", // R24
    "The dealer has a weak up-card.  Don't risk busting when it is likely the dealer will "
    "bust.  Assume the dealer has a 10-value card underneath which yields a %hd.  The dealer "
    "will likely bust!\n\nNote: When the True Count is low (-2 or less) you may wish to hit in "
    "this situation.  This is because a low True Count means the deck is low-card rich and you "
    "and the dealer are less likely to bust.", // R25
    "The dealer has a weak up-card.  Don't risk busting when it is likely the dealer will "
    "bust.  Assume the dealer has a 10-value card underneath which yields a %hd.  The dealer "
    "will likely bust!\n\n", // R26
    "The dealer has a relatively strong up-card.  Assume the dealer has a 10-value card "
    "underneath which results in %hd.  Take a hit to give yourself a chance of getting to the "
    "17-21 range.", // R27
    "The dealer has an extremely strong up-card and is very likely to land in between 17 and "
    "21.  Take a hit to give yourself a chance of getting to the 17-21 range.", // R28
    "The dealer has a weak up-card.  Don't risk busting when it is likely the dealer will "
    "bust.  Assume the dealer has a 10-value card underneath which yields a %hd.  The dealer "
    "will likely bust!", // R29
    "The dealer has a relatively strong up-card.   Assume the dealer has a 10-value card "
    "underneath which results in %hd.  Take a hit to give yourself a chance of getting to the "
    "17-21 range.", // R30
    "The dealer has an extremely strong up-card and is very likely to land between 17 and 21.  "
    "Take a hit to give yourself a chance of getting to the 17-21 range.", // R31
    "The dealer has a relatively weak up-card, and you want to take advantage of that!  "
    "Splitting 7's allows you to start two new hands against a weak dealer up-card.  Not "
    "splitting the pair of 7's leaves you at 14, a very weak position.", // R32
    "The dealer is in a strong position.  You do not want to split the 7's, because this would "
    "require putting more money on the table. Assume the dealer has a ten-value card "
    "underneath which results in %hd.  Take a hit to give yourself a chance of getting to the "
    "17-21 range.", // R33
    "The dealer is in an extremely strong position and is very likely to land in between 17 "
    "and 21.  You do not want to split the 7's, because this would require putting more money "
    "on the table.  Take a hit to give yourself a chance of getting to the 17-21 range.", // R34
    "The dealer has a strong up-card and you are very weak with a 15.  Limit your losses by "
    "surrendering half of your bet.", // R35
    "Throw caution to the wind -- there is no risk of busting!  Doubling down is not "
    "recommended, however, because the dealer is strong.", // R36
    "If you can avoid having 16 as your hand count, go for it!  Splitting 8's allows you to "
    "start two new hands with reasonable starting points -- each with 8.", // R37
    "The dealer has a strong up-card and you are very weak with 16.  Limit your losses by "
    "surrendering half of your bet.", // R38
    "The dealer has a relatively strong up-card.  Assume the dealer has a ten-value card "
    "underneath which results in %hd.  Take a hit to give yourself a chance of getting to the "
    "17-21 range.", // R39
    "The dealer has a very strong up-card.  Assume the dealer has a ten-value card underneath "
    "which results in %hd.  Take a hit to give yourself a chance of getting to the 17-21 "
    "range.\n\nWhen the True Count is high (2 or greater) you may wish to stand in this "
    "situation.  This is because when the True Count is high the deck is 10-rich and you will "
    "likely bust if you hit a 16.",                                            // R40
    "It is not advisable to stay on a soft 17.  There is no risk in hitting.", // R41
    "The dealer has a weak up-card and will likely bust.  You want to take advantage of that!  "
    "Doubling down allows you to put more money on the table against a weak dealer up-card.  "
    "Having an Ace increases your leverage -- you can't bust.\n\nNote:  If the rules don't "
    "allow doubling in this situation then a hit is recommended.", // R42
    "It is not advisable to stay on a soft 17.  There is no risk in hitting.  Don't double "
    "because the dealer is strong.",                                      // R43
    "The risk of busting is very high and you already have a good hand.", // R44
    "The dealer's 2 is a neutral up-card.  You have 18 and could easily worsen your hand if "
    "you hit.", // R45
    "The dealer's up-card is weak.  You have 18 and could easily worsen your hand if you hit.", // R46
    "The dealer has a weak up-card and will likely bust.  You want to take advantage of that!  "
    "Doubling down allows you to put more money on the table against a weak dealer up-card.  "
    "Having an Ace increases your leverage -- you can't bust.\n\nNote:  If the rules don't "
    "allow doubling in this situation then standing is recommended.", // R47
    "You have a soft 18.  Expecting a 10 down card, the dealer would have %hd.  A win or a "
    "push doesn't sound too bad!", // R48
    "You have a soft 18.  Expecting a 10 down card, the dealer would have %hd.  A win or a "
    "push doesn't sound too bad!  Don't double because the dealer is strong.", // R49
    "You have a soft 18.  Expecting a 10 down card, the dealer would have %hd.  You lose!  "
    "With your Ace, you can take at least one hit without busting.", // R50
    "You have a soft 18, but the dealer is so unlikely to bust that an 18 doesn't carry its "
    "normal security.  Try to improve your situation -- with your Ace, you can take at least "
    "one hit without busting.", // R51
    "Take advantage of the dealer's weak up-card!  Splitting 9's allows you to start two new "
    "hands with good foundations against a weak dealer up-card that will likely lead to the "
    "dealer busting.  This allows you to get more money on the table when the dealer is "
    "vulnerable.", // R52
    "Don't break up a winner!  It is likely that you already have the dealer beat:  18 vs. 17 "
    "(assuming the dealer's down card is a 10).", // R53
    "By splitting the 9's, you are hoping to pick up two 10's.  The resulting two 19's will "
    "beat an expected dealer 18.  Standing results in an expected push, 18 vs. 18.", // R54
    "By splitting the 9's, you are hoping to pick up two 10's.  You'll be happy to escape this "
    "situation breaking even.  Standing results in an expected loss, 18 vs. 19.", // R55
    "The dealer has a very strong up-card.  Limit your losses, stand!  If you split your 9's "
    "then you have put more money on the table when the dealer has a very strong position.  "
    "Two 19's vs. a dealer 20 is not a happy ending.",          // R56
    "You are already holding a likely winner, 19.  Don't hit!", // R57
    "You are already holding a likely winner, 20.  Don't hit!", // R58
    "You have a very strong hand, don't screw it up!  Although casinos allow you to split any "
    "two 10-value cards in your original hand, this is a very foolish move.",            // R59
    "You can't do any better than 21.  Breathe easy and watch the other players sweat.", // R60
};

// Up-card values run from 2 to 11 with the ace at the top, so a test such as up <= kTen means
// anything but an ace.
constexpr int32_t kAce = 11;
// Also the value assumed for the dealer's hidden card: up + kTen is the total quoted in a reason,
// so a 7 gives 17.
constexpr int32_t kTen = 10;

// The text of a reason, with the dealer's expected total in place of "%hd".
std::string Reason(int32_t number, int32_t expected = 0)
{
    // The number must lie in 1 to 60, as it becomes an array index without a check.
    std::string text = kReasons[number - 1];
    constexpr std::string_view kPlace = "%hd";
    // Replacing the first placeholder is enough because no text holds two. A text without one
    // ignores `expected`, while a text with one needs it passed, or the player would read a total
    // of 0.
    if (const auto at = text.find(kPlace); at != std::string::npos)
        text.replace(at, kPlace.size(), std::to_string(expected));
    return text;
}

// Serves soft 13 to 16, since MiddleReason takes soft 12 out first. These hands cannot bust on one
// card, because the ace can drop from 11 to 1, so the choice is between hitting and doubling.
std::string SoftReasonBelow17(int32_t total, int32_t up, bool canDouble)
{
    // Soft 13 and 14 double only against a 5 or 6, so a dealer's 4 gets the plain no-risk text
    // here but the doubling text for 15 and 16. Against a 6, text 24 is used even when doubling is
    // closed; its closing note then tells the player to hit.
    if (total <= 14)
        return Reason(up == 6 || (up == 5 && canDouble) ? 24 : 1);
    if (canDouble && up >= 4 && up <= 6)
        return Reason(24);
    // Text 36 adds why not to double, which matters only if doubling was open. A soft 16 against a
    // 9 gets 36 with doubling open and 1 without.
    return Reason(canDouble && up >= 7 ? 36 : 1);
}

// A hard 12 that may be split is a pair of sixes, because two aces make a soft 12 and are answered
// in MiddleReason.
std::string HardTwelveReason(int32_t up, bool canSplit)
{
    // Sixes split against 2 to 6 and hit otherwise. An 8 gives text 18 with an expected total of
    // 18 filled in. An ace has its own text without a total, because 11 + 10 would promise the
    // player a dealer 21 rather than a range.
    if (canSplit)
        return up <= 6 ? Reason(17) : up <= kTen ? Reason(18, up + kTen) : Reason(19);
    // The 2 and 3 are kept apart from the other low cards because the strategy table hits a hard
    // 12 against them and stands only against 4 to 6.
    if (up <= 3)
        return Reason(20);
    if (up <= 6)
        return Reason(21, up + kTen);
    return up <= kTen ? Reason(22, up + kTen) : Reason(23);
}

// No split flag is needed, since 13 is odd and no pair can make it.
std::string HardThirteenReason(int32_t up)
{
    // Both low ranges advise standing, but the text for 2 and 3 adds a note about hitting at a low
    // true count. A 3 quotes 13 from text 25, and a 4 quotes 14 from text 26.
    if (up <= 3)
        return Reason(25, up + kTen);
    if (up <= 6)
        return Reason(26, up + kTen);
    return up <= kTen ? Reason(27, up + kTen) : Reason(28);
}

// A hard 14 with a split open is a pair of sevens; without one, the hand is treated like any other
// 14.
std::string HardFourteenReason(int32_t up, bool canSplit)
{
    // The split range reaches one card further than for sixes. A 7 still splits with text 32, an 8
    // hits with text 33 and quotes 18, and an ace gets 34.
    if (canSplit)
        return up <= 7 ? Reason(32) : up <= kTen ? Reason(33, up + kTen) : Reason(34);
    if (up <= 6)
        return Reason(29, up + kTen);
    return up <= kTen ? Reason(30, up + kTen) : Reason(31);
}

std::string HardFifteenReason(int32_t up, bool canSurrender)
{
    if (up <= 6)
        return Reason(29, up + kTen);
    // The strategy table surrenders a 15 only to a ten-value card. This test must come before the
    // next line, which would otherwise answer a 10 with the hit text and a total of 20.
    if (up == kTen && canSurrender)
        return Reason(35);
    return up <= kTen ? Reason(27, up + kTen) : Reason(31);
}

std::string HardSixteenReason(int32_t up, const BjActions& can)
{
    // Eights split against every up-card, so the split is tested before the dealer's card is
    // looked at. Placed lower, a pair of eights against a 6 would be told to stand, and against a
    // 10 to surrender.
    if (can.split)
        return Reason(37);
    if (up <= 6)
        return Reason(29, up + kTen);
    // A 9, a 10 and an ace call for surrender when it is open. Otherwise they fall through: the 9
    // quotes 19, the 10 quotes 20 with a note on the true count, and the ace shares its text with
    // a 15.
    if (up >= 9 && can.surrender)
        return Reason(38);
    if (up <= 9)
        return Reason(39, up + kTen);
    return up == kTen ? Reason(40, up + kTen) : Reason(31);
}

std::string SoftSeventeenReason(int32_t up, bool canDouble)
{
    // The 2 is answered apart from the other low cards because soft 17 doubles only against 3 to
    // 6.
    if (up == 2)
        return Reason(41);
    // With doubling closed, the advice drops back to hitting, not standing, so the text is the
    // same as for a 2.
    if (up <= 6)
        return Reason(canDouble ? 42 : 41);
    return Reason(43);
}

// Soft 18 is the soft total whose advice can be to double, stand or hit, depending on the up-card.
// A double that is not open becomes a stand here, as in BjAI::DoubleDownOr for the soft 18 row.
std::string SoftEighteenReason(int32_t up, bool canDouble)
{
    if (up == 2)
        return Reason(45);
    if (up <= 6)
        return Reason(canDouble ? 47 : 46);
    // An expected 17 loses to the player's 18 and an expected 18 ties it, so 7 and 8 share a text.
    // From 9 up the expected total is 19 or more, and the advice turns to hitting.
    if (up <= 8)
        return Reason(canDouble ? 49 : 48, up + kTen);
    return up <= kTen ? Reason(50, up + kTen) : Reason(51);
}

// Reached only when the split is open. Nines stand against 7, 10 and ace and split against the
// rest, so the ranges are not one unbroken run.
std::string NinesReason(int32_t up)
{
    if (up <= 6)
        return Reason(52);
    constexpr int32_t kByUpCard[] = {53, 54, 55}; // 7, 8, 9
    // The array starts at an up-card of 7: an 8 reads entry 1, text 54. The test on 9 keeps tens
    // and aces, which share text 56, from reading past its end.
    return Reason(up <= 9 ? kByUpCard[up - 7] : 56);
}

// Totals up to 11 cannot bust on one card, so text 1 is the answer whenever no split or double is
// at stake. The split flag is what identifies a pair: twos at 4, threes at 6, fours at 8 and fives
// at 10.
std::string LowReason(int32_t total, int32_t up, const BjActions& can)
{
    switch (total)
    {
        case 4:
            // Twos, like the threes below, split against 2 to 7. A 7 gives text 2 and an 8 gives
            // text 3.
            return can.split ? Reason(up >= 8 ? 3 : 2) : Reason(1);
        case 6:
            return can.split ? Reason(up >= 8 ? 5 : 4) : Reason(1);
        case 8:
            if (!can.split)
                return Reason(1);
            // Fours split only against a 5 or 6, which get text 8. A lower card gives text 6 and a
            // higher one text 7, both arguing against the split.
            return Reason(up < 5 ? 6 : up > 6 ? 7 : 8);
        case 9:
            return Reason(can.doubleDown && up >= 3 && up <= 6 ? 9 : 1);
        case 10:
            // Fives come before the plain 10 because their texts also explain why the pair is not
            // split. The advice itself is the same as for other tens: double up to a dealer's 9,
            // hit from a 10.
            if (can.split)
                return Reason(up >= kTen ? 11 : 10);
            return can.doubleDown ? Reason(up >= kTen ? 13 : 12) : Reason(1);
        case 11:
            // An 11 doubles against everything except an ace, one card further than a 10 does.
            return can.doubleDown ? Reason(up == kAce ? 15 : 14) : Reason(1);
        default:
            // Totals 5 and 7 end here: they are odd, so never a pair, and too low for doubling to
            // be advised.
            return Reason(1);
    }
}

std::string HighReason(int32_t total, int32_t up, bool soft, const BjActions& can)
{
    if (soft)
    {
        // The index is total - 19, so 17 and 18 have to be taken out by the conditions below
        // first, and ReasonText must have kept out anything above 21. A soft 20 reads entry 1,
        // text 58.
        constexpr int32_t kSoftStands[] = {57, 58, 60}; // 19, 20, 21
        return total == 17   ? SoftSeventeenReason(up, can.doubleDown)
               : total == 18 ? SoftEighteenReason(up, can.doubleDown)
                             : Reason(kSoftStands[total - 19]);
    }
    if (total == 21)
        return Reason(60);
    // A splittable 18 is a pair of nines, and a splittable 20 is two ten-value cards. Both need
    // their own texts before the general one; with the split closed they get text 44, like a hard
    // 17 or 19.
    if (total == 18 && can.split)
        return NinesReason(up);
    if (total == 20 && can.split)
        return Reason(59);
    return Reason(44);
}

std::string MiddleReason(int32_t total, int32_t up, bool soft, const BjActions& can)
{
    // Only two aces make a soft 12, one counted as 11 and the other as 1. The test must precede
    // the general soft branch, whose texts speak of hitting and doubling.
    if (total == 12 && soft)
        return Reason(16);
    // Soft hands leave before the switch, because its cases are written for totals that a ten can
    // bust.
    if (soft)
        return SoftReasonBelow17(total, up, can.doubleDown);
    switch (total)
    {
        case 12:
            return HardTwelveReason(up, can.split);
        case 13:
            return HardThirteenReason(up);
        case 14:
            return HardFourteenReason(up, can.split);
        case 15:
            return HardFifteenReason(up, can.surrender);
        // Only 16 is left, as ReasonText passes 12 to 16 to this function. It needs the whole set
        // of moves because both a split and a surrender can change its text.
        default:
            return HardSixteenReason(up, can);
    }
}

// The three bands of the true count that the bet strategy speaks of.
enum class Band
{
    // The order of the bands matters: BetStrategyText uses the enumerator's number as an index
    // into kBetBodies.
    kRich,
    kNeutral,
    kPoor
};

Band BandOf(int32_t trueCount)
{
    // The limits belong to the outer bands, so 2 is rich, -2 is poor, and neutral covers just -1,
    // 0 and 1.
    return trueCount >= 2 ? Band::kRich : trueCount <= -2 ? Band::kPoor : Band::kNeutral;
}

constexpr const char* kBetIntroduction =
    "It is beneficial to know whether the remaining cards to be dealt are 10-rich (have more "
    "10-value cards than low cards) or 10-poor (have more low value cards than 10-value cards).";

// One paragraph per Band, in the enumerators' order. Each brings its own blank lines before and
// after, so the introduction and summary can be joined to it directly.
constexpr const char* kBetBodies[] = {
    "\n\nA 10-rich deck is advantageous to the player because the dealer is more likely to bust.  "
    "Therefore, bet more aggressively when you know or feel the remaining deck has a higher ratio "
    "of 10-value cards (example: if you see an unusually high number of low cards being dealt "
    "early in the deck then raise your bet on the next deal).\n\n",
    "\n\nA 10-neutral deck warrants betting as you normally would.\n\n",
    "\n\nA 10-poor deck is advantageous to the house because the dealer is less likely to bust.  "
    "Therefore, bet conservatively when you know or feel the remaining deck has a lower ratio of "
    "10-value cards (example: if you see an unusually high number of 10-value cards being dealt "
    "early in the deck then lower your bet on the next deal).\n\n",
};

// Rates the aces by the number of unseen cards per ace left, so a high ratio means aces are
// scarce. A standard deck has 13 cards per ace, which lies between the limits. 40 unseen cards
// with 2 aces give 20, Poor; 32 with 4 give 8, Rich.
const char* AceRichness(const BjCount& count, int32_t acesLeft, int32_t cardsInShoe)
{
    constexpr double kPoorRatio = 19.5;
    constexpr double kRichRatio = 8.67;
    if (count.GetCardsCounted() == 0)
        return "Neutral";
    // Has to come before the division below, which needs at least one ace.
    if (acesLeft <= 0)
        return "Poor";
    // Held as a double so that the division keeps its fraction: 39 unseen cards with 2 aces give
    // 19.5 and just count as Poor, where whole numbers would give 19 and miss the limit.
    const double unseen =
        BjCount::DecksIn(cardsInShoe) * BjCount::kCardsInDeck - count.GetCardsCounted();
    const double ratio = unseen / acesLeft;
    return ratio >= kPoorRatio ? "Poor" : ratio <= kRichRatio ? "Rich" : "Neutral";
}
} // namespace

// The lines have a fixed order: running count, true count, deck, aces. The deck line uses the same
// bands as BetStrategyText, so the two agree for the same true count.
std::array<std::string, 4> BjAdvice::CountLines(const BjCount& count, int32_t cardsInShoe)
{
    const int32_t trueCount = count.GetTrueCount();
    const Band band = BandOf(trueCount);
    const char* deck = band == Band::kRich   ? "High Card Rich"
                       : band == Band::kPoor ? "Low Card Rich"
                                             : "Neutral";
    constexpr int32_t kAcesInDeck = 4;
    // Counts down from the aces of all decks: two decks with 3 aces seen leave 2 * 4 - 3 = 5.
    // AceRichness receives this same figure, so the word and the number in the last line rest on
    // one value.
    const int32_t acesLeft = BjCount::DecksIn(cardsInShoe) * kAcesInDeck - count.GetAcesSeen();
    return {"Running Count: " + std::to_string(count.GetRunningCount()),
            "True Count: " + std::to_string(trueCount), std::string("Deck: ") + deck,
            std::string("Aces: ") + AceRichness(count, acesLeft, cardsInShoe) + " (" +
                std::to_string(acesLeft) + " left)"};
}

std::string BjAdvice::BetStrategyText(int16_t trueCount)
{
    const Band band = BandOf(trueCount);
    // The stronger wording starts at 5 and -5, while 4 is still plain 10-rich. Such counts always
    // fall in an outer band, so the neutral wording needs no stronger form.
    const bool very = trueCount > 4 || trueCount < -4;
    // The starting values are the neutral wording, which is why only the outer bands have a branch
    // below.
    const char* deck = "10-neutral";
    const char* strategy = "normal";
    if (band == Band::kRich)
    {
        deck = very ? "very 10-rich" : "10-rich";
        strategy = very ? "very aggressive" : "aggressive";
    }
    else if (band == Band::kPoor)
    {
        deck = very ? "very 10-poor" : "10-poor";
        strategy = very ? "very conservative" : "conservative";
    }
    const std::string summary = std::string("Current Deck(s): ") + deck +
                                "\nBet Strategy: " + strategy +
                                "\nTrue Count: " + std::to_string(trueCount);
    // The conversion to std::string is needed because two plain character pointers cannot be
    // added. The cast relies on Band counting from 0 in step with the three bodies.
    return kBetIntroduction + std::string(kBetBodies[static_cast<int>(band)]) + summary;
}

std::string BjAdvice::ActionHelpText(const BjActions& can)
{
    std::string text = "It is now your turn to choose an action.  You may choose one of the "
                       "following: \n\n"
                       "Hit: Select this action to receive another card from the deck.\n"
                       "Stand: Select this action to stop any further play on your current "
                       "hand.\n";
    if (can.doubleDown)
        text += "Double Down: Select this action to double your original bet and accept only "
                "one more card from the deck.\n";
    if (can.split)
        text += "Split: Select this action to split the pair in your current hand into two new "
                "separate hands.\n";
    // The last possible entry, so unlike the others it ends without a line break.
    if (can.surrender)
        text += "Surrender: Select this action to pay half your original bet and leave the game.";
    return text;
}

// Expects an up-card value of 2 to 11 and the moves of this same hand, since the helpers recognise
// a pair by its split flag alone.
std::string BjAdvice::ReasonText(int32_t total, int32_t up, bool soft, const BjActions& can)
{
    // A bust hand, or one too small to be two cards, gets an empty reason. The check also keeps
    // the array lookups further down within their ranges.
    if (total < 4 || total > 21)
        return {};
    // The soft flag is not passed on, because two or more cards with an ace counted as 11 come to
    // at least 12.
    if (total <= 11)
        return LowReason(total, up, can);
    if (total <= 16)
        return MiddleReason(total, up, soft, can);
    return HighReason(total, up, soft, can);
}

// The tests build on one another, so their order matters. A soft 17 leaves as Strong before the
// test that calls a 17 Neutral, and hard 13 to 16 pass every test and end as Very Weak.
const char* BjAdvice::YourStatus(int32_t total, bool soft)
{
    if (total >= 20 || total == 10 || total == 11)
        return "Very Strong";
    if (total >= 18 || total == 8 || total == 9 || (soft && total >= 12 && total <= 19))
        return "Strong";
    if (total == 17 || total == 12 || total == 7)
        return "Neutral";
    return total <= 6 ? "Weak" : "Very Weak";
}

// Works by elimination: once 2 and 7 have left as Neutral, the last line separates 3 and 4, Weak,
// from 5 and 6, Very Weak.
const char* BjAdvice::DealerStatus(int32_t up)
{
    if (up >= kTen)
        return "Very Strong";
    if (up >= 8)
        return "Strong";
    if (up == 7 || up == 2)
        return "Neutral";
    return up <= 4 ? "Weak" : "Very Weak";
}

const char* BjAdvice::RecommendationWord(int32_t action)
{
    // The words must stay in the order of BjAI's action codes, 0 for stand to 4 for surrender,
    // because the code is the index. A code outside that range gives an empty word.
    constexpr const char* kWords[] = {"Stand", "Hit", "Double Down", "Split", "Surrender"};
    return action >= BjAI::kStand && action <= BjAI::kSurrender ? kWords[action] : "";
}

int32_t BjAdvice::ChartFor(int32_t action, bool soft)
{
    switch (action)
    {
        case BjAI::kStand:
        // Stand and hit are two answers of one chart, so they share it and only the softness of
        // the hand decides which. Splits and surrenders ignore softness.
        case BjAI::kHit:
            return soft ? kSoftStandChart : kHardStandChart;
        case BjAI::kDoubleDown:
            return soft ? kSoftDoubleChart : kHardDoubleChart;
        case BjAI::kSplit:
            return kSplitChart;
        // Takes surrender and also any code that is not an action.
        default:
            return kSurrenderChart;
    }
}

std::string BjAdvice::HandReportText(int32_t total, bool soft, int32_t up, int32_t action,
                                     const std::string& reason)
{
    // Jack, queen and king arrive with the value 10 and are shown as 10; only the ace gets a
    // letter.
    const std::string upCard = up == kAce ? "A" : std::to_string(up);
    return std::string("Your hand: ") + (soft ? "Soft" : "Hard") + " " + std::to_string(total) +
           "\nYour status: " + YourStatus(total, soft) + "\nDealer's up-card: " + upCard +
           "\nDealer's status: " + DealerStatus(up) +
           "\n\nRecommendation: " + RecommendationWord(action) + "\nReason: " + reason;
}

namespace
{
// Several totals can share a row, and the grouping differs from chart to chart. A total below a
// chart's range comes back unchanged as the row number.
int32_t ChartRow(int32_t chart, int32_t total)
{
    switch (chart)
    {
        case BjAdvice::kSoftDoubleChart:
            // Pairs of totals share a row: 17 and 18 are row 1, 15 and 16 row 2, 13 and 14 row 3.
            return total >= 19 ? 0 : total >= 17 ? 1 : total >= 15 ? 2 : total >= 13 ? 3 : total;
        case BjAdvice::kHardStandChart:
            // Hard 13 to 16 share a row because they all stand against 2 to 6. The 12 has its own
            // row, since it stands only against 4 to 6.
            return total >= 17 ? 0 : total >= 13 ? 1 : total == 12 ? 2 : total >= 4 ? 3 : total;
        case BjAdvice::kSoftStandChart:
            return total >= 19 ? 0 : total == 18 ? 1 : total >= 12 ? 0 : total;
        case BjAdvice::kSplitChart:
            return total == 12 ? 0 : 11 - total / 2;
        case BjAdvice::kSurrenderChart:
            // Here 16, 15 and 14 take rows 1, 2 and 3, and everything from 17 up is row 0.
            return total >= 17 ? 0 : total >= 14 ? 17 - total : total;
        case BjAdvice::kHardDoubleChart:
            // The rows run downward from 12, so an 11 is on row 1 and an 8 on row 4.
            return total >= 8 && total <= 12 ? 12 - total : total;
        default:
            return total;
    }
}
} // namespace

void BjAdvice::ChartPosition(int32_t& x, int32_t& y, int32_t chart, int32_t total, int32_t up)
{
    constexpr int32_t kCellWidth = 14;
    constexpr int32_t kCellHeight = 18;
    // The first column is an up-card of 2 and the last is the ace, at (11 - 2) * 14 = 126. A hard
    // 11 doubled against a 6 lands at x 56 and, on row 1, y 18.
    x = (up - 2) * kCellWidth;
    y = ChartRow(chart, total) * kCellHeight;
}

BjAdvice::HandReport BjAdvice::ReportHand(const BjHand& seat, const BjHand& dealer,
                                          const BjActions& can, int32_t action)
{
    // The up-card is the dealer's second card, index 1, the same place BjAI::ChartAction reads.
    // Without it there is nothing to advise against, and the caller gets a default report.
    const BjCard* upCard = dealer.CardOf(dealer.GetCurrent(), 1);
    if (!upCard)
        return {};
    const int32_t total = seat.GetValue();
    // A value that differs from the hard total means an ace is being counted as 11.
    const bool soft = seat.GetHardTotal() != total;
    const int32_t up = upCard->GetValue();
    HandReport report;
    report.text = HandReportText(total, soft, up, action, ReasonText(total, up, soft, can));
    report.chart = ChartFor(action, soft);
    // The chart must be chosen before this call, because the same total sits on different rows in
    // different charts.
    ChartPosition(report.markerX, report.markerY, report.chart, total, up);
    // ChartPosition measures from the first cell, so the grid's own offset is added here.
    report.markerX += kChartLeft;
    report.markerY += kChartTop;
    return report;
}
