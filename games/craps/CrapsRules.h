#pragma once

#include <array>
#include <cstdint>

// The rules of the craps layout that need no screen: the 68 bet kinds and the 84 areas that
// carry them, what a roll decides for each kind, the payout odds, the free-odds limits and the
// buy and lay commission. The table's areas, the computer players, the simulations and the
// on-line dealer all call these, so every side settles a roll alike.
namespace CrapsRules
{

// The bet kinds. Each family of six (come points to lays) holds the numbers 4, 5, 6, 8, 9 and 10
// in that order.
enum Kind : int32_t
{
    PassLine,
    PassOdds,
    DontPass,
    DontPassOdds,
    Come,
    DontCome,
    BigSix,
    BigEight,
    Hard4,
    Hard6,
    Hard8,
    Hard10,
    Two,
    Three,
    Eleven,
    Twelve,
    AnySeven,
    AnyCraps,
    Horn,
    ComePoint4,
    ComePoint5,
    ComePoint6,
    ComePoint8,
    ComePoint9,
    ComePoint10,
    ComeOdds4,
    ComeOdds5,
    ComeOdds6,
    ComeOdds8,
    ComeOdds9,
    ComeOdds10,
    DontComePoint4,
    DontComePoint5,
    DontComePoint6,
    DontComePoint8,
    DontComePoint9,
    DontComePoint10,
    DontComeOdds4,
    DontComeOdds5,
    DontComeOdds6,
    DontComeOdds8,
    DontComeOdds9,
    DontComeOdds10,
    Place4,
    Place5,
    Place6,
    Place8,
    Place9,
    Place10,
    PlaceToLose4,
    PlaceToLose5,
    PlaceToLose6,
    PlaceToLose8,
    PlaceToLose9,
    PlaceToLose10,
    Buy4,
    Buy5,
    Buy6,
    Buy8,
    Buy9,
    Buy10,
    Lay4,
    Lay5,
    Lay6,
    Lay8,
    Lay9,
    Lay10,
    Field,
};

inline constexpr int kKindCount = 68;
inline constexpr int kAreaCount = 84;
inline constexpr int kSeatCount = 4;

// What a roll did to a bet: the result byte of an area and the code its bet is settled with.
enum Result : int8_t
{
    Lose = 0,
    Win = 2,
    Returned = 3,
    NoDecision = 4,
};

struct Odds
{
    int32_t numerator;
    int32_t denominator;
    bool operator==(const Odds&) const = default;
};

struct AreaLayout
{
    int32_t kind;
    // The cel of the shape and highlight pictures.
    int32_t cel;
    // 1 for the circles beside the proposition box that any one seat may take, else 4.
    int32_t rows;
    // Base points of the chip stacks of rows 0 to 3 in table coordinates.
    std::array<std::array<int16_t, 2>, kSeatCount> base;
};

const AreaLayout& GetAreaLayout(int area);

// Families of six: the first kind of each, and the number (4, 5, 6, 8, 9, 10) a kind of one of
// them stands for; 0 outside the families.
inline constexpr int32_t kComePoints = ComePoint4;
inline constexpr int32_t kComeOdds = ComeOdds4;
inline constexpr int32_t kDontComePoints = DontComePoint4;
inline constexpr int32_t kDontComeOdds = DontComeOdds4;
inline constexpr int32_t kPlaces = Place4;
inline constexpr int32_t kPlacesToLose = PlaceToLose4;
inline constexpr int32_t kBuys = Buy4;
inline constexpr int32_t kLays = Lay4;

bool IsInFamily(int32_t kind, int32_t family);
int32_t FamilyNumber(int32_t kind);
// The kind of family for the number (4, 5, 6, 8, 9 or 10); -1 for any other number.
int32_t FamilyMember(int32_t family, int32_t number);
// Odds kinds: the pass and don't-pass odds and the come and don't-come odds.
bool IsOddsKind(int32_t kind);
bool IsTakingOdds(int32_t kind);
// Place, place to lose, buy and lay: off on the come-out unless all bets work.
bool IsOffOnComeOut(int32_t kind);
bool IsBuyOrLay(int32_t kind);

// The roll as the table decides it: the two dice and the point in force while it was rolled
// (0 on a come-out).
struct Roll
{
    int32_t die1 = 1;
    int32_t die2 = 1;
    int32_t point = 0;
    bool allBetsWorking = false;

    int32_t Total() const { return die1 + die2; }
    bool IsDoubles() const { return die1 == die2; }
    bool IsPointOn() const { return point != 0; }
};

// The areas of the come and don't-come points of a number; -1 for a number with none.
int32_t ComePointArea(int32_t number);
int32_t DontComePointArea(int32_t number);
// The area a seat's bet goes to when it names this one: seats 0 and 1 bet on the upper
// don't-pass strip and its odds, seats 2 and 3 on the lower.
int32_t SeatArea(int32_t area, int32_t seat);
// The kind whose flat bet an odds kind rides on; -1 for any other kind.
int32_t OddsBaseKind(int32_t kind);

// What decides whether a seat may bet on an area now, or take back from it.
struct Opening
{
    bool pointOn = false;
    bool holds = false;     // the seat has a bet there
    bool holdsBase = false; // the seat holds the flat bet of an odds kind
    bool allBetsWorking = false;
};
// A contract bet (the pass line once the point is on, the don't pass once made, the come points)
// stays; odds need their flat bet; place, buy and lay bets wait for the point.
bool IsOpen(int32_t kind, const Opening& opening);

// The point after the roll: a come-out box number sets it, the point or a seven takes it off.
int32_t PointAfterRoll(const Roll& roll);

// What the roll decides for a bet of the kind.
Result Decide(int32_t kind, const Roll& roll);
// The odds a win of the kind pays on this roll: the table's, the pass and don't-pass odds by the
// point, the horn and the field by the total.
Odds PayoutOdds(int32_t kind, const Roll& roll);

// Odds limits and single winnings stop here.
inline constexpr int64_t kMoneyCap = 1000000000;

// The largest free-odds bet on an odds kind over a flat bet of `base` dollars with the point (or
// number) in force, at a free-odds multiple of 1 to 10.
int64_t GetMaxOdds(int64_t base, int32_t point, int32_t kind, int32_t multiple);
// The free-odds multiples the rules page offers (1, 2, 3, 5 and 10 times); any other value read
// from a player file reads as the default, 2.
int32_t ValidOddsMultiple(int32_t multiple);

// The 5% commission of a buy or lay bet of `amount` dollars, in whole dollars rounded up.
int64_t Commission(int64_t amount);
// The horn bet a chip of `chip` dollars places at a table minimum of `minimum`: multiples of 4.
int64_t HornAmount(int64_t chip, int64_t minimum);
// A winning horn bet is paid on a quarter of its stake; the other three quarters are lost.
int64_t HornStake(int64_t stake);

} // namespace CrapsRules
