#include "games/blackjack/BjCard.h"

#include "games/blackjack/BjDeck.h"
#include "tests/engine/platform/TexWriter.h"
#include "tests/support/HeadlessFixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace
{
constexpr int kCardPictures[] = {2013, 5001, 5002, 5003, 5004, 5007, 5008};

// Card pictures of 54 small cels, as loose files, so that the cels the cards pick are kept.
class BjCardTest : public test_support::HeadlessTest
{
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        tex::Picture picture;
        picture.loops.emplace_back();
        for (int cel = 0; cel < 54; ++cel)
            picture.loops[0].push_back(
                tex::Cel{2, 2, 0, 0, {tex::Row({tex::Fill(2, 1)}), tex::Row({tex::Fill(2, 1)})}});
        const tex::Bytes bytes = picture.Encode();
        std::filesystem::create_directories(folder.Path() / "resource");
        for (int view : kCardPictures)
            folder.Write("resource/" + std::to_string(view) + ".TEX",
                         std::string(bytes.begin(), bytes.end()));
        MakeApplication<test_support::ResourceLoopApplication>();
    }
};
} // namespace

TEST_F(BjCardTest, EachSeatDrawsItsOwnPictureWithTheFaceByRankAndSuitAndTheBackLast)
{
    BjDeck shoe(1);
    shoe.Shuffle();
    const struct
    {
        uint8_t onLineByte; // suit + 1 high, 0 for an ace or rank - 1 low
        int seat;
        bool perspective;
        int view;
        int faceCel;
    } cases[] = {
        {0x30, 1, true, 5002, 26},  // ace of suit 2: the first face of its suit
        {0x4C, 0, true, 5001, 51},  // king of suit 3: the last face
        {0x11, 3, true, 5004, 1},   // two of suit 0
        {0x29, 4, true, 5007, 22},  // ten of suit 1
        {0x2A, 2, false, 2013, 23}, // jack of suit 1, flat pictures
    };
    for (const auto& c : cases)
    {
        shoe.SetPerspectiveCards(c.perspective);
        BjCard* card = shoe.FindUndealtCard(c.onLineByte);
        ASSERT_NE(card, nullptr);
        card->SetHolder(c.seat);
        card->ShowBack();
        EXPECT_EQ(card->GetView(), c.view);
        EXPECT_EQ(card->GetCel(), BjCard::kBackCel);
        EXPECT_FALSE(card->IsFaceUp());
        EXPECT_TRUE(card->IsVisible());
        card->ShowFace();
        EXPECT_EQ(card->GetView(), c.view);
        EXPECT_EQ(card->GetFaceView(), c.view);
        EXPECT_EQ(card->GetCel(), c.faceCel);
        EXPECT_TRUE(card->IsFaceUp());
        card->ShowBack(4);
        EXPECT_EQ(card->GetView(), c.perspective ? 5007 : 2013);
    }
    EXPECT_EQ(shoe.GetCount().GetCardsCounted(), 5);

    shoe.SetPerspectiveCards(true);
    BjCard* doubled = shoe.FindUndealtCard(0x15);
    doubled->SetHolder(2);
    doubled->SetSideways(true);
    doubled->ShowFace();
    EXPECT_EQ(doubled->GetView(), BjCard::kSidewaysView);
    EXPECT_EQ(doubled->GetCel(), 5); // the six of suit 0
}
