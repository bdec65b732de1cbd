/*
 * Turns the number of a seven-card hand type into advice for the player: the type's name, how to
 * split the cards and why. Name and recommendation are looked up directly by type, while the
 * reason goes through a second table of indices, because many types share one text. The lookups
 * answer a type out of range with an empty text and copy into the caller's buffer, cut to its
 * size. The full advice is put together from these three lookups. The tables are constant and no
 * other state is shared, so the functions may be called in any order.
 */
#include "games/paigow/PaigowStrategyText.h"

#include <cstdint>
#include <cstdio>

namespace
{
// The position is the type number, and the same number indexes kRecommendations and kReasonOf, so
// a type has to be added, moved or removed in all three at once. An entry missing at the end still
// compiles, but leaves a null pointer there, and printing that with %s is undefined. A name is no
// key to its type, because several occur twice: 32 and 33 are both "Straight and a Flush", yet the
// first is told to keep the flush and the second the straight.
constexpr const char* kNames[PaigowAI::kHandTypes] = {
    // 0
    "High Card",
    // 1
    "Pair",
    // 2
    "Two Pair",
    // 3
    "Two Pair (special case)",
    // 4
    "Three Pair",
    // 5
    "Three Aces",
    // 6
    "Three Kings (low singletons)",
    // 7
    "Three Kings (high singletons)",
    // 8
    "Three of a Kind",
    // 9
    "Straight (no Flush, no Pair)",
    // 10
    "Flush (no Straight, no Pair)",
    // 11
    "Straight plus a Pair",
    // 12
    "Straight and a Pair",
    // 13
    "Straight (A-K-Q-J-10) and a Pair (Q's, J's, or 10's)",
    // 14
    "Flush plus a Pair",
    // 15
    "Flush and a Pair",
    // 16
    "Flush (w/A-J or higher and a Pair)",
    // 17
    "Joker Straight plus a Pair",
    // 18
    "Joker Straight and a Pair",
    // 19
    "Joker Straight and a Pair (exception)",
    // 20
    "Joker Straight (non-Ace) and a Pair (A-Joker)",
    // 21
    "Joker Straight (Ace required) and a Pair (A-Joker)",
    // 22
    "Joker Flush plus a Pair",
    // 23
    "Joker Flush and a Pair",
    // 24
    "Joker Flush and a Pair (exception)",
    // 25
    "Joker Flush (A-Joker required) and a Pair (A-Joker)",
    // 26
    "Joker Flush (A-Joker required), a Pair (A-Joker), and high singletons",
    // 27
    "Joker Straight Flush plus a Pair",
    // 28
    "Joker Straight Flush -- Ace plus Straight or Flush (Joker required)",
    // 29
    "Joker Straight Flush -- Straight/Flush (A-Joker required)",
    // 30
    "Joker Straight Flush and a Pair",
    // 31
    "Joker Straight Flush (high Straight -- no Ace) and a high Pair (8's or better)",
    // 32
    "Straight and a Flush",
    // 33
    "Straight and a Flush",
    // 34
    "Straight and Flush plus a Pair",
    // 35
    "Straight and Flush plus a Pair",
    // 36
    "Straight and Flush and a Pair",
    // 37
    "Straight and Flush and a Pair",
    // 38
    "Joker Straight (Ace required) and Two Pair",
    // 39
    "Straight and Two Pair",
    // 40
    "Straight and Two Pair (exception)",
    // 41
    "Straight and Two Pair (both low pairs)",
    // 42
    "Joker Flush (Ace required) and Two Pair",
    // 43
    "Flush and Two Pair",
    // 44
    "Flush and Two Pair (exception)",
    // 45
    "Flush and Two Pair (both low pairs)",
    // 46
    "Joker Straight Flush (Ace Required) and Two Pair",
    // 47
    "Straight Flush and Two Pair",
    // 48
    "Straight Flush and Two Pair (exception)",
    // 49
    "Straight Flush and Two Pair (both low pairs)",
    // 50
    "Joker Straight and/or Flush and Three Pair",
    // 51
    "Straight and/or Flush and Three of a Kind",
    // 52
    "Joker Straight and/or Flush and Three Aces (with Joker)",
    // 53
    "Joker Straight and/or Flush and a Full House (Aces over)",
    // 54
    "Joker Straight Flush and a Full House",
    // 55
    "Joker Straight Flush and a Full House",
    // 56
    "Joker Straight and a Full House",
    // 57
    "Joker Straight and a Full House",
    // 58
    "Joker Flush and a Full House",
    // 59
    "Joker Flush and a Full House",
    // 60
    "Full House plus Two Singletons",
    // 61
    "Full House plus Two Singletons",
    // 62
    "Full House plus a Pair",
    // 63
    "Full House plus a Pair (A,A,A,3,3,2,2)",
    // 64
    "Three of a Kind plus Three of a Kind",
    // 65
    "Four of a Kind plus Three Singletons",
    // 66
    "Four of a Kind plus Three Singletons",
    // 67
    "Four of a Kind plus a Pair",
    // 68
    "Four of a Kind (high cards) plus a Low Pair",
    // 69
    "Four of a Kind plus Three of a Kind",
    // 70
    "Four of a Kind plus Three of a Kind",
    // 71
    "Five Aces",
    // 72
    "Straight and/or Flush and Four of a Kind",
};

// To two-card or five-card something means to put it into the hand of that size. Type 62, a full
// house plus a pair, keeps the full house: of K, K, K, 9, 9, 4, 4 the nines go to the two-card
// hand and K, K, K, 4, 4 remain. Type 63 is the exception for A, A, A, 3, 3, 2, 2: two aces go to
// the two-card hand, and A, 3, 3, 2, 2 still hold two pair. Such exceptions have type numbers of
// their own, so the texts need no conditions in code.
constexpr const char* kRecommendations[PaigowAI::kHandTypes] = {
    // 0
    "Two-card the second and third highest cards.",
    // 1
    "Five-card the pair and two-card the highest singletons.",
    // 2
    "Two-card the lower Pair.",
    // 3
    "Five-card the Two Pair and two-card the highest singletons.",
    // 4
    "Two-card the highest pair",
    // 5
    "Five-card a pair of Aces and two-card one Ace along with the high singleton.",
    // 6
    "Five-card a pair of Kings and two-card one King along with the high singleton.",
    // 7
    "Two-card your high singletons and five-card the three Kings.",
    // 8
    "Five-card the Three of a Kind.",
    // 9
    "Five-card the Straight.",
    // 10
    "Five-card the Flush.",
    // 11
    "Five-card the Straight and two-card the Pair.",
    // 12
    "Five-card the Straight.",
    // 13
    "Two-card the Ace and King and five-card the Pair.",
    // 14
    "Five-card the Flush and two-card the Pair",
    // 15
    "Five-card the Flush.",
    // 16
    "Five-card the Pair and two-card the high singletons.",
    // 17
    "Five-card the Straight and two-card the Pair.",
    // 18
    "Five-card the Straight.",
    // 19
    "Five-card the Pair and two-card the highest singletons.",
    // 20
    "Five-card the Straight and two-card the Ace.",
    // 21
    "Five-card the Ace and Joker and two-card the highest singletons.",
    // 22
    "Five-card the Flush and two-card the Pair.",
    // 23
    "Five-card the Flush.",
    // 24
    "Five-card the Pair and two-card the highest singletons.",
    // 25
    "Five-card the Flush.",
    // 26
    "Two-card your high singletons and five-card the Ace and Joker.",
    // 27
    "Two-card the Pair, and five-card the remaining Straight Flush, Straight, or Flush.",
    // 28
    "Two-card the Ace and five-card the Straight or Flush.",
    // 29
    "Five-card the Ace and Joker and two-card the highest singletons.",
    // 30
    "Five-card the Straight Flush.",
    // 31
    "Five-card the Pair and two-card the high singletons.",
    // 32
    "Five-card the Flush and two-card the highest singletons.",
    // 33
    "Five-card the Straight and two-card the highest singletons.",
    // 34
    "Five-card the Flush and two-card the Pair.",
    // 35
    "Five-card the Straight and two-card the Pair.",
    // 36
    "Five-card the Flush and two-card the remaining singletons.",
    // 37
    "Five-card the Straight and two-card the remaining singletons",
    // 38
    "Five-card the Straight and two-card a Pair.",
    // 39
    "Five-card the high Pair and two-card the lower Pair.",
    // 40
    "Five-card the Two Pair and two-card the highest singletons.",
    // 41
    "Five-card the Straight.",
    // 42
    "Five-card the Flush and two-card a Pair.",
    // 43
    "Five-card the high Pair and two-card the lower Pair.",
    // 44
    "Five-card the Two Pair and two-card the highest singletons.",
    // 45
    "Five-card the Flush.",
    // 46
    "Two-card a Pair and five-card the remaining Straight Flush, Straight, or Flush.",
    // 47
    "Five-card the high Pair and two-card the lower Pair.",
    // 48
    "Five-card the Two Pair and two-card the highest singletons.",
    // 49
    "Five-card the Straight Flush.",
    // 50
    "Two-card the highest Pair.",
    // 51
    "Five-card the Straight or Flush and two-card a Pair.",
    // 52
    "Five-card the Straight or Flush and two-card an Ace and a singleton.",
    // 53
    "Five-card the three Aces and two-card the other Pair.",
    // 54
    "Five-card the Three of a Kind and two-card the Pair.",
    // 55
    "Five-card the Straight Flush and two-card a Pair.",
    // 56
    "Five-card the Three of a Kind and two-card the Pair.",
    // 57
    "Five-card the Straight and two-card a Pair.",
    // 58
    "Five-card the Three of a Kind and two-card the Pair.",
    // 59
    "Five-card the Flush and two-card a Pair.",
    // 60
    "Five-card the Three of a Kind and two-card the Pair.",
    // 61
    "Five-card the Full House and two-card the high singletons.",
    // 62
    "Five-card the Full House and two-card the higher Pair.",
    // 63
    "Two-card the Aces and five-card the remaining Two Pair.",
    // 64
    "Two-card the higher Pair and five-card the lower Three of a Kind.",
    // 65
    "Five-card the Four of a Kind and two-card the highest singletons.",
    // 66
    "Five-card a Pair and two-card a Pair.",
    // 67
    "Five-card the Four of a Kind and two-card the Pair.",
    // 68
    "Two-card a Pair from the Four of a Kind, and five-card Two Pair.",
    // 69
    "Two-card a Pair from the Three of a Kind, and five-card the Four of a Kind.",
    // 70
    "Two-card a Pair of the higher rank",
    // 71
    "Two-card a Pair of Aces.",
    // 72
    "Two-card two Aces and five-card the Straight, Flush, or Straight Flush",
};

// Many types share a reason; each text stands once.
constexpr const char* kReasonTexts[] = {
    // 0
    "This sets up the strongest two-card hand possible. Cross your fingers, because you'll be "
    "lucky if you push.",
    // 1
    "This sets up the strongest two hands.",
    // 2
    "Either your high Pair will likely win the five-card hand, or your highest singletons are too "
    "low to present a good two-card hand.  For these reasons, the recommendation is to two-card "
    "the lower Pair to increase the chances of winning both hands.",
    // 3
    "In general the recommendation is to two-card the lower Pair.  However, in this case you have "
    "either high singletons which will likely win the two-card hand, or your high Pair may not be "
    "high enough to stand alone in the five-card hand.",
    // 4
    "Any Two Pair will likely win the five-card hand.  Therefore, it is best to two-card the "
    "highest Pair to maximize your odds at winning the two-card hand.",
    // 5
    "The objective is to win both hands.  You can have two fairly strong hands by splitting the "
    "Aces up, instead of only one strong hand by keeping them together.",
    // 6
    "In this case you have low singletons which will not likely win the two-card hand.  Two-card "
    "one of the three Kings to better your chances.",
    // 7
    "In this case you have high singletons which will likely win the two-card hand.  Therefore, "
    "five-card the three Kings.",
    // 8
    "For three Queens and lower, it is best not to break up the Three of a Kind because you may "
    "risk losing the five-card hand.",
    // 9
    "Don't break up a winning five-card hand unless you can set up both the five-card and two-card "
    "hands to win!  If you have a Straight that is longer than five cards then you may two-card "
    "the highest card of the Straight.",
    // 10
    "You have a strong hand, keep it!  If you have more than a five card Flush then you may "
    "two-card the highest card of the Flush.",
    // 11
    "Don't break up two winning hands!",
    // 12
    "Don't break up a winning five-card hand unless you can set up both the five-card and two-card "
    "hands to win!",
    // 13
    "The objective is to win both hands.  An A-K will likely win the two-card hand, and a pair of "
    "Q's, J's, or 10's has a good chance of winning the five-card hand.  A Straight would more "
    "than likely win the five-card hand, but your two-card hand would be left vulnerable.",
    // 14
    "The objective is to win both hands.  An A-J or better will likely win the two-card hand, and "
    "a pair of 7's or better has a reasonable chance of winning the five-card hand.  A Flush would "
    "more than likely win the five-card hand, but your two-card hand would be left vulnerable.",
    // 15
    "Generally one would five-card the Straight.  However, the objective is to win both hands.  In "
    "this situation you have a reasonably high Pair (at least a Pair of 7's) that has a reasonable "
    "chance of winning the five-card hand and high singletons to win the two-card hand.  A "
    "Straight would more than likely win the five-card hand, but your two-card hand would be left "
    "vulnerable.",
    // 16
    "The Straight will likely win the five-card hand and an Ace-high two-card hand is strong.",
    // 17
    "Generally one would five-card the Straight.  However, the objective is to win both hands.  In "
    "this situation you have a Pair of Aces (A-Joker) that will likely win the five-card hand and "
    "high singletons to win the two-card hand.  A Straight would more than likely win the "
    "five-card hand, but your two-card hand would be left vulnerable.",
    // 18
    "Generally one would five-card the Flush.  However, the objective is to win both hands.  In "
    "this situation you have a reasonably high Pair (at least a Pair of 7's) that has a reasonable "
    "chance of winning the five-card hand and high singletons to win the two-card hand.  A Flush "
    "would more than likely win the five-card hand, but your two-card hand would be left "
    "vulnerable.",
    // 19
    "Generally one would five-card the Flush.  However, the objective is to win both hands.  In "
    "this situation you have a Pair of Aces (A-Joker) that will likely win the five-card hand and "
    "high singletons to win the two-card hand.  A Flush would more than likely win the five-card "
    "hand, but your two-card hand would be left vulnerable.",
    // 20
    "The ace is not required to complete a Straight Flush, Straight, or Flush.  Use your Ace to "
    "setup your two-card hand and use the remaining Straight Flush, Straight, or Flush to win the "
    "five-card hand.",
    // 21
    "Both the Ace and Joker are required for any type of Straight or Flush.  In this situation you "
    "have a Pair of Aces (A-Joker) that will likely win the five-card hand and high singletons to "
    "win the two-card hand.  A Straight Flush (with the Ace-Joker) would more than likely win the "
    "five-card hand, but your two-card hand would be left vulnerable.",
    // 22
    "In this situation you have a relatively high Pair (8's or better) that will likely win the "
    "five-card hand and high singletons to win the two-card hand.  The Straight Flush (with the "
    "Joker) would more than likely win the five-card hand, but your two-card hand would be left "
    "vulnerable.",
    // 23
    "The driving factor here is that you want the strongest two-card hand possible while still "
    "maintaining a strong five-card hand.  Although a Straight is a strong hand, a Flush is "
    "slightly stronger.  In this case, the Flush provides the best balance of strength between the "
    "hands.",
    // 24
    "The driving factor here is that you want the strongest two-card hand possible while still "
    "maintaining a strong five-card hand.  Both a Straight and Flush are strong hands.  Going with "
    "the Straight results in the strongest two-card hand.",
    // 25
    "Your high Pair will likely win the five-card hand and your low pair is a strong two-card "
    "hand.  While a Straight would more than likely win the five-card hand, your two-card hand "
    "would be left vulnerable.",
    // 26
    "In general the recommendation is to two-card the lower Pair.  However, in this case you have "
    "high singletons which will likely win the two-card hand, or your high Pair may not be high "
    "enough to stand alone in the five-card hand.  While a Straight would more than likely win the "
    "five-card hand, your two-card hand would be left vulnerable.",
    // 27
    "A low Pair will not likely win a five-card hand.  Therefore, the recommendation is to keep "
    "the Straight intact to ensure you win the five-card hand.",
    // 28
    "Your high Pair will likely win the five-card hand and your low Pair is a strong two-card "
    "hand.  While a Flush would more than likely win the five-card hand, your two-card hand would "
    "be left vulnerable.",
    // 29
    "In general the recommendation is to two-card the lower Pair.  However, in this case you have "
    "high singletons which will likely win the two-card hand, or your high Pair may not be high "
    "enough to stand alone in the five-card hand.  While a Flush would more than likely win the "
    "five-card hand, your two-card hand would be left vulnerable.",
    // 30
    "A low Pair will not likely win a five-card hand. The recommendation is to keep the Flush "
    "intact to ensure you win the five-card hand.",
    // 31
    "Your high Pair will likely win the five-card hand and your low Pair is a strong two-card "
    "hand.  While a Straight Flush would more than likely win the five-card hand, your two-card "
    "hand would be left vulnerable.",
    // 32
    "In general the recommendation is to two-card the lower Pair.  However, in this case you have "
    "high singletons which will likely win the two-card hand, or your high Pair may not be high "
    "enough to stand alone in the five-card hand.  While a Straight Flush would more than likely "
    "win the five-card hand, your two-card hand would be left vulnerable.",
    // 33
    "A low Pair will not likely win a five-card hand.  The recommendation is to keep the Straight "
    "Flush intact to ensure you win the five-card hand.",
    // 34
    "Any Two Pair will likely win the five-card hand.  Therefore, it is best to two-card the "
    "highest Pair to maximize your odds at winning the two-card hand.  While a Straight or Flush "
    "would more than likely win the five-card hand, your two-card hand would be left vulnerable.",
    // 35
    "This sets up two very strong hands.",
    // 36
    "This sets up two strong hands.",
    // 37
    "This sets up two strong hands. While a Straight or Flush would more than likely win the "
    "five-card hand, your two-card hand would be left vulnerable.",
    // 38
    "This sets up the strongest two hands.  While a Full House would more than likely win the "
    "five-card hand, your two-card hand would be left vulnerable.",
    // 39
    "You have high singletons and a relatively low Pair to go with your Three of a Kind.  The "
    "recommendation is to five-card the Full House in order to secure a five-card win and two-card "
    "the high singletons which are not that far below a low Pair.",
    // 40
    "This sets up the strongest two hands.  While a Full House would more than likely win the "
    "five-card hand, your two-card hand would be left vulnerable with such a low Pair.",
    // 41
    "Setting the Four of a Kind as your five-card hand is generally recommended when the Four of a "
    "Kind is a low rank (6 and lower) or if you have high singletons.  If you split a low Four of "
    "a Kind into two pairs you have a relatively weak five-card hand.",
    // 42
    "You have a reasonably high Four of a Kind (7's or better) which when split into pairs sets up "
    "your five-card hand with a reasonable chance of winning and your two-card with a very good "
    "chance of success.",
    // 43
    "The objective is to set up both hands to win.  Two Pair in the five-card hand is strong and "
    "your two-card hand is much stronger with the higher Pair split off from the Four of a Kind "
    "than from the low Pair.",
};

// The reason of each type, by its place in kReasonTexts.
constexpr uint8_t kReasonOf[PaigowAI::kHandTypes] = {
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 11, 12, 14, 11, 12,
    15, 16, 17, 11, 12, 18, 12, 19, 11, 20, 21, 12, 22, 23, 24, 11, 11, 23, 24,
    11, 25, 26, 27, 11, 28, 29, 30, 11, 31, 32, 33, 34, 35, 36, 37, 1,  1,  1,
    1,  1,  1,  38, 39, 1,  40, 1,  41, 42, 1,  43, 1,  1,  1,  1,
};

// Has to pass before a type is used as an index. -1 fails the first test and kHandTypes itself
// fails the second, so an accepted type lies within each table sized by that constant. The lower
// bound is needed as much as the upper, since a negative index would read in front of the table.
bool IsKnown(PaigowHandType type)
{
    return type >= 0 && type < PaigowAI::kHandTypes;
}

// Writes at most size bytes, the closing zero included: "Pair" needs a size of 5, and a size of 4
// leaves "Pai". The text must not be null, which is why the callers pass an empty string for an
// unknown type. The buffer must really have size bytes, as that cannot be checked here.
void CopyText(const char* text, char* buffer, size_t size)
{
    // With a size of 0 not even the closing zero fits, so the buffer stays as it was and must not
    // be read as a string. The text is passed through %s instead of serving as the format, so a
    // percent sign added to one of the texts would be printed and not interpreted.
    if (size > 0)
        std::snprintf(buffer, size, "%s", text);
}
} // namespace

// The caller provides the buffer and is not told when the name was cut to fit. The name of type 31
// has 78 characters, for example, and so needs 79 bytes to arrive whole.
void PaigowHandTypeName(PaigowHandType type, char* buffer, size_t size)
{
    // Only the chosen side of the conditional is evaluated, so an unknown type does not reach the
    // table. The empty text is still copied, which replaces whatever the buffer held from an
    // earlier call.
    CopyText(IsKnown(type) ? kNames[type] : "", buffer, size);
}

// Depends on the type and not on the name, because types with the same name can call for opposite
// play. Four of a kind with three singletons is such a case: 65 keeps the four together, while 66
// splits them into two pairs.
void PaigowRecommendation(PaigowHandType type, char* buffer, size_t size)
{
    // These texts are stored per type, so a change to one entry affects that type alone, even
    // where two read the same, as 15 and 23 do.
    CopyText(IsKnown(type) ? kRecommendations[type] : "", buffer, size);
}

// Works in two steps, with kReasonOf turning the type into the index of a text. Type 16, a flush
// with A-J or higher and a pair, gives 14, the text that weighs a pair of 7's against the flush.
// Types 11, 14, 17 and 22 are among those that give 11, so a change to that text changes the
// advice for all of them. New texts belong at the end of kReasonTexts: one inserted earlier would
// shift the later texts while the indices stayed the same.
void PaigowReason(PaigowHandType type, char* buffer, size_t size)
{
    // The check covers the type, not the index found through it. There are 44 texts, so an index
    // may run from 0 to 43, and type 68 uses the last. kReasonTexts takes its length from its
    // entries: a stray comma inside a text that spans several lines would compile, make two texts
    // of one and move the later ones. A type missing at the end of kReasonOf would get index 0 and
    // with it the reason written for type 0.
    CopyText(IsKnown(type) ? kReasonTexts[kReasonOf[type]] : "", buffer, size);
}

// Joins the three texts under fixed labels for display. An unknown type yields the labels with
// nothing after them, so the result is not empty and cannot be tested for emptiness to recognise
// such a type.
std::string PaigowAdviceText(PaigowHandType type)
{
    // Each text has a buffer of its own, so one that is cut for length takes no room from the
    // other two.
    char name[kPaigowNameSize];
    char recommendation[kPaigowRecommendationSize];
    char reason[kPaigowReasonSize];
    // The buffers start out uninitialised, so all three calls must come before the text is put
    // together. This also holds for an unknown type, where the calls write just the closing zero.
    // The sizes come from sizeof, which works because these are arrays of this function; on a
    // pointer parameter it would give the size of the pointer.
    PaigowHandTypeName(type, name, sizeof name);
    PaigowRecommendation(type, recommendation, sizeof recommendation);
    PaigowReason(type, reason, sizeof reason);
    // The labels and line breaks take 51 characters: 24 before the name, 18 before the
    // recommendation and 9 before the reason. With the closing zero the size has to be the length
    // of the three texts plus 52. If it is smaller, the reason loses its end first, as it is
    // written last.
    char advice[kPaigowAdviceSize];
    // An empty line sets the hand apart from the advice, while the reason follows the
    // recommendation on the next line. For type 1 the first line ends in "Pair", the
    // recommendation puts the pair into the five-card hand and the highest singletons into the
    // other, and the reason is text 1. The order of the arguments must match the three labels,
    // since all are strings and the compiler would not notice a swap.
    std::snprintf(advice, sizeof advice,
                  "Your 7-card hand value: %s\n\nRecommendation: %s\nReason: %s", name,
                  recommendation, reason);
    // The conversion to std::string copies the characters, so the result remains valid after the
    // local buffers are gone.
    return advice;
}
