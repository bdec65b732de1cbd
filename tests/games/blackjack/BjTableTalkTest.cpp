/*
 * Checks which remark the characters make at the blackjack table, who makes it, and that play goes
 * on when there is none. The first tests need no table: they fill in Facts by hand, pass them with
 * an event kind to BjTableTalk, and compare the remark or the seat that comes back. The last ones
 * run the real room frame by frame with a scripted human and count finished rounds, so a table
 * that stops for a remark shows up as too few rounds.
 */
#include "games/blackjack/BjTableTalk.h"

#include "games/blackjack/BjAI.h"
#include "games/blackjack/BjDoneDialog.h"
#include "games/blackjack/BjHand.h"
#include "tests/games/blackjack/BjTableFixture.h"

#include <gtest/gtest.h>

namespace
{
using Facts = BjTableTalk::Facts;
constexpr int32_t kNone = BjTableTalk::kNone;

// A hard total of 0 means "same as best", which suits hands without a soft ace; no dealt hand has
// a hard total of 0. The card count is fixed at 2, so cases that depend on more cards must change
// it through With.
Facts Computer(int32_t action, int32_t best, int32_t hard = 0)
{
    Facts facts;
    facts.computer = true;
    facts.action = action;
    facts.best = best;
    facts.hard = hard ? hard : best;
    facts.cards = 2;
    return facts;
}

Facts Human(int32_t action, int32_t best, int32_t hard = 0)
{
    // Built from Computer so that the two differ in the computer flag alone; a different remark
    // for equal arguments then comes from who is playing.
    Facts facts = Computer(action, best, hard);
    facts.computer = false;
    return facts;
}

// Takes the facts by value, so a change touches just this case's copy. The change is a plain
// function pointer, which a lambda converts to only when it captures nothing.
Facts With(Facts facts, void (*change)(Facts&))
{
    change(facts);
    return facts;
}

TEST(BjTableTalkTest, SituationsByEventKind)
{
    constexpr int32_t S = BjAI::kStand;
    constexpr int32_t H = BjAI::kHit;
    constexpr int32_t D = BjAI::kDoubleDown;
    constexpr int32_t P = BjAI::kSplit;
    constexpr int32_t R = BjAI::kSurrender;
    const auto natural = [](Facts& f) { f.natural = true; };
    const auto fiveCards = [](Facts& f) { f.cards = 5; };
    // The split flags go together: a split hand has unsplit cleared and hands at 2. Split aces
    // reaching 21 draw a remark, while a plain split with the same 21 draws none.
    const auto splitAces = [](Facts& f) { f.splitAces = true, f.unsplit = false, f.hands = 2; };
    const auto win = [](Facts& f) { f.marker = BjHand::kWinMarker; };
    const auto cheer = [](Facts& f) { f.marker = BjHand::kWinMarker, f.cheerDraw = true; };
    const auto lose = [](Facts& f) { f.marker = BjHand::kLoseMarker; };
    // A modest bank changes the remark for a human's loss, 319 in place of 318, but not for a
    // computer's, which stays 317.
    const auto loseModest = [](Facts& f) { f.marker = BjHand::kLoseMarker, f.bankModest = true; };
    // An empty bank outranks the plain loss remarks: 336 for a human and 335 for a computer, with
    // no generic line beside them.
    const auto loseBroke = [](Facts& f) { f.marker = BjHand::kLoseMarker, f.bankEmpty = true; };
    const auto push = [](Facts& f) { f.marker = BjHand::kPushMarker; };
    const auto splitOpen = [](Facts& f) { f.hands = 2, f.unsplit = false; };
    const auto splitBroke = [](Facts& f) { f.hands = 2, f.unsplit = false, f.bankEmpty = true; };
    // The bank is modest here too, so this case shows that a win silences the 319 that splitModest
    // gets without one.
    const auto splitWon = [](Facts& f)
    { f.hands = 2, f.unsplit = false, f.marker = BjHand::kWinMarker, f.bankModest = true; };
    const auto splitModest = [](Facts& f) { f.hands = 2, f.unsplit = false, f.bankModest = true; };
    // The totals sit on the edges of the ranges. A computer that stands says 101 on 16, 115 on 17
    // and 19, and 116 on 20. A human who hits gets 109 on 12 and 16, but 108 on 11 and from 17 to
    // 21, with 11 and 21 raising the generic chance from 0.4 to 0.67. A hard total over 21 gives
    // the bust remark whether the card came from a hit or a double.
    const struct
    {
        int32_t kind;
        Facts gambler;
        // Empty braces expect a default Remark, the case where nothing is said. In the written-out
        // remarks a generic of kNone goes with a chance of 0.
        BjTableTalk::Remark said;
    } cases[] = {
        {BjTableTalk::kInsurance, Computer(S, 12), {104, kNone, 0, 0.75}},
        {BjTableTalk::kInsurance, Human(S, 12), {}},
        {BjTableTalk::kAction, With(Computer(S, 21), natural), {107, kNone, 0, 0.75}},
        {BjTableTalk::kAction, With(Human(S, 21), natural), {113, kNone, 0, 0.75}},
        {BjTableTalk::kAction, Computer(S, 16), {101, kNone, 0, 1.0}},
        {BjTableTalk::kAction, Computer(S, 17), {115, kNone, 0, 1.0}},
        {BjTableTalk::kAction, Computer(S, 19), {115, kNone, 0, 1.0}},
        {BjTableTalk::kAction, Computer(S, 20), {116, kNone, 0, 1.0}},
        {BjTableTalk::kAction, Computer(H, 12), {100, kNone, 0, 1.0}},
        {BjTableTalk::kAction, Computer(D, 11), {102, kNone, 0, 1.0}},
        {BjTableTalk::kAction, Computer(P, 16), {103, kNone, 0, 1.0}},
        {BjTableTalk::kAction, Computer(R, 16), {}},
        {BjTableTalk::kAction, Human(S, 18), {}},
        {BjTableTalk::kAction, Human(H, 12), {}},
        {BjTableTalk::kAction, Human(R, 16), {}},
        {BjTableTalk::kCard, Computer(H, 24, 24), {106, 340, 0.5, 0.5}},
        {BjTableTalk::kCard, Human(D, 25, 25), {112, 341, 0.5, 0.5}},
        {BjTableTalk::kCard, With(Human(H, 19), fiveCards), {114, kNone, 0, 0.5}},
        {BjTableTalk::kCard, Human(H, 12), {109, 341, 0.4, 0.5}},
        {BjTableTalk::kCard, Human(H, 16), {109, 341, 0.4, 0.5}},
        {BjTableTalk::kCard, Human(H, 17), {108, 339, 0.4, 0.5}},
        {BjTableTalk::kCard, Human(H, 20), {108, 339, 0.4, 0.5}},
        {BjTableTalk::kCard, Human(H, 21), {108, 339, 0.67, 0.75}},
        {BjTableTalk::kCard, Human(H, 11), {108, 339, 0.67, 0.75}},
        {BjTableTalk::kCard, Computer(H, 21), {338, kNone, 0, 0.75}},
        {BjTableTalk::kCard, Computer(D, 21), {338, kNone, 0, 0.75}},
        {BjTableTalk::kCard, Computer(H, 18), {}},
        {BjTableTalk::kCard, Human(D, 21), {110, kNone, 0, 0.75}},
        {BjTableTalk::kCard, Human(D, 16), {111, kNone, 0, 0.5}},
        {BjTableTalk::kCard, Human(D, 18), {}},
        {BjTableTalk::kCard, With(Computer(P, 21), splitAces), {338, kNone, 0, 0.75}},
        {BjTableTalk::kCard, With(Human(P, 21), splitAces), {339, kNone, 0, 0.75}},
        {BjTableTalk::kCard, Human(P, 21), {}},
        {BjTableTalk::kCard, Human(S, 18), {}},
        {BjTableTalk::kCard, Human(R, 16), {}},
        {BjTableTalk::kResult, With(Human(S, 20), win), {316, 339, 0.5, 0.5}},
        {BjTableTalk::kResult, With(Computer(S, 20), win), {105, 315, 0.75, 0.5}},
        {BjTableTalk::kResult, With(Computer(S, 20), cheer), {105, 338, 0.75, 0.5}},
        {BjTableTalk::kResult, With(Human(S, 17), loseModest), {319, kNone, 0, 0.75}},
        {BjTableTalk::kResult, With(Computer(S, 17), loseModest), {317, 340, 0.5, 0.5}},
        {BjTableTalk::kResult, With(Human(S, 17), lose), {318, 341, 0.5, 0.5}},
        {BjTableTalk::kResult, With(Computer(S, 17), lose), {317, 340, 0.5, 0.5}},
        {BjTableTalk::kResult, With(Human(S, 17), loseBroke), {336, kNone, 0, 0.75}},
        {BjTableTalk::kResult, With(Computer(S, 17), loseBroke), {335, kNone, 0, 0.75}},
        {BjTableTalk::kResult, With(Human(S, 17), push), {}},
        {BjTableTalk::kResult, With(Human(S, 17), splitModest), {319, kNone, 0, 0.75}},
        {BjTableTalk::kResult, With(Computer(S, 17), splitBroke), {335, kNone, 0, 0.75}},
        {BjTableTalk::kResult, With(Human(S, 17), splitOpen), {}},
        {BjTableTalk::kResult, With(Human(S, 17), splitWon), {}},
        {BjTableTalk::kStandings, Computer(S, 17), {}},
    };
    for (const auto& c : cases)
    {
        const BjTableTalk::Remark said = BjTableTalk::For(c.kind, c.gambler);
        EXPECT_EQ(said.situation, c.said.situation)
            << "kind " << c.kind << " best " << c.gambler.best << " expect " << c.said.situation;
        EXPECT_EQ(said.generic, c.said.generic) << c.said.situation;
        // The chances are compared as doubles with a small rounding tolerance, because values such
        // as 0.4 and 0.67 have no exact binary form.
        EXPECT_DOUBLE_EQ(said.chanceGeneric, c.said.chanceGeneric) << c.said.situation;
        EXPECT_DOUBLE_EQ(said.importance, c.said.importance) << c.said.situation;
    }
    const struct
    {
        int32_t event;
        // Chooses between the two remarks of one event: kLeaderWins gives 325 when it is true and
        // 326 when it is false.
        bool himself;
        int32_t situation;
    } standings[] = {
        {BjTableTalk::kLeaderWins, true, 325},  {BjTableTalk::kLeaderWins, false, 326},
        {BjTableTalk::kRunawayWon, true, 321},  {BjTableTalk::kRunawayWon, false, 322},
        {BjTableTalk::kTrailerLost, true, 323}, {BjTableTalk::kTrailerLost, false, 324}};
    for (const auto& s : standings)
        EXPECT_EQ(BjTableTalk::ForStandings(s.event, s.himself).situation, s.situation);
}

TEST(BjTableTalkTest, SpeakerIsTheComputerInTurnOrTheNextFromARandomSeat)
{
    // Seats 1 and 3 are computers. Turn 3 speaks for itself; turn 0 is no computer, so the search
    // begins at the start seat and finds 1 from 0, or 3 from 2. A turn of -1 searches in the same
    // way, but turn 4, past the four seats, gets no speaker even though computers are present.
    const std::array<bool, 4> some{false, true, false, true};
    const std::array<bool, 4> none{};
    const struct
    {
        int32_t turn;
        // A reference, so both arrays have to be declared before the cases and outlive them.
        const std::array<bool, 4>& computers;
        int32_t start;
        int32_t speaker;
    } cases[] = {
        {1, some, 0, 1},     {3, some, 0, 3},      {0, some, 0, 1},  {0, some, 2, 3},
        {2, some, 0, 1},     {-1, some, 2, 3},     {-1, some, 0, 1}, {4, some, 0, kNone},
        {0, none, 1, kNone}, {-1, none, 3, kNone},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BjTableTalk::SpeakerSeat(c.turn, c.computers, c.start), c.speaker)
            << "turn " << c.turn << " start " << c.start;
}

// Rounds go on when nobody can talk, and when the Attitude setting keeps the characters quiet.
class BjQuietTableTest : public bj_table::BjTableTest
{
protected:
    // Plays the human's part until the wanted number of rounds is done and returns how many were.
    // Running out of frames ends the loop with a smaller count instead of hanging the test.
    int32_t PlayRounds(int32_t wanted)
    {
        int32_t rounds = 0;
        // Stays null when no human is seated; humansTurn is then false, and only the dialogs are
        // answered.
        BjPlayer* human = nullptr;
        for (int32_t seat = 0; seat < Bj::kPlayerSeats; ++seat)
            if (Seat(seat).IsHuman())
                human = &Seat(seat);
        for (int32_t frame = 0; frame < 20000 && rounds < wanted; ++frame)
        {
            RunOneFrame(*game);
            const bool humansTurn = human && Table().GetCurrentGambler() == human;
            // The branches exclude each other, so a frame gets at most one input and the table can
            // react before the next. The acted check keeps a second stand from being chosen while
            // the first is still being carried out.
            if (humansTurn && State() == Bj::kTakeBetState)
                Key(' ');
            else if (Table().GetInsuranceDialog())
                Key('n');
            else if (humansTurn && State() == Bj::kStartActionState && !human->acted &&
                     Table().GetPhase() == Bj::kDecisions)
                Table().ChooseAction(BjAI::kStand);
            else if (Table().GetDoneDialog() && Table().GetDoneDialog()->IsShown())
            {
                // A round counts once its closing dialog is shown and Return has been sent to it.
                Key('\r');
                ++rounds;
            }
        }
        return rounds;
    }
};

TEST_F(BjQuietTableTest, HumanAloneNeverWaitsForARemark)
{
    Casino();
    PlanHuman(0, "Ann", MakeMoney(5000, 0), 1);
    // Has to be set before the table is entered, since the seats are checked right after that:
    // each must hold a human or be empty, which leaves no computer to speak.
    game->GetPlayerRecord(0)->computersJoin = 0;
    EnterTable();
    for (int32_t seat = 0; seat < Bj::kPlayerSeats; ++seat)
        EXPECT_TRUE(Seat(seat).IsHuman() || !Seat(seat).IsSeated()) << seat;
    EXPECT_EQ(PlayRounds(30), 30);
}

TEST_F(BjQuietTableTest, SeriousAttitudeStillPlaysOn)
{
    Casino();
    PlanHuman(0, "Ann", MakeMoney(5000, 0), 1);
    game->GetPlayerRecord(0)->attitude = 0;
    EnterTable();
    // The same count as with the human alone, but computersJoin is left as it was, so the attitude
    // is the one setting this test changes.
    EXPECT_EQ(PlayRounds(30), 30);
}
} // namespace
