/*
 * Opens the settings dialog over a table and checks how its pages (controls, setup, stats) turn
 * stored options into controls and back. The tests change controls directly and then perform
 * Cancel, Apply, OK or Enter. Cancel drops what is pending, while the others hand it to the player
 * record, from which the room also saves the player file. A single dialog exists at a time behind
 * a global pointer, so a test closes the one it opened before opening a fresh one. Two help-line
 * tests send mouse moves, and one test checks the statistics text without any dialog.
 */
#include "casino/dialogs/CasinoGameDialog.h"

#include "casino/dialogs/CasinoControlsTab.h"
#include "casino/dialogs/CasinoSetupTab.h"
#include "casino/dialogs/CasinoStatsTab.h"
#include "casino/dialogs/GameDlgButton.h"
#include "casino/dialogs/GammaSlider.h"
#include "casino/dialogs/PlayerListBox.h"
#include "casino/files/GameBlock.h"
#include "casino/files/PlayerStatistics.h"
#include "engine/kel/kelCheckBox.h"
#include "engine/kel/kelListText.h"
#include "engine/kel/kelSlider.h"
#include "engine/kel/kelTab.h"
#include "engine/kel/kelTabGroup.h"
#include "engine/platform/VPalette.h"
#include "tests/casino/GameDialogFixture.h"

#include <fstream>
#include <gtest/gtest.h>

namespace
{
using namespace table_kit;

using CasinoGameDialogTest = GameDialogTest;

TEST_F(CasinoGameDialogTest, CancelDropsTheChangesApplyHandsThemOn)
{
    TableRoom& table = TableWithAnn();
    CasinoGameDialog& dialog = Open(table);
    CasinoControlsTab& controls = *dialog.GetControls();
    controls.GetBox(CasinoControlsTab::kSpeech)->Uncheck();
    dialog.GetButton(GameDlgButton::kCancel)->DoAction(0);
    EXPECT_EQ(TheGameDialog, nullptr);
    EXPECT_EQ(game->GetPlayerRecord(0)->speech, 1);

    // The first dialog is gone, so this one is built again from the record. It first applies a
    // change, then makes another and cancels, which must undo the second and not the first.
    CasinoGameDialog& second = Open(table);
    second.GetControls()->GetBox(CasinoControlsTab::kAnimations)->Uncheck();
    second.GetButton(GameDlgButton::kApply)->DoAction(0);
    EXPECT_EQ(TheGameDialog, &second) << "Apply keeps the dialog open";
    EXPECT_EQ(game->GetPlayerRecord(0)->animations, 0);
    EXPECT_EQ(Saved().animations, 0) << "the room saved the player file";
    second.GetControls()->GetBox(CasinoControlsTab::kSpeech)->Uncheck();
    second.GetButton(GameDlgButton::kCancel)->DoAction(0);
    EXPECT_EQ(game->GetPlayerRecord(0)->animations, 0) << "what Apply handed on stays";
    EXPECT_EQ(game->GetPlayerRecord(0)->speech, 1);
}

TEST_F(CasinoGameDialogTest, EnterOnAnyPagePerformsOk)
{
    TableRoom& table = TableWithAnn();
    // Opens on the Stats page but changes a box on the Controls page, so Enter has to hand on the
    // changes of pages that are not in front.
    CasinoGameDialog& dialog = Open(table, CasinoGameDialog::kStatsPage);
    dialog.GetControls()->GetBox(CasinoControlsTab::kPlayAlone)->Check();
    kelEvent enter;
    enter.type = kelEvent::kCharacter;
    // 13 is the character code of Enter.
    enter.key = 13;
    enter.plane = &dialog;
    dialog.HandleEvent(enter);
    EXPECT_EQ(TheGameDialog, nullptr);
    // The record holds the opposite of the box: playing alone checked means computers do not join.
    EXPECT_EQ(game->GetPlayerRecord(0)->computersJoin, 0);
}

TEST_F(CasinoGameDialogTest, OkWithoutTouchingKeepsEveryOptionHoweverOftenRepeated)
{
    TableRoom& table = TableWithAnn();
    PlayerRecord& ann = *game->GetPlayerRecord(0);
    // Values at the ends and in between are carried from the record to a control and back. Three
    // rounds per value would show a rounding error that moves the option a little each time.
    for (int8_t attitude : {0, 1, 4, 7, 15, 16})
    {
        ann.attitude = attitude;
        ann.speedDelay = 3;
        for (int32_t round = 0; round < 3; ++round)
            Open(table).GetButton(GameDlgButton::kOk)->DoAction(0);
        EXPECT_EQ(ann.attitude, attitude);
        EXPECT_EQ(ann.speedDelay, 3);
    }
    CasinoGameDialog& dialog = Open(table);
    // The slider runs against the stored delay: a delay of 10 stands at 0, and 3 stands seven
    // steps of 17 higher, at 119.
    EXPECT_EQ(dialog.GetControls()->GetSpeed()->GetValue(), 119) << "a stored 3";
    EXPECT_EQ(dialog.GetControls()->GetBrightness()->GetValue(), 28) << "gamma 1.0";
    dialog.GetButton(GameDlgButton::kCancel)->DoAction(0);
}

TEST_F(CasinoGameDialogTest, TheSlidersEndsStoreTheirLimitsAndBrightnessAppliesAtOnce)
{
    TableRoom& table = TableWithAnn();
    CasinoGameDialog& dialog = Open(table);
    CasinoControlsTab& controls = *dialog.GetControls();
    // Far right is the shortest delay, so 172 stores 0 and position 0 stores 10. Gamma is 1 plus
    // the distance from 28 divided by 170: position 169 gives 1 + 141/170 and position 0 gives 1 -
    // 28/170.
    controls.GetSpeed()->SetValue(172);
    controls.GetBrightness()->SetValue(169);
    dialog.GetButton(GameDlgButton::kApply)->DoAction(0);
    EXPECT_EQ(game->GetPlayerRecord(0)->speedDelay, 0);
    EXPECT_NEAR(game->GetPlayerRecord(0)->gamma, 1.0 + 141.0 / 170, 1e-9);
    // There may be no screen palette when the tests run, so this part is checked only if one
    // exists.
    if (VPalette* palette = VPalette::GetScreen())
    {
        EXPECT_NEAR(palette->GetGamma(), 1.0 + 141.0 / 170, 1e-9);
    }
    controls.GetSpeed()->SetValue(0);
    controls.GetBrightness()->SetValue(0);
    dialog.GetButton(GameDlgButton::kOk)->DoAction(0);
    EXPECT_EQ(game->GetPlayerRecord(0)->speedDelay, 10);
    EXPECT_NEAR(game->GetPlayerRecord(0)->gamma, 1.0 - 28.0 / 170, 1e-9);
}

TEST_F(CasinoGameDialogTest, ASecondOpenSwitchesThePageAndKeepsUnsavedChanges)
{
    TableRoom& table = TableWithAnn();
    CasinoGameDialog& dialog = Open(table);
    dialog.GetControls()->GetBox(CasinoControlsTab::kSpeech)->Uncheck();
    // Comparing addresses shows that no second dialog was made. The box unchecked before is still
    // unchecked, so the controls were not loaded again from the record.
    EXPECT_EQ(&Open(table, CasinoGameDialog::kStatsPage), &dialog);
    EXPECT_EQ(dialog.GetTabGroup()->GetSelectedValue(), CasinoGameDialog::kStatsPage);
    EXPECT_FALSE(dialog.GetControls()->GetBox(CasinoControlsTab::kSpeech)->IsChecked());
    dialog.GetButton(GameDlgButton::kCancel)->DoAction(0);
}

TEST_F(CasinoGameDialogTest, TheSetupTabCannotBeClickedWhereThereIsNothingToSet)
{
    // The rooms listed have no rules of their own, which leaves the tab disabled; room 1 has some
    // and serves as the contrast.
    for (int32_t room : {2, 4, 6, 7})
    {
        TableRoom& table = TableWithAnn(room);
        CasinoGameDialog& dialog = Open(table);
        EXPECT_FALSE(dialog.GetTab(CasinoGameDialog::kSetupPage)->IsEnabled()) << room;
        dialog.GetButton(GameDlgButton::kCancel)->DoAction(0);
    }
    TableRoom& table = TableWithAnn(1);
    EXPECT_TRUE(Open(table).GetTab(CasinoGameDialog::kSetupPage)->IsEnabled());
    TheGameDialog->GetButton(GameDlgButton::kCancel)->DoAction(0);
}
TEST_F(CasinoGameDialogTest, TheStatisticsAddUpInCentsAndShowTheLoanOnlyWhenOwed)
{
    PlayerRecord record;
    // In cents the three nets are 1060, 560 and -120, which make 1500, or $15.00. Adding the cents
    // apart from the dollars without carrying would go wrong here. The tournament's 100 then gives
    // a total of $115.00, and game 1 alone comes to $105.60.
    record.games[GameBlock::kBlackjack].SetMoney(GameBlock::PlayNetOffset(0), MakeMoney(10, 60));
    record.games[1].SetMoney(GameBlock::PlayNetOffset(1), MakeMoney(5, 60));
    record.games[1].SetMoney(GameBlock::TournamentOffset(1), MakeMoney(100, 0));
    record.games[2].SetMoney(GameBlock::PlayNetOffset(2), MakeMoney(-1, -20));
    PlayerStatistics::Lines lines = PlayerStatistics::Format(record, 1);
    EXPECT_EQ(lines[2], "Game play net*: $15.00");
    EXPECT_EQ(lines[1], "Total net: $115.00");
    EXPECT_EQ(lines[3], "Tournament net: $100.00");
    EXPECT_EQ(lines[4], "") << "no loan outstanding";
    EXPECT_EQ(lines[5], "Total net: $105.60");
    EXPECT_EQ(lines[7], "Tournament winnings: $100.00");
    EXPECT_EQ(lines[8], "") << "the true-count lines are blackjack's";

    // Clearing game 2 takes its loss out of the sum, so 10.60 and 5.60 now give $16.20. The
    // outstanding loan fills the line that was empty before.
    record.games[2] = GameBlock{};
    record.loanOutstanding = 1;
    lines = PlayerStatistics::Format(record, 0);
    EXPECT_EQ(lines[2], "Game play net*: $16.20");
    EXPECT_EQ(lines[4], "Loan balance: $2,500.00");
    EXPECT_EQ(lines[8], "Net when True Count was negative: $0.00");
    EXPECT_EQ(PlayerStatistics::Format(record, 2)[6], "") << "keno has only its net";
}

TEST_F(CasinoGameDialogTest, TheStatsPageListsThePlayerFilesSortedAndShowsTheSignedInPlayer)
{
    Casino();
    PlanHuman(1, "bo", MakeMoney(70, 0), 2);
    PlanHuman(2, "Cy", MakeMoney(80, 0), 3);
    {
        // The block closes the stream, so the five bytes are on disk before the dialog looks for
        // player files.
        std::ofstream broken("user4.log", std::ios::binary);
        broken << "short";
    }
    TableRoom& table = TableWithAnn();
    CasinoGameDialog& dialog = Open(table, CasinoGameDialog::kStatsPage);
    PlayerListBox& list = *dialog.GetStats()->GetPlayerList();
    ASSERT_EQ(list.GetCount(), 3) << "a file that does not read whole gives no row";
    EXPECT_STREQ(list.GetItem(0)->GetText(), "Ann");
    // The order ignores case: by plain character codes the lower-case bo would come after Cy.
    EXPECT_STREQ(list.GetItem(1)->GetText(), "bo");
    EXPECT_STREQ(list.GetItem(2)->GetText(), "Cy");
    EXPECT_STREQ(list.GetSelectedText(), "Ann");
    EXPECT_STREQ(dialog.GetStats()->GetLine(0)->GetText(), "Bankroll: $1,000.00");
    // Selecting another row fills the lines from that player's file, although Ann remains the one
    // signed in.
    list.Select(2);
    EXPECT_STREQ(dialog.GetStats()->GetLine(0)->GetText(), "Bankroll: $80.00");
    dialog.GetButton(GameDlgButton::kCancel)->DoAction(0);
}
} // namespace

namespace
{
TEST_F(CasinoGameDialogTest, TheHelpLineExplainsTheControlUnderTheMouse)
{
    TableRoom& table = TableWithAnn();
    CasinoGameDialog& dialog = Open(table);
    // Moves the mouse to a point just inside the given control, or to x and y when there is none,
    // and returns the help text. The text is copied into a string, so later moves cannot change a
    // result already taken.
    const auto move = [&](kelFeature* over, int32_t x, int32_t y)
    {
        kelEvent event;
        event.type = kelEvent::kMouseMove;
        event.x = over ? over->GetRect().left + 2 : x;
        event.y = over ? over->GetRect().top + 2 : y;
        event.plane = &dialog;
        dialog.HandleEvent(event);
        return std::string(dialog.GetHelpLine()->GetText());
    };
    EXPECT_EQ(move(dialog.GetButton(GameDlgButton::kCancel), 0, 0),
              "Click here to dismiss this dialog box without accepting changes.");
    EXPECT_EQ(move(dialog.GetControls()->GetBox(CasinoControlsTab::kPlayAlone), 0, 0),
              "Click here to dismiss this dialog box without accepting changes.")
        << "Play alone has no help and leaves the last text";
    // The earlier text is still showing at this point, which is what makes the emptying visible.
    EXPECT_EQ(move(nullptr, 2, 300), "") << "an empty part of the page empties it";
    dialog.ShowPage(CasinoGameDialog::kStatsPage);
    move(dialog.GetButton(GameDlgButton::kOk), 0, 0);
    EXPECT_EQ(std::string(dialog.GetHelpLine()->GetText()), "") << "not on the Stats page";
    dialog.GetButton(GameDlgButton::kCancel)->DoAction(0);
}
} // namespace

namespace
{
TEST_F(CasinoGameDialogTest, RulesAreStoredPerGameAndReadBackByANewRoom)
{
    constexpr int32_t kRoulette = 5;
    TableRoom& table = TableWithAnn(kRoulette);
    CasinoGameDialog& dialog = Open(table, CasinoGameDialog::kSetupPage);
    CasinoSetupTab& setup = *dialog.GetSetup();
    ASSERT_EQ(setup.GetBoxCount(), 3);
    EXPECT_TRUE(setup.GetBox(1)->IsChecked()) << "Show bet amounts starts on";
    setup.GetBox(1)->Uncheck();
    dialog.GetButton(GameDlgButton::kOk)->DoAction(0);
    // The rule is stored in the block of its own game. Box 1 is byte 1 for roulette, while the
    // craps block must keep its byte.
    EXPECT_EQ(Saved().games[kRoulette].GetByte(1), 0);
    EXPECT_EQ(Saved().games[1].GetByte(4), 1) << "craps keeps its own";

    // Entering the room again makes a new table, so the box can be off only because the stored
    // rule was read back.
    TableRoom& again = Enter(kRoulette);
    CasinoGameDialog& next = Open(again, CasinoGameDialog::kSetupPage);
    EXPECT_FALSE(next.GetSetup()->GetBox(1)->IsChecked());
    EXPECT_TRUE(next.GetSetup()->GetBox(0)->IsChecked());
    next.GetButton(GameDlgButton::kCancel)->DoAction(0);
}

// A rule that the table fixes is shown at its fixed value and disabled, and OK must not write that
// value over the player's own choice. The box's index and its byte offset differ for some rules,
// as with insurance at box 2 and byte 3, so the cases give both.
TEST_F(CasinoGameDialogTest, FixedRulesCannotBeChangedAndKeepTheirBytes)
{
    struct Case
    {
        const char* what;
        int32_t room;
        int32_t stakes;
        bool tournament;
        int32_t box;
        bool shownChecked;
        int32_t offset;
    } const cases[] = {
        {"player bankers at the high-stakes pai gow table", 3, 0, false, 5, false, 5},
        {"blackjack's insurance in a tournament", 0, -1, true, 2, true, 3},
        {"blackjack's soft 17 in a tournament", 0, -1, true, 3, false, 5},
        {"craps' working bets in a tournament", 1, -1, true, 7, false, 8},
    };
    for (const Case& c : cases)
    {
        Casino();
        PlanHuman(0, "Ann", MakeMoney(1'000, 0), 1);
        PlayerRecord& ann = *game->GetPlayerRecord(0);
        // The stored byte is made the opposite of what the box shows. If OK wrote the box back,
        // the byte would change and the last check would fail.
        const uint8_t stored = c.shownChecked ? 0 : 1;
        ann.games[c.room].SetByte(c.offset, stored);
        // Stakes and tournament play are set before the room is entered, so the table and its
        // dialog start under them.
        game->SetTableStakes(c.stakes);
        game->SetTournamentPlay(c.tournament);
        TableRoom& table = Enter(c.room);
        CasinoGameDialog& dialog = Open(table, CasinoGameDialog::kSetupPage);
        kelCheckBox* box = dialog.GetSetup()->GetBox(c.box);
        ASSERT_NE(box, nullptr) << c.what;
        EXPECT_EQ(box->IsChecked(), c.shownChecked) << c.what;
        EXPECT_FALSE(box->IsEnabled()) << c.what;
        dialog.GetButton(GameDlgButton::kOk)->DoAction(0);
        EXPECT_EQ(game->GetPlayerRecord(0)->games[c.room].GetByte(c.offset), stored) << c.what;
        // The tournament flag is cleared so that it does not outlast its case.
        game->SetTournamentPlay(0);
    }
}
} // namespace

namespace
{
TEST_F(CasinoGameDialogTest, TheHelpLineExplainsTheSetupPagesBoxesByGame)
{
    struct Case
    {
        int32_t room;
        int32_t box;
        const char* help;
    } const cases[] = {
        {1, 6,
         "Check this box if you want the game to pause after each roll and wait for you "
         "to click the Continue button. This allows you to analyze the results of each "
         "roll."},
        {3, 4,
         "Check this box to pause between hands. This is helpful when you want to study "
         "each player's results."},
        {5, 0, "Check this box to enable the croupier's voice."},
    };
    // The boxes differ from game to game, so the help must follow the room as well as the box. The
    // mouse is placed two units inside the box's corner to be surely over it.
    for (const Case& c : cases)
    {
        TableRoom& table = TableWithAnn(c.room);
        CasinoGameDialog& dialog = Open(table, CasinoGameDialog::kSetupPage);
        kelCheckBox* box = dialog.GetSetup()->GetBox(c.box);
        kelEvent event;
        event.type = kelEvent::kMouseMove;
        event.x = box->GetRect().left + 2;
        event.y = box->GetRect().top + 2;
        event.plane = &dialog;
        dialog.HandleEvent(event);
        EXPECT_STREQ(dialog.GetHelpLine()->GetText(), c.help) << c.room;
        dialog.GetButton(GameDlgButton::kCancel)->DoAction(0);
    }
}
} // namespace
