/*
 * Checks the high-score box from settings to screen and back. Two saved places are written to the
 * settings, the dialog is built blank, and Fill then turns the saved values into rows of name and
 * money. Clearing goes through a system message box whose answer the test queues beforehand, and
 * the result is checked both in the rows and in the values PokerGame reads.
 */
#include "games/poker/room/HighScoresDialog.h"

#include "engine/platform/VIniFile.h"
#include "engine/kel/kelText.h"
#include "engine/platform/SystemMessageBox.h"
#include "games/poker/room/GroupViewCancelButton.h"
#include "tests/games/poker/room/PokerRoomFixture.h"

#include <string>

namespace
{
using namespace poker_room;

class HighScoresDialogTest : public PokerRoomTest
{
protected:
    // Texas Hold'em at a $5,000 buy-in: game code 1, buy-in code 2.
    static constexpr int32_t kGame = 1;
    static constexpr int32_t kBuyIn = 2;

    // Seeds the settings, then builds a hidden dialog for the test to fill. The keys end in game,
    // buy-in and place, and places there count from 1, while the dialog's rows count from 0: the
    // key ending 1_2_1 supplies row 0.
    HighScoresDialog& Dialog()
    {
        EnterRoom();
        VIniFile& settings = *TheApplication->GetSettings();
        settings.WriteInt("PokerHighScore_1_2_1", 1'250'000);
        settings.WriteString("PokerHighName_1_2_1", "Ann");
        settings.WriteInt("PokerHighScore_1_2_2", 90'000);
        settings.WriteString("PokerHighName_1_2_2", "Bob");
        dialog = new HighScoresDialog;
        dialog->PlaceAt(155, 150);
        dialog->Hide();
        dialog->Build();
        return *dialog;
    }

    // Joins name and money with a space, so an unfilled row reads as a single space.
    std::string Row(int32_t place) const
    {
        return std::string(dialog->GetName(place)->GetText()) + " " +
               dialog->GetMoney(place)->GetText();
    }

    HighScoresDialog* dialog = nullptr;
};

TEST_F(HighScoresDialogTest, BuiltBlankThenFilledFromThePlaces)
{
    HighScoresDialog& scores = Dialog();
    EXPECT_STREQ(scores.GetTitle()->GetText(), "");
    for (int32_t place = 0; place < HighScoresDialog::kPlaces; ++place)
    {
        EXPECT_EQ(Row(place), " ") << place;
        // Rows are 29 px apart from y 63, so row 4 starts at 63 + 116 = 179.
        EXPECT_EQ(scores.GetName(place)->GetRect().top, 63 + 29 * place);
    }
    EXPECT_EQ(scores.GetCancelButton()->GetView(), HighScoresDialog::kClearView);

    scores.Fill(kGame, kBuyIn, "Texas Hold'em, $5,000 buy-in");
    scores.Show();
    EXPECT_STREQ(scores.GetTitle()->GetText(), "Texas Hold'em, $5,000 buy-in");
    EXPECT_EQ(Row(0), "Ann $1,250,000");
    EXPECT_EQ(Row(1), "Bob $90,000");
    // Only two places were saved; the rest read as Empty with no money.
    EXPECT_EQ(Row(4), "Empty $0");
    Type(13);
    EXPECT_EQ(scores.GetResult(), ViewGroup::kResultOK);
    EXPECT_TRUE(scores.IsHidden());
}

// Escape and the Clear button both ask; only a confirmed Clear empties the places.
TEST_F(HighScoresDialogTest, ClearAsksFirst)
{
    HighScoresDialog& scores = Dialog();
    scores.Fill(kGame, kBuyIn, "Texas Hold'em");
    // The refusal comes first, while the seeded scores still exist; the confirmed pass then
    // empties them.
    for (const int32_t answer : {IDCANCEL, IDOK})
    {
        scores.Show();
        // Queued before the key or button, because the question is asked and answered within that
        // one call.
        platform.QueueAnswer(answer);
        if (answer == IDOK)
            scores.GetCancelButton()->Act(false);
        else
            Type(27);
        ASSERT_FALSE(platform.GetBoxes().empty());
        EXPECT_EQ(platform.GetBoxes().back().text,
                  "Are you sure you want to\nclear the high scores for\nthis tournament?");
        EXPECT_EQ(platform.GetBoxes().back().caption, "Clear High Scores");
        // The dialog closes with the cancel result whichever answer is given, so the result alone
        // does not tell whether the scores were cleared.
        EXPECT_EQ(scores.GetResult(), ViewGroup::kResultCancel);
        EXPECT_TRUE(scores.IsHidden());
        EXPECT_EQ(Row(0), answer == IDOK ? "Empty $0" : "Ann $1,250,000");
    }
    // Places count from 1 here, so these calls look up the two seeded entries, not the rows'
    // numbers.
    EXPECT_EQ(PokerGame::HighScore(kGame, kBuyIn, 1), 0);
    EXPECT_EQ(PokerGame::HighScoreName(kGame, kBuyIn, 2), "Empty");
    EXPECT_STREQ(scores.GetTitle()->GetText(), "Texas Hold'em");
}
} // namespace
