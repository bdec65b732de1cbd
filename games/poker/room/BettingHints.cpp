/*
 * Writes the advice texts for betting: what the buttons do, how to play a draw hand and what the
 * face-up cards of a stud hand suggest. The table is only read, and each text is composed anew
 * from its seats. Draw advice depends on the moment: before the draw it judges the current seat's
 * own cards, or gives a fixed text for low games, and afterwards it reads the other players' bets
 * and draws. Stud advice names the best hands showing and then adds a line for each seat whose
 * open cards threaten something bigger.
 */
#include "games/poker/room/BettingHints.h"

#include "games/poker/table/HandSwitches.h"
#include "games/poker/table/HandValue.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerPlayer.h"

#include <cstdint>

namespace
{
// The stud summary's low hands: an ace counts high or low, and no straight or flush is made.
constexpr HandSwitches kShowingLow{false, true, true, false, false, false, false};
// A low hand showing counts when it is at most 8-7-6-5.
constexpr HandValue kLowShowingCeiling = HandValue().Set(HandValue::HighCard, 8, 7, 6, 5, 0);
constexpr int32_t kMostReadDraws = 3;

// An all-in seat can't bet any more but still competes for the pot, so it counts as in. An empty
// chair gives false, which lets callers pass GetSeat's result unchecked.
bool InHand(const PokerPlayer* seat)
{
    return seat &&
           (seat->GetStatus() == PokerPlayer::kIn || seat->GetStatus() == PokerPlayer::kAllIn);
}

// Null stands for Two Pair and anything weaker, as well as any category not listed; the caller has
// its own advice for those.
const char* MadeHandName(uint8_t category)
{
    switch (category)
    {
        case HandValue::StraightFlush:
            return "a Straight Flush";
        case HandValue::FullHouse:
            return "a Full House";
        case HandValue::Flush:
            return "a Flush";
        case HandValue::Straight:
            return "a Straight";
        case HandValue::FourOfAKind:
            return "Four of a Kind";
        case HandValue::ThreeOfAKind:
            return "Three of a Kind";
        default:
            return nullptr;
    }
}

std::string BeforeTheDrawHigh(const PokerPlayer& seat)
{
    const uint8_t category = seat.GetCards().Evaluate(HandSwitches::HighHand).GetCategory();
    // The strongest hands are handled first and share one advice, with only the name changing.
    // What falls through all three tests is treated as a high card hand.
    if (const char* made = MadeHandName(category))
        return std::string("You have ") + made +
               ".\n\nRaise only if two players or more past the blind raise are still in.  These "
               "players will likely stay in since they already invested on call bet (calling "
               "the blind raise).\n\nOtherwise, Call.  You don't want to scare away your "
               "revenue.";
    if (category == HandValue::TwoPair)
        return "You have Two Pair.\n\nCall or Raise.\n\nYou might want to consider raising to "
               "drive a few people our and increase your odds of winning.";
    if (category == HandValue::Pair)
        return "You have One Pair.\n\nCall if you have a high pair.\n\nYou may want to Fold if "
               "your pair is not high (but stay in if you have a four-card Flush or Straight "
               "opportunity).";
    return "You have a High Card hand.\n\nUnless you are playing with only a few other players, "
           "you should generally Fold in this situation, since it usually takes at least Two "
           "Pair to win, and you're a long way from that.\n\nHowever, there are two exceptions "
           "to this rule.  If you have four cards of the same suit, you will probably want to "
           "stay in to go for a Flush.  Similarly, if you have four cards in sequence, you will "
           "probably want to stay in to go for a Straight (outside draw).";
}

// The readings by cards drawn (0 to 3): high game after an unforced bet, high game after only a
// forced bet, lowball likewise.
struct DrawReadings
{
    const char* highUnforced;
    const char* highForced;
    const char* lowUnforced;
    const char* lowForced;
};
// The row index is the number of cards drawn, so the rows must stay in order from 0 to
// kMostReadDraws.
constexpr DrawReadings kReadings[kMostReadDraws + 1] = {
    {"Likely has a Straight, a Flush, or is bluffing.  Could have a Full House, 4 Of a Kind, or "
     "Two Pair.  May have a Straight Flush, but probably not.",
     "Likely has a Straight, a Flush, or is bluffing.  Could have a Full House, 4 Of a Kind, or "
     "Two Pair.  May have a Straight Flush, but probably not.",
     "Likely has 9-High or lower.", "Likely has 10-High or lower."},
    {"Likely had Two Pair, Three of a Kind (with a deceiving singleton), or is bluffing.  Could "
     "be have been going for a Straight or a Flush.  May have Four of a Kind, but probably not.",
     "May have had Two Pair.  Could be have been going for a Straight or a Flush.  May have Four "
     "of a Kind, but probably not.",
     "Likely had a 4-card 8-High or lower.", "Likely had a 4-card 10-High or lower."},
    {"Likely had Three of a Kind or is bluffing.  Could have had One Pair, keeping a high card "
     "kicker.  Perhaps was going for a longshot Flush.",
     "Likely had One Pair with a high card kicker.  Could have had Three of a Kind.  Perhaps was "
     "going for a longshot Flush.",
     "Likely had a 3-card 7-High or lower.", "Likely had a 3-card 7-High or lower."},
    {"Likely had a high Pair.", "May have had a Pair.  May have only had two unpaired high cards.",
     "Only had two low cards to keep.  This player is in bad shape.",
     "Only had two low cards to keep.  This player is in bad shape."},
};

std::string Reading(const PokerPlayer& seat, bool lowball)
{
    const int32_t drawn = seat.GetCardsDrawn();
    // Keeps the index inside the table. A player who drew four or five cards gets no reading,
    // though the caller still reports the draw itself.
    if (drawn < 0 || drawn > kMostReadDraws)
        return "";
    const DrawReadings& row = kReadings[drawn];
    // Two choices pick one of the row's four texts: a lowball player who drew one card after only
    // a forced bet gets the 4-card 10-High reading.
    const bool unforced = seat.GetMadeUnforcedBet() != 0;
    if (lowball)
        return unforced ? row.lowUnforced : row.lowForced;
    return unforced ? row.highUnforced : row.highForced;
}

std::string AfterTheDraw(const PokerGame& table)
{
    // Any mode other than 0 selects the lowball readings, whichever low or split game it is.
    const bool lowball = table.GetHiLoMode() != 0;
    std::string text = "Base your play on what the other players did in the first betting round "
                       "and in the draw.  These give clues to their hand types.  Here is a "
                       "summary:";
    for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
    {
        const PokerPlayer* seat = table.GetSeat(chair);
        // Human seats are left out because the summary is about opponents, and folded seats
        // because they no longer matter to the bet.
        if (!InHand(seat) || seat->GetKind() == PokerPlayer::kHumanSeat)
            continue;
        text += "\n\n";
        text += seat->GetName();
        text += seat->GetMadeUnforcedBet() ? ": Made an unforced bet and "
                                           : ": Made only a forced bet and ";
        text += seat->GetCardsDrawn() == 0
                    ? std::string("stood pat.\n")
                    : "drew " + std::to_string(seat->GetCardsDrawn()) + ".\n";
        text += Reading(*seat, lowball);
    }
    return text;
}

// The stud test of one seat's face-up cards; a later match replaces an earlier one.
const char* ShowingThreat(const CardSet& up)
{
    // The tests run in rising priority, not in order of hand strength. Three open cards of one
    // suit first give Flush, but if they also have at most one straight gap the answer becomes
    // Straight. Null means that no test matched.
    const char* threat = nullptr;
    const uint8_t category = up.Evaluate(HandSwitches::HighHand).GetCategory();
    if (category == HandValue::ThreeOfAKind)
        threat = "Four of a Kind?  Full House?";
    if (category == HandValue::TwoPair)
        threat = "Full House?";
    if (up.MaxSuitCount() >= 3)
        threat = "Flush?";
    if (up.CountStraightGaps() <= 1)
        threat = "Straight?";
    return threat;
}

// The seat still in whose face-up cards make the best hand, the lowest chair among equals: the
// greatest value for a high hand, the least for a low one. Null when nobody is in.
const PokerPlayer* BestShowing(const PokerGame& table, const HandSwitches& switches,
                               HandValue& bestValue)
{
    const PokerPlayer* best = nullptr;
    for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
    {
        const PokerPlayer* seat = table.GetSeat(chair);
        if (!InHand(seat))
            continue;
        // Only the face-up cards are valued, so the summary reveals nothing that the other players
        // couldn't see.
        const HandValue value = seat->GetUpCards().Evaluate(switches);
        // The first seat in is taken without reading bestValue, which holds nothing useful until
        // then. After that the comparison is strict, so an equal hand in a higher chair doesn't
        // replace the earlier one. With nobody in, bestValue stays as the caller passed it.
        if (!best || (switches.high ? value.Greater(bestValue) : value.Less(bestValue)))
            best = seat, bestValue = value;
    }
    return best;
}

std::string HighestShowing(const PokerGame& table)
{
    HandValue value;
    const PokerPlayer* best = BestShowing(table, HandSwitches::HighHand, value);
    if (!best)
        return "";
    return std::string("Highest Hand Showing: [") + best->GetName() + "] " +
           HandValue::CategoryName(value.GetCategory()) + "\n";
}

std::string LowestShowing(const PokerGame& table)
{
    HandValue value;
    const PokerPlayer* best = BestShowing(table, kShowingLow, value);
    // The null test must come first, as the others use the seat and its value. One open card is
    // too little to call a low hand, and a 9-high showing is above the ceiling. Since the seat
    // found has the least value, no other seat would pass the ceiling if it fails.
    if (!best || best->GetUpCards().Count() < 2 || !value.LessOrEqual(kLowShowingCeiling))
        return "";
    return std::string("Lowest Hand Showing: [") + best->GetName() + "] " +
           PokerPlayer::LowHandText(value) + "\n";
}
} // namespace

std::string BettingHints::ButtonsText(bool check, bool open, bool raiseEnabled)
{
    std::string text =
        check ? "Click the Check button to remain in the hand without increasing the current bet."
              : "Click the Call button to match the current bet and stay in the hand.";
    // Open wins over raise when both are set, and the last branch explains why no raise is
    // offered. With check and open both true the text covers Check and Open only.
    if (open)
        text += "\n\nClick the Open button to start the betting for this round by betting the "
                "amount shown.";
    else if (raiseEnabled)
        text += "\n\nClick the Raise button to increase the bet for this round (the amount shown "
                "indicates the money you need to call the current bet, if any, and to raise it).";
    else
        text += "\n\nYou cannot raise at this time because the maximum number of raises have "
                "already happened this round (or because you do not have enough money).";
    // Folding is mentioned only when there is a bet to call, since a player who may check can stay
    // in for nothing.
    if (!check)
        text += "\n\nIf you think you will not win the hand, click the Fold button to drop out.";
    return text;
}

std::string BettingHints::DrawStrategy(const PokerGame& table, bool afterTheDraw)
{
    // Tested before the game mode, because the summary after the draw serves high and low games
    // alike and chooses its readings itself.
    if (afterTheDraw)
        return AfterTheDraw(table);
    // The low advice is the same whatever cards the seat holds; only the high game looks at the
    // hand.
    if (table.GetHiLoMode() != 0)
        return "Before the draw, you will usually want to stay in only if you have four cards "
               "ranked 8 or lower (with no pairs among those four cards).  In some cases you "
               "might stretch this to allow a 9 or 10 amoung those four cards.\n\nIn general, "
               "with eight players at the table, look for a 9-High or better low hand to win.";
    const PokerPlayer* seat = table.GetSeat(table.GetCurrentSeat());
    return seat ? BeforeTheDrawHigh(*seat) : "";
}

std::string BettingHints::StudStrategy(const PokerGame& table)
{
    std::string text = HighestShowing(table);
    // The low line is added to the high one, not put in its place, so both can appear in such a
    // game.
    if (table.GetHiLoMode() != 0)
        text += LowestShowing(table);
    const PokerPlayer* current = table.GetSeat(table.GetCurrentSeat());
    // The threat lines wait until the current seat holds five cards, its hidden ones included.
    // Before that, or with no current seat, the text ends with the best hands showing.
    if (!current || current->CountCards() < 5)
        return text;
    for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
    {
        const PokerPlayer* seat = table.GetSeat(chair);
        // The human's own seat is not skipped here, unlike in the summary after the draw, so the
        // list may include the player being advised.
        if (!InHand(seat))
            continue;
        // A seat without a threat adds no line, so the list names just the hands worth watching.
        if (const char* threat = ShowingThreat(seat->GetUpCards()))
            text += std::string("\n") + seat->GetName() + ": " + threat;
    }
    return text;
}
