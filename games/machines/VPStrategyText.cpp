/*
 * Turns an advice code and a machine kind into the explanation shown to the player. Most codes
 * read straight from a table in which the position is the code, while 36, 43 and 44 are worded by
 * machine and are picked in a switch before the table is reached. An entry must therefore stay at
 * its number: adding or removing one in the middle, or losing the comma between two, which joins
 * their literals into one, shifts all the later codes to the wrong text. The texts are constants
 * that live as long as the program, so a caller keeps the pointer freely and never frees it.
 */
#include "games/machines/VPStrategyText.h"

#include <array>

namespace
{
// The codes whose text depends on the machine are left null here.
constexpr std::array<const char*, VPStrategyText::kCodes> kTexts = {
    // 0
    "All garbage: Discard and draw five cards.\n"
    "\n"
    "Reason: When trying to get the best hand possible, it's best to discard all cards in a poor "
    "hand in hopes of drawing a better hand.",
    // 1
    "Pat hand: Stand\n"
    "\n"
    "Reason:  There are only a few occasions when a pat hand should be broken. The best example is "
    "when you have four cards to a Royal Flush with a fifth card of the same suit (a Flush). "
    "Despite the fact that you have a winner, you would discard the \"fifth\" card and go for the "
    "better hand.",
    // 2
    "Four cards to a Royal Flush: Draw one card.\n"
    "\n"
    "Reason: Break any hands including a Flush or a Straight to try to fill the Royal Flush. The "
    "Royal Flush is often the highest paying hand in Video Poker. While the odds of getting the "
    "Royal Flush are staggering, the payout is well worth it.\n"
    "\n"
    "This can be especially difficult when holding a pair. In normal Poker the object is to try "
    "and beat your opponent's hand. Holding the pair and discarding the other three cards would be "
    "the right idea since the odds of filling a Straight are very low. In Video Poker however, the "
    "higher your hand is, the more money you win. With this in mind, you should go for the Royal "
    "Flush every time the opportunity presents itself.",
    // 3
    "Four cards to a Royal Flush with one or two wild cards: Draw one.\n"
    "\n"
    "Reason: Try to fill the Wild Royal Flush. The Wild Royal Flush has a high payout so you "
    "should try to fill it.",
    // 4
    "Four cards to a Joker Royal Flush: Draw one.\n"
    "\n"
    "Reason: Try to fill the Joker Royal Flush. The Joker Royal Flush has the same payout as the "
    "Royal Flush, you should always take the opportunity to fill the Royal Flush.",
    // 5
    "Three cards to a Royal Flush: Draw two cards.\n"
    "\n"
    "Reason: Having three of the cards needed for a Royal Flush, the goal here is to discard the "
    "other two cards and try to fill the Royal Flush. The Royal Flush is usually the highest "
    "payout in Video Poker.\n"
    "\n"
    "This can be especially difficult when holding a pair. In normal Poker the object is to try "
    "and beat your opponent's hand. Holding the pair and discarding the other three cards would be "
    "the right idea since the odds of filling a Straight are very low. In Video Poker however, the "
    "higher your hand is, the more money you win. With this in mind, you should go for the Royal "
    "Flush every time the opportunity presents itself.",
    // 6
    "Three cards to a Royal Flush with one wild card: Draw two cards.\n"
    "\n"
    "Reason: The Wild Royal Flush offers a high payout. Discard three cards and try to fill the "
    "Wild Royal Flush.",
    // 7
    "Two cards to a Royal Flush: Draw three cards.\n"
    "\n"
    "Reason: The Royal Flush has the highest payout of all the hands. Try to fill the Royal Flush "
    "at every opportunity.",
    // 8
    "Two cards to a Royal Flush with Jack, Queen, or King high: Draw three cards.\n"
    "\n"
    "Reason: By holding the two cards for a Royal Flush you are giving yourself a shot at the "
    "highest payout. You could also draw cards that pair up the Jack, Queen, or King, for the win.",
    // 9
    "Four cards to a Straight Flush (inside or outside draw): Draw one card.\n"
    "\n"
    "Reason: Keep the four cards and draw one card to try to fill the Straight Flush. This can be "
    "especially difficult when you have a pair. In normal Poker you would tend to hold the pair "
    "and discard the other three cards since a Straight is harder to fill. In this case, a "
    "Straight Flush, while harder to get, rewards you with a much higher payout.",
    // 10
    "Four cards to a Straight Flush with one wild card (inside or outside draw): Draw one card.\n"
    "\n"
    "Reason: The Straight Flush offers a fairly high payout. With the addition of wild cards, the "
    "odds of filling a Straight Flush are much improved.",
    // 11
    "Four cards to a one or two Deuce Straight Flush (inside or outside draw): Draw one card.\n"
    "\n"
    "Reason: The Straight Flush offers a fairly high payout. With the addition of wild cards, the "
    "odds of filling a Straight Flush are much improved.",
    // 12
    "Three cards to a Straight Flush (inside or outside draw): Draw two cards.\n"
    "\n"
    "Reason: For the large payout, you should take the opportunity to fill the Straight Flush, "
    "especially, on a machine with wild cards.",
    // 13
    "Three cards to a Straight Flush (outside draw): Draw two cards.\n"
    "Reason: For the large payout, you should take the opportunity to fill the Straight Flush, "
    "especially, on a machine with wild cards.",
    // 14
    "Three cards to a Straight Flush (inside draw): Draw two cards.\n"
    "Reason: For the large payout, you should take the opportunity to fill the Straight Flush, "
    "especially, on a machine with wild cards.",
    // 15
    "Three cards to a Straight Flush (double inside draw): Draw two cards.\n"
    "\n"
    "Reason: For the large payout, you should take the opportunity to fill the Straight Flush, "
    "especially, on a machine with wild cards.",
    // 16
    "Three cards to a Straight Flush with a 10 or Jack high (inside or outside draws): Draw two "
    "cards.\n"
    "\n"
    "Reason: There are two possibilities for winning with this hand. By holding the three cards "
    "with a 10 or Jack high, you could draw another 10 or Jack to pair for a winner. The goal "
    "however, would be to fill the Straight Flush for the second-highest payout.",
    // 17
    "Three cards to a Straight Flush with one wild card: Draw two cards.\n"
    "\n"
    "Reason: For the large payout, you should take the opportunity to fill the Straight Flush, "
    "especially, on a machine with wild cards.",
    // 18
    "Two cards to a Straight Flush: Draw three cards.\n"
    "\n"
    "Reason: The Straight Flush is normally a very difficult hand to fill. With the addition of "
    "the wild card, the odds are much improved. Try and fill the Straight Flush for the higher "
    "payout.",
    // 19
    "Four of a Kind: Draw one card.\n"
    "\n"
    "Reason: Holding Four of a Kind assures you of winning, the goal here is to try and draw a "
    "fifth card to match the other four to increase your winnings.",
    // 20
    "Four of a Kind with a Joker: Draw one card.\n"
    "\n"
    "Reason: With Four of a Kind you have a winner already. Discard one card in hopes of drawing a "
    "card to match the other four to create Five of a Kind, a higher payout.",
    // 21
    "Four of a Kind with one or two wild cards: Draw one card.\n"
    "\n"
    "Reason: With Four of a Kind you have a winner already. Discard one card in hopes of drawing a "
    "card to match the other four to create Five of a Kind, a higher payout.",
    // 22
    "Four wild cards: Draw one card.\n"
    "\n"
    "Reason: Try to draw a fifth wild card to get four Deuces and a Joker to win the highest "
    "payout.",
    // 23
    "Four cards to a Straight: Draw one card.\n"
    "\n"
    "Reason: Even though the odds of drawing a card to fill the Straight are low, the payout is "
    "worth it, especially on a machine with wild cards.",
    // 24
    "Four cards to a Straight (outside draw): Draw one card.\n"
    "\n"
    "Reason: Even though the odds of drawing a card to fill the Straight are low, the payout is "
    "worth it, especially on a machine with wild cards.",
    // 25
    "Four cards to a Straight (inside draw): Draw one card.\n"
    "\n"
    "Reason: Even though the odds of drawing a card to fill the Straight are low, the payout is "
    "worth it, especially on a machine with wild cards.",
    // 26
    "Four cards to a Straight with a Jack, Queen, or King high: Draw one card.\n"
    "\n"
    "Reason: Even though the goal here would be to fill the Straight, you do not have to rely on "
    "filling the Straight to win. You could draw a card to pair up the Jack, Queen, or King, for "
    "the win.",
    // 27
    "Four cards to a Straight with Ace high (inside draw): Draw one card.\n"
    "\n"
    "Reason: By holding the four cards, you are trying to fill the Straight with this missing "
    "inside card. It is still possible to win by drawing a card that pairs up with the held Ace "
    "for the win.",
    // 28
    "Four cards to a Straight with two or three high cards (outside draw): Draw one card.\n"
    "\n"
    "Reason: By holding the four cards, you are trying to fill the Straight with the draw card. It "
    "is still possible to win by drawing a card that pairs up one of the two or three held high "
    "cards for the win.",
    // 29
    "Four cards to a Straight with fewer than two high cards (outside draw): Draw one card.\n"
    "\n"
    "Reason: By holding the four cards, you are trying to fill the Straight with the draw card. It "
    "is still possible to win by drawing a card that pairs up with the held high card for the win.",
    // 30
    "Four cards to a Straight with an Ace (inside draw): Draw one card.\n"
    "\n"
    "Reason: By holding the four cards, you are trying to fill the Straight with the draw card. It "
    "is still possible to win by drawing a card that pairs up with the Ace for the win.",
    // 31
    "Four cards to a Straight with fewer than three high cards (outside draw): Draw one card.\n"
    "\n"
    "Reason: By holding the four cards, you are trying to fill the Straight with the draw card. It "
    "is still possible to win by drawing a card that pairs up with the held high card for the win.",
    // 32
    "Four cards to a Straight with three high cards (outside draw): Draw one card.\n"
    "\n"
    "Reason: Even though the goal here would be to fill the Straight, you do not have to rely on "
    "filling the Straight to win. You could draw a card to pair up one of the high cards held to "
    "win.",
    // 33
    "Four cards to a Straight with three high cards (inside draw): Draw one card.\n"
    "\n"
    "Reason: Even though the goal here would be to fill the Straight, you do not have to rely on "
    "filling the Straight to win. You could draw a card to pair up one of the high cards held to "
    "win.",
    // 34
    "Four cards to a Straight with one wild card: Draw one card.\n"
    "\n"
    "Reason: Even though the odds of drawing a card to fill the Straight are low, the payout is "
    "worth it, especially on a machine with wild cards.",
    // 35
    "Four cards to a Flush: Draw one card.\n"
    "\n"
    "Reason: If you have four cards of the same suit, discard the fifth card and try to fill the "
    "Flush. The goal here is to try and go for the higher hand and higher payout.",
    // 36: by machine
    nullptr,
    // 37
    "Four cards to a Joker Flush with Ace or King: Draw one card.\n"
    "\n"
    "Reason: You have a winner with the Joker and the high card. Try to complete the Flush for a "
    "better payout.",
    // 38
    "Three cards to a Flush: Draw two cards.\n"
    "\n"
    "Reason: If you have three cards of the same suit, discard the two extra cards and try to fill "
    "the Flush. The goal here is to try and go for the higher hand and higher payout.",
    // 39
    "Three of a Kind: Draw two cards.\n"
    "\n"
    "Reason: Whenever you have Three of a Kind it is best to discard the other two cards and try "
    "for a Four of a Kind or a Full House to improve your payout.",
    // 40
    "Three of a Kind with one wild card: Draw two cards.\n"
    "\n"
    "Reason: You have at least a Three of a Kind by holding the three cards. By discarding two "
    "cards, you are hoping to be dealt new cards that will give you a better hand, thus improving "
    "your payout.",
    // 41
    "Three wild cards and two garbage cards: Draw two cards.\n"
    "\n"
    "Reason: At this point you will at least get a Four of a Kind no matter what cards you draw. "
    "By discarding two cards, you are hoping to be dealt new cards that will give you a better "
    "hand, thus improving your payout.",
    // 42
    "Two Pair: Draw one card.\n"
    "\n"
    "Reason: Hold the pairs and draw one card to try for the Full House to improve your payout.",
    // 43: by machine
    nullptr,
    // 44: by machine
    nullptr,
    // 45
    "Low pair: Draw three cards.\n"
    "\n"
    "Reason: By keeping the low pair, and discarding the other three cards, you could draw cards "
    "that improve your pairs -- possibly Two Pair, Three of a Kind, Four of a Kind, or a Full "
    "House.",
    // 46
    "One Pair: Draw three cards.\n"
    "\n"
    "Reason: Hold the Pair and discard the remaining three cards. You now stand a chance of "
    "getting three new cards that may build upon the Pair and increase your payout.",
    // 47
    "Two wild cards and three garbage cards: Draw three cards.\n"
    "\n"
    "Reason: By holding the two wild cards you are guaranteed to at least get a Three of a Kind. "
    "By drawing three cards, the goal is to improve your hand.",
    // 48: no list gives it
    nullptr,
    // 49
    "One wild card plus garbage: Draw four cards.\n"
    "\n"
    "Reason: By holding the wild card and discarding the rest, you have a better chance of "
    "improving your hand and your payout.",
    // 50
    "Ace and King: Draw three cards.\n"
    "\n"
    "Reason: Hold the Ace and King in order to try and pair either up with the new cards. You need "
    "Kings or better to win.",
    // 51
    "Ace or King: Draw four cards.\n"
    "\n"
    "Reason: By holding the high card, you could potentially pair it up with the new cards. You "
    "need Kings or better to win.",
    // 52
    "One, two, or three high cards: Draw four, three, or two cards.\n"
    "\n"
    "Reason: By holding the high card(s) you may draw new card(s) that will pair up the high "
    "card(s), giving you a winning hand.",
};

// Code 36 on kind 8. The "one more card" in the text can be counted: a Joker and three cards of a
// suit leave 13 - 3 = 10 of that suit to fill the Flush, while four cards of the suit without a
// Joker leave 13 - 4 = 9. The closing remark about a King or Ace holds only where a pair of Kings
// made with the Joker pays, which is why this text is not shared with the other kinds.
constexpr const char* kJokerFlushDraw =
    "Four cards to a Joker Flush: Draw one card.\n"
    "\n"
    "Reason: With the Joker in your hand there is one more card in the deck to fill your Flush "
    "than there would be on a Jokerless machine.  Also, drawing a King or Ace will still give you "
    "a payout.";
// Code 36 on every kind but 8. It speaks of "one wild card" without naming the card, so one text
// can serve kinds whose wild cards differ, and it promises nothing about high cards because the
// lowest paying pair is not the same on all of them.
constexpr const char* kWildFlushDraw =
    "Four cards to a Flush with one wild card (inside or outside draw): Draw one card.\n"
    "Reason: The Flush offers a fairly good payout. With the addition of wild cards, the odds of "
    "filling a Flush are much improved.";
// Code 43 on kinds 3 and 4. The text tells the player outright that a pair of 10's wins, so it has
// to agree with what VPKinds::GetPayout pays on these two kinds; if their lowest paying pair
// changes, the text or the choice in For must change with it.
constexpr const char* kTensOrBetter =
    "Pair of 10's or better: Draw three cards.\n"
    "\n"
    "Reason: A pair of 10's or better is a winner. By holding the pair and drawing three cards, "
    "you may draw cards that improve your hand and your payout.";
// Code 43 wherever no other wording is chosen, which makes it the text a newly added kind gets by
// default. It is right only for a kind on which a pair of Jacks already pays.
constexpr const char* kJacksOrBetter =
    "Pair of Jacks or better: Draw three cards.\n"
    "\n"
    "Reason: A pair of Jacks or better is a winner. By holding the pair and drawing three cards, "
    "you may draw cards that improve your hand and your payout.";
// Code 43 on kind 8, where the texts put the lowest winning pair at Kings. That leaves only two
// ranks to name, so the heading lists both instead of saying "or better". The table's entries 50
// and 51 state the same "Kings or better" rule, so a change to it has to reach all three.
constexpr const char* kKingsOrAces = "Two Kings or two Aces: Draw three cards.\n"
                                     "\n"
                                     "Reason: Hold the winning pair to guarantee a win. By drawing "
                                     "three cards, you stand to improve your hand and payout.";
// Code 44 on kind 8. The Joker stands in for the second King or Ace, so the hand is already the
// high pair that wins there, and the text can say that the draw is only for improvement. With a
// Jack or Queen beside the Joker the same promise would be false on this kind, hence the higher
// bound in the heading.
constexpr const char* kJokerAndKing = "Joker plus King or better: Draw three cards.\n"
                                      "\n"
                                      "Reason: By holding the high pair you are already a winner "
                                      "so, now you are just trying to improve your hand.";
// Code 44 on every kind but 8. The bound drops from King to Jack, and unlike the text for kind 8
// this one does not call the hand a winner; it gives the Royal Flush and a better hand as the
// reasons to hold the two cards.
constexpr const char* kJokerAndJack =
    "Joker plus Jack or better: Draw three cards.\n"
    "\n"
    "Reason: By holding the Joker and the Jack or better card, you stand a very slight chance of "
    "filling the Royal Flush, or at least improving your hand.";
} // namespace

// Answers null when there is nothing to show, so the caller has to test the result before using it
// as a string. That happens for a code below 0, for one at or past kCodes, and for 48, whose table
// entry is empty. The kind matters for three codes only: code 42 gives the Two Pair text on any
// machine, while code 43 gives the Kings text on kind 8, the 10's text on kind 3 and the Jacks
// text on kind 0.
const char* VPStrategyText::For(AdviceCode code, MachineKind kind)
{
    // The codes handled here are the ones whose table entries are null for a reason of wording.
    // Removing a case without filling its entry would make For answer null for that code, and a
    // text put in the table for one of them would not be seen while its case stands.
    switch (code)
    {
        case 36:
            // Two wordings cover all machines, so a kind added later gets the wild card text
            // without any change here; it needs its own test if it has no wild card or words this
            // draw differently.
            return kind == 8 ? kJokerFlushDraw : kWildFlushDraw;
        case 43:
            // Read from the top, the first match wins: 8 gives Kings or Aces, 3 and 4 give 10's,
            // and the rest fall through to Jacks. The three results follow the lowest pair each
            // text calls a winner, so a new kind belongs with the group that shares its lowest
            // paying pair.
            return kind == 8                ? kKingsOrAces
                   : kind == 3 || kind == 4 ? kTensOrBetter
                                            : kJacksOrBetter;
        case 44:
            // The split is the same as for code 36: 8 against everything else. Kinds 3 and 4 have
            // no wording of their own here although they do for code 43, so they would get the
            // Jack text.
            return kind == 8 ? kJokerAndKing : kJokerAndJack;
        default:
            // Both bounds are checked before the table is indexed, because std::array's operator[]
            // does no checking of its own and a negative code would turn into a huge index. The
            // last code accepted is kCodes - 1. Code 48 passes the test and still gives null, from
            // its empty entry, so a null result does not by itself mean that the code was out of
            // range.
            return code >= 0 && code < kCodes ? kTexts[code] : nullptr;
    }
}
