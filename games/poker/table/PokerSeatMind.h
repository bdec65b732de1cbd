/*
 * Gives a computer poker seat its decision inputs: where it stands in the hand, its betting level,
 * a set of personality numbers for each game group, and what it has observed of the other chairs.
 * A subclass supplies the cards and the chair number, while table code sets the hand state through
 * plain setters. Choosing or loading a personality comes before the deciders read any numbers,
 * because the per-game getters are thin wrappers that pass a fixed PersonalityTable value to one
 * shared private accessor. Opponent estimates take a second route, naming an observation block as
 * well as a personality table so that record and prior belong to the same game. The draw function
 * is static, so one source of random numbers serves the seats together.
 */
#pragma once

#include "games/poker/table/CardSet.h"
#include "games/poker/table/ObservationRecord.h"

#include <array>
#include <cstdint>

// The game groups that each keep a personality table of their own.
enum class PersonalityTable : uint8_t
{
    // The values run implicitly from 0 for Texas to 9 for CrissCross, ten in all, matching
    // kGameTableCount. Inserting a group in the middle shifts the values after it, and adding one
    // anywhere means raising that constant too.
    Texas,
    Omaha,
    OmahaHiLo,
    Stud,
    StudHiLo,
    FiveCardStud,
    Draw,
    Lowball,
    Cincinnati,
    CrissCross,
};

// What a poker seat's computer player is made of, whichever table it sits at: its place in the
// hand as the deciders read it, its betting level and bet-size table, its personality numbers
// and what it has observed of the other chairs. The off-line and the on-line seats both carry
// one, so the same deciders play at either table.
class PokerSeatMind
{
public:
    // Must equal the number of PersonalityTable values, since it sets how many rows gameTables
    // has. With ten groups the last, CrissCross, has the value 9.
    static constexpr int kGameTableCount = 10;
    // Width of a row in gameTables. Each group gets the same width whatever it needs, so the
    // storage is 10 rows of 94 numbers, 940 int16_t or 1880 bytes in each seat. A personality
    // table with more than 94 numbers would need this raised first.
    static constexpr int kLargestGameTable = 94;

    // Status in the current hand.
    static constexpr int32_t kOut = 0;
    // A seat object starts with this status by its field initializer, before any table code has
    // called SetStatus.
    static constexpr int32_t kIn = 1;
    // A separate value from kIn, so a test for status equal to kIn passes over a seat that is all
    // in. Code asking who can still win the pot has to accept both.
    static constexpr int32_t kAllIn = 2;
    // Not zero, unlike kOut. Treating the status as a truth value would therefore count a folded
    // seat as playing; compare against the named constants instead.
    static constexpr int32_t kFolded = 3;

    // GetCards and GetChair have no body at this level, so construction cannot call on them; the
    // subclass part of the object does not exist yet while this runs.
    PokerSeatMind();
    // Virtual so that a seat deleted through a PokerSeatMind pointer also runs its subclass's
    // destructor.
    virtual ~PokerSeatMind() = default;
    // Deleting the copy also leaves the class without a move, and subclasses inherit both limits
    // by default. Seats must be built in place or held by pointer; a vector that has to relocate
    // its elements cannot hold them by value.
    PokerSeatMind(const PokerSeatMind&) = delete;
    PokerSeatMind& operator=(const PokerSeatMind&) = delete;

    // The seat's own cards, as the deciders weigh them.
    virtual CardSet GetCards() const = 0;
    // Chair 0 to 7 of the seat at its table.
    virtual int32_t GetChair() const = 0;

    // Returns one of the four status constants as a plain int32_t, which is also how it is stored.
    int32_t GetStatus() const { return status; }
    // Stores the value unchecked and touches nothing else: folding a seat here leaves its hand
    // index, chosen bet and betting level as they were.
    void SetStatus(int32_t value) { status = value; }
    // The seat's place among the seats dealt into the hand, -1 when not dealt in; the pot's
    // seat number.
    int32_t GetHandIndex() const { return handIndex; }
    // Stored as given, with -1 as the mark for a seat not dealt in. This number is not the chair:
    // it counts only seats in the hand, so chair 7 can have a much lower index when few seats are
    // dealt in. Using one where the other is expected picks the wrong seat.
    void SetHandIndex(int32_t value) { handIndex = value; }
    // Keeps the amount as passed, without holding it to the minimum and maximum that
    // ChooseBetAmount takes; keeping within those limits is up to the caller.
    void SetChosenBet(int32_t amount) { chosenBet = amount; }
    int32_t GetChosenBet() const { return chosenBet; }
    // The public name says raise level, the field says betting level; they are the same number. It
    // is narrowed to int16_t, so only values from -32768 to 32767 come back unchanged from
    // GetRaiseLevel.
    void SetRaiseLevel(int32_t level) { bettingLevel = static_cast<int16_t>(level); }
    int32_t GetRaiseLevel() const { return bettingLevel; }
    // The one public way to change this count, by one at a time. Call it once for each hand the
    // seat is dealt, as a second call for the same hand counts it twice.
    void CountHandDealt() { ++handsDealt; }
    int32_t GetHandsDealt() const { return handsDealt; }
    int32_t GetCardsDrawn() const { return cardsDrawn; }
    // Replaces the count and does not add to it, so a seat that draws 2 cards and then 1 reads 1
    // if each draw is passed separately.
    void SetCardsDrawn(int32_t value) { cardsDrawn = value; }
    int32_t GetOpenedPot() const { return openedPot; }
    // Held as an int32_t and not a bool, so the exact number passed in is what GetOpenedPot
    // returns.
    void SetOpenedPot(int32_t value) { openedPot = value; }

    // Not const, so a decider needs a modifiable seat to pick a bet. The two limits come from the
    // caller for each decision; the seat keeps no betting limits of its own.
    int32_t ChooseBetAmount(int32_t minimum, int32_t maximum);
    // Away from a tournament the seat plays its personality as it stands (mode 0).
    void UpdatePlayLevel();

    // The draws of the seat's decisions: the application's generator, or a test's script.
    using DrawFunction = uint32_t (*)(uint32_t n);
    // Static, so a replacement takes effect for the whole program and not for one seat; a test
    // that installs a script must put a suitable function back before other seats draw.
    // DrawFunction is a plain function pointer, so a lambda with captures will not convert and any
    // script position has to live in static or global state.
    static void UseDraw(DrawFunction draw);

    // human: the seat takes its personality from the table's human-seat character instead.
    void SetPersonalityCharacter(int32_t id, bool human);
    // Returns the character id, not the personality number: PersonalityOfCharacter is the mapping
    // between the two, and GetPersonality gives the 1 to 10 value.
    int32_t GetPersonalityCharacter() const { return character; }
    // Only records the mode. The numbers already loaded are not reloaded or reshaped by this call.
    void SetPlayLevelMode(int mode) { playLevelMode = mode; }
    int GetPlayLevelMode() const { return playLevelMode; }

    // Static because the mapping takes just the character id; it can be asked before any seat
    // exists and cannot depend on the seat's mode or on whether it is human.
    static int PersonalityOfCharacter(int32_t character);
    // The human seat's character arrives as an argument because a seat stores only its own
    // character and the human flag. Set those with SetPersonalityCharacter first, as they decide
    // whose character counts.
    void ChoosePersonality(int32_t humanSeatCharacter);
    // One personality, 1 to 10, for the bet sizes and every game group.
    void LoadPersonality(int number);
    // One number for the seat as a whole. The SetTexasPersonality family accepts a personality for
    // a single game group, so this value need not describe each group's table.
    int GetPersonality() const { return personality; }

    // Separate from the game tables, so bet sizing can follow one personality while a game group
    // follows another. The parameter hides the member of the same name inside the body.
    void SetBetSizeTable(int personality);
    // Percent chance of bet-size outcome 1 to 5 at betting level 1 to 3.
    int BetSizeChance(int outcome, int level) const;

    // Belongs to the seat's own numbers and takes no chair; TexasOpponentHandChance is the
    // counterpart that asks about one particular opponent. Both depend on the number of seats,
    // because the same starting hand is worth less against more players.
    double TexasStartingHandChance(int handClass, int seats) const;
    // The estimates' numbers, read unshaped.
    int HandChanceBase() const;
    // These two take no PersonalityTable, unlike the action-rate pair below, so there is one base
    // and one weight for hand chances and not one for each game group.
    int HandChanceWeight() const;
    int ActionRateBase(PersonalityTable table) const;
    int ActionRateWeight(PersonalityTable table) const;

    // Returns the seat's own record by reference, so what a caller writes through it feeds this
    // seat's later opponent estimates. The reference is valid only as long as the seat exists.
    ObservationRecord& GetObservations() { return observations; }
    const ObservationRecord& GetObservations() const { return observations; }
    // The chair's winning rate with this many seats; in a casino tournament the record weighs
    // more against the personality's prior.
    double TexasOpponentActionRate(int chair, int seats, bool tournament) const
    {
        // The two enums are different types with matching names, and both must name the same game:
        // the first picks what was observed, the second the personality numbers it is weighed
        // against. A mismatched pair still compiles and would blend one game's record with
        // another's prior.
        return OpponentActionRate(ObservationBlock::Texas, PersonalityTable::Texas, chair, seats,
                                  tournament);
    }
    double OmahaOpponentActionRate(int chair, int seats, bool tournament) const
    {
        return OpponentActionRate(ObservationBlock::Omaha, PersonalityTable::Omaha, chair, seats,
                                  tournament);
    }
    double OmahaHiLoOpponentActionRate(int chair, int seats, bool tournament) const
    {
        return OpponentActionRate(ObservationBlock::OmahaHiLo, PersonalityTable::OmahaHiLo, chair,
                                  seats, tournament);
    }
    double StudOpponentActionRate(int chair, int seats, bool tournament) const
    {
        return OpponentActionRate(ObservationBlock::Stud, PersonalityTable::Stud, chair, seats,
                                  tournament);
    }
    double FiveCardStudOpponentActionRate(int chair, int seats, bool tournament) const
    {
        // The group is passed by name, so it does not matter that this wrapper stands before the
        // StudHiLo one while the enum has them the other way round.
        return OpponentActionRate(ObservationBlock::FiveCardStud, PersonalityTable::FiveCardStud,
                                  chair, seats, tournament);
    }
    double StudHiLoOpponentActionRate(int chair, int seats, bool tournament) const
    {
        // As an example, chair 3 at a five-seat tournament table becomes
        // OpponentActionRate(StudHiLo, StudHiLo, 3, 5, true); chair comes before seats, and as
        // both are int, swapping them compiles.
        return OpponentActionRate(ObservationBlock::StudHiLo, PersonalityTable::StudHiLo, chair,
                                  seats, tournament);
    }
    double DrawOpponentActionRate(int chair, int seats, bool tournament) const
    {
        return OpponentActionRate(ObservationBlock::Draw, PersonalityTable::Draw, chair, seats,
                                  tournament);
    }
    double LowballOpponentActionRate(int chair, int seats, bool tournament) const
    {
        return OpponentActionRate(ObservationBlock::Lowball, PersonalityTable::Lowball, chair,
                                  seats, tournament);
    }
    double CincinnatiOpponentActionRate(int chair, int seats, bool tournament) const
    {
        return OpponentActionRate(ObservationBlock::Cincinnati, PersonalityTable::Cincinnati, chair,
                                  seats, tournament);
    }
    double CrissCrossOpponentActionRate(int chair, int seats, bool tournament) const
    {
        return OpponentActionRate(ObservationBlock::CrissCross, PersonalityTable::CrissCross, chair,
                                  seats, tournament);
    }
    // How likely the chair, still in, holds a starting hand of class 1 to 6.
    double TexasOpponentHandChance(int chair, int handClass, int seats) const;

    // Texas
    int TexasLooseness() const { return Looseness(PersonalityTable::Texas); }
    // Scales and action weights are returned as double although the tables hold int16_t. Keep them
    // as double in the caller, or the fractional part is lost.
    double TexasWinChanceScale() const { return WinChanceScale(PersonalityTable::Texas); }
    // Has no shared accessor taking a PersonalityTable, so this number is offered for Texas alone.
    double TexasPotChanceScale() const;
    // Action weights are numbered from 1, not 0. Most groups offer four; Draw goes up to 8 and
    // Lowball up to 7.
    double TexasActionWeight1() const { return ActionWeight(PersonalityTable::Texas, 1); }
    double TexasActionWeight2() const { return ActionWeight(PersonalityTable::Texas, 2); }
    double TexasActionWeight3() const { return ActionWeight(PersonalityTable::Texas, 3); }
    double TexasActionWeight4() const { return ActionWeight(PersonalityTable::Texas, 4); }
    int TexasLateChance() const { return LateChance(PersonalityTable::Texas); }
    int TexasLevelThreshold(int level) const
    {
        // Passes the level straight on without a range check, as the other level wrappers do.
        return LevelThreshold(PersonalityTable::Texas, level);
    }
    int TexasThresholdNoise() const { return ThresholdNoise(PersonalityTable::Texas); }
    int TexasLateSpread() const { return LateSpread(PersonalityTable::Texas); }
    int TexasRaiseChance(int level) const { return RaiseChance(PersonalityTable::Texas, level); }
    int TexasLevelDropChance() const { return LevelDropChance(PersonalityTable::Texas); }
    int TexasLateNumber() const { return LateNumber(PersonalityTable::Texas); }
    int TexasCallersWeight() const { return CallersWeight(PersonalityTable::Texas); }
    int TexasBluffRange() const { return BluffRange(PersonalityTable::Texas); }
    int TexasNoiseRange() const { return NoiseRange(PersonalityTable::Texas); }
    // The two nerve ranges exist for Texas only and, like the pot chance scale, have no private
    // accessor shared with other groups.
    int TexasNerveRangeA() const;
    int TexasNerveRangeB() const;
    void SetTexasPersonality(int personality)
    {
        // Loads the Texas table alone. The parameter hides the personality member, and this
        // wrapper does not assign that member itself, so changing one group is not the same as
        // calling LoadPersonality.
        LoadGameTable(PersonalityTable::Texas, personality);
    }
    // Omaha
    int OmahaLooseness() const { return Looseness(PersonalityTable::Omaha); }
    double OmahaWinChanceScale() const { return WinChanceScale(PersonalityTable::Omaha); }
    double OmahaActionWeight1() const { return ActionWeight(PersonalityTable::Omaha, 1); }
    double OmahaActionWeight2() const { return ActionWeight(PersonalityTable::Omaha, 2); }
    double OmahaActionWeight3() const { return ActionWeight(PersonalityTable::Omaha, 3); }
    double OmahaActionWeight4() const { return ActionWeight(PersonalityTable::Omaha, 4); }
    int OmahaLateChance() const { return LateChance(PersonalityTable::Omaha); }
    int OmahaLevelThreshold(int level) const
    {
        return LevelThreshold(PersonalityTable::Omaha, level);
    }
    int OmahaThresholdNoise() const { return ThresholdNoise(PersonalityTable::Omaha); }
    int OmahaLateSpread() const { return LateSpread(PersonalityTable::Omaha); }
    int OmahaRaiseChance(int level) const { return RaiseChance(PersonalityTable::Omaha, level); }
    int OmahaLevelDropChance() const { return LevelDropChance(PersonalityTable::Omaha); }
    int OmahaLateNumber() const { return LateNumber(PersonalityTable::Omaha); }
    int OmahaCallersWeight() const { return CallersWeight(PersonalityTable::Omaha); }
    int OmahaBluffRange() const { return BluffRange(PersonalityTable::Omaha); }
    int OmahaNoiseRange() const { return NoiseRange(PersonalityTable::Omaha); }
    // Numbered from 1 like the action weights. Omaha offers seven of these and OmahaHiLo eight,
    // and the same number need not mean the same thing in both groups.
    int OmahaParameter1() const { return Parameter(PersonalityTable::Omaha, 1); }
    int OmahaParameter2() const { return Parameter(PersonalityTable::Omaha, 2); }
    int OmahaParameter3() const { return Parameter(PersonalityTable::Omaha, 3); }
    int OmahaParameter4() const { return Parameter(PersonalityTable::Omaha, 4); }
    int OmahaParameter5() const { return Parameter(PersonalityTable::Omaha, 5); }
    int OmahaParameter6() const { return Parameter(PersonalityTable::Omaha, 6); }
    int OmahaParameter7() const { return Parameter(PersonalityTable::Omaha, 7); }
    void SetOmahaPersonality(int personality)
    {
        LoadGameTable(PersonalityTable::Omaha, personality);
    }
    // OmahaHiLo
    int OmahaHiLoLooseness() const { return Looseness(PersonalityTable::OmahaHiLo); }
    double OmahaHiLoWinChanceScale() const { return WinChanceScale(PersonalityTable::OmahaHiLo); }
    double OmahaHiLoActionWeight1() const { return ActionWeight(PersonalityTable::OmahaHiLo, 1); }
    double OmahaHiLoActionWeight2() const { return ActionWeight(PersonalityTable::OmahaHiLo, 2); }
    double OmahaHiLoActionWeight3() const { return ActionWeight(PersonalityTable::OmahaHiLo, 3); }
    double OmahaHiLoActionWeight4() const { return ActionWeight(PersonalityTable::OmahaHiLo, 4); }
    // This is the one group with no level threshold and no threshold noise among its getters, so a
    // decider written for plain Omaha cannot be turned to it just by changing the prefix.
    int OmahaHiLoLateChance() const { return LateChance(PersonalityTable::OmahaHiLo); }
    int OmahaHiLoLateSpread() const { return LateSpread(PersonalityTable::OmahaHiLo); }
    int OmahaHiLoRaiseChance(int level) const
    {
        return RaiseChance(PersonalityTable::OmahaHiLo, level);
    }
    int OmahaHiLoLevelDropChance() const { return LevelDropChance(PersonalityTable::OmahaHiLo); }
    int OmahaHiLoLateNumber() const { return LateNumber(PersonalityTable::OmahaHiLo); }
    int OmahaHiLoCallersWeight() const { return CallersWeight(PersonalityTable::OmahaHiLo); }
    int OmahaHiLoBluffRange() const { return BluffRange(PersonalityTable::OmahaHiLo); }
    int OmahaHiLoNoiseRange() const { return NoiseRange(PersonalityTable::OmahaHiLo); }
    int OmahaHiLoParameter1() const { return Parameter(PersonalityTable::OmahaHiLo, 1); }
    int OmahaHiLoParameter2() const { return Parameter(PersonalityTable::OmahaHiLo, 2); }
    int OmahaHiLoParameter3() const { return Parameter(PersonalityTable::OmahaHiLo, 3); }
    int OmahaHiLoParameter4() const { return Parameter(PersonalityTable::OmahaHiLo, 4); }
    int OmahaHiLoParameter5() const { return Parameter(PersonalityTable::OmahaHiLo, 5); }
    int OmahaHiLoParameter6() const { return Parameter(PersonalityTable::OmahaHiLo, 6); }
    int OmahaHiLoParameter7() const { return Parameter(PersonalityTable::OmahaHiLo, 7); }
    // The eighth parameter has no Omaha counterpart.
    int OmahaHiLoParameter8() const { return Parameter(PersonalityTable::OmahaHiLo, 8); }
    void SetOmahaHiLoPersonality(int personality)
    {
        LoadGameTable(PersonalityTable::OmahaHiLo, personality);
    }
    // Stud
    double StudWinChanceScale() const { return WinChanceScale(PersonalityTable::Stud); }
    double StudActionWeight1() const { return ActionWeight(PersonalityTable::Stud, 1); }
    double StudActionWeight2() const { return ActionWeight(PersonalityTable::Stud, 2); }
    double StudActionWeight3() const { return ActionWeight(PersonalityTable::Stud, 3); }
    double StudActionWeight4() const { return ActionWeight(PersonalityTable::Stud, 4); }
    int StudLateChance() const { return LateChance(PersonalityTable::Stud); }
    int StudLevelThreshold(int level) const
    {
        return LevelThreshold(PersonalityTable::Stud, level);
    }
    int StudThresholdNoise() const { return ThresholdNoise(PersonalityTable::Stud); }
    int StudLateSpread() const { return LateSpread(PersonalityTable::Stud); }
    int StudRaiseChance(int level) const { return RaiseChance(PersonalityTable::Stud, level); }
    int StudLevelDropChance() const { return LevelDropChance(PersonalityTable::Stud); }
    int StudLateNumber() const { return LateNumber(PersonalityTable::Stud); }
    int StudCallersWeight() const { return CallersWeight(PersonalityTable::Stud); }
    int StudBluffRange() const { return BluffRange(PersonalityTable::Stud); }
    int StudNoiseRange() const { return NoiseRange(PersonalityTable::Stud); }
    int StudSecondSpread() const { return SecondSpread(PersonalityTable::Stud); }
    void SetStudPersonality(int personality) { LoadGameTable(PersonalityTable::Stud, personality); }
    // StudHiLo
    double StudHiLoWinChanceScale() const { return WinChanceScale(PersonalityTable::StudHiLo); }
    double StudHiLoActionWeight1() const { return ActionWeight(PersonalityTable::StudHiLo, 1); }
    double StudHiLoActionWeight2() const { return ActionWeight(PersonalityTable::StudHiLo, 2); }
    double StudHiLoActionWeight3() const { return ActionWeight(PersonalityTable::StudHiLo, 3); }
    double StudHiLoActionWeight4() const { return ActionWeight(PersonalityTable::StudHiLo, 4); }
    int StudHiLoLateChance() const { return LateChance(PersonalityTable::StudHiLo); }
    int StudHiLoLevelThreshold(int level) const
    {
        return LevelThreshold(PersonalityTable::StudHiLo, level);
    }
    int StudHiLoThresholdNoise() const { return ThresholdNoise(PersonalityTable::StudHiLo); }
    int StudHiLoLateSpread() const { return LateSpread(PersonalityTable::StudHiLo); }
    int StudHiLoRaiseChance(int level) const
    {
        return RaiseChance(PersonalityTable::StudHiLo, level);
    }
    int StudHiLoLevelDropChance() const { return LevelDropChance(PersonalityTable::StudHiLo); }
    int StudHiLoLateNumber() const { return LateNumber(PersonalityTable::StudHiLo); }
    int StudHiLoCallersWeight() const { return CallersWeight(PersonalityTable::StudHiLo); }
    int StudHiLoBluffRange() const { return BluffRange(PersonalityTable::StudHiLo); }
    int StudHiLoNoiseRange() const { return NoiseRange(PersonalityTable::StudHiLo); }
    int StudHiLoSecondSpread() const { return SecondSpread(PersonalityTable::StudHiLo); }
    void SetStudHiLoPersonality(int personality)
    {
        LoadGameTable(PersonalityTable::StudHiLo, personality);
    }
    // FiveCardStud
    double FiveCardStudWinChanceScale() const
    {
        // Longer names force these bodies onto several lines; the work is the same single
        // forwarding call as in the other groups.
        return WinChanceScale(PersonalityTable::FiveCardStud);
    }
    double FiveCardStudActionWeight1() const
    {
        return ActionWeight(PersonalityTable::FiveCardStud, 1);
    }
    double FiveCardStudActionWeight2() const
    {
        return ActionWeight(PersonalityTable::FiveCardStud, 2);
    }
    double FiveCardStudActionWeight3() const
    {
        return ActionWeight(PersonalityTable::FiveCardStud, 3);
    }
    double FiveCardStudActionWeight4() const
    {
        return ActionWeight(PersonalityTable::FiveCardStud, 4);
    }
    int FiveCardStudLateChance() const { return LateChance(PersonalityTable::FiveCardStud); }
    int FiveCardStudLevelThreshold(int level) const
    {
        return LevelThreshold(PersonalityTable::FiveCardStud, level);
    }
    int FiveCardStudThresholdNoise() const
    {
        return ThresholdNoise(PersonalityTable::FiveCardStud);
    }
    int FiveCardStudLateSpread() const { return LateSpread(PersonalityTable::FiveCardStud); }
    int FiveCardStudRaiseChance(int level) const
    {
        return RaiseChance(PersonalityTable::FiveCardStud, level);
    }
    int FiveCardStudLevelDropChance() const
    {
        return LevelDropChance(PersonalityTable::FiveCardStud);
    }
    int FiveCardStudLateNumber() const { return LateNumber(PersonalityTable::FiveCardStud); }
    int FiveCardStudCallersWeight() const { return CallersWeight(PersonalityTable::FiveCardStud); }
    int FiveCardStudBluffRange() const { return BluffRange(PersonalityTable::FiveCardStud); }
    int FiveCardStudNoiseRange() const { return NoiseRange(PersonalityTable::FiveCardStud); }
    int FiveCardStudSecondSpread() const { return SecondSpread(PersonalityTable::FiveCardStud); }
    void SetFiveCardStudPersonality(int personality)
    {
        LoadGameTable(PersonalityTable::FiveCardStud, personality);
    }
    // Draw
    int DrawLooseness() const { return Looseness(PersonalityTable::Draw); }
    double DrawWinChanceScale() const { return WinChanceScale(PersonalityTable::Draw); }
    int DrawLateChance() const { return LateChance(PersonalityTable::Draw); }
    int DrawLevelThreshold(int level) const
    {
        return LevelThreshold(PersonalityTable::Draw, level);
    }
    int DrawThresholdNoise() const { return ThresholdNoise(PersonalityTable::Draw); }
    int DrawLateSpread() const { return LateSpread(PersonalityTable::Draw); }
    int DrawRaiseChance(int level) const { return RaiseChance(PersonalityTable::Draw, level); }
    int DrawLevelDropChance() const { return LevelDropChance(PersonalityTable::Draw); }
    int DrawLateNumber() const { return LateNumber(PersonalityTable::Draw); }
    int DrawCallersWeight() const { return CallersWeight(PersonalityTable::Draw); }
    int DrawBluffRange() const { return BluffRange(PersonalityTable::Draw); }
    int DrawNoiseRange() const { return NoiseRange(PersonalityTable::Draw); }
    double DrawActionWeight1() const { return ActionWeight(PersonalityTable::Draw, 1); }
    double DrawActionWeight2() const { return ActionWeight(PersonalityTable::Draw, 2); }
    double DrawActionWeight3() const { return ActionWeight(PersonalityTable::Draw, 3); }
    double DrawActionWeight4() const { return ActionWeight(PersonalityTable::Draw, 4); }
    // Weights 5 and up go beyond the four of the board and stud games. They use the same
    // ActionWeight accessor, so that accessor must accept numbers up to 8 for Draw.
    double DrawActionWeight5() const { return ActionWeight(PersonalityTable::Draw, 5); }
    double DrawActionWeight6() const { return ActionWeight(PersonalityTable::Draw, 6); }
    double DrawActionWeight7() const { return ActionWeight(PersonalityTable::Draw, 7); }
    double DrawActionWeight8() const { return ActionWeight(PersonalityTable::Draw, 8); }
    int DrawClassChance(int handClass) const
    {
        // Only Draw and Lowball read a chance by hand class this way; Texas has its own
        // starting-hand functions, which also depend on the number of seats.
        return ClassChance(PersonalityTable::Draw, handClass);
    }
    // This and the extra looseness are offered for Draw only, so they are declared without a
    // shared accessor.
    int DrawExtraNumber() const;
    int DrawExtraLooseness() const;
    void SetDrawPersonality(int personality) { LoadGameTable(PersonalityTable::Draw, personality); }
    // Lowball
    int LowballLooseness() const { return Looseness(PersonalityTable::Lowball); }
    double LowballWinChanceScale() const { return WinChanceScale(PersonalityTable::Lowball); }
    int LowballLateChance() const { return LateChance(PersonalityTable::Lowball); }
    int LowballLevelThreshold(int level) const
    {
        return LevelThreshold(PersonalityTable::Lowball, level);
    }
    int LowballThresholdNoise() const { return ThresholdNoise(PersonalityTable::Lowball); }
    int LowballLateSpread() const { return LateSpread(PersonalityTable::Lowball); }
    int LowballRaiseChance(int level) const
    {
        return RaiseChance(PersonalityTable::Lowball, level);
    }
    int LowballLevelDropChance() const { return LevelDropChance(PersonalityTable::Lowball); }
    int LowballLateNumber() const { return LateNumber(PersonalityTable::Lowball); }
    int LowballCallersWeight() const { return CallersWeight(PersonalityTable::Lowball); }
    int LowballBluffRange() const { return BluffRange(PersonalityTable::Lowball); }
    int LowballNoiseRange() const { return NoiseRange(PersonalityTable::Lowball); }
    double LowballActionWeight1() const { return ActionWeight(PersonalityTable::Lowball, 1); }
    double LowballActionWeight2() const { return ActionWeight(PersonalityTable::Lowball, 2); }
    double LowballActionWeight3() const { return ActionWeight(PersonalityTable::Lowball, 3); }
    double LowballActionWeight4() const { return ActionWeight(PersonalityTable::Lowball, 4); }
    double LowballActionWeight5() const { return ActionWeight(PersonalityTable::Lowball, 5); }
    double LowballActionWeight6() const { return ActionWeight(PersonalityTable::Lowball, 6); }
    // Lowball stops at weight 7, one short of Draw, so code shared by the two games must not ask
    // for an eighth.
    double LowballActionWeight7() const { return ActionWeight(PersonalityTable::Lowball, 7); }
    int LowballClassChance(int handClass) const
    {
        return ClassChance(PersonalityTable::Lowball, handClass);
    }
    void SetLowballPersonality(int personality)
    {
        LoadGameTable(PersonalityTable::Lowball, personality);
    }
    // Cincinnati
    int CincinnatiLooseness() const { return Looseness(PersonalityTable::Cincinnati); }
    double CincinnatiWinChanceScale() const { return WinChanceScale(PersonalityTable::Cincinnati); }
    int CincinnatiLateChance() const { return LateChance(PersonalityTable::Cincinnati); }
    int CincinnatiLevelThreshold(int level) const
    {
        return LevelThreshold(PersonalityTable::Cincinnati, level);
    }
    int CincinnatiThresholdNoise() const { return ThresholdNoise(PersonalityTable::Cincinnati); }
    int CincinnatiLateSpread() const { return LateSpread(PersonalityTable::Cincinnati); }
    int CincinnatiRaiseChance(int level) const
    {
        return RaiseChance(PersonalityTable::Cincinnati, level);
    }
    int CincinnatiLevelDropChance() const { return LevelDropChance(PersonalityTable::Cincinnati); }
    int CincinnatiLateNumber() const { return LateNumber(PersonalityTable::Cincinnati); }
    int CincinnatiCallersWeight() const { return CallersWeight(PersonalityTable::Cincinnati); }
    int CincinnatiBluffRange() const { return BluffRange(PersonalityTable::Cincinnati); }
    int CincinnatiNoiseRange() const { return NoiseRange(PersonalityTable::Cincinnati); }
    double CincinnatiActionWeight1() const { return ActionWeight(PersonalityTable::Cincinnati, 1); }
    double CincinnatiActionWeight2() const { return ActionWeight(PersonalityTable::Cincinnati, 2); }
    double CincinnatiActionWeight3() const { return ActionWeight(PersonalityTable::Cincinnati, 3); }
    double CincinnatiActionWeight4() const { return ActionWeight(PersonalityTable::Cincinnati, 4); }
    // Stepped numbers are offered for Cincinnati and CrissCross only.
    int CincinnatiSteppedNumber() const { return SteppedNumber(PersonalityTable::Cincinnati); }
    void SetCincinnatiPersonality(int personality)
    {
        LoadGameTable(PersonalityTable::Cincinnati, personality);
    }
    // CrissCross
    int CrissCrossLooseness() const { return Looseness(PersonalityTable::CrissCross); }
    double CrissCrossWinChanceScale() const { return WinChanceScale(PersonalityTable::CrissCross); }
    int CrissCrossLateChance() const { return LateChance(PersonalityTable::CrissCross); }
    int CrissCrossLevelThreshold(int level) const
    {
        return LevelThreshold(PersonalityTable::CrissCross, level);
    }
    int CrissCrossThresholdNoise() const { return ThresholdNoise(PersonalityTable::CrissCross); }
    int CrissCrossLateSpread() const { return LateSpread(PersonalityTable::CrissCross); }
    int CrissCrossRaiseChance(int level) const
    {
        return RaiseChance(PersonalityTable::CrissCross, level);
    }
    int CrissCrossLevelDropChance() const { return LevelDropChance(PersonalityTable::CrissCross); }
    int CrissCrossLateNumber() const { return LateNumber(PersonalityTable::CrissCross); }
    int CrissCrossCallersWeight() const { return CallersWeight(PersonalityTable::CrissCross); }
    int CrissCrossBluffRange() const { return BluffRange(PersonalityTable::CrissCross); }
    int CrissCrossNoiseRange() const { return NoiseRange(PersonalityTable::CrissCross); }
    double CrissCrossActionWeight1() const { return ActionWeight(PersonalityTable::CrissCross, 1); }
    double CrissCrossActionWeight2() const { return ActionWeight(PersonalityTable::CrissCross, 2); }
    double CrissCrossActionWeight3() const { return ActionWeight(PersonalityTable::CrissCross, 3); }
    double CrissCrossActionWeight4() const { return ActionWeight(PersonalityTable::CrissCross, 4); }
    int CrissCrossSteppedNumber() const { return SteppedNumber(PersonalityTable::CrissCross); }
    // CrissCross alone has this second stepped number, although its accessor takes a table like
    // the rest.
    int CrissCrossSteppedNumber2() const { return SteppedNumber2(PersonalityTable::CrissCross); }
    void SetCrissCrossPersonality(int personality)
    {
        LoadGameTable(PersonalityTable::CrissCross, personality);
    }

protected:
    // Static and protected: subclasses can draw from the same source as the seat's own decisions,
    // which keeps a test's script in control of both.
    static uint32_t Drawn(uint32_t n);

    // The fields from here to bettingLevel are protected, so a subclass can write them without
    // going through the setters. The setters only assign, so nothing else needs updating when it
    // does.
    int32_t cardsDrawn = 0;
    int32_t openedPot = 0;
    int32_t handsDealt = 0;
    int32_t status = kIn;
    // Starts at -1, not 0, because 0 would name a real place in the hand. Check for -1 before
    // using it as an index.
    int32_t handIndex = -1;
    int32_t chosenBet = 0;
    // Starts at 0, below the levels 1 to 3 that BetSizeChance takes.
    int16_t bettingLevel = 0;

private:
    // The board-card deciders read each game group's numbers under one set of names.
    friend class BoardPersonality;

    // Returns the table's number as stored; the named accessors below turn it into int or double.
    // Place must lie within the row's 94 entries.
    int16_t Stored(PersonalityTable table, int place) const;
    int16_t StoredStartingHand(int handClass, int seats) const;
    // Carries both enums because observations and personality numbers are kept apart: one selects
    // a block of the record, the other a row of gameTables.
    double OpponentActionRate(ObservationBlock block, PersonalityTable table, int chair, int seats,
                              bool tournament) const;
    double HandClassPrior(int handClass, int seats) const;
    // Takes a level beside the place, for numbers that differ by betting level; Stored is for
    // those that do not.
    int16_t StoredByLevel(PersonalityTable table, int place, int level) const;
    // The single loader behind the ten public Set...Personality wrappers, so a change here affects
    // each game group.
    void LoadGameTable(PersonalityTable table, int personality);

    // From here on, each accessor takes the group as a value at run time. The public wrappers fix
    // it in their names, while BoardPersonality, as a friend, can pass whichever group it is
    // reading. An accessor accepts any PersonalityTable value, but only the groups with a public
    // wrapper for that number are known to have it.
    int Looseness(PersonalityTable table) const;
    double WinChanceScale(PersonalityTable table) const;
    double ActionWeight(PersonalityTable table, int number) const;
    int LateChance(PersonalityTable table) const;
    int LevelThreshold(PersonalityTable table, int level) const;
    int ThresholdNoise(PersonalityTable table) const;
    int LateSpread(PersonalityTable table) const;
    int RaiseChance(PersonalityTable table, int level) const;
    int LevelDropChance(PersonalityTable table) const;
    int LateNumber(PersonalityTable table) const;
    int CallersWeight(PersonalityTable table) const;
    int BluffRange(PersonalityTable table) const;
    int NoiseRange(PersonalityTable table) const;
    int SecondSpread(PersonalityTable table) const;
    int ClassChance(PersonalityTable table, int handClass) const;
    int SteppedNumber(PersonalityTable table) const;
    int SteppedNumber2(PersonalityTable table) const;
    int Parameter(PersonalityTable table, int number) const;

    int32_t character = 0;
    // Decides which character supplies the personality: the seat's own when false, the one passed
    // to ChoosePersonality when true.
    bool human = false;
    int playLevelMode = 0;
    int personality = 1;
    // Fifteen entries are 5 bet-size outcomes times 3 betting levels, the same ranges
    // BetSizeChance takes.
    std::array<int16_t, 15> betSizes{};
    // Held by value, so each seat has its own view of its opponents and the record ends with the
    // seat.
    ObservationRecord observations;
    // Rows are game groups and columns are places in that group's table. The braces start it all
    // at zero, so a place beyond what a shorter table fills reads 0 and not garbage, as long as no
    // longer table was written there before.
    std::array<std::array<int16_t, kLargestGameTable>, kGameTableCount> gameTables{};
};
