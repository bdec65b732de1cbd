/*
 * Runs the remarks of a seat that has no character and reads back the situation and importance
 * each one recorded. The fixture installs a seeded generator as the application's, so remarks that
 * choose between two situations do so repeatably. One test predicts every choice with a second
 * generator, another counts the choices, and the last watches what a waiting script is told.
 */
#include "games/poker/room/PokerRemarks.h"

#include "engine/kel/kelScript.h"
#include "engine/platform/Random.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
using Say = void (PokerRemarks::*)(kelScript*);

struct RemarkCase
{
    Say say;
    // The situation on a draw of 0 and of 1.
    int32_t onZero, onOne;
    double importance;
};

// The two-situation remarks draw between them; the rest always say their one line.
const RemarkCase kCases[] = {
    {&PokerRemarks::SayRemark200Low, 200, 200, 0.25},
    {&PokerRemarks::SayRemark200, 200, 200, 0.5},
    {&PokerRemarks::SayRemark202, 202, 202, 0.25},
    {&PokerRemarks::SayRemark208Low, 208, 208, 0.125},
    {&PokerRemarks::SayRemark208, 208, 208, 0.75},
    {&PokerRemarks::SayRemark209Or315, 209, 315, 0.75},
    {&PokerRemarks::SayRemark213Or315, 213, 315, 0.75},
    {&PokerRemarks::SayRemark214Or316, 214, 316, 0.75},
    {&PokerRemarks::SayRemark218Or316, 218, 316, 0.75},
    {&PokerRemarks::SayRemark317Or340, 317, 340, 0.75},
    {&PokerRemarks::SayRemark220Or317, 317, 220, 0.75},
    {&PokerRemarks::SayRemark221Or317, 317, 221, 0.75},
    {&PokerRemarks::SayRemark325, 325, 325, 1.0},
    {&PokerRemarks::SayRemark341, 341, 341, 1.0},
    {&PokerRemarks::SayRemark56, 56, 56, 1.0},
    {&PokerRemarks::SayRemark59, 59, 59, 0.75},
    {&PokerRemarks::SayRemark321, 321, 321, 0.75},
};

class PokerRemarksTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        random.Seed(4242);
        SetApplicationRandom(&random);
    }
    // Uninstalls the generator before the fixture that owns it is destroyed, so no dangling
    // pointer stays behind.
    void TearDown() override { SetApplicationRandom(nullptr); }

    Random random;
};

TEST_F(PokerRemarksTest, EachRemarkSaysItsSituationAtItsImportance)
{
    // Same seed as the fixture's generator, so both give the same sequence as long as they are
    // drawn from equally often.
    Random twin;
    twin.Seed(4242);
    for (const RemarkCase& c : kCases)
        for (int32_t call = 0; call < 8; ++call)
        {
            PokerRemarks remarks(static_cast<BoardCharacter*>(nullptr));
            (remarks.*c.say)(nullptr);
            // The twin draws only for a pair; an extra draw by a single-situation remark would put
            // later pairs out of step. For 220 or 317, a draw of 0 expects 317 and a draw of 1
            // expects 220.
            const int32_t expected =
                c.onZero == c.onOne ? c.onZero : (twin.Next(2) == 0 ? c.onZero : c.onOne);
            EXPECT_EQ(remarks.GetLastLine().situation, expected) << c.onZero << " " << call;
            EXPECT_DOUBLE_EQ(remarks.GetLastLine().importance, c.importance) << c.onZero;
        }
}

TEST_F(PokerRemarksTest, BothSituationsOfAPairAreSaid)
{
    int32_t heard[2] = {};
    for (int32_t call = 0; call < 200; ++call)
    {
        PokerRemarks remarks(static_cast<BoardCharacter*>(nullptr));
        remarks.SayRemark220Or317(nullptr);
        // The comparison is the index: slot 1 counts 220, slot 0 anything else.
        ++heard[remarks.GetLastLine().situation == 220];
    }
    EXPECT_GT(heard[0], 60);
    EXPECT_GT(heard[1], 60);
}

class TimedScript : public kelScript
{
public:
    // Records the request without passing it to the base class.
    void SetTicks(int32_t ticks) override { set.push_back(ticks); }
    std::vector<int32_t> set;
};

TEST_F(PokerRemarksTest, ASeatWithoutACharacterWakesItsScriptAtOnce)
{
    TimedScript script;
    PokerRemarks(static_cast<BoardCharacter*>(nullptr)).SayRemark201(&script);
    // Exactly one request, for zero ticks: a second call would fail too.
    EXPECT_EQ(script.set, std::vector<int32_t>{0});
    PokerRemarks::CallSlot2Safely(nullptr);
}
} // namespace
