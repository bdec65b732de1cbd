/*
 * Judges a Cincinnati seat in two passes. EstimateCincinnatiHand writes the high-hand percentile,
 * the chance at the split half and a draw bonus into the shared seat memory; CincinnatiWinEstimate
 * reads them back and discounts them opponent by opponent into one number. DecideCincinnatiAction
 * consults the current seat, then hands both passes, the intent marking and the fold term to
 * TurnedBoardDecider as a table of functions. Much of the code branches on whether the split card
 * is up, because until then four suits and both halves are still possible.
 */
#include "games/poker/board/CincinnatiDecider.h"

#include "games/poker/board/BoardDecisionSteps.h"
#include "games/poker/board/BoardHandStanding.h"
#include "games/poker/board/BoardSeatMemory.h"
#include "games/poker/board/TurnedBoardDecider.h"
#include "games/poker/table/HandSwitches.h"
#include "games/poker/table/PokerPlayer.h"
#include "games/poker/table/PokerPot.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace
{
using Steps = BoardDecisionSteps;

constexpr int32_t kLastRound = 4;
constexpr int32_t kStraightIndex = 4;
constexpr int32_t kFlushIndex = 5;
constexpr int32_t kStraightFlushIndex = 8;
// Cards the seat does not see before a board card turns: the deck less its own four.
constexpr int32_t kUnseenBase = 48;
constexpr double kSure = 0.9999;
constexpr double kNearSure = 0.99;
// Each suit and each half count one eighth before the split card is up.
constexpr double kHalves = 8;
constexpr std::array<uint8_t, 4> kSuitOrder = {CardByte::Spades, CardByte::Hearts,
                                               CardByte::Diamonds, CardByte::Clubs};
// The straights the board allows thin out as it shows more cards.
constexpr std::array<double, 5> kStraightDiscount = {1 / 194580.0, 1 / 194580.0, 1 / 211876.0,
                                                     1 / 230300.0, 1 / 249900.0};
// Chances a four-card draw completes, and a three-card one at the first round.
constexpr double kFourFlushFirst = 0.574992207295982;
constexpr double kThreeFlushFirst = 0.09994603761948814;
constexpr double kFourFlushSecond = 0.4909343200740056;
constexpr double kFourFlushThird = 0.3652173913043478;
constexpr double kFourFlushThirdPairedSuit = 0.1826086956521739;
constexpr double kLastDrawBonus = 0.2;
constexpr double kLastDrawBonusClass7 = 0.14;

BoardSeatMemory& Memory()
{
    return BoardSeatMemory::Get();
}

// The flush's standing by the seat's own cards in it against the board's: the first place at
// which its card is above the board's picks the ladder.
double FlushStanding(HandValue hand, HandValue used, HandValue boardUsed, HandValue boardRest,
                     int32_t suitedOnBoard, int32_t boardClass)
{
    // The seat holds four cards, so a flush takes at least one from the board; with just that one
    // the other four are the seat's, and the top rank alone picks the step.
    if (suitedOnBoard <= 1)
        return BoardHandStanding::Ladder(hand.GetTopRank(), 14, {0.95, 0.7, 0.4}, 0.1);
    const int32_t places = suitedOnBoard;
    const bool againstRest =
        suitedOnBoard == 2 && (boardClass == 14 || boardClass == 20 || boardClass == 24);
    // Stands when no own card wins its place. With two suited board cards K 7 and own cards Q 8 4,
    // place 0 fails but 8 beats 7 at place 1, so k is 2 and the ladder starts at 13; with no win k
    // stays 3 and it starts at 12.
    int32_t k = places + 1;
    for (int32_t place = 0; place < places; ++place)
        if (BoardHandStanding::RankAt(used, place) > BoardHandStanding::RankAt(boardUsed, place) &&
            (!againstRest ||
             BoardHandStanding::RankAt(used, place) > BoardHandStanding::RankAt(boardRest, place)))
        {
            k = place + 1;
            break;
        }
    // Four suited board cards and none beaten: only a nine or better of the suit plays.
    const int32_t from = k == 5 ? 9 : 15 - k;
    return BoardHandStanding::FlushLadder(from, used.GetTopRank());
}

double Positive(double x)
{
    return x > 0 ? x : 0;
}
} // namespace

void CincinnatiDecider::ConsultCurrentSeat()
{
    Steps::Consult(PersonalityTable::Cincinnati, 1, PersonalityTable::Cincinnati);
}

int32_t CincinnatiDecider::DecideCincinnatiAction(int32_t boardUp, int32_t dealtCount,
                                                  int32_t liveCount)
{
    static constexpr TurnedBoardDecider::Rules kRules = {
        kLastRound,     true,     SplitCardUp, EstimateCincinnatiHand, CincinnatiWinEstimate,
        MarkStrongHand, FoldTerm,
    };
    ConsultCurrentSeat();
    return TurnedBoardDecider::Decide(kRules, boardUp, dealtCount, liveCount);
}

void CincinnatiDecider::MarkStrongHand(int32_t boardUp)
{
    // The split chance is tested first, so a near-certain deciding card sets the intent at any
    // board, while a strong high hand alone leaves it untouched at boards 0 and 1 and depends on a
    // random draw at board 2.
    BoardSeatMemory& memory = Memory();
    const int32_t chair = Steps::Chair();
    int16_t& intent = memory.intent[chair];
    if (memory.splitChance[chair] > kSure)
        intent = boardUp == kLastRound ? static_cast<int16_t>(Steps::kStrongest)
                                       : static_cast<int16_t>(TurnedBoardDecider::kSureEarly);
    else if (memory.highChance[chair] > kNearSure)
    {
        if (boardUp == kLastRound)
            intent = TurnedBoardDecider::kNearSureLast;
        else if (boardUp == 3 || (boardUp == 2 && Steps::Draw(3) == 0))
            intent = TurnedBoardDecider::kNearSureEarly;
    }
}

bool CincinnatiDecider::SplitCardUp(int32_t boardUp)
{
    // The position counts board cards from 1: a split card at position 2 is up once boardUp is 2.
    return Steps::Table().GetBoardPosition() <= boardUp;
}

int32_t CincinnatiDecider::FoldTerm(int32_t boardUp, int32_t liveCount)
{
    const BoardPersonality& n = Steps::Numbers();
    const bool up = SplitCardUp(boardUp);
    int32_t spread = 0;
    if (up)
    {
        // Separate statements fix the order in which the random numbers are taken; inside one sum
        // C++ would leave it open.
        const int32_t others = Steps::Draw(liveCount - 1);
        const int32_t turns = Steps::Draw(kLastRound - boardUp);
        spread = static_cast<int16_t>((others + 1 + turns) * n.FoldSpread());
    }
    int32_t x = Steps::Draw(spread);
    x -= Steps::Draw(spread);
    x += Steps::Draw(spread);
    if (!up)
    {
        x -= Steps::Draw(n.Looseness());
        const int32_t position = Steps::Table().GetBoardPosition();
        if (position == 1)
            x -= Steps::Draw(n.Looseness());
        else if (position == 2)
            x -= Steps::Draw(n.Looseness() / 2);
    }
    // The cap keeps the halved difference from going negative. A fold spread of 4 at board 1 draws
    // from 3 - 1 + 5 = 7, and a spread of 10 or more at board 4 still draws from 1.
    const int32_t fold = std::min(n.FoldSpread(), 10);
    return x - Steps::Draw((10 - fold) / 2 - boardUp + 5);
}

double CincinnatiDecider::CincinnatiWinEstimate(int32_t boardUp, int32_t dealtCount)
{
    BoardSeatMemory& memory = Memory();
    const int32_t chair = Steps::Chair();
    const BoardPersonality& n = Steps::Numbers();
    const bool up = SplitCardUp(boardUp);
    const bool tournament = Steps::Table().InTournament() != 0;
    double chance = 1;
    const double scale = n.WinChanceScale() / dealtCount;
    Steps::ForOtherLiveSeats(
        [&](int32_t other, const PokerPlayer&)
        {
            const double w = memory.opponentFactor[chair][other] *
                             n.OpponentActionRate(other, dealtCount, tournament);
            double high = memory.highChance[chair];
            double split = memory.splitChance[chair];
            if (w <= scale)
            {
                // A weight above 1 widens the gap to certainty: 0.8 with a weight of 1.5 becomes 1
                // - 0.2 * 1.5 = 0.7.
                const double f = TurnedBoardDecider::OpponentWeight(other, !up);
                high = Positive(1 - (1 - high) * f);
                split = Positive(1 - (1 - split) * f);
            }
            // With the split card up the better half counts four times: 0.9 and 0.4 give (0.4 +
            // 3.6) * 0.2 = 0.8. Before that a split chance of 0.5 is neutral, and two chances of 1
            // give a factor of 2, so the product can pass 1 and is capped at 100 on return.
            chance *= up ? (std::min(high, split) + 4 * std::max(high, split)) * 0.2
                         : high + 2 * (split - 0.5);
            chance = Steps::Floored(chance);
            return true;
        });
    chance += n.DrawWeight() * 0.01 * memory.drawBonus[chair];
    chance *= memory.estimateFactor[chair];
    return chance > 100 ? 100 : chance;
}

CincinnatiDecider::Reading CincinnatiDecider::ReadHigh(int32_t boardUp)
{
    const HandSwitches& high = HandSwitches::HighHand;
    const CardSet own = Steps::Seat().GetCards();
    const CardSet board = Steps::Table().GetBoardSeat()->GetCincinnatiCards(boardUp);
    const CardSet all = own.Concat(board);
    const CardSet best = all.BestFiveCards(high);
    // Taking the board out of the best five leaves the seat's own cards in it; taking those out
    // again leaves the board's share.
    const CardSet used = best.Minus(board);
    const CardSet boardUsed = best.Minus(used);
    const HandValue h = best.Evaluate(high);
    Reading r;
    // Hand straights feed only the draw bonus, which is 0 at the last board, so there they stay 0.
    // The board's counts below are needed at every board for the flush and straight standings.
    if (boardUp < kLastRound)
        all.CountStraightCombos8(r.handStraights, r.handSuited);
    int16_t boardSuited = 0;
    board.CountStraightCombos8(r.boardStraights, boardSuited);
    r.boardClass = board.CincinnatiHandClass();
    r.category = BoardHandStanding::CategoryIndex(h);
    double q = 0;
    if (r.category == kFlushIndex)
        q = FlushStanding(h, used.Evaluate(high), boardUsed.Evaluate(high),
                          board.Minus(boardUsed).Evaluate(high), boardSuited, r.boardClass);
    else
        q = BoardHandStanding::Standing(h, board.Evaluate(high), boardUp, false);
    if (r.category == kStraightIndex || r.category == kStraightFlushIndex)
        q *= 1 - r.boardStraights * kStraightDiscount[boardUp];
    Memory().highChance[Steps::Chair()] =
        BoardHandStanding::Percentile(r.boardClass, r.category, q);
    return r;
}

double CincinnatiDecider::DrawBonus(int32_t boardUp, const Reading& r)
{
    // Draws count only for hands below a straight.
    if (r.category >= kStraightIndex)
        return 0;
    const double sa = r.handStraights;
    const int32_t fa = r.handSuited;
    const int32_t c = r.boardClass;
    // The divisors are the ways the board cards still to come can fall: 48 unseen cards give
    // 194580 sets of four, 47 give 16215 sets of three, 46 give 1035 pairs, then 45 single cards.
    // At board 2 with a class below 4, 207 straights and four suited cards give 0.2 + 0.365 =
    // 0.565.
    switch (boardUp)
    {
        case 0:
            return sa / 194580 + (fa == 4 ? kFourFlushFirst : fa == 3 ? kThreeFlushFirst : 0);
        case 1:
            return Positive(sa / 16215 - r.boardStraights / 249900.0) +
                   (fa == 4 ? kFourFlushSecond : 0);
        case 2:
            return (c < 4 ? Positive(sa / 1035) : 0) + (fa != 4  ? 0
                                                        : c < 4  ? kFourFlushThird
                                                        : c == 4 ? kFourFlushThirdPairedSuit
                                                                 : 0);
        case 3:
            return c < 7 ? Positive(sa / 45) + kLastDrawBonus : c == 7 ? kLastDrawBonusClass7 : 0;
        default:
            return 0;
    }
}

void CincinnatiDecider::EstimateSplit(int32_t boardUp)
{
    BoardSeatMemory& memory = Memory();
    const int32_t chair = Steps::Chair();
    PokerGame& table = Steps::Table();
    const bool up = SplitCardUp(boardUp);
    const uint8_t splitSuit = table.GetBoardCardSuit();
    const bool highHalf = table.IsBoardCardHigh() != 0;
    const CardSet own = Steps::Seat().GetCards();
    const CardSet board = table.GetBoardSeat()->GetCincinnatiCards(boardUp);
    const double unseen = kUnseenBase - boardUp;
    double split = 0;
    int32_t sure = 0;
    for (const uint8_t suit : kSuitOrder)
    {
        if (up && suit != splitSuit)
            continue;
        // Zero marks a suit the seat does not hold; if that is the split card's suit, the split
        // chance stays 0.
        int32_t highest = 0, lowest = 0;
        for (int32_t i = 0; i < own.Count(); ++i)
            if (own.At(i).GetSuit() == suit)
            {
                highest = std::max(highest, own.At(i).FaceHigh());
                lowest = lowest == 0 ? own.At(i).FaceLow() : std::min(lowest, own.At(i).FaceLow());
            }
        if (highest == 0)
            continue;
        // The cards of the suit that would beat the seat's, less those the board shows.
        int32_t above = 14 - highest, below = lowest - 1;
        for (int32_t i = 0; i < board.Count(); ++i)
            if (board.At(i).GetSuit() == suit)
            {
                above -= board.At(i).FaceHigh() > highest;
                below -= board.At(i).FaceLow() < lowest;
            }
        // With the split card up one case is left and sets the result. Before that eight equal
        // cases are averaged: four aces leave nothing above or below in their suits, so each case
        // adds 1/8, the split chance is 1 and `sure` reaches 8.
        const auto add = [&](double p, int32_t h)
        {
            if (up)
                split = p;
            else
            {
                split += p / kHalves;
                sure += h == 0;
            }
        };
        if (!up || highHalf)
        {
            // The chance that one opponent's four cards miss all those that beat the seat's, drawn
            // without replacement: 46 unseen and one above give 45/46 * 44/45 * 43/44 * 42/43 =
            // 0.913. The low side takes the four as independent, giving 0.916 for the same counts.
            double p = 1;
            for (int32_t i = 0; i < 4; ++i)
                p *= (unseen - i - above) / (unseen - i);
            add(p, above);
        }
        if (!up || !highHalf)
            add(std::pow((unseen - below) / unseen, 4), below);
    }
    memory.splitChance[chair] = split;
    // This assignment clears the last round's bonus; with the split card up it writes 0.
    memory.drawBonus[chair] = sure / kHalves;
}

void CincinnatiDecider::EstimateCincinnatiHand(int32_t boardUp)
{
    const Reading reading = ReadHigh(boardUp);
    EstimateSplit(boardUp);
    // Must follow EstimateSplit, which overwrites the draw bonus this adds to.
    Memory().drawBonus[Steps::Chair()] += DrawBonus(boardUp, reading);
}
