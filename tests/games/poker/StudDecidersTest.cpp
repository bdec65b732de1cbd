#include "games/poker/drawstud/computer/DecideBaseballPotMatch.h"
#include "games/poker/drawstud/computer/DecideFiveCardStudBet.h"
#include "games/poker/drawstud/computer/DecideStudBet.h"
#include "games/poker/drawstud/computer/DecideStudSplitBet.h"
#include "games/poker/drawstud/computer/EstimateStudSplitWinChance.h"
#include "games/poker/drawstud/computer/EstimateStudWinChance.h"
#include "games/poker/drawstud/computer/PassTheTrashDecisions.h"
#include "games/poker/drawstud/computer/StudDraws.h"
#include "games/poker/drawstud/computer/StudLookAhead.h"
#include "games/poker/drawstud/computer/StudSeatTables.h"
#include "tests/games/poker/PokerTableFixture.h"
#include "tests/games/poker/PokerTestCards.h"
#include "tests/games/poker/StudGameIds.h"

#include <algorithm>
#include <map>
#include <vector>

namespace poker_table
{
namespace
{
using namespace stud_games;
using T = StudSeatTables;

// Answers the deciders' draws from a script and records every range asked.
// A range named in byRange always draws its value; any other draw takes the script's next.
struct RecordedDraws
{
    static inline std::vector<uint32_t> script;
    static inline std::map<uint32_t, uint32_t> byRange;
    static inline std::vector<uint32_t> asked;
    static uint32_t Next(uint32_t n)
    {
        asked.push_back(n);
        if (const auto it = byRange.find(n); it != byRange.end())
            return it->second % n;
        const uint32_t value = asked.size() <= script.size() ? script[asked.size() - 1] : 0;
        return value % n;
    }
};

class StudDecidersTest : public PokerTableTest
{
protected:
    void SetUp() override
    {
        PokerTableTest::SetUp();
        RecordedDraws::script.clear();
        RecordedDraws::byRange.clear();
        RecordedDraws::asked.clear();
        StudDraws::UseDraw(&RecordedDraws::Next);
    }

    void TearDown() override
    {
        StudDraws::UseDraw(nullptr);
        PokerTableTest::TearDown();
    }

    // Seat 0 decides; the seats named later in `Hand` are its rivals, every other seat is out.
    // The pot holds 20 units, one unit a dollar.
    void SitAt(int32_t gameId)
    {
        Sit();
        table->SetGame(gameId);
        table->SetBetUnit(1);
        for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
        {
            Seat(chair).SetStatus(PokerPlayer::kOut);
            Seat(chair).SetHandIndex(-1);
            Seat(chair).EmptyCardLists();
            Seat(chair).SetPlayLevelMode(0);
        }
        table->SetCurrentSeat(0);
        PokerPot& pot = table->GetPot();
        pot.StartHand(2);
        pot.StartAnteRound(10, 0);
        pot.PayAnte();
        pot.PayAnte();
    }

    // A quiet player at half noise: its stud noise range is 15.
    void SitAtBaseball()
    {
        SitAt(kBaseball);
        Seat(0).SetStudPersonality(6);
        Seat(0).SetPlayLevelMode(1);
    }

    void Hand(int32_t chair, const std::string& cards, int32_t money = 100)
    {
        PokerPlayer& seat = Seat(chair);
        seat.SetStatus(PokerPlayer::kIn);
        seat.SetHandIndex(chair == 0 ? 0 : 1);
        seat.SetMoney(money);
        const CardSet set = Cards(cards);
        for (int32_t i = 0; i < set.Count(); ++i)
            seat.AddCard(CardOf(set.At(i)));
    }

    Card* CardOf(CardByte byte)
    {
        for (int32_t i = 0; i < Deck::kCards; ++i)
            if (table->GetDeck()->CardAt(i)->GetCardByte() == byte)
                return table->GetDeck()->CardAt(i);
        return nullptr;
    }
};

struct MatchCase
{
    const char* what;
    int32_t cardsHeld;
    const char* own;
    std::vector<const char*> rivals; // two hole cards, then the up cards
    int32_t money;
    std::vector<uint32_t> script;
    int32_t expected;
    std::vector<uint32_t> asked;
};

// The noise of every seat here is its stud noise range; the draws sit just under or at it.
TEST_F(StudDecidersTest, BaseballMatchByStreetWildsShowingAndMeans)
{
    SitAtBaseball();
    const int32_t noise = Seat(0).StudNoiseRange();
    ASSERT_GT(noise, 0);
    ASSERT_LT(noise, 18);
    const auto under = static_cast<uint32_t>(noise - 1);
    const auto at = static_cast<uint32_t>(noise);
    const std::vector<MatchCase> cases{
        {"no wild showing", 3, "2c 4d 3h", {"Kd Qc Jh"}, 100, {}, 1, {}},
        {"aces on third street", 3, "Ac Ad 3h", {"Kd Qc 3s"}, 100, {}, 1, {}},
        {"one wild, rich", 3, "2c 4d 3h", {"Kd Qc 3s"}, 100, {under}, 1, {37}},
        {"one wild, rich, fold", 3, "2c 4d 3h", {"Kd Qc 3s"}, 100, {at}, 0, {37}},
        {"two wilds", 3, "2c 4d 3h", {"Kd Qc 9s", "Kh Qd 3c"}, 100, {at}, 0, {75}},
        {"half the pot", 3, "2c 4d 3h", {"Kd Qc 3s"}, 10, {at}, 0, {18}},
        {"no means", 3, "2c 4d 3h", {"Kd Qc 3s"}, 0, {}, 1, {}},
        {"three eights", 4, "8c 8d 3h 2s", {"Kd Qc 3s 4c"}, 100, {}, 1, {}},
        {"three sevens", 4, "7c 7d 3h 2s", {"Kd Qc 3s 4c"}, 100, {at}, 0, {25}},
        {"one rival, two wilds", 4, "7c 7d 3h 2s", {"Kd Qc 3s 9c"}, 100, {at}, 0, {25}},
        {"three kings, two wilds",
         4,
         "Kc Kd 3h 2s",
         {"Kh Qc 3s 4c", "Jh Jc 9s 5c"},
         100,
         {at},
         0,
         {87}},
        {"three aces, two wilds", 4, "Ac Ad 3h 2s", {"Kh Qc 3s 4c", "Jh Jc 9s 5c"}, 100, {}, 1, {}},
    };
    for (const MatchCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        SitAtBaseball();
        Hand(0, c.own, c.money);
        for (size_t r = 0; r < c.rivals.size(); ++r)
            Hand(static_cast<int32_t>(r + 1), c.rivals[r]);
        RecordedDraws::script = c.script;
        RecordedDraws::asked.clear();
        T::studPotMatchStreet[0] = -1;
        EXPECT_EQ(DecideBaseballPotMatch(c.cardsHeld), c.expected);
        EXPECT_EQ(RecordedDraws::asked, c.asked);
        EXPECT_EQ(T::studPotMatchStreet[0], c.cardsHeld);
    }
}

// From the fifth card: up cards alone that beat the seat fold it; else a straight flush stays,
// and the estimate is weighed at 0.70 and up against half the seat's affordability.
TEST_F(StudDecidersTest, BaseballMatchLaterStreetsWeighTheEstimate)
{
    struct Case
    {
        const char* own;
        const char* rival;
        double estimate;
        int32_t expected;
        bool draws;
    };
    for (const Case& c : {Case{"Kc Kd 2h 5s 7c", "4c 6d Ac Ah Ad", 90.0, 0, false},
                          Case{"3c 4c 5c 6c 7c", "Kd Qd Ac Ah Ad", 0.0, 1, false},
                          Case{"Kc Kd 2h 5s 7c", "4c 6d Jc Qh 2d", 0.18, 1, true},
                          Case{"Kc Kd 2h 5s 7c", "4c 6d Jc Qh 2d", 0.17, 0, true}})
    {
        SitAtBaseball();
        Hand(0, c.own);
        Hand(1, c.rival);
        T::studWinEstimate[0] = c.estimate;
        RecordedDraws::asked.clear();
        EXPECT_EQ(DecideBaseballPotMatch(5), c.expected) << c.own << " " << c.estimate;
        // A quarter of the noise, then a ranged draw of 13; both drawn 0 here: a factor of 0.70.
        std::vector<uint32_t> expected;
        if (c.draws && Seat(0).StudNoiseRange() / 4 > 0)
            expected.push_back(static_cast<uint32_t>(Seat(0).StudNoiseRange() / 4));
        if (c.draws)
            expected.push_back(13);
        EXPECT_EQ(RecordedDraws::asked, expected);
    }
}

class StudSplitEstimateTest : public StudDecidersTest
{
protected:
    void Counts(int32_t rival, std::initializer_list<std::pair<int32_t, int32_t>> outcomes)
    {
        for (int32_t k = 0; k < T::kSplitOutcomes; ++k)
            T::studSplitCounts[k][0][rival] = 0;
        for (const auto& [k, n] : outcomes)
            T::studSplitCounts[k][0][rival] = n;
    }

    // Every completion of the seat's hand ends in five of a kind: a sure high draw.
    void SureHighDraw()
    {
        T::studCompletionCounts[0] = {40, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        T::studLowCompletionCounts[0] = {};
    }

    void Prepare(double scale)
    {
        T::studAiPlayer = &Seat(0);
        T::studEstimateScale[0] = scale;
        for (auto& row : T::studSuspicion)
            row.fill(0.0);
    }

    static constexpr int32_t LW = 2, WW = 8, LL = 0;
};

TEST_F(StudSplitEstimateTest, AloneTheEstimateIsTheScale)
{
    SitAt(kSevenCardStudHiLoHome);
    Hand(0, "Kc Kd 2h");
    SureHighDraw();
    Prepare(0.8);
    EXPECT_DOUBLE_EQ(EstimateStudSplitWinChance(3, 2), 0.8);
    EXPECT_DOUBLE_EQ(T::studHighShareEstimate[0], 0.8);
    EXPECT_DOUBLE_EQ(T::studSecondShareEstimate[0], 0.8);
}

// A rival that only loses leaves both halves whole and lifts the overall by the draw; a made
// straight has no high draw left.
TEST_F(StudSplitEstimateTest, ARivalThatAlwaysLosesLiftsOnlyTheOverall)
{
    struct Case
    {
        const char* own;
        double expected;
    };
    // Murder, street 3, the overall above both halves: weights 2, 0, 1.
    for (const Case& c : {Case{"Kc Kd 2h", (2 * 1.5 + 1) / 3.0}, Case{"4c 5d 6h 7s 8c", 1.0}})
    {
        SitAt(kMurder);
        Hand(0, c.own);
        Hand(1, "Qd Jc 2c");
        SureHighDraw();
        Prepare(1.0);
        Counts(1, {{WW, 10}});
        EXPECT_DOUBLE_EQ(EstimateStudSplitWinChance(3, 2), c.expected) << c.own;
        EXPECT_DOUBLE_EQ(T::studHighShareEstimate[0], 1.0);
        EXPECT_DOUBLE_EQ(T::studSecondShareEstimate[0], 1.0);
    }
}

// A believed rival's bet of this round weighs 1.4 times as much on the spade's half in Murder
// and twice as much in High Chicago; a rival that beats every way is held at 0, so the next
// rival cannot turn the estimate around.
TEST_F(StudSplitEstimateTest, BetsWeighOnTheSecondShareByRuleAndHoldAtZero)
{
    struct Case
    {
        int32_t gameId;
        double factor;
    };
    for (const Case& c : {Case{kMurder, 1.4}, Case{kHighChicago, 2.0}})
    {
        SitAt(c.gameId);
        Hand(0, "Kc Kd 2h");
        Hand(1, "Qd Jc 2c");
        PokerPot& pot = table->GetPot();
        pot.StartBettingRound(1, 3);
        pot.Bet(1);
        const double x = Seat(0).StudHiLoActionWeight3();
        ASSERT_GT(x, 0.0);
        SureHighDraw();
        Prepare(1.0);
        Counts(1, {{LW, 5}, {WW, 5}});
        EstimateStudSplitWinChance(3, 2);
        EXPECT_DOUBLE_EQ(T::studSecondShareEstimate[0], 1 - 0.5 * (1 + c.factor * x));
        EXPECT_DOUBLE_EQ(T::studHighShareEstimate[0], 1.0);

        // Without a draw to lift it, a rival beating every way takes the overall below 0.
        T::studCompletionCounts[0] = {};
        Counts(1, {{LL, 10}});
        Hand(2, "Qh Jd 2s");
        Counts(2, {{WW, 10}});
        Seat(2).SetHandIndex(1);
        EXPECT_DOUBLE_EQ(EstimateStudSplitWinChance(3, 3), 0.0);
    }
}
// Up cards of folded and all-in seats are seen; hole cards never are.
TEST_F(StudDecidersTest, TheHighestUnseenSpadeCountsOnlyFaceUpCards)
{
    struct Case
    {
        const char* what;
        std::vector<const char*> hands;
        std::vector<int32_t> statuses;
        const char* expected;
    };
    const std::vector<Case> cases{
        {"all seen down to the deuce",
         {"2c 3c As Ks Qs Js", "4c 5c Ts 9s 8s 7s", "6c 7c 6s 5s 4s 3s", "8c 9c 2s"},
         {PokerPlayer::kIn, PokerPlayer::kFolded, PokerPlayer::kAllIn, PokerPlayer::kIn},
         "2s"},
        {"a folded ace up, a king in the hole",
         {"2c 3c As", "Ks 5c 4d"},
         {PokerPlayer::kFolded, PokerPlayer::kIn},
         "Ks"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        SitAt(kHighChicago);
        for (size_t i = 0; i < c.hands.size(); ++i)
        {
            Hand(static_cast<int32_t>(i), c.hands[i]);
            Seat(static_cast<int32_t>(i)).SetStatus(c.statuses[i]);
        }
        StudLookAhead::FindHighestUnseenSpade();
        EXPECT_EQ(StudLookAhead::studHighestUnseenSpade, Cards(c.expected).At(0));
    }
}

TEST_F(StudDecidersTest, TheBestWithOneMoreCardIsForSeatsStillBetting)
{
    SitAt(kFiveCardStud);
    Hand(0, "2c Ah Ad");
    Hand(1, "3c Kh Kd");
    Seat(1).SetStatus(PokerPlayer::kAllIn);
    Hand(2, "4c Ac As");
    StudLookAhead::FindBestWithOneMoreCard();
    // Every ace is face up, so seat 0's aces cannot become three; the all-in and empty seats
    // hold the lowest value.
    EXPECT_EQ(StudLookAhead::studBestWithOneMore[0].GetCategory(), HandValue::Pair);
    EXPECT_EQ(StudLookAhead::studBestWithOneMore[1],
              HandValue().Set(HandValue::HighCard, 0, 0, 0, 0, 0));
    EXPECT_EQ(StudLookAhead::studBestWithOneMore[3],
              HandValue().Set(HandValue::HighCard, 0, 0, 0, 0, 0));
}
class DecideStudBetTest : public StudDecidersTest
{
protected:
    // Seat 0 against seat 1, both still to act this street; seat 1 opens when `opening` > 0.
    void Street(int32_t gameId, const char* own, const char* rival, int32_t opening, bool blind)
    {
        SitAt(gameId);
        Hand(0, own);
        Hand(1, rival);
        PokerPot& pot = table->GetPot();
        pot.StartBettingRound(1, 3);
        if (opening > 0)
            blind ? pot.BlindOpen(opening, false) : pot.Bet(opening);
        else
            pot.Check();
        T::studAnalysedStreet[0] = -1;
        RecordedDraws::asked.clear();
    }

    // The ranges the first decision of a street draws before deciding: the bluff push, the
    // hidden-strength roll, and on third street the hand's optimism and suspicion of each seat.
    std::vector<uint32_t> AnalysisDraws(int32_t cardsHeld)
    {
        std::vector<uint32_t> ranges;
        const auto ask = [&](int32_t n)
        {
            if (n > 0)
                ranges.push_back(static_cast<uint32_t>(n));
        };
        ask(Seat(0).StudBluffRange() + 1);
        ask(Seat(0).StudNoiseRange());
        ask(Seat(0).StudNoiseRange());
        ask(100);
        for (int32_t i = 0; cardsHeld == 3 && i < 4 + 3 * PokerGame::kSeats; ++i)
            ask(i < 4 ? 21 : 51);
        return ranges;
    }
};

// Facing only the casino form's forced opening on third street, the pot-odds noise has no
// random range: the first draws after the analysis are the street's fixed terms. The home form
// draws its range first.
TEST_F(DecideStudBetTest, TheBlindOpenLeavesThePotOddsNoiseNoRange)
{
    for (const int32_t gameId : {kSevenCardStud, kSevenCardStudHome})
    {
        SCOPED_TRACE(gameId);
        Street(gameId, "2c 7d 9h", "Kc Qd 4s", 1, true);
        ASSERT_EQ(table->IsHomeGame(), gameId == kSevenCardStudHome ? 1 : 0);
        const int32_t cap = std::min(Seat(0).StudLateSpread(), 10);
        DecideStudBet(3, 2, 2, 1);
        std::vector<uint32_t> expected = AnalysisDraws(3);
        if (gameId == kSevenCardStudHome)
            expected.push_back(5); // the range's divisor; its three draws follow
        const size_t prefix = expected.size();
        ASSERT_GE(RecordedDraws::asked.size(), prefix + 3);
        EXPECT_EQ(std::vector<uint32_t>(RecordedDraws::asked.begin(),
                                        RecordedDraws::asked.begin() + prefix),
                  expected);
        const std::vector<uint32_t> fixed{static_cast<uint32_t>(20 - cap),
                                          static_cast<uint32_t>(17 - cap),
                                          static_cast<uint32_t>(10 - cap)};
        if (gameId == kSevenCardStud)
        {
            EXPECT_EQ(std::vector<uint32_t>(RecordedDraws::asked.begin() + prefix,
                                            RecordedDraws::asked.begin() + prefix + 3),
                      fixed);
        }
    }
}

// A second turn in one street reuses the analysis: no new bluff push, no new draws of the
// hand's optimism or suspicion.
TEST_F(DecideStudBetTest, ASecondTurnOfTheStreetRunsNoNewAnalysis)
{
    Street(kSevenCardStud, "2c 7d 9h", "Kc Qd 4s", 0, false);
    DecideStudBet(3, 2, 2, 1);
    const int16_t bias = T::studBluffBias[0];
    const double scale = T::studEstimateScale[0];
    RecordedDraws::asked.clear();
    RecordedDraws::byRange = {{51, 50}, {21, 20}};
    DecideStudBet(3, 2, 2, 1);
    EXPECT_EQ(T::studBluffBias[0], bias);
    EXPECT_EQ(T::studEstimateScale[0], scale);
    EXPECT_EQ(std::count(RecordedDraws::asked.begin(), RecordedDraws::asked.end(), 51u), 0);
}

// On seventh street no rival completion beats a royal flush: the seat never folds, raises when
// it may, and checks only when a rival has not checked exactly once and one in eight draws says so.
TEST_F(DecideStudBetTest, AnUnbeatableSeventhStreetHandRaisesAndRarelyTraps)
{
    struct Case
    {
        const char* what;
        int32_t opening;
        bool checkedOnce;
        uint32_t trapDraw;
        int32_t expected;
    };
    for (const Case& c : {Case{"trap", 0, false, 0, 1}, Case{"bet", 0, false, 1, 2},
                          Case{"bet into a check", 0, true, 0, 2}, Case{"raise", 1, false, 0, 4}})
    {
        SCOPED_TRACE(c.what);
        Street(kSevenCardStud, "As Ks Qs Js Ts 2c 3d", "4h 5h 6h 7h 8c 9c Td", c.opening, false);
        RecordedDraws::byRange = {{8, c.trapDraw}};
        // Seat 1 has checked once when it did not open; a fresh round forgets that check.
        if (c.opening == 0 && !c.checkedOnce)
            table->GetPot().StartBettingRound(0, 3);
        EXPECT_EQ(DecideStudBet(7, 2, 2, 1), c.expected);
        // After the analysis only the trap is drawn, and only against a rival yet to check once.
        std::vector<uint32_t> expected = AnalysisDraws(7);
        if (!c.checkedOnce && c.opening == 0)
            expected.push_back(8);
        EXPECT_EQ(RecordedDraws::asked, expected);
        EXPECT_EQ(T::studBetMode[0], 6);
        EXPECT_EQ(Seat(0).GetRaiseLevel(), 3);
    }
}
// Each rival multiplies the estimate by 1 + potential less its threat; a rival ahead in every
// completion leaves nothing for the later ones to build on. Trips count only their improvements.
TEST_F(DecideStudBetTest, TheWinEstimateMultipliesTheRivalsFactors)
{
    struct Case
    {
        const char* what;
        const char* own;
        std::array<int16_t, 10> counts;
        std::vector<std::array<int32_t, 3>> rivals; // ahead, tie, behind
        double expected;
    };
    const std::vector<Case> cases{
        {"alone", "2c 7d 9h", {}, {}, 0.9},
        {"half ahead, half tied", "2c 7d 9h", {}, {{5, 5, 0}}, 0.9 * (1 - 0.5 - 0.125)},
        {"one rival ahead always", "2c 7d 9h", {}, {{10, 0, 0}, {0, 0, 10}}, 0.0},
        {"five of a kind every way", "2c 7d 9h", {10}, {{0, 0, 10}}, 0.9 * 2},
        {"a straight cannot improve", "4c 5d 6h 7s 8c", {10}, {{0, 0, 10}}, 0.9},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        SitAt(kSevenCardStud);
        Hand(0, c.own);
        T::studAiPlayer = &Seat(0);
        T::studEstimateScale[0] = 0.9;
        T::studCompletionCounts[0] = c.counts;
        for (auto& row : T::studSuspicion)
            row.fill(0.0);
        const char* rivalCards[] = {"Kc Qd 4s", "Kh Qh 5s"};
        for (size_t r = 0; r < c.rivals.size(); ++r)
        {
            const auto k = static_cast<int32_t>(r + 1);
            Hand(k, rivalCards[r]);
            T::studRivalAhead[0][k] = c.rivals[r][0];
            T::studRivalTie[0][k] = c.rivals[r][1];
            T::studRivalBehind[0][k] = c.rivals[r][2];
        }
        EXPECT_DOUBLE_EQ(EstimateStudWinChance(3, 3), c.expected);
    }
}
// Three seats, seat 0 to act: facing a bet with no raise left, or first to act.
TEST_F(StudDecidersTest, PassTheTrashBetsByChanceAlone)
{
    struct Case
    {
        const char* what;
        bool facing;
        int32_t raisesAllowed;
        std::vector<uint32_t> script;
        int32_t expected;
        int32_t level;
        std::vector<uint32_t> asked;
    };
    const std::vector<Case> cases{
        {"bet", false, 3, {0, 2}, 2, 3, {7, 3}},
        {"check", false, 3, {1}, 1, 0, {7}},
        {"raise", true, 3, {0, 1}, 4, 2, {7, 3}},
        {"no raise left: fold", true, 0, {0, 0}, 0, 0, {7, 4}},
        {"call", true, 3, {3, 1, 0}, 3, 1, {7, 4, 3}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        SitAt(kPassTheTrash);
        PokerPot& pot = table->GetPot();
        pot.StartHand(3);
        pot.StartAnteRound(1, 0);
        for (int32_t i = 0; i < 3; ++i)
            pot.PayAnte();
        pot.StartBettingRound(c.facing ? 2 : 0, c.raisesAllowed);
        if (c.facing)
            pot.Bet(1);
        Seat(0).SetRaiseLevel(0);
        RecordedDraws::script = c.script;
        RecordedDraws::asked.clear();
        EXPECT_EQ(DecideTrashBet(), c.expected);
        EXPECT_EQ(Seat(0).GetRaiseLevel(), c.level);
        EXPECT_EQ(RecordedDraws::asked, c.asked);
    }
}

// The pass keeps the four lowest ranks of the best low; without five ranks the first three go.
TEST_F(StudDecidersTest, PassTheTrashPassesAllButTheFourBestLowCards)
{
    struct Case
    {
        const char* cards;
        const char* passed;
    };
    for (const Case& c :
         {Case{"Kd 9c As 5h 2d 3c 4s", "Kd 9c 5h"}, Case{"2c 2d 5h 5s 9c 9d 9h", ""}})
    {
        SCOPED_TRACE(c.cards);
        SitAt(kPassTheTrash);
        Hand(0, c.cards);
        std::array<int32_t, 3> positions{};
        DecideTrashPass(0, positions);
        EXPECT_GT(positions[0], positions[1]);
        EXPECT_GT(positions[1], positions[2]);
        const CardSet cards = Seat(0).GetCards();
        if (*c.passed == 0)
        {
            EXPECT_EQ(positions, (std::array<int32_t, 3>{2, 1, 0}));
            continue;
        }
        CardSet passed;
        for (int32_t position : positions)
            passed.Add(cards.At(position));
        const CardSet expected = Cards(c.passed);
        for (int32_t i = 0; i < expected.Count(); ++i)
            EXPECT_TRUE(passed.Contains(expected.At(i))) << i;
    }
}

TEST_F(StudDecidersTest, PassTheTrashDiscardsAndOrdersByRedrawingTakenCards)
{
    SitAt(kPassTheTrash);
    RecordedDraws::script = {3, 3, 5, 3, 5, 0, 1, 2, 4, 6};
    std::array<int32_t, 7> discards{};
    std::array<int16_t, 7> order{};
    DecideTrashDiscards(0, discards, order);
    EXPECT_EQ(discards, (std::array<int32_t, 7>{0, 0, 0, 1, 0, 1, 0}));
    EXPECT_EQ(order, (std::array<int16_t, 7>{0, 1, 2, -1, 3, -1, 4}));
    EXPECT_EQ(RecordedDraws::asked, std::vector<uint32_t>(10, 7));
    for (const auto& [draw, declare] : {std::pair{0u, 1}, std::pair{1u, 0}})
    {
        RecordedDraws::script = {draw};
        RecordedDraws::asked.clear();
        EXPECT_EQ(DecideTrashDeclare(0), declare);
    }
}
// Murder: the ace of spades face up bets the most at every turn (mode 8); in the hole it plays
// the top level and keeps doing so whatever its step-down and reset rolls say (mode 9).
TEST_F(DecideStudBetTest, MurdersAceOfSpadesSetsTheSplitModes)
{
    struct Case
    {
        const char* what;
        const char* own;
        int32_t opening;
        uint32_t raiseDraw;
        int32_t expected;
        int16_t mode;
        int32_t level;
    };
    for (const Case& c : {Case{"shown, first to act", "2c 3d As 7h", 0, 0, 2, 8, 4},
                          Case{"shown, facing a bet", "2c 3d As 7h", 1, 0, 4, 8, 4},
                          Case{"in the hole, first to act", "As 3d Kh 7h", 0, 0, 2, 9, 3},
                          Case{"in the hole, facing a bet", "As 3d Kh 7h", 1, 0, 3, 9, 3},
                          Case{"in the hole, raising", "As 3d Kh 7h", 1, 1, 4, 9, 3}})
    {
        SCOPED_TRACE(c.what);
        Street(kMurder, c.own, "Kc Qd 5s 6h", c.opening, false);
        if (c.opening == 0)
            table->GetPot().StartBettingRound(0, 3);
        // Every roll passes; the step-down and reset rolls would end any other mode.
        RecordedDraws::byRange = {{3, c.raiseDraw}};
        ASSERT_GT(Seat(0).StudHiLoLevelDropChance(), 0);
        EXPECT_EQ(DecideStudSplitBet(4, 2, 2), c.expected);
        EXPECT_EQ(T::studBetMode[0], c.mode);
        EXPECT_EQ(Seat(0).GetRaiseLevel(), c.level);
    }
}
// Five-card stud's last card: when no rival's hole card can beat the seat it raises a bet and
// bets into a check, trapping with a check one time in eight against a rival yet to check.
TEST_F(DecideStudBetTest, FiveCardStudLastStreetUnbeatable)
{
    struct Case
    {
        const char* what;
        int32_t opening;
        bool checkedOnce;
        uint32_t trapDraw;
        int32_t expected;
    };
    for (const Case& c : {Case{"raise", 1, false, 0, 4}, Case{"trap", 0, false, 0, 1},
                          Case{"bet", 0, false, 1, 2}, Case{"bet into a check", 0, true, 0, 2}})
    {
        SCOPED_TRACE(c.what);
        Street(kFiveCardStud, "As Ah Ad Ac Kd", "2c 3h 7d 9s Jc", c.opening, false);
        if (c.opening == 0 && !c.checkedOnce)
            table->GetPot().StartBettingRound(0, 3);
        RecordedDraws::byRange = {{8, c.trapDraw}};
        EXPECT_EQ(DecideFiveCardStudBet(5, 2, 2), c.expected);
        EXPECT_EQ(T::studBetMode[0], 6);
        EXPECT_EQ(Seat(0).GetRaiseLevel(), 3);
    }
}

// Alone, the estimate is the hand's optimism; a rival's board that reaches further with one
// more card is flagged, and its hole cards that beat the seat cut the estimate.
TEST_F(DecideStudBetTest, FiveCardStudEstimateAndTheBetterBoardFlag)
{
    SitAt(kFiveCardStud);
    Hand(0, "2c 7d 9h Kc");
    T::studAiPlayer = &Seat(0);
    T::studEstimateScale[0] = 0.9;
    T::studCompletionCounts[0] = {0, 0, 0, 0, 0, 0, 0, 0, 10, 10};
    for (auto& row : T::studSuspicion)
        row.fill(0.0);
    EXPECT_DOUBLE_EQ(EstimateFiveCardStudWinChance(4, 2), 0.9);
    EXPECT_EQ(T::studRivalShowsBetter[0], 0);

    Hand(1, "3c Ah Ad Qs");
    StudLookAhead::studBestWithOneMore[0] = HandValue().Set(HandValue::Pair, 13, 0, 0, 0, 0);
    StudLookAhead::studBestWithOneMore[1] =
        HandValue().Set(HandValue::ThreeOfAKind, 14, 0, 0, 0, 0);
    T::studRivalAhead[0][1] = 30;
    T::studRivalTie[0][1] = 0;
    T::studRivalBehind[0][1] = 10;
    EXPECT_DOUBLE_EQ(EstimateFiveCardStudWinChance(4, 2), 0.9 * (1 - 0.75));
    EXPECT_EQ(T::studRivalShowsBetter[0], 1);
}
// Below the pot odds a seat folds, unless it paid Baseball's pot match on this street: then it
// mostly calls along for the rest of the street.
TEST_F(DecideStudBetTest, APotMatchOnTheStreetKeepsAWeakSeatCalling)
{
    struct Case
    {
        int16_t matchedStreet;
        uint32_t stayDraw;
        int32_t expected;
        int16_t mode;
    };
    for (const Case& c : {Case{-1, 1, 0, 1}, Case{5, 1, 3, 2}, Case{5, 0, 0, 1}})
    {
        SCOPED_TRACE(c.matchedStreet * 10 + static_cast<int32_t>(c.stayDraw));
        Street(kBaseball, "2c 7d 4h 8s 5c", "Kc Qd Ac Ad Ah", 50, false);
        T::studPotMatchStreet[0] = c.matchedStreet;
        RecordedDraws::byRange = {{5, c.stayDraw}};
        EXPECT_EQ(DecideStudBet(5, 2, 2, 1), c.expected);
        EXPECT_LT(T::studWinEstimate[0], 0.5);
        EXPECT_EQ(T::studBetMode[0], c.mode);
    }
}
} // namespace
} // namespace poker_table
