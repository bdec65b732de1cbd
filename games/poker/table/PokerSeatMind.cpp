/*
 * Turns a numbered personality into the figures a poker seat decides with: bet sizes, thresholds,
 * raise chances and beliefs about opponents. LoadPersonality copies one row per game group into
 * gameTables, and the accessors find a number through that group's layout and often bend it by
 * playLevelMode. UpdatePlayLevel sets that mode from the tournament standing: 0 leaves numbers as
 * stored, 1 makes play tighter, 2 and 3 make it progressively looser. A personality must be loaded
 * before the accessors are used, and the mode refreshed when the standing changes. Bent numbers
 * are often drawn afresh, so two calls may differ.
 */
#include "games/poker/table/PokerSeatMind.h"

#include "casino/room/CasinoRoom.h"
#include "engine/platform/Random.h"
#include "games/poker/table/CardSet.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerPersonalities.h"

#include <algorithm>
#include <span>

namespace
{
// Where each number sits in a game group's table; -1 where the group has no such number.
struct GameTableLayout
{
    int8_t looseness;
    int8_t actionRateBase;
    int8_t winChanceScale;
    int8_t actionRateWeight;
    // First of actionWeightCount consecutive places; ActionWeight reaches the others by a number
    // counted from 1.
    int8_t actionWeight1;
    int8_t actionWeightCount;
    int8_t lateChance;
    // First of three consecutive places, stored from level 3 down to level 1, as StoredByLevel
    // reads them; raiseChance is laid out the same way.
    int8_t levelThreshold;
    int8_t thresholdNoise;
    int8_t lateSpread;
    int8_t raiseChance;
    int8_t levelDropChance;
    int8_t lateNumber;
    int8_t callersWeight;
    int8_t bluffRange;
    int8_t noiseRange;
    int8_t secondSpread;
    // First of classCount consecutive places, indexed by a hand class counted from 0.
    int8_t classChance;
    int8_t classCount;
    int8_t steppedNumber;
    int8_t steppedNumber2;
    // First of parameterCount consecutive places, which Parameter numbers from 1.
    int8_t parameter1;
    int8_t parameterCount;
};

// The three stud groups share one layout, so their rows must keep the same order of numbers.
constexpr GameTableLayout kStudLayout{-1, 0,  1,  2,  3,  4,  7, 8,  11, 12, 13, 16,
                                      17, 18, 19, 20, 21, -1, 0, -1, -1, -1, 0};

// In the order of PersonalityTable.
constexpr std::array<GameTableLayout, PokerSeatMind::kGameTableCount> kLayouts{{
    {43, 44, 45, 47, 49, 4, 53, 54, 57, 58, 59, 62, 63, 64, 65, 66, -1, -1, 0, -1, -1, -1, 0},
    {0, 1, 2, 3, 4, 4, 8, 9, 12, 13, 14, 17, 18, 19, 20, 21, -1, -1, 0, -1, -1, 22, 7},
    {0, 1, 2, 3, 4, 4, 8, -1, -1, 13, 14, 17, 18, 19, 20, 21, -1, -1, 0, -1, -1, 22, 8},
    kStudLayout,
    kStudLayout,
    kStudLayout,
    {0, 1, 2, 3, 4, 8, 12, 13, 16, 17, 18, 21, 22, 23, 24, 25, -1, 26, 32, -1, -1, -1, 0},
    {0, 1, 2, 3, 4, 7, 11, 12, 15, 16, 17, 20, 21, 22, 23, 24, -1, 25, 69, -1, -1, -1, 0},
    {0, 1, 2, 3, 4, 4, 8, 9, 12, 13, 14, 17, 18, 19, 20, 21, -1, -1, 0, 22, -1, -1, 0},
    {0, 1, 2, 3, 4, 4, 8, 9, 12, 13, 14, 17, 18, 19, 20, 21, -1, -1, 0, 22, 23, -1, 0},
}};

// The starting-hand grid fills places 0 to 41 (6 classes by 7 seat counts). The other Texas places
// here fit into the gaps of the Texas layout, so moving a number in the row means changing both.
constexpr int kTexasStartingHands = 0;
constexpr int kTexasHandChanceBase = 42;
constexpr int kTexasHandChanceWeight = 46;
constexpr int kTexasPotChanceScale = 48;
constexpr int kTexasNerveRangeA = 67;
constexpr int kTexasNerveRangeB = 68;
// These two follow the 32 class chances of the draw table, which occupy places 26 to 57.
constexpr int kDrawExtraNumber = 58;
constexpr int kDrawExtraLooseness = 59;
constexpr int kStartingHandClasses = 6;
constexpr int kFewestSeats = 2;
constexpr int kMostSeats = 8;

// Characters 0 to 9 in order; every other id plays personality 1.
constexpr std::array<int, 10> kCharacterPersonalities{2, 7, 6, 5, 1, 3, 4, 8, 9, 10};

// Indexes by the enum's value, so the order of kLayouts must match it; a swapped entry would
// silently read other numbers. A place of -1 is not checked here or in Stored, so callers ask only
// for numbers their group has.
const GameTableLayout& Layout(PersonalityTable table)
{
    return kLayouts[static_cast<size_t>(table)];
}

// Rows differ in length between game groups, so a span hides N from the callers. The personality
// counts from 1 and must already be in range.
template <size_t N>
std::span<const int16_t> Row(const std::array<std::array<int16_t, N>, kPersonalityCount>& rows,
                             int personality)
{
    return rows[static_cast<size_t>(personality - 1)];
}

std::span<const int16_t> PersonalityRow(PersonalityTable table, int personality)
{
    switch (table)
    {
        case PersonalityTable::Texas:
            return Row(kTexasPersonalities, personality);
        case PersonalityTable::Omaha:
            return Row(kOmahaPersonalities, personality);
        case PersonalityTable::OmahaHiLo:
            return Row(kOmahaHiLoPersonalities, personality);
        case PersonalityTable::Stud:
            return Row(kStudPersonalities, personality);
        case PersonalityTable::StudHiLo:
            return Row(kStudHiLoPersonalities, personality);
        case PersonalityTable::FiveCardStud:
            return Row(kFiveCardStudPersonalities, personality);
        case PersonalityTable::Draw:
            return Row(kDrawPersonalities, personality);
        case PersonalityTable::Lowball:
            return Row(kLowballPersonalities, personality);
        case PersonalityTable::Cincinnati:
            return Row(kCincinnatiPersonalities, personality);
        case PersonalityTable::CrissCross:
            return Row(kCrissCrossPersonalities, personality);
    }
    return {};
}

// A personality number outside 1 to 10 would read past the fixed rows; it plays personality 1.
int KnownPersonality(int personality)
{
    return personality >= 1 && personality <= kPersonalityCount ? personality : 1;
}

// Gives 0 to n - 1, so a spread of 5 moves a number by at most 4. It goes straight to RandomBelow:
// a function set with UseDraw does not affect the numbers bent through it.
int Draw(int n)
{
    return static_cast<int>(RandomBelow(static_cast<uint32_t>(n)));
}

// The three ways a mode bends a number by random draws: mode 1 lowers it by up to one draw
// (never below 0), modes 2 and 3 raise it by one draw each of their own size.
struct Spread
{
    int down;
    int up2;
    int up3;
};

int Spreaded(int p, int mode, Spread spread)
{
    switch (mode)
    {
        case 1:
            return std::max(p - Draw(spread.down), 0);
        case 2:
            return p + Draw(spread.up2);
        case 3:
            return p + Draw(spread.up3);
        default:
            return p;
    }
}

// Mode 1 raises a threshold by two draws; modes 2 and 3 lower it by two draws, to at least 1.
int Threshold(int p, int mode, Spread spread)
{
    switch (mode)
    {
        case 1:
            return p + Draw(spread.down) + Draw(spread.down);
        case 2:
            return std::max(p - Draw(spread.up2) - Draw(spread.up2), 1);
        case 3:
            return std::max(p - Draw(spread.up3) - Draw(spread.up3), 1);
        default:
            return p;
    }
}

// p x unit in mode 0, x 1.25 in mode 1, / 1.2 in mode 2, / 1.4 in mode 3.
double Weighted(int p, int mode, double unit)
{
    constexpr std::array<double, 4> kDivisors{100.0, 80.0, 120.0, 140.0};
    const double divisor = kDivisors[static_cast<size_t>(std::clamp(mode, 0, 3))];
    return p * (unit * 100.0) / divisor;
}

// Mode 1 doubles a spread, mode 2 halves it and mode 3 quarters it.
int SpreadShape(int p, int mode)
{
    switch (mode)
    {
        case 1:
            return 2 * p;
        case 2:
            return p / 2;
        case 3:
            return p / 4;
        default:
            return p;
    }
}

// Unlike Spreaded, this moves by fixed amounts, without a draw and without a floor: with kSteps a
// 50 becomes 30, 65 or 80 in modes 1 to 3, and a 10 becomes -10 in mode 1.
int Stepped(int p, int mode, Spread steps)
{
    switch (mode)
    {
        case 1:
            return p - steps.down;
        case 2:
            return p + steps.up2;
        case 3:
            return p + steps.up3;
        default:
            return p;
    }
}

constexpr Spread kLoosenessSpread{5, 3, 6};
constexpr Spread kOmahaLoosenessSpread{10, 10, 20};
constexpr Spread kExtraLoosenessSpread{50, 30, 60};
constexpr Spread kThresholdSpread{15, 5, 10};
constexpr Spread kOmahaThresholdSpread{8, 3, 6};
constexpr Spread kSteps{20, 15, 30};
constexpr Spread kSteps2{20, 5, 15};
// Applied only in modes 2 and 3, so even a loosened seat keeps some chance of not raising.
constexpr int kRaiseChanceCap = 96;
constexpr double kLowballWeightShare = 0.875;

bool IsOmaha(PersonalityTable table)
{
    return table == PersonalityTable::Omaha || table == PersonalityTable::OmahaHiLo;
}

// The value of one stored point. Omaha's first two weights count in thousandths and its later ones
// in half thousandths, so the same stored number weighs far less there than in the groups that
// count in hundredths.
double ActionWeightUnit(PersonalityTable table, int number)
{
    switch (table)
    {
        case PersonalityTable::Omaha:
            return number <= 2 ? 0.001 : 0.0005;
        case PersonalityTable::OmahaHiLo:
            return 0.001;
        case PersonalityTable::Lowball:
            return kLowballWeightShare * 0.01;
        default:
            return 0.01;
    }
}

// One function for every seat, not one per object; null means the engine's generator.
PokerSeatMind::DrawFunction activeDraw = nullptr;
} // namespace

// Clears only what has been observed of opponents; no personality is loaded until
// ChoosePersonality or LoadPersonality runs.
PokerSeatMind::PokerSeatMind()
{
    observations.ResetAll();
}

// Passing null restores RandomBelow. The function is called with n of at least 1 and must answer
// below n, since the callers' ranges rest on that.
void PokerSeatMind::UseDraw(DrawFunction draw)
{
    activeDraw = draw;
}

// As the generator does, a draw below 0 is 0 and draws nothing.
uint32_t PokerSeatMind::Drawn(uint32_t n)
{
    if (n == 0)
        return 0;
    return activeDraw ? activeDraw(n) : RandomBelow(n);
}

// One roll of 0 to 99 is reduced by the chances of outcomes 1 to 4 in turn, and the first to take
// it below 0 decides; what is left over bets the maximum. With a minimum of 5 and a maximum of
// 100, p is 40: outcome 2 gives 5 to 40, outcome 3 gives 10 to 80 and outcome 4 gives 45 to 100.
int32_t PokerSeatMind::ChooseBetAmount(int32_t minimum, int32_t maximum)
{
    // A minimum below one unit would divide by zero below.
    minimum = std::max(minimum, 1);
    const int32_t p = maximum * 4 / 10;
    // Level 4 bets the maximum before anything is drawn, so it uses up no random number. The size
    // table has columns for levels 1 to 3 only.
    if (bettingLevel == 4)
        return maximum;
    const int32_t level = std::clamp<int32_t>(bettingLevel, 1, 3);
    auto r = static_cast<int32_t>(Drawn(100));
    // Draws a count of whole minimum bets from 0 to range / minimum - 1. A range smaller than one
    // minimum, or a negative one, gives 0.
    const auto units = [&](int32_t range)
    { return static_cast<int32_t>(Drawn(static_cast<uint32_t>(std::max(range, 0) / minimum))); };
    r -= BetSizeChance(1, level);
    if (r < 0)
        return minimum;
    r -= BetSizeChance(2, level);
    if (r < 0)
        return (units(p) + 1) * minimum;
    r -= BetSizeChance(3, level);
    if (r < 0)
    {
        const int32_t first = units(p);
        return (first + 2 + units(p)) * minimum;
    }
    r -= BetSizeChance(4, level);
    if (r < 0)
        return (units(maximum - p) + 1) * minimum + p;
    return maximum;
}

// Measures the money gap in late-round bets, spread over about half the rounds left. A gap of 600
// with a late bet of 20 is 30 units; with 8 rounds left d is 5 and v is 6.
void PokerSeatMind::UpdatePlayLevel()
{
    CasinoRoom* room = CasinoRoom::Current();
    if (!ThePokerGame || !ThePokerGame->InTournament())
    {
        playLevelMode = 0;
        return;
    }
    int32_t gap = 0;
    const int32_t rank = ThePokerGame->GetMoneyRank(GetChair(), gap);
    const int32_t late = ThePokerGame->GetMaxLateBet();
    // Without a late-round bet the gap counts no units.
    const int32_t units = late != 0 ? gap / late : 0;
    const int32_t rounds = room ? room->GetTournamentRounds() : 0;
    const int32_t played = room ? room->GetRoundsPlayed() : 0;
    // At least one round counts as left, so d is at least 1. Without a room both counts are 0 and
    // the whole gap counts at once.
    const int32_t left = std::max(rounds - played, 1);
    const int32_t d = left / 2 + 1;
    const int32_t v = units / d;
    // The leader never loosens: it either tightens or plays mode 0. Only a negative v can exceed
    // the noise of 0 to 8, so -9 or lower always tightens and a v of 0 or more never does.
    if (rank == 1)
    {
        const auto noise = static_cast<int32_t>(Drawn(5) + Drawn(5));
        playLevelMode = -v > noise ? 1 : 0;
        return;
    }
    // The noise runs from 0 to 10, so a v of 11 or more always loosens, with mode 3 twice as
    // likely as mode 2. A v of 0 or less fails this test and the next, leaving mode 0.
    if (v > static_cast<int32_t>(Drawn(5) + Drawn(7)))
    {
        playLevelMode = Drawn(3) != 0 ? 3 : 2;
        return;
    }
    // A second chance against the smaller noise of 0 to 4, taken two times in three. It gives
    // moderate gaps a way into mode 2 after the first test has failed.
    if (v > static_cast<int32_t>(Drawn(3) + Drawn(3)) && Drawn(3) != 0)
    {
        playLevelMode = 2;
        return;
    }
    playLevelMode = 0;
}

// Only records who sits here; the tables keep their old numbers until ChoosePersonality is called.
void PokerSeatMind::SetPersonalityCharacter(int32_t id, bool isHuman)
{
    character = id;
    human = isHuman;
}

int PokerSeatMind::PersonalityOfCharacter(int32_t id)
{
    if (id < 0 || id >= static_cast<int32_t>(kCharacterPersonalities.size()))
        return 1;
    return kCharacterPersonalities[static_cast<size_t>(id)];
}

// A human seat takes its personality from the character passed in, not from its own stored id.
void PokerSeatMind::ChoosePersonality(int32_t humanSeatCharacter)
{
    LoadPersonality(PersonalityOfCharacter(human ? humanSeatCharacter : character));
}

// The member keeps the number as given, even out of range; the bet-size and game tables replace
// such a number with 1 when they are loaded.
void PokerSeatMind::LoadPersonality(int number)
{
    personality = number;
    SetBetSizeTable(personality);
    SetTexasPersonality(personality);
    SetOmahaPersonality(personality);
    SetOmahaHiLoPersonality(personality);
    SetStudPersonality(personality);
    SetStudHiLoPersonality(personality);
    SetDrawPersonality(personality);
    SetLowballPersonality(personality);
    SetFiveCardStudPersonality(personality);
    SetCincinnatiPersonality(personality);
    SetCrissCrossPersonality(personality);
}

void PokerSeatMind::SetBetSizeTable(int number)
{
    betSizes = kBetSizePersonalities[static_cast<size_t>(KnownPersonality(number) - 1)];
}

// The 15 sizes are five outcomes by three levels, row by row: outcome 2 at level 3 reads index 5.
// Both arguments are clamped, so the index stays within 0 to 14.
int PokerSeatMind::BetSizeChance(int outcome, int level) const
{
    const int row = std::clamp(outcome, 1, 5) - 1;
    const int column = std::clamp(level, 1, 3) - 1;
    return betSizes[static_cast<size_t>(row * 3 + column)];
}

// The row may be shorter than the storage, so the rest is zeroed first and places past the row's
// end read 0.
void PokerSeatMind::LoadGameTable(PersonalityTable table, int number)
{
    const std::span<const int16_t> row = PersonalityRow(table, KnownPersonality(number));
    auto& stored = gameTables[static_cast<size_t>(table)];
    stored.fill(0);
    std::copy(row.begin(), row.end(), stored.begin());
}

int16_t PokerSeatMind::Stored(PersonalityTable table, int place) const
{
    return gameTables[static_cast<size_t>(table)][static_cast<size_t>(place)];
}

// Levels are stored in falling order: with Omaha's raiseChance at 14, level 1 reads 16, level 2
// reads 15, and level 3 or any other value reads 14.
int16_t PokerSeatMind::StoredByLevel(PersonalityTable table, int place, int level) const
{
    const int offset = level == 1 ? 2 : level == 2 ? 1 : 0;
    return Stored(table, place + offset);
}

// Class 2 with 4 seats reads 1 * 7 + 2 = 9. Clamping both arguments keeps the result at 41 or
// below, clear of the numbers stored behind the grid.
int16_t PokerSeatMind::StoredStartingHand(int handClass, int seats) const
{
    const int row = std::clamp(handClass, 1, kStartingHandClasses) - 1;
    const int column = std::clamp(seats, kFewestSeats, kMostSeats) - kFewestSeats;
    return Stored(PersonalityTable::Texas, kTexasStartingHands + row * 7 + column);
}

// Two draws shift the percentage by 0 to 58 points in modes 1 and 2, and by up to 118 in mode 3,
// hence the limits at 0 and 1. Each call draws again, so a caller that needs one steady chance
// must keep the result.
double PokerSeatMind::TexasStartingHandChance(int handClass, int seats) const
{
    const int p = StoredStartingHand(handClass, seats);
    switch (playLevelMode)
    {
        case 1:
            return std::max((p - Draw(30) - Draw(30)) * 0.01, 0.0);
        case 2:
            return std::min((p + Draw(30) + Draw(30)) * 0.01, 1.0);
        case 3:
            return std::min((p + Draw(60) + Draw(60)) * 0.01, 1.0);
        default:
            return p * 0.01;
    }
}

int PokerSeatMind::HandChanceBase() const
{
    return Stored(PersonalityTable::Texas, kTexasHandChanceBase);
}

int PokerSeatMind::HandChanceWeight() const
{
    return Stored(PersonalityTable::Texas, kTexasHandChanceWeight);
}

int PokerSeatMind::ActionRateBase(PersonalityTable table) const
{
    return Stored(table, Layout(table).actionRateBase);
}

int PokerSeatMind::ActionRateWeight(PersonalityTable table) const
{
    return Stored(table, Layout(table).actionRateWeight);
}

// The Omaha groups get wider draws than the rest: mode 3 adds up to 19 points there and up to 5
// elsewhere.
int PokerSeatMind::Looseness(PersonalityTable table) const
{
    const Spread spread = IsOmaha(table) ? kOmahaLoosenessSpread : kLoosenessSpread;
    return Spreaded(Stored(table, Layout(table).looseness), playLevelMode, spread);
}

double PokerSeatMind::WinChanceScale(PersonalityTable table) const
{
    return Stored(table, Layout(table).winChanceScale) * 0.01;
}

double PokerSeatMind::TexasPotChanceScale() const
{
    return Stored(PersonalityTable::Texas, kTexasPotChanceScale) * 0.01;
}

// The number counts from 1 and is not clamped, so it must not exceed the group's
// actionWeightCount. In a stud table number 5 would read place 7, which holds lateChance.
double PokerSeatMind::ActionWeight(PersonalityTable table, int number) const
{
    const int place = Layout(table).actionWeight1 + number - 1;
    return Weighted(Stored(table, place), playLevelMode, ActionWeightUnit(table, number));
}

int PokerSeatMind::LateChance(PersonalityTable table) const
{
    return Stored(table, Layout(table).lateChance);
}

// Returns a freshly drawn threshold in modes 1 to 3. Omaha's draws are about half as wide as the
// others'.
int PokerSeatMind::LevelThreshold(PersonalityTable table, int level) const
{
    const Spread spread = IsOmaha(table) ? kOmahaThresholdSpread : kThresholdSpread;
    const int p = StoredByLevel(table, Layout(table).levelThreshold, level);
    return Threshold(p, playLevelMode, spread);
}

int PokerSeatMind::ThresholdNoise(PersonalityTable table) const
{
    return Stored(table, Layout(table).thresholdNoise);
}

int PokerSeatMind::LateSpread(PersonalityTable table) const
{
    return SpreadShape(Stored(table, Layout(table).lateSpread), playLevelMode);
}

// Mode 1 halves the chance, rounding down. A stored 90 in mode 2 can reach 109 before the cap
// brings it to 96; modes 0 and 1 are not capped.
int PokerSeatMind::RaiseChance(PersonalityTable table, int level) const
{
    const int p = StoredByLevel(table, Layout(table).raiseChance, level);
    switch (playLevelMode)
    {
        case 1:
            return p / 2;
        case 2:
            return std::min(p + Draw(20), kRaiseChanceCap);
        case 3:
            return std::min(p + Draw(40), kRaiseChanceCap);
        default:
            return p;
    }
}

int PokerSeatMind::LevelDropChance(PersonalityTable table) const
{
    return Stored(table, Layout(table).levelDropChance);
}

int PokerSeatMind::LateNumber(PersonalityTable table) const
{
    return Stored(table, Layout(table).lateNumber);
}

// The draws are small: mode 2 adds 0 or 1 and mode 3 adds 0 to 2, while mode 1 turns a 3 into 1.
int PokerSeatMind::CallersWeight(PersonalityTable table) const
{
    const int p = Stored(table, Layout(table).callersWeight);
    switch (playLevelMode)
    {
        case 1:
            return p / 2;
        case 2:
            return p + Draw(2);
        case 3:
            return p + Draw(3);
        default:
            return p;
    }
}

int PokerSeatMind::BluffRange(PersonalityTable table) const
{
    const int p = Stored(table, Layout(table).bluffRange);
    return playLevelMode == 1 ? 2 * p : p;
}

// Lowball keeps half its stored noise (a quarter in mode 1); the others halve only in mode 1.
int PokerSeatMind::NoiseRange(PersonalityTable table) const
{
    const int p = Stored(table, Layout(table).noiseRange);
    const int mode1 = playLevelMode == 1 ? 2 : 1;
    return table == PersonalityTable::Lowball ? p / (2 * mode1) : p / mode1;
}

int PokerSeatMind::TexasNerveRangeA() const
{
    return Stored(PersonalityTable::Texas, kTexasNerveRangeA);
}

int PokerSeatMind::TexasNerveRangeB() const
{
    return Stored(PersonalityTable::Texas, kTexasNerveRangeB);
}

// Whole-number division can remove a small spread altogether: a stored 3 becomes 1 in mode 2 and 0
// in mode 3.
int PokerSeatMind::SecondSpread(PersonalityTable table) const
{
    return SpreadShape(Stored(table, Layout(table).secondSpread), playLevelMode);
}

// Classes count from 0 here, unlike the Texas starting hands, which count from 1. In the draw
// table classes 0 to 31 read places 26 to 57, and higher ones read the last. Only groups with a
// classCount above 0 may be asked.
int PokerSeatMind::ClassChance(PersonalityTable table, int handClass) const
{
    const GameTableLayout& layout = Layout(table);
    const int index = std::clamp(handClass, 0, layout.classCount - 1);
    return Stored(table, layout.classChance + index);
}

int PokerSeatMind::DrawExtraNumber() const
{
    return Stored(PersonalityTable::Draw, kDrawExtraNumber);
}

// Uses a far wider spread than Looseness: mode 1 takes off up to 49 points, stopping at 0, and
// mode 3 adds up to 59.
int PokerSeatMind::DrawExtraLooseness() const
{
    return Spreaded(Stored(PersonalityTable::Draw, kDrawExtraLooseness), playLevelMode,
                    kExtraLoosenessSpread);
}

int PokerSeatMind::SteppedNumber(PersonalityTable table) const
{
    return Stepped(Stored(table, Layout(table).steppedNumber), playLevelMode, kSteps);
}

int PokerSeatMind::SteppedNumber2(PersonalityTable table) const
{
    return Stepped(Stored(table, Layout(table).steppedNumber2), playLevelMode, kSteps2);
}

// Numbers outside the group's range read its first or last parameter. Only the two Omaha groups
// have any, so the others must not be asked.
int PokerSeatMind::Parameter(PersonalityTable table, int number) const
{
    const GameTableLayout& layout = Layout(table);
    const int index = std::clamp(number, 1, static_cast<int>(layout.parameterCount)) - 1;
    return Stored(table, layout.parameter1 + index);
}

// A tournament halves the personality's weight, rounding down, before it is combined with what was
// seen of this chair.
double PokerSeatMind::OpponentActionRate(ObservationBlock block, PersonalityTable table, int chair,
                                         int seats, bool tournament) const
{
    const int weight = ActionRateWeight(table);
    return observations.ActionRate(block, chair, seats, ActionRateBase(table),
                                   tournament ? weight / 2 : weight);
}

// The personality's own belief in a class before any showdown is seen.
double PokerSeatMind::HandClassPrior(int handClass, int seats) const
{
    const int base = HandChanceBase();
    return (base + StoredStartingHand(handClass, seats)) * 0.01 *
           ImproveChance(static_cast<int16_t>(handClass));
}

// Blends the scaled prior with the share of this class among the hands the chair has shown,
// trusting the record more as it grows. With a prior of 0.2, a weight of 10 and 2 of 5 shown hands
// in the class, w is 0.5 and the result (0.4 * 0.5 + 0.2) / 1.5, about 0.27.
double PokerSeatMind::TexasOpponentHandChance(int chair, int handClass, int seats) const
{
    double sum = 0;
    for (int k = 1; k <= kStartingHandClasses; ++k)
        sum += HandClassPrior(k, seats);
    const double prior = sum > 0 ? HandClassPrior(handClass, seats) / sum : 0;
    const int shown = observations.Shown(ObservationBlock::Texas, chair, seats);
    const int weight = HandChanceWeight();
    // With no hand shown there is no share to compute, and a weight of 0 would divide by zero
    // below; the prior then stands alone.
    if (shown == 0 || weight <= 0)
        return std::min(prior, 1.0);
    const double observed =
        static_cast<double>(observations.ClassShown(chair, handClass, seats)) / shown;
    // When as many hands have been shown as the weight, w is 1 and record and prior count equally.
    const double w = static_cast<double>(shown) / weight;
    return std::min((observed * w + prior) / (w + 1), 1.0);
}
