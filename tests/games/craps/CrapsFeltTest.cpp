// The craps felt as a player reads it, on the placeholder packages the build writes: a click at
// the middle of each drawn label lands, through the table's own hit test, on the bet that label
// names, in a moment when the rules let the seat make it.
#include "tools/art/CrapsFelt.h"

#include "engine/platform/headless/RoomInput.h"
#include "tests/games/craps/CrapsTableFixture.h"
#include "tools/art/FeltLayout.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
using namespace CrapsRules;

// The views stand 17 pixels above the table coordinates of their cels.
constexpr int32_t kTableY = -17;
constexpr int32_t kChip = 5;

class CrapsFeltTest : public craps_test::CrapsTableTest
{
protected:
    void WriteTablePictures() override { CopyPlaceholderArt(); }

    void ClearTable()
    {
        for (int32_t area = 0; area < kAreaCount; ++area)
            for (int32_t seat = 0; seat < kSeatCount; ++seat)
                Area(area).ClearSeatBets(seat);
    }

    // The table as the rules let the seat bet on the area: the point on but for the line bets
    // of the come-out, and the seat holding the flat bet an odds area rides on, or the come point
    // the game moved its come bet to.
    void Prepare(int32_t area, int32_t seat)
    {
        ClearTable();
        const int32_t kind = GetAreaLayout(area).kind;
        craps->SetPoint(kind == PassLine || kind == DontPass ? 0 : 6);
        if (IsOddsKind(kind))
            Area(area - 1).SetSeatBet(seat, MakeMoney(10, 0));
        else if (IsInFamily(kind, kComePoints) || IsInFamily(kind, kDontComePoints))
            Area(area).SetSeatBet(seat, MakeMoney(10, 0));
        craps->SetCurrentPlayer(seat);
        Seat(seat).SetBetAmount(kChip, 0);
        for (int32_t each = 0; each < kAreaCount; ++each)
            Area(each).UpdateAvailability();
    }

    std::vector<int32_t> Stakes(int32_t seat)
    {
        std::vector<int32_t> stakes;
        for (int32_t area = 0; area < kAreaCount; ++area)
            stakes.push_back(Stake(area, seat));
        return stakes;
    }
};

// The area a click on this one's box reaches: the game moves come bets onto their points, so
// the point's box takes the odds on it.
int32_t ClickedArea(int32_t area)
{
    const int32_t kind = GetAreaLayout(area).kind;
    return IsInFamily(kind, kComePoints) || IsInFamily(kind, kDontComePoints) ? area + 1 : area;
}

// Seats 0 and 1 bet on the upper don't-pass strip and its odds, 2 and 3 on the lower.
int32_t SeatFor(int32_t area)
{
    return SeatArea(area, 0) == area ? 0 : 3;
}

TEST_F(CrapsFeltTest, AClickOnEachLabelBetsOnTheAreaItNames)
{
    const std::vector<CelItem> spots = FeltLayout::Cels("craps-spots");
    ASSERT_EQ(spots.size(), size_t{CrapsFelt::kCelCount});
    craps->SetBettingOpen(1);
    for (int32_t area = 0; area < kAreaCount; ++area)
    {
        const int32_t cel = GetAreaLayout(area).cel;
        const int32_t target = ClickedArea(area);
        const int32_t seat = SeatFor(area);
        SCOPED_TRACE("area " + std::to_string(area) + " \"" + CrapsFelt::Label(cel) + "\"");
        Prepare(area, seat);
        const std::vector<int32_t> before = Stakes(seat);
        const auto [x, y] = FeltLayout::LabelCentre(spots[cel]);
        ClickAt(*room, room->GetBasePlane(), x, y + kTableY);
        const std::vector<int32_t> after = Stakes(seat);
        EXPECT_GT(after[target], before[target]) << "the chip lands here";
        for (int32_t other = 0; other < kAreaCount; ++other)
            if (other != target)
                EXPECT_EQ(after[other], before[other]) << "nothing lands on area " << other;
    }
}

// No two boxes share a pixel, so the hit order never has to choose for the player.
TEST(CrapsFelt, BoxesDoNotOverlap)
{
    const std::vector<CelItem> spots = FeltLayout::Cels("craps-spots");
    for (size_t a = 0; a < spots.size(); ++a)
        for (size_t b = a + 1; b < spots.size(); ++b)
        {
            const CelItem& p = spots[a];
            const CelItem& q = spots[b];
            for (int y = std::max(p.offsetY, q.offsetY);
                 y < std::min(p.offsetY + p.height, q.offsetY + q.height); ++y)
                for (int x = std::max(p.offsetX, q.offsetX);
                     x < std::min(p.offsetX + p.width, q.offsetX + q.width); ++x)
                    ASSERT_FALSE(
                        p.shape.Contains(x - p.offsetX, y - p.offsetY, p.width, p.height) &&
                        q.shape.Contains(x - q.offsetX, y - q.offsetY, q.width, q.height))
                        << "cels " << a << " and " << b << " at " << x << "," << y;
        }
}
} // namespace
