/*
 * Answers questions about craps bets by pure calculation, with fixed tables and arithmetic on the
 * kind number in place of stored state. An area leads through the layout table to a kind, and a
 * kind with a Roll leads to a Result and, for a win, to the odds. The arithmetic rests on the enum
 * order: eight families of six follow one another, each in the order of kFamilyNumbers. Decide
 * must see the point from before the roll, while PointAfterRoll gives the one for the next roll.
 */
#include "games/craps/CrapsRules.h"

#include <algorithm>

namespace CrapsRules
{
namespace
{

// The index is the area number, so the order is fixed: ComePointArea expects the come points at
// 35, 37 and so on to 45, each followed by its odds, and DontComePointArea expects the same from
// 47. Entries with one row fill only the first base point, and their zeros are not positions.
// Areas 2 to 5 repeat two points, as each don't-pass strip serves two seats.
constexpr std::array<AreaLayout, kAreaCount> kLayout = {{
    {0, 0, 4, {{{498, 134}, {496, 247}, {377, 325}, {246, 333}}}},   // area 0
    {1, 0, 4, {{{515, 134}, {513, 247}, {377, 342}, {246, 350}}}},   // area 1
    {2, 1, 4, {{{367, 288}, {225, 292}, {367, 288}, {225, 292}}}},   // area 2
    {3, 1, 4, {{{373, 297}, {228, 305}, {373, 297}, {228, 305}}}},   // area 3
    {2, 2, 4, {{{462, 121}, {462, 186}, {462, 121}, {462, 186}}}},   // area 4
    {3, 2, 4, {{{473, 121}, {473, 186}, {473, 121}, {473, 186}}}},   // area 5
    {4, 3, 4, {{{416, 206}, {373, 210}, {261, 203}, {227, 220}}}},   // area 6
    {5, 4, 4, {{{427, 100}, {437, 123}, {425, 139}, {437, 161}}}},   // area 7
    {6, 5, 4, {{{433, 267}, {452, 286}, {425, 300}, {416, 277}}}},   // area 8
    {7, 6, 4, {{{456, 235}, {474, 240}, {467, 267}, {439, 250}}}},   // area 9
    {8, 7, 4, {{{50, 268}, {37, 249}, {16, 264}, {7, 249}}}},        // area 10
    {9, 8, 4, {{{54, 233}, {39, 214}, {18, 231}, {6, 213}}}},        // area 11
    {10, 9, 4, {{{123, 232}, {102, 211}, {87, 231}, {75, 209}}}},    // area 12
    {11, 10, 4, {{{121, 266}, {100, 246}, {84, 264}, {72, 247}}}},   // area 13
    {12, 11, 4, {{{34, 311}, {33, 329}, {10, 329}, {6, 312}}}},      // area 14
    {13, 12, 4, {{{51, 362}, {27, 345}, {11, 362}, {4, 345}}}},      // area 15
    {14, 13, 4, {{{123, 361}, {115, 344}, {92, 361}, {90, 345}}}},   // area 16
    {14, 14, 1, {{{169, 205}, {0, 0}, {0, 0}, {0, 0}}}},             // area 17
    {14, 15, 1, {{{169, 229}, {0, 0}, {0, 0}, {0, 0}}}},             // area 18
    {14, 16, 1, {{{169, 254}, {0, 0}, {0, 0}, {0, 0}}}},             // area 19
    {14, 17, 1, {{{169, 278}, {0, 0}, {0, 0}, {0, 0}}}},             // area 20
    {14, 18, 1, {{{169, 303}, {0, 0}, {0, 0}, {0, 0}}}},             // area 21
    {14, 19, 1, {{{169, 327}, {0, 0}, {0, 0}, {0, 0}}}},             // area 22
    {14, 20, 1, {{{169, 351}, {0, 0}, {0, 0}, {0, 0}}}},             // area 23
    {15, 21, 4, {{{124, 329}, {105, 311}, {93, 330}, {74, 311}}}},   // area 24
    {16, 22, 4, {{{106, 295}, {79, 294}, {44, 294}, {18, 293}}}},    // area 25
    {17, 23, 4, {{{111, 379}, {83, 378}, {55, 378}, {23, 378}}}},    // area 26
    {17, 24, 1, {{{152, 212}, {0, 0}, {0, 0}, {0, 0}}}},             // area 27
    {17, 25, 1, {{{152, 234}, {0, 0}, {0, 0}, {0, 0}}}},             // area 28
    {17, 26, 1, {{{152, 257}, {0, 0}, {0, 0}, {0, 0}}}},             // area 29
    {17, 27, 1, {{{152, 278}, {0, 0}, {0, 0}, {0, 0}}}},             // area 30
    {17, 28, 1, {{{152, 300}, {0, 0}, {0, 0}, {0, 0}}}},             // area 31
    {17, 29, 1, {{{152, 322}, {0, 0}, {0, 0}, {0, 0}}}},             // area 32
    {17, 30, 1, {{{152, 343}, {0, 0}, {0, 0}, {0, 0}}}},             // area 33
    {18, 31, 4, {{{72, 330}, {72, 345}, {55, 345}, {56, 330}}}},     // area 34
    {19, 32, 4, {{{126, 149}, {128, 162}, {111, 161}, {93, 162}}}},  // area 35
    {25, 32, 4, {{{129, 152}, {131, 165}, {114, 164}, {96, 165}}}},  // area 36
    {20, 33, 4, {{{180, 152}, {180, 162}, {162, 163}, {147, 163}}}}, // area 37
    {26, 33, 4, {{{183, 155}, {183, 165}, {165, 166}, {150, 166}}}}, // area 38
    {21, 34, 4, {{{237, 150}, {239, 161}, {220, 162}, {201, 162}}}}, // area 39
    {27, 34, 4, {{{240, 153}, {242, 164}, {223, 165}, {204, 165}}}}, // area 40
    {22, 35, 4, {{{294, 151}, {294, 161}, {273, 162}, {255, 163}}}}, // area 41
    {28, 35, 4, {{{297, 154}, {297, 164}, {276, 165}, {258, 166}}}}, // area 42
    {23, 36, 4, {{{350, 152}, {346, 163}, {329, 163}, {310, 162}}}}, // area 43
    {29, 36, 4, {{{353, 155}, {349, 164}, {331, 166}, {313, 165}}}}, // area 44
    {24, 37, 4, {{{404, 151}, {405, 163}, {385, 163}, {367, 162}}}}, // area 45
    {30, 37, 4, {{{407, 154}, {408, 166}, {388, 166}, {370, 165}}}}, // area 46
    {31, 38, 4, {{{131, 110}, {117, 110}, {104, 110}, {89, 110}}}},  // area 47
    {37, 38, 4, {{{128, 113}, {114, 113}, {101, 113}, {86, 113}}}},  // area 48
    {32, 39, 4, {{{185, 108}, {173, 108}, {160, 108}, {145, 108}}}}, // area 49
    {38, 39, 4, {{{182, 111}, {170, 111}, {157, 111}, {142, 111}}}}, // area 50
    {33, 40, 4, {{{240, 111}, {226, 110}, {212, 110}, {199, 111}}}}, // area 51
    {39, 40, 4, {{{237, 114}, {223, 113}, {209, 113}, {196, 114}}}}, // area 52
    {34, 41, 4, {{{295, 109}, {282, 109}, {269, 109}, {254, 109}}}}, // area 53
    {40, 41, 4, {{{292, 112}, {279, 112}, {266, 112}, {251, 112}}}}, // area 54
    {35, 42, 4, {{{352, 109}, {338, 109}, {324, 109}, {310, 109}}}}, // area 55
    {41, 42, 4, {{{349, 112}, {335, 112}, {321, 112}, {307, 112}}}}, // area 56
    {36, 43, 4, {{{406, 110}, {395, 110}, {380, 110}, {365, 110}}}}, // area 57
    {42, 43, 4, {{{403, 113}, {392, 113}, {377, 113}, {362, 113}}}}, // area 58
    {43, 44, 4, {{{130, 178}, {115, 178}, {102, 178}, {86, 178}}}},  // area 59
    {44, 45, 4, {{{184, 178}, {171, 178}, {159, 178}, {145, 178}}}}, // area 60
    {45, 46, 4, {{{240, 178}, {231, 178}, {215, 178}, {199, 178}}}}, // area 61
    {46, 47, 4, {{{294, 178}, {282, 178}, {267, 178}, {254, 178}}}}, // area 62
    {47, 48, 4, {{{350, 178}, {340, 178}, {324, 178}, {310, 178}}}}, // area 63
    {48, 49, 4, {{{408, 178}, {396, 178}, {380, 178}, {365, 178}}}}, // area 64
    {49, 50, 4, {{{130, 123}, {117, 123}, {103, 123}, {89, 123}}}},  // area 65
    {50, 51, 4, {{{185, 123}, {174, 123}, {160, 123}, {145, 123}}}}, // area 66
    {51, 52, 4, {{{238, 123}, {226, 123}, {212, 123}, {199, 123}}}}, // area 67
    {52, 53, 4, {{{294, 123}, {282, 123}, {268, 123}, {255, 123}}}}, // area 68
    {53, 54, 4, {{{349, 123}, {338, 123}, {324, 123}, {310, 123}}}}, // area 69
    {54, 55, 4, {{{408, 123}, {394, 123}, {380, 123}, {367, 123}}}}, // area 70
    {55, 56, 4, {{{131, 138}, {117, 139}, {104, 138}, {89, 139}}}},  // area 71
    {56, 57, 4, {{{184, 137}, {171, 137}, {158, 138}, {145, 138}}}}, // area 72
    {57, 58, 4, {{{240, 137}, {226, 136}, {212, 138}, {199, 136}}}}, // area 73
    {58, 59, 4, {{{293, 137}, {279, 138}, {267, 138}, {254, 137}}}}, // area 74
    {59, 60, 4, {{{351, 137}, {336, 137}, {323, 138}, {310, 138}}}}, // area 75
    {60, 61, 4, {{{407, 138}, {394, 137}, {380, 137}, {365, 138}}}}, // area 76
    {61, 62, 4, {{{131, 90}, {117, 90}, {104, 90}, {89, 90}}}},      // area 77
    {62, 63, 4, {{{184, 89}, {171, 89}, {158, 89}, {145, 91}}}},     // area 78
    {63, 64, 4, {{{240, 90}, {226, 90}, {212, 90}, {199, 90}}}},     // area 79
    {64, 65, 4, {{{293, 91}, {279, 91}, {267, 91}, {254, 91}}}},     // area 80
    {65, 66, 4, {{{351, 91}, {336, 91}, {323, 91}, {310, 91}}}},     // area 81
    {66, 67, 4, {{{407, 91}, {394, 91}, {380, 91}, {365, 91}}}},     // area 82
    {67, 68, 4, {{{374, 252}, {324, 253}, {275, 250}, {240, 264}}}}, // area 83
}};

// The odds each kind pays as the table lists them; the pass and don't-pass odds, the horn and the
// field are refined by the roll.
constexpr std::array<Odds, kKindCount> kTableOdds = {{
    {1, 1},  {1, 1},  {1, 1},  {1, 1},  {1, 1}, {1, 1},          // line, come, don't
    {1, 1},  {1, 1},                                             // big 6 and 8
    {7, 1},  {9, 1},  {9, 1},  {7, 1},                           // hardways
    {30, 1}, {15, 1}, {15, 1}, {30, 1}, {4, 1}, {7, 1},  {1, 1}, // one-roll bets
    {1, 1},  {1, 1},  {1, 1},  {1, 1},  {1, 1}, {1, 1},          // come points
    {2, 1},  {3, 2},  {6, 5},  {6, 5},  {3, 2}, {2, 1},          // come odds
    {1, 1},  {1, 1},  {1, 1},  {1, 1},  {1, 1}, {1, 1},          // don't-come points
    {1, 2},  {2, 3},  {5, 6},  {5, 6},  {2, 3}, {1, 2},          // don't-come odds
    {9, 5},  {7, 5},  {7, 6},  {7, 6},  {7, 5}, {9, 5},          // place
    {5, 11}, {5, 8},  {4, 5},  {4, 5},  {5, 8}, {5, 11},         // place to lose
    {2, 1},  {3, 2},  {6, 5},  {6, 5},  {3, 2}, {2, 1},          // buy
    {1, 2},  {2, 3},  {5, 6},  {5, 6},  {2, 3}, {1, 2},          // lay
    {1, 1},                                                      // field
}};

// A number's position here is its offset within each family, so the order must match the enum.
// Seven is absent, which lets FamilyMember double as a test for box numbers.
constexpr std::array<int32_t, 6> kFamilyNumbers = {4, 5, 6, 8, 9, 10};

// Both ends belong to the range, which is why callers pass the last kind and not one past it.
bool IsBetween(int32_t value, int32_t low, int32_t high)
{
    return value >= low && value <= high;
}

// Integer division drops the remainder after step - 1 is added: 7 in steps of 5 becomes 11 / 5 * 5
// = 10, and 10 stays 10. It needs a positive step and a value that is not negative, which the
// callers here ensure.
int64_t RoundUp(int64_t value, int64_t step)
{
    return (value + step - 1) / step * step;
}

// Bets that win on their number and lose on a seven (come points, place, buy), and the reverse.
Result RightWay(int32_t number, int32_t total)
{
    // With number 6, a total of 6 wins, 7 loses and 8 leaves the bet standing.
    return total == number ? Win : total == 7 ? Lose : NoDecision;
}

// The mirror of RightWay: with number 6, a 7 wins, a 6 loses and other totals decide nothing.
Result WrongWay(int32_t number, int32_t total)
{
    return total == 7 ? Win : total == number ? Lose : NoDecision;
}

// There is no NoDecision here, so a bet settled this way is over after a single roll.
Result OneRoll(bool wins)
{
    return wins ? Win : Lose;
}

// Come and don't-come odds are returned on a come-out unless all bets work.
Result OddsOnComeOut(Result working, const Roll& roll)
{
    // An undecided bet must pass through unchanged, or odds would be handed back on a roll that
    // did not touch their number.
    if (roll.IsPointOn() || roll.allBetsWorking || working == NoDecision)
        return working;
    // Wins and losses alike become a return. Come odds on 4 meeting a come-out 7 come back,
    // although the flat come point under them loses.
    return Returned;
}

// Sorts the eight families into right-way and wrong-way bets. The last return takes whatever the
// tests above let through, meant for the don't-come odds, so the caller must pass family kinds
// only, as Decide does with its range check.
Result DecideFamily(int32_t kind, const Roll& roll)
{
    const int32_t number = FamilyNumber(kind);
    const int32_t total = roll.Total();
    // Come points are decided here even on a come-out, while place and buy bets that are off then
    // have already been stopped in Decide.
    if (IsInFamily(kind, kComePoints) || IsInFamily(kind, kPlaces) || IsInFamily(kind, kBuys))
        return RightWay(number, total);
    if (IsInFamily(kind, kDontComePoints) || IsInFamily(kind, kPlacesToLose) ||
        IsInFamily(kind, kLays))
        return WrongWay(number, total);
    if (IsInFamily(kind, kComeOdds))
        return OddsOnComeOut(RightWay(number, total), roll);
    return OddsOnComeOut(WrongWay(number, total), roll);
}

// Pass and come: naturals win and craps lose on a come-out; don't pass and don't come the other
// way round, with twelve standing off.
Result ComeOutRight(int32_t total)
{
    // The totals left undecided are the six box numbers, the same ones that make PointAfterRoll
    // set a point.
    if (total == 7 || total == 11)
        return Win;
    return total == 2 || total == 3 || total == 12 ? Lose : NoDecision;
}

Result ComeOutWrong(int32_t total)
{
    if (total == 2 || total == 3)
        return Win;
    // Twelve falls through to NoDecision with the box numbers, so it neither wins nor loses for
    // the don't side.
    return total == 7 || total == 11 ? Lose : NoDecision;
}

// The number made without doubles loses as a seven does. A hard 8 wins on 4 and 4, loses on 5 and
// 3 or on any 7, and stays up on a 9.
Result DecideHardway(int32_t number, const Roll& roll)
{
    if (roll.Total() == number)
        return roll.IsDoubles() ? Win : Lose;
    return roll.Total() == 7 ? Lose : NoDecision;
}

} // namespace

// The clamp keeps the reference valid for any input, but it also turns -1 into area 0, the pass
// line. Test the -1 of ComePointArea and DontComePointArea before calling this.
const AreaLayout& GetAreaLayout(int area)
{
    return kLayout[std::clamp(area, 0, kAreaCount - 1)];
}

// `family` must be the first kind of a family, since the test covers it and the five kinds after
// it.
bool IsInFamily(int32_t kind, int32_t family)
{
    return IsBetween(kind, family, family + 5);
}

// The remainder by six works because the families lie back to back from the come points to the
// lays. Place8 is kind 46: 46 - 19 = 27, 27 % 6 = 3, and entry 3 is 8. A kind inserted between
// them would shift every number after it.
int32_t FamilyNumber(int32_t kind)
{
    if (!IsBetween(kind, kComePoints, kLays + 5))
        return 0;
    return kFamilyNumbers[(kind - kComePoints) % 6];
}

// Adds the number's position to the first kind: 9 is at position 4, so with kBuys (55) it gives
// 59, Buy9.
int32_t FamilyMember(int32_t family, int32_t number)
{
    const auto* found = std::find(kFamilyNumbers.begin(), kFamilyNumbers.end(), number);
    if (found == kFamilyNumbers.end())
        return -1;
    return family + static_cast<int32_t>(found - kFamilyNumbers.begin());
}

// The step of two skips the odds area that follows each come point. For 8 the member is three
// places in, so the area is 35 + 2 * 3 = 41, whose layout entry holds ComePoint8.
int32_t ComePointArea(int32_t number)
{
    constexpr int32_t kFirstComePointArea = 35;
    const int32_t member = FamilyMember(kComePoints, number);
    return member < 0 ? -1 : kFirstComePointArea + 2 * (member - kComePoints);
}

// Works like ComePointArea from a different start: 10 is five places in and gives 47 + 2 * 5 = 57.
int32_t DontComePointArea(int32_t number)
{
    constexpr int32_t kFirstDontComePointArea = 47;
    const int32_t member = FamilyMember(kDontComePoints, number);
    return member < 0 ? -1 : kFirstDontComePointArea + 2 * (member - kDontComePoints);
}

// Each strip starts on an even area, so the remainder by two tells the flat bet (0) from its odds
// (1) and survives the change of strip. Seat 3 naming area 5 gets 2 + 1 = 3, and seat 0 naming
// area 2 gets 4. Areas outside the two strips come back unchanged.
int32_t SeatArea(int32_t area, int32_t seat)
{
    constexpr int32_t kLowerStrip = 2;
    constexpr int32_t kUpperStrip = 4;
    const bool upper = seat < 2;
    if (area == kUpperStrip || area == kUpperStrip + 1 || area == kLowerStrip ||
        area == kLowerStrip + 1)
        return (upper ? kUpperStrip : kLowerStrip) + (area % 2);
    return area;
}

// Come and don't-come odds each follow the family of their flat bets directly, so six back is the
// same number's flat bet: ComeOdds6 (27) gives ComePoint6 (21).
int32_t OddsBaseKind(int32_t kind)
{
    if (kind == PassOdds)
        return PassLine;
    if (kind == DontPassOdds)
        return DontPass;
    if (IsInFamily(kind, kComeOdds) || IsInFamily(kind, kDontComeOdds))
        return kind - 6;
    return -1;
}

// Tests the kinds with rules of their own first, then whole families. What no rule restricts is
// open.
bool IsOpen(int32_t kind, const Opening& opening)
{
    switch (kind)
    {
        case PassLine:
            // A seat without a pass bet may still make one while the point is on; only a bet
            // already made is locked in by the point.
            return !opening.pointOn || !opening.holds;
        case PassOdds:
        case DontPassOdds:
            return opening.pointOn && opening.holdsBase;
        case DontPass:
            // Unlike the pass line, it takes no late bet once the point is on, and a bet already
            // there closes it even on a come-out.
            return !opening.pointOn && !opening.holds;
        case Come:
        case DontCome:
            // Come bets need a point; on a come-out the pass line and the don't pass do the same
            // job.
            return opening.pointOn;
        default:
            break;
    }
    // Closed whatever the opening holds, so a seat can neither bet on these areas directly nor
    // take the bet back.
    if (IsInFamily(kind, kComePoints) || IsInFamily(kind, kDontComePoints))
        return false;
    // The point plays no part, so these odds can also be changed on a come-out. Existing odds are
    // enough by themselves to keep the area open.
    if (IsInFamily(kind, kComeOdds) || IsInFamily(kind, kDontComeOdds))
        return opening.holds || opening.holdsBase;
    if (IsOffOnComeOut(kind))
        return opening.pointOn || opening.allBetsWorking;
    // The big 6 and 8, the hardways, the one-roll bets and the field can be made or taken back at
    // any time.
    return true;
}

// Tells right-side odds, where the win is at least the stake, from laid odds, where it is smaller.
// GetMaxOdds rounds the two by different rules.
bool IsTakingOdds(int32_t kind)
{
    return kind == PassOdds || IsInFamily(kind, kComeOdds);
}

bool IsOddsKind(int32_t kind)
{
    return IsTakingOdds(kind) || kind == DontPassOdds || IsInFamily(kind, kDontComeOdds);
}

// One range covers four families because places, places to lose, buys and lays are neighbours in
// the enum.
bool IsOffOnComeOut(int32_t kind)
{
    return IsBetween(kind, kPlaces, kLays + 5);
}

bool IsBuyOrLay(int32_t kind)
{
    return IsBetween(kind, kBuys, kLays + 5);
}

// On a come-out any family would serve for the lookup, as only its -1 matters: 9 sets the point to
// 9, while 11 leaves 0. With the point at 6, a 6 or 7 gives 0 and an 8 keeps 6.
int32_t PointAfterRoll(const Roll& roll)
{
    const int32_t total = roll.Total();
    if (!roll.IsPointOn())
        return FamilyMember(kPlaces, total) >= 0 ? total : 0;
    return total == roll.point || total == 7 ? 0 : roll.point;
}

// Settles the named kinds in the switch and hands the families to DecideFamily. An unknown kind
// yields NoDecision.
Result Decide(int32_t kind, const Roll& roll)
{
    const int32_t total = roll.Total();
    // This must come before the switch, since DecideFamily does not look at the point for these
    // bets and a come-out seven would take them.
    if (!roll.IsPointOn() && !roll.allBetsWorking && IsOffOnComeOut(kind))
        return NoDecision;
    switch (kind)
    {
        case PassLine:
            return roll.IsPointOn() ? RightWay(roll.point, total) : ComeOutRight(total);
        case PassOdds:
            return roll.IsPointOn() ? RightWay(roll.point, total) : NoDecision;
        case DontPass:
            return roll.IsPointOn() ? WrongWay(roll.point, total) : ComeOutWrong(total);
        case DontPassOdds:
            return roll.IsPointOn() ? WrongWay(roll.point, total) : NoDecision;
        case Come:
            // A fresh come bet treats every roll as its own come-out, whatever the table's point.
            // A 7 with the point on therefore wins here while it loses the pass line.
            return ComeOutRight(total);
        case DontCome:
            return ComeOutWrong(total);
        // The big 6 and 8 stay in play on a come-out, as IsOffOnComeOut does not cover them.
        case BigSix:
            return RightWay(6, total);
        case BigEight:
            return RightWay(8, total);
        case Hard4:
            return DecideHardway(4, roll);
        case Hard6:
            return DecideHardway(6, roll);
        case Hard8:
            return DecideHardway(8, roll);
        case Hard10:
            return DecideHardway(10, roll);
        case Two:
            return OneRoll(total == 2);
        case Three:
            return OneRoll(total == 3);
        case Eleven:
            return OneRoll(total == 11);
        case Twelve:
            return OneRoll(total == 12);
        case AnySeven:
            return OneRoll(total == 7);
        case AnyCraps:
            return OneRoll(total == 2 || total == 3 || total == 12);
        case Horn:
            return OneRoll(total == 2 || total == 3 || total == 11 || total == 12);
        case Field:
            // The losing totals are 5 to 8.
            return OneRoll(total < 5 || total > 8);
        default:
            return IsBetween(kind, kComePoints, kLays + 5) ? DecideFamily(kind, roll) : NoDecision;
    }
}

// Gives the odds without checking that the bet won, so ask Decide first.
Odds PayoutOdds(int32_t kind, const Roll& roll)
{
    const int32_t total = roll.Total();
    switch (kind)
    {
        case PassOdds:
        case DontPassOdds:
        {
            // Pass odds borrow the entry of the come odds on the same number: point 9 leads to
            // ComeOdds9 and 3 to 2. Don't-pass odds borrow from the don't-come odds in the same
            // way.
            const int32_t member =
                FamilyMember(kind == PassOdds ? kComeOdds : kDontComeOdds, roll.point);
            return member < 0 ? kTableOdds[kind] : kTableOdds[member];
        }
        case Horn:
            // These odds apply to the quarter of the stake that HornStake gives, not to the whole
            // bet.
            if (total == 2 || total == 12)
                return {30, 1};
            if (total == 3 || total == 11)
                return {15, 1};
            return kTableOdds[kind];
        case Field:
            return total == 2 || total == 12 ? Odds{2, 1} : Odds{1, 1};
        default:
            // A kind outside the table gets even money instead of reading past its end.
            return IsBetween(kind, 0, kKindCount - 1) ? kTableOdds[kind] : Odds{1, 1};
    }
}

// Starts from base times multiple and adjusts it so that small multiples pay whole dollars. Laid
// odds are sized by what they win, so their limit is above the plain multiple.
int64_t GetMaxOdds(int64_t base, int32_t point, int32_t kind, int32_t multiple)
{
    if (!IsOddsKind(kind))
        return 0;
    // Both clamps keep the arithmetic small: the product is at most ten billion, far inside 64
    // bits even when doubled.
    const int64_t b = std::clamp<int64_t>(base, 0, kMoneyCap);
    const int64_t m = std::clamp(multiple, 1, 10);
    // For come and don't-come odds `point` is ignored, because the number is part of the kind.
    const int32_t n = kind == PassOdds || kind == DontPassOdds ? point : FamilyNumber(kind);
    int64_t v = m * b;
    // This stands for odds taken on 4 and 10, where 2 to 1 is whole for any stake. Laid on 4 or 10
    // it doubles: a base of 10 at single odds allows 20, which wins 10.
    int64_t limit = v;
    if (IsTakingOdds(kind))
    {
        // From three times up the plain multiple is the limit. Below that, on 5 and 9, double odds
        // are already even, while single odds round up to tens: 15 allows 20, with 5 allowing 6 as
        // the exception.
        if (m >= 3)
            limit = v;
        else if (n == 5 || n == 9)
            limit = m == 2 ? v : v == 5 ? 6 : RoundUp(v, 10);
        else if (n == 6 || n == 8)
        {
            // The results are multiples of five, so 6 to 5 pays whole dollars. Single odds on 15
            // allow 25 and on 10 allow 10; double odds on 10 allow 25 and on 15 allow 30.
            if (m == 1)
                limit = b % 3 == 0 ? b / 3 * 5 : RoundUp(v, 5);
            else
                limit = b % 2 == 0 ? b / 2 + 2 * b : RoundUp(v, 5);
        }
    }
    else if (n == 4 || n == 10)
        limit = 2 * v;
    else if (n == 5 || n == 9)
    {
        // An even amount makes the half again come out whole: a base of 5 at single odds becomes 6
        // and allows 9, which wins 6. From triple odds on, the division drops the half dollar.
        if (v % 2 == 1 && m < 3)
            ++v;
        limit = v * 3 / 2;
    }
    else if (n == 6 || n == 8)
    {
        // Rounding to fives keeps 6 / 5 whole: a base of 7 at single odds becomes 10 and allows
        // 12, which wins 10.
        if (v % 5 != 0 && m <= 2)
            v = RoundUp(v, 5);
        limit = v * 6 / 5;
    }
    // The cap comes last because the steps above can raise the limit past it.
    return std::min(limit, kMoneyCap);
}

// Stricter than the clamp in GetMaxOdds: 4 is within 1 to 10 but is not offered, so it becomes 2.
int32_t ValidOddsMultiple(int32_t multiple)
{
    constexpr std::array<int32_t, 5> kOffered = {1, 2, 3, 5, 10};
    constexpr int32_t kDefault = 2;
    return std::find(kOffered.begin(), kOffered.end(), multiple) != kOffered.end() ? multiple
                                                                                   : kDefault;
}

// Adding 19 before the division rounds up: 20 costs 1 and 21 costs 2. Amounts of zero or less cost
// nothing.
int64_t Commission(int64_t amount)
{
    return amount <= 0 ? 0 : (std::min(amount, kMoneyCap) + 19) / 20;
}

// Without a chip, each of the four parts gets the table minimum, so a minimum of 5 gives 20. With
// a chip, the larger of chip and minimum is rounded up: a chip of 5 at a minimum of 1 gives 8.
int64_t HornAmount(int64_t chip, int64_t minimum)
{
    if (chip <= 0)
        return 4 * minimum;
    return RoundUp(std::max(chip, minimum), 4);
}

// The division is exact for the multiples of four that HornAmount returns.
int64_t HornStake(int64_t stake)
{
    return stake / 4;
}

} // namespace CrapsRules
