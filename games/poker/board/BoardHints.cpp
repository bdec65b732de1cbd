/*
 * Names the current seat's hand and builds the two hint lines and the lesson text that go with the
 * shared cards. ShowHints drives it: it calls NameHand for every game kind, then asks TexasLines
 * or OmahaLines for text and writes the result to the table's hint lines and the strategy topic.
 * The wording comes from a constant table with one row for each board class, read through RowOf
 * and Pick, while LowLine words the low half of a Hi-Lo game. Table, seat and board come from the
 * global ThePokerGame, which must be set up before ShowHints or NameHand runs.
 */
#include "games/poker/board/BoardHints.h"

#include "engine/kel/kelText.h"
#include "games/poker/board/HoldemShowdown.h"
#include "games/poker/room/PokerLessonTexts.h"
#include "games/poker/table/CardSet.h"
#include "games/poker/table/HandSwitches.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerPlayer.h"

#include <array>
#include <cstdio>

namespace
{
constexpr const char* kFourOfAKind = "Four of a Kind Possible";
constexpr const char* kQuadsOrFull = "Four of a Kind, Full House Possible";
constexpr const char* kFullLikely = "Full House Likely";
constexpr const char* kFlushDeveloping = "Flush Possibility Developing";
constexpr const char* kFlushUnlikely = "Flush Unlikely";
constexpr const char* kStraightFlushFlushLikely = "Straight Flush Possible, Flush Likely";
constexpr const char* kStraight = "Straight Possible";
constexpr const char* kFlushLikely = "Flush Likely";
constexpr const char* kStraightDeveloping = "Straight Possibility Developing";
constexpr const char* kNoStraightsYet = "No Straights Developed Yet";
constexpr const char* kAllThree = "Straight Flush, Flush, Straight Possible";
constexpr const char* kFlush = "Flush Possible";
constexpr const char* kBothDeveloping = "Flush and Straight Developing";
constexpr const char* kOmahaFlushDeveloping = "Flush Developing";
constexpr const char* kOmahaStraightDeveloping = "Straight Developing";
constexpr const char* kNothingYet = "No Good Possibilities Yet";
constexpr const char* kQuadsOnBoard = "Four of a Kind on Board";
constexpr const char* kFifthCard = "Best 5th Card Wins";
constexpr const char* kFull = "Full House Possible";
constexpr const char* kHalfFlush = "About 1 in 2 Flush Possibility";
constexpr const char* kQuarterFlush = "About 1 in 4 Flush Possibility";
constexpr const char* kNoFlushes = "No Flushes Possible";
constexpr const char* kStraightFlushQuads = "Straight Flush, Four of a Kind Possible";
constexpr const char* kFullFlush = "Full House, Flush Possible";
constexpr const char* kStraightFlushQuadsMore = "Straight Flush, Four of a Kind, ... Possible";
constexpr const char* kQuadsFullFlush = "Four of a Kind, Full House, Flush Possible";
constexpr const char* kStraightVery = "Straight Very Possible";
constexpr const char* kFlushStraight = "Flush, Straight Possible";
constexpr const char* kNoStraights = "No Straights Possible";
constexpr const char* kStraightFlushFlush = "Straight Flush, Flush Possible";
constexpr const char* kNoFlushesOrStraights = "No Flushes or Straights Possible";
constexpr const char* kStraightFlushOnBoard = "Straight Flush on Board";
constexpr const char* kAllWin = "All Hands Win";
constexpr const char* kBetterStraightFlush = "Better Straight Flush Possible";
constexpr const char* kFullOnBoard = "Full House on Board";
constexpr const char* kStraightFlush = "Straight Flush Possible";
constexpr const char* kFlushOnBoard = "Flush on Board";
constexpr const char* kHighFlush = "High Flush Wins";
constexpr const char* kFlushLikelyStraightOnBoard = "Flush Likely, Straight on Board";
constexpr const char* kStraightOnBoard = "Straight on Board";
constexpr const char* kBetterStraight = "Better Straight Possible";
constexpr const char* kFullLikelyFlush = "Full House Likely, Flush Possible";
constexpr const char* kFullFlushLikely = "Full House Possible, Flush Likely";
constexpr const char* kNoFlushesStraightVery = "No Flushes Possible, Straight Very Possible";
constexpr const char* kNoFlushesStraight = "No Flushes Possible, Straight Possible";
constexpr const char* kNoStraightsOrFlushes = "No Straights or Flushes Possible";

constexpr const char* kMustUseThree = "Must Use Exactly 3 Cards From Board";
constexpr const char* kBlindOpen = "Blind Open and Raise in First Round";
constexpr const char* kLowNeedsOne = "Low Hand Needs One More Card";
constexpr const char* kLowNeedsTwo = "Low Hand Needs Two More Cards";
constexpr const char* kNoLow = "Low Hand Not Possible";
// LowLine fills in five characters, one for each rank of the best low, so the conversions must
// stay five and stay %c.
constexpr const char* kLowPossible = "Low Hand Possible (Best: %c-%c-%c-%c-%c)";

constexpr const char* kTexasBeforeFlop =
    "The flop has not happened yet.  You must bet based on your two held cards only.  High "
    "cards are strong.  A high pair is very strong.";
constexpr const char* kOmahaBeforeFlop =
    "The flop has not happened yet.  Keep in mind that the hands made in Omaha Hold'em must "
    "consist of two cards from your held cards and three cards from the table.";
// Ends in a blank line because the two hint lines follow it directly in the lesson text.
constexpr const char* kAfterFlop =
    "Based on the shared cards, you can estimate what hands the other player(s) might be "
    "holding.  Based on the current shared cards, the following can be said about all players' "
    "hands:\n\n";

// The texts of a board class; a null text with a straight flush possible is the plain one.
struct HintRow
{
    const char* texas1;
    const char* texas1StraightFlush;
    const char* texas2;
    const char* texas2StraightFlush;
    // Omaha takes one text from the row; OmahaLines chooses its second line by other means.
    const char* omaha;
    const char* omahaStraightFlush;
};

// A five-card board of three of a kind reads its Texas texts by its largest suit count too.
constexpr int16_t kTripsOnFive = 54;
// A flush takes five cards of a suit, and two hole cards can complete it only from three or more
// on the board.
constexpr int16_t kThreeSuited = 3;
// Marks passed to MarkWinningCards so that a Hi-Lo table tells the high cards from the low ones; a
// high-only table passes 0.
constexpr int32_t kWinningHigh = 1;
constexpr int32_t kWinningLow = 2;
constexpr int32_t kCrissCrossLines = 2;

// Row n - 1 belongs to class n, so the order is fixed by the numbers ClassifyBoard returns, and a
// row added in the middle would shift every class after it. The three plain texts of a row must be
// non-null, because the chosen text becomes a std::string; only the straight flush texts may be
// null. For class 26 a possible straight flush changes the first Texas line from Flush Possible to
// Straight Flush, Flush Possible, and leaves the second at Straight Very Possible.
constexpr std::array<HintRow, 70> kHintRows = {{
    {kFourOfAKind, nullptr, kFullLikely, nullptr, kQuadsOrFull, nullptr},                  // 1
    {kQuadsOrFull, nullptr, kFlushDeveloping, nullptr, kQuadsOrFull, nullptr},             // 2
    {kQuadsOrFull, nullptr, kFlushUnlikely, nullptr, kQuadsOrFull, nullptr},               // 3
    {kStraightFlushFlushLikely, nullptr, kStraight, nullptr, kAllThree, nullptr},          // 4
    {kFlushLikely, nullptr, kStraightDeveloping, nullptr, kFlush, nullptr},                // 5
    {kFlushLikely, nullptr, kNoStraightsYet, nullptr, kFlush, nullptr},                    // 6
    {kFlushDeveloping, nullptr, kStraight, nullptr, kStraight, nullptr},                   // 7
    {kFlushDeveloping, nullptr, kStraightDeveloping, nullptr, kBothDeveloping, nullptr},   // 8
    {kFlushDeveloping, nullptr, kNoStraightsYet, nullptr, kOmahaFlushDeveloping, nullptr}, // 9
    {kFlushUnlikely, nullptr, kStraight, nullptr, kStraight, nullptr},                     // 10
    {kFlushUnlikely, nullptr, kStraightDeveloping, nullptr, kOmahaStraightDeveloping, nullptr},
    {kFlushUnlikely, nullptr, kNoStraightsYet, nullptr, kNothingYet, nullptr}, // 12
    {kQuadsOnBoard, nullptr, kFifthCard, nullptr, kFull, nullptr},             // 13
    {kFourOfAKind, nullptr, kFullLikely, nullptr, kQuadsOrFull, nullptr},      // 14
    {kQuadsOrFull, nullptr, kHalfFlush, nullptr, kQuadsOrFull, nullptr},       // 15
    {kQuadsOrFull, nullptr, kQuarterFlush, nullptr, kQuadsOrFull, nullptr},    // 16
    {kQuadsOrFull, nullptr, kNoFlushes, nullptr, kQuadsOrFull, nullptr},       // 17
    {kQuadsOrFull, kStraightFlushQuads, kFlush, kFullFlush, kQuadsFullFlush,
     kStraightFlushQuadsMore},                                              // 18
    {kQuadsOrFull, nullptr, kHalfFlush, nullptr, kQuadsOrFull, nullptr},    // 19
    {kQuadsOrFull, nullptr, kQuarterFlush, nullptr, kQuadsOrFull, nullptr}, // 20
    {kQuadsOrFull, nullptr, kNoFlushes, nullptr, kQuadsOrFull, nullptr},    // 21
    {kStraightFlushFlushLikely, nullptr, kStraightVery, nullptr, kFlushStraight, kAllThree},
    {kStraightFlushFlushLikely, nullptr, kStraight, nullptr, kFlushStraight, kAllThree}, // 23
    {kFlushLikely, nullptr, kNoStraightsYet, nullptr, kFlush, nullptr},                  // 24
    {kFlushLikely, nullptr, kNoStraights, nullptr, kFlush, nullptr},                     // 25
    {kFlush, kStraightFlushFlush, kStraightVery, nullptr, kFlushStraight, kAllThree},    // 26
    {kFlush, kStraightFlushFlush, kStraight, nullptr, kFlushStraight, kAllThree},        // 27
    {kFlush, nullptr, kNoStraightsYet, nullptr, kFlush, nullptr},                        // 28
    {kFlush, nullptr, kNoStraights, nullptr, kFlush, nullptr},                           // 29
    {kHalfFlush, nullptr, kStraightVery, nullptr, kStraight, nullptr},                   // 30
    {kHalfFlush, nullptr, kStraight, nullptr, kStraight, nullptr},                       // 31
    {kHalfFlush, nullptr, kNoStraightsYet, nullptr, kBothDeveloping, nullptr},           // 32
    {kHalfFlush, nullptr, kNoStraights, nullptr, kOmahaFlushDeveloping, nullptr},        // 33
    {kQuarterFlush, nullptr, kStraightVery, nullptr, kStraight, nullptr},                // 34
    {kQuarterFlush, nullptr, kStraight, nullptr, kStraight, nullptr},                    // 35
    {kQuarterFlush, nullptr, kNoStraightsYet, nullptr, kBothDeveloping, nullptr},        // 36
    {kQuarterFlush, nullptr, kNoStraights, nullptr, kOmahaFlushDeveloping, nullptr},     // 37
    {kNoFlushes, nullptr, kStraightVery, nullptr, kStraight, nullptr},                   // 38
    {kNoFlushes, nullptr, kStraight, nullptr, kStraight, nullptr},                       // 39
    {kNoFlushes, nullptr, kNoStraightsYet, nullptr, kOmahaStraightDeveloping, nullptr},  // 40
    {kNoFlushes, nullptr, kNoStraights, nullptr, kNoFlushesOrStraights, nullptr},        // 41
    {kStraightFlushOnBoard, nullptr, kAllWin, nullptr, kFlushStraight, kAllThree},       // 42
    {kStraightFlushOnBoard, nullptr, kBetterStraightFlush, nullptr, kFlushStraight, kAllThree},
    {kQuadsOnBoard, nullptr, kAllWin, nullptr, kFull, nullptr},                   // 44
    {kQuadsOnBoard, nullptr, kFifthCard, nullptr, kFull, nullptr},                // 45
    {kFourOfAKind, nullptr, kFullOnBoard, nullptr, kQuadsOrFull, nullptr},        // 46
    {kStraightFlush, nullptr, kFlushOnBoard, nullptr, kFlushStraight, kAllThree}, // 47
    {kStraightFlush, nullptr, kFlushOnBoard, nullptr, kFlushStraight, kAllThree}, // 48
    {kFlushOnBoard, nullptr, kHighFlush, nullptr, kFlush, nullptr},               // 49
    {kFlushLikely, kStraightFlush, kStraightOnBoard, kFlushLikelyStraightOnBoard, kFlushStraight,
     kAllThree},                                                                         // 50
    {kFlush, kStraightFlushFlush, kStraightOnBoard, nullptr, kFlushStraight, kAllThree}, // 51
    {kStraightOnBoard, nullptr, kAllWin, nullptr, kStraight, nullptr},                   // 52
    {kStraightOnBoard, nullptr, kBetterStraight, nullptr, kStraight, nullptr},           // 53
    {kFourOfAKind, kStraightFlushQuads, kFullLikely, kFullLikelyFlush, kQuadsOrFull,
     kStraightFlushQuadsMore}, // 54
    {kQuadsOrFull, kStraightFlushQuads, kFlush, kFullFlush, kQuadsFullFlush,
     kStraightFlushQuadsMore},                                           // 55
    {kQuadsOrFull, nullptr, kNoFlushes, nullptr, kQuadsOrFull, nullptr}, // 56
    {kQuadsOrFull, kStraightFlushQuads, kFlushLikely, kFullFlushLikely, kQuadsFullFlush,
     kStraightFlushQuadsMore}, // 57
    {kQuadsOrFull, kStraightFlushQuads, kFlush, kFullFlush, kQuadsFullFlush,
     kStraightFlushQuadsMore},                                                       // 58
    {kQuadsOrFull, nullptr, kNoFlushesStraightVery, nullptr, kQuadsOrFull, nullptr}, // 59
    {kQuadsOrFull, nullptr, kNoFlushesStraight, nullptr, kQuadsOrFull, nullptr},     // 60
    {kQuadsOrFull, nullptr, kNoStraightsOrFlushes, nullptr, kQuadsOrFull, nullptr},  // 61
    {kFlushLikely, kStraightFlushFlushLikely, kStraightVery, nullptr, kFlushStraight,
     kAllThree}, // 62
    {kFlushLikely, kStraightFlushFlushLikely, kStraight, nullptr, kFlushStraight, kAllThree},
    {kFlushLikely, nullptr, kNoStraights, nullptr, kFlush, nullptr},                  // 64
    {kFlush, kStraightFlushFlush, kStraightVery, nullptr, kFlushStraight, kAllThree}, // 65
    {kFlush, kStraightFlushFlush, kStraight, nullptr, kFlushStraight, kAllThree},     // 66
    {kFlush, nullptr, kNoStraights, nullptr, kFlush, nullptr},                        // 67
    {kNoFlushes, nullptr, kStraightVery, nullptr, kStraight, nullptr},                // 68
    {kNoFlushes, nullptr, kStraight, nullptr, kStraight, nullptr},                    // 69
    {kNoStraightsOrFlushes, nullptr, "", nullptr, kNoStraightsOrFlushes, nullptr},    // 70
}};

// Null tells the caller that the board has no hint, which leaves the first line empty. Class 54
// reads index 53, and the upper bound follows the table's size.
const HintRow* RowOf(const CardSet& board)
{
    const int16_t boardClass = board.ClassifyBoard();
    if (boardClass < 1 || boardClass > static_cast<int16_t>(kHintRows.size()))
        return nullptr;
    return &kHintRows[boardClass - 1];
}

const char* Pick(const char* plain, const char* straightFlush, bool possible)
{
    return possible && straightFlush ? straightFlush : plain;
}

std::string LowLine(const CardSet& board, int32_t boardUp, bool homeGame)
{
    // An Omaha hand takes three cards from the board, so a low needs three low ranks there before
    // a seat can have one.
    const int16_t lows = board.CountLowRanks();
    if (lows >= 3)
    {
        const HandValue best = board.BestPossibleLow();
        // The finished line is 35 characters and a terminator, which fits the buffer.
        char text[64];
        std::snprintf(text, sizeof text, kLowPossible, BoardHints::LowRankLetter(best.GetTopRank()),
                      BoardHints::LowRankLetter(best.GetSecondRank()),
                      BoardHints::LowRankLetter(best.GetThirdRank()),
                      BoardHints::LowRankLetter(best.GetFourthRank()),
                      BoardHints::LowRankLetter(best.GetFifthRank()));
        return text;
    }
    // With fewer than three low ranks, the cards still to come decide the wording. Two more follow
    // the flop, so two low ranks need one card and a single rank needs two; after the fourth card
    // only one is left, so a single low rank is already too few.
    switch (boardUp)
    {
        case 0:
            return homeGame ? kMustUseThree : kBlindOpen;
        case 3:
            return lows == 2 ? kLowNeedsOne : lows == 1 ? kLowNeedsTwo : kNoLow;
        case 4:
            return lows == 2 ? kLowNeedsOne : kNoLow;
        case 5:
            return kNoLow;
        default:
            return "";
    }
}
} // namespace

// An ace arrives as 1 or 14 and reads the same either way. Ranks 2 to 8 are single digits, so 5
// becomes '0' + 5, or '5'; a rank above 8 has no place in an eight-or-better low and prints a
// question mark.
char BoardHints::LowRankLetter(int32_t rank)
{
    if (rank == 1 || rank == 14)
        return 'A';
    if (rank >= 2 && rank <= 8)
        return static_cast<char>('0' + rank);
    return '?';
}

BoardHints::Lines BoardHints::TexasLines(const CardSet& board)
{
    const HintRow* row = RowOf(board);
    if (!row)
        return {};
    bool first = board.StraightFlushPossible(true);
    bool second = first;
    if (board.ClassifyBoard() == kTripsOnFive)
    {
        // For this class the second line's other wording speaks of a flush, not a straight flush,
        // so the suit count alone picks it, while the first line needs both tests. Three nines,
        // one a spade, with the spade king and spade two allow a flush but no straight flush: the
        // first line stays Four of a Kind Possible and the second becomes Full House Likely, Flush
        // Possible.
        second = board.MaxSuitCount() == kThreeSuited;
        first = first && second;
    }
    return {Pick(row->texas1, row->texas1StraightFlush, first),
            Pick(row->texas2, row->texas2StraightFlush, second)};
}

BoardHints::Lines BoardHints::OmahaLines(const CardSet& board, int32_t boardUp, bool hiLo,
                                         bool homeGame)
{
    Lines lines;
    if (const HintRow* row = RowOf(board))
        lines.first = Pick(row->omaha, row->omahaStraightFlush, board.StraightFlushPossible(false));
    // A Hi-Lo table leaves the second line to LowLine. A high-only table gets the three-card rule
    // before the flop, home game or not, and an empty second line afterwards.
    if (hiLo)
        lines.second = LowLine(board, boardUp, homeGame);
    else if (boardUp == 0)
        lines.second = kMustUseThree;
    return lines;
}

std::string BoardHints::TopicText(bool texas, const Lines& lines)
{
    // An empty first line stands for a flop still to come, so the line makers must leave it empty
    // when they have no row. The second line is not looked at: Omaha's reminder before the flop
    // gives way here to the longer text.
    if (lines.first.empty())
        return texas ? kTexasBeforeFlop : kOmahaBeforeFlop;
    return kAfterFlop + lines.first + "\n" + lines.second;
}

// Works on the table's current seat, which must exist along with the board seat, as both are
// dereferenced at once. Each kind combines hole and board cards by its own rule before the value
// is taken. The seat is given the bare category of a high hand but the full value of a low one.
void BoardHints::NameHand(int32_t boardUp)
{
    PokerGame& table = *ThePokerGame;
    PokerPlayer& seat = *table.GetSeat(table.GetCurrentSeat());
    const PokerPlayer& boardSeat = *table.GetBoardSeat();
    const CardSet hole = seat.GetCards();
    const HandSwitches& high = HandSwitches::HighHand;
    const HandSwitches& low = HandSwitches::AceToFiveLow;
    switch (table.GetKind())
    {
        case PokerGame::kOmaha:
        {
            const CardSet board = boardSeat.GetCards();
            // Omaha needs its own evaluation because a hand is two hole cards and three from the
            // board, not the best five of all the cards.
            seat.ShowHandName(hole.EvaluateOmaha(board, high).GetCategory());
            if (table.GetHiLoMode() == 0)
                return seat.MarkWinningCards(hole.BestOmahaCards(board, high), 0);
            seat.MarkWinningCards(hole.BestOmahaCards(board, high), kWinningHigh);
            const HandValue bestLow = hole.EvaluateOmaha(board, low);
            // Low values improve as they fall, so a low qualifies when it lies strictly below the
            // table's qualifier. One equal to it counts as no low, and then neither a name nor
            // marks are set for it.
            if (bestLow < HoldemShowdown::Qualifier(table))
            {
                seat.ShowLowHandName(bestLow);
                seat.MarkWinningCards(hole.BestOmahaCards(board, low), kWinningLow);
            }
            return;
        }
        case PokerGame::kCincinnati:
            return seat.ShowHandName(
                hole.Concat(boardSeat.GetCincinnatiCards(boardUp)).Evaluate(high).GetCategory());
        case PokerGame::kCrissCross:
        {
            HandValue highs[kCrissCrossLines], lows[kCrissCrossLines];
            // The hole cards play with one line of the cross at a time, so each line is evaluated
            // apart and their cards are not pooled.
            for (int32_t line = 0; line < kCrissCrossLines; ++line)
            {
                const CardSet cards = hole.Concat(boardSeat.GetCrissCrossCards(line, boardUp));
                highs[line] = cards.Evaluate(high);
                lows[line] = cards.Evaluate(low);
            }
            const bool lineZero = boardUp == 1;
            seat.ShowHandName(
                (lineZero || highs[0] > highs[1] ? highs[0] : highs[1]).GetCategory());
            return seat.ShowLowHandName(lineZero || lows[0] < lows[1] ? lows[0] : lows[1]);
        }
        default:
            // Hold'em comes here, along with any kind not named above: the best hand is taken from
            // hole and board cards together, with no rule on how many of each.
            return seat.ShowHandName(
                hole.Concat(boardSeat.GetCards()).Evaluate(high).GetCategory());
    }
}

void BoardHints::ShowHints(int32_t boardUp)
{
    NameHand(boardUp);
    PokerGame& table = *ThePokerGame;
    const CardSet board = table.GetBoardSeat()->GetCards();
    Lines lines;
    const bool texas = table.GetKind() == PokerGame::kTexasHoldem;
    // Kinds other than these two leave below without touching the hint lines or the strategy
    // topic.
    if (texas)
        lines = TexasLines(board);
    else if (table.GetKind() == PokerGame::kOmaha)
        lines = OmahaLines(board, boardUp, table.GetHiLoMode() != 0, table.IsHomeGame() != 0);
    else
        return;
    // A hint line the table does not have is skipped. An empty text is still passed on, so that a
    // hint from an earlier board does not linger.
    for (int32_t line = 0; line < 2; ++line)
        if (kelText* text = table.GetHintLine(line))
            text->SetText((line == 0 ? lines.first : lines.second).c_str());
    // The topic is built from the same lines, so lesson and table agree, and it is set even when
    // the table has no hint lines to fill.
    PokerLessonTexts::SetTopic(PokerLessonTexts::kStrategyTopic, TopicText(texas, lines));
}
