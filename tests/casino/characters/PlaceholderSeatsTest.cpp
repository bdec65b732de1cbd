// The seats on the placeholder resources the build writes: every character kind shows a
// portrait with the cels its code reads, and a long run of remarks at a full table, with the
// speech option going on and off, plays lines and never leaves a script waiting.
#include "casino/characters/BoardCharacter.h"
#include "casino/characters/CasinoNetPlaque.h"
#include "casino/characters/CharacterTables.h"
#include "casino/characters/Plaque.h"
#include "engine/kel/kelProp.h"
#include "engine/platform/Random.h"
#include "tests/casino/CharacterFixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

namespace
{
using namespace character_test;

// Runs on the resources in the program directory instead of the small ones other tests write for
// themselves. The vector owns the characters, and tests work with references to them.
class PlaceholderSeatsTest : public CharacterTest
{
protected:
    void SetUp() override
    {
        CharacterTest::SetUp();
        namespace fs = std::filesystem;
        fs::copy_file(fs::path(TAVRIN_PROGRAM_DIR) / "VELMORA.PRF", folder.Path() / "VELMORA.PRF",
                      fs::copy_options::overwrite_existing);
        // Overwriting replaces files of the same name but leaves others alone, so this one is
        // removed first; a copy left by the base setup could otherwise mix with the build's
        // resources.
        fs::remove(folder.Path() / "resource" / "1046.TEX");
        fs::copy(fs::path(TAVRIN_PROGRAM_DIR) / "resource", folder.Path() / "resource",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }

    void TearDown() override
    {
        // The characters have to go before the base class takes down what they run in; left to the
        // fixture's destructor they would outlive it.
        seats.clear();
        CharacterTest::TearDown();
    }

    // The reference stays good while the vector grows, because the vector moves pointers and not
    // the characters. It ends when the entry is popped or cleared.
    BoardCharacter& Sit(int32_t x)
    {
        seats.push_back(std::make_unique<BoardCharacter>(x, 200));
        seats.back()->RefreshPortrait();
        return *seats.back();
    }

    std::vector<std::unique_ptr<BoardCharacter>> seats;
};

TEST_F(PlaceholderSeatsTest, EveryKindOfSeatShowsItsPortrait)
{
    Start();
    SitHuman(0, "Ann", 4);
    BoardCharacter& human = Sit(5);
    EXPECT_TRUE(human.GetBodyProp()->HasPicture());
    EXPECT_EQ(human.GetBodyProp()->GetCel(), 2) << "the body is the last cel";
    EXPECT_EQ(human.GetFaceView(), human.GetBodyView());
    EXPECT_TRUE(human.GetPlaque()->HasPicture());

    for (int32_t character = 0; character < Character::kComputerCharacters; ++character)
    {
        // Both x positions are used over the loop, and the pop at the end of the pass leaves the
        // human alone again before the next character sits down.
        BoardCharacter& seat = Sit(character < 5 ? 138 : 400);
        seat.SetCharacter(character, 0);
        seat.RefreshPortrait();
        SCOPED_TRACE(seat.GetName());
        char name[16];
        GetCharacterDefaultName(character, name);
        EXPECT_STREQ(seat.GetName(), name);
        EXPECT_TRUE(seat.GetBodyProp()->HasPicture());
        EXPECT_TRUE(seat.GetFaceProp()->HasPicture());
        EXPECT_EQ(seat.GetFaceProp()->GetLastCel(), 3) << "a rest cel and three mouths";
        EXPECT_GT(seat.GetIdleSync(), 0);
        EXPECT_EQ(seat.GetHabitCount(), 1);
        for (int32_t situation : {0, 116, 200, 240, 300, 341})
            EXPECT_EQ(seat.GetSituationLineCount(situation), 3) << situation;
        seats.pop_back();
    }

    auto* plaque = new CasinoNetPlaque;
    plaque->SetView(CasinoNetPlaque::kView);
    plaque->Init();
    // Last cel 4 means five cels, the number NetPlaqueTest writes for its own flip.
    EXPECT_EQ(plaque->GetLastCel(), 4);
    delete plaque;
}

TEST_F(PlaceholderSeatsTest, AFullTableTalksForThousandsOfFramesWithoutAStall)
{
    Start();
    SitHuman(0, "Ann", 2);
    Sit(5);
    for (int32_t x : {138, 300, 400, 531})
        Sit(x);
    Random draws;
    // A fixed seed makes this test's own choices of speaker, situation and wait the same in each
    // run.
    draws.Seed(4242);
    // The characters get a bare pointer to the listener, so the listener is kept here until its
    // wake has been seen. The number is the tick at which the remark was asked for.
    std::vector<std::pair<std::unique_ptr<Listener>, uint32_t>> waiting;
    int32_t spoken = 0;
    for (int32_t frame = 0; frame < 5000; ++frame)
    {
        if (draws.Next(15) == 0)
        {
            // Index 0 is the human seat; 1 + 0 to 3 picks one of the other four.
            BoardCharacter& who = *seats[1 + draws.Next(4)];
            const int32_t situations[] = {0, 5, 16, 24, 100, 101, 102, 103, 210, 320};
            auto listener = std::make_unique<Listener>();
            who.DoLipSyncComplete(situations[draws.Next(10)], 1, 0.5, 1.0, listener.get(),
                                  static_cast<int32_t>(draws.Next(60)));
            // Read straight after the request, before a frame can end the remark. About 5000 / 15
            // = 333 requests are made, so the final floor of 100 leaves room for remarks that are
            // not spoken.
            spoken += who.IsBusy();
            waiting.emplace_back(std::move(listener), Tick());
        }
        // Flips the speech option about six times in the run, with remarks possibly under way.
        if (draws.Next(800) == 0)
            Seat(0).speech ^= 1;
        RunFrames(1);
        for (auto it = waiting.begin(); it != waiting.end();)
        {
            it->first->Update();
            if (!it->first->Waiting())
            {
                // erase returns the element after the removed one, so the increment below has to
                // be skipped.
                it = waiting.erase(it);
                continue;
            }
            // The longest line runs 56 ticks, behind at most one remark it replaced.
            ASSERT_LT(Tick() - it->second, 200u) << "left waiting since " << it->second;
            ++it;
        }
    }
    EXPECT_GT(spoken, 100);
}
} // namespace
