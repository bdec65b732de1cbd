// Lip-sync timing written by the art tool, played back by the engine's rail cycle on the headless
// back end: the face shows exactly the cels the SYNC holds, each for exactly its ticks.

#include "engine/kel/kelProp.h"
#include "engine/kel/kelRailCycle.h"
#include "engine/kel/kelRoom.h"
#include "tests/engine/kel/SceneApplication.h"
#include "tests/support/HeadlessFixture.h"
#include "tools/art/ArtBuilder.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace
{
constexpr int32_t kFace = 610;
constexpr int32_t kSync = 4100;

// Eight cels to show, and timing that rests between words, keeps a rest cel, passes over a pair
// of no ticks and names speech that has no sounder to play on.
constexpr const char* kManifest = R"(
package VELMORA.PRF names
tex 610
  cel 12 12 panel colour 10 0 0
  cel 12 12 panel colour 40 0 0
  cel 12 12 panel colour 70 0 0
  cel 12 12 panel colour 100 0 0
  cel 12 12 panel colour 130 0 0
  cel 12 12 panel colour 160 0 0
  cel 12 12 panel colour 190 0 0
  cel 12 12 panel colour 220 0 0
sync 4100
  entry sound 2001 rest 3 pairs 5:10 rest:12 6:1 7:30
  entry sound none rest keep pairs 1:4 2:0 4:2 rest:5
  entry rest 0 pairs 4:3 6:65
  entry sound 2002 rest 2 pairs rest:1 1:1 2:1 3:1
)";

class SyncPlaybackTest : public test_support::HeadlessTest
{
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        manifest = Manifest::Parse(kManifest, "test");
        ArtBuilder::Write(ArtBuilder(TAVRIN_ART_FONT_DIR).Build(manifest), folder.Slashed());
        platform.SetDesktop({640, 480, 32});
        MakeApplication<SceneApplication>();
        game = std::make_unique<SceneGame>();
        TheGame = game.get();
        game->Enter(new kelRoom);
        RunOneFrame(*game);
    }

    void TearDown() override
    {
        game.reset();
        HeadlessTest::TearDown();
    }

    const SyncItem& Sync() const
    {
        return std::get<SyncItem>(manifest.Packages().at(0).resources.at(1));
    }

    // What the entries hold, tick by tick from the one they are queued at: each pair's cel (the
    // entry's rest cel for "rest") for its ticks, and the last rest cel once they have run.
    std::vector<int32_t> Held() const
    {
        std::vector<int32_t> cels;
        int32_t rest = 0;
        for (const SyncEntryItem& entry : Sync().entries)
        {
            if (entry.restCel != 0xFFFF)
                rest = entry.restCel;
            for (const auto& [cel, ticks] : entry.pairs)
                cels.insert(cels.end(), ticks, cel == 0xFFFF ? rest : cel);
        }
        cels.push_back(rest);
        return cels;
    }

    Manifest manifest;
    std::unique_ptr<SceneGame> game;
};
} // namespace

TEST_F(SyncPlaybackTest, TheFaceShowsEveryCelOfTheSyncForItsTicks)
{
    auto* face = new kelProp;
    face->InitAt(kFace, 20, 20, 1);
    face->Show();
    auto* cycle = new kelRailCycle;
    face->SetCycle(cycle);
    ASSERT_EQ(GetSyncEntryCount(kSync), static_cast<int32_t>(Sync().entries.size()));
    for (int32_t entry = 0; entry < GetSyncEntryCount(kSync); ++entry)
        cycle->QueueSync(kSync, entry);

    const uint32_t queued = game->GetTick();
    std::vector<int32_t> shown{face->GetCel()};
    while (face->GetCycle() && shown.size() < 1000)
    {
        RunOneFrame(*game);
        ASSERT_EQ(game->GetTick(), queued + shown.size()) << "one frame a tick";
        shown.push_back(face->GetCel());
    }
    EXPECT_EQ(shown, Held());
    EXPECT_EQ(face->GetCycle(), nullptr) << "the cycle ends with its last entry";
}
