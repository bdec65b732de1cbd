/*
 * Checks the settings dialog by pressing its buttons and reading back what became of Ann's
 * options. A test seats Ann at a small table, opens the dialog through the room, usually changes
 * boxes or sliders on the controls page, and ends with OK, Apply or Cancel. Results are read from
 * her seat record, her player file, the controls themselves and the global TheGameDialog, which is
 * null once the dialog has closed. Opening while a dialog is up gives back the same object, so a
 * test that wants a fresh one closes the old one first.
 */
#include "casino/CasinoGameDialog.h"

#include "casino/CasinoControlsTab.h"
#include "casino/GameDlgButton.h"
#include "casino/GammaSlider.h"
#include "engine/kel/kelCheckBox.h"
#include "engine/kel/kelSlider.h"
#include "engine/kel/kelTab.h"
#include "engine/kel/kelTabGroup.h"
#include "engine/platform/VPalette.h"
#include "tests/casino/TableKitFixture.h"

#include <gtest/gtest.h>

namespace
{
using namespace table_kit;

class CasinoGameDialogTest : public TableKitTest
{
protected:
    // Casino comes first because PlanHuman writes into the game's seat record. PlanHuman comes
    // before Enter because the room's Init has the seats claim those records and load their
    // starting banks.
    TableRoom& TableWithAnn(int32_t roomNumber = kBlackjack)
    {
        Casino();
        PlanHuman(0, "Ann", MakeMoney(1'000, 0), 1);
        return Enter(roomNumber);
    }

    CasinoGameDialog& Open(TableRoom& table, int32_t page = CasinoGameDialog::kControlsPage)
    {
        table.OpenGameDialog(page, 0);
        return *TheGameDialog;
    }

    // Reads the file by name instead of the seat record, so that a test can tell a saved change
    // from one held only in memory.
    PlayerRecord Saved()
    {
        PlayerRecord record;
        PlayerFile::Find("Ann", record);
        return record;
    }
};

TEST_F(CasinoGameDialogTest, CancelDropsTheChangesApplyHandsThemOn)
{
    TableRoom& table = TableWithAnn();
    CasinoGameDialog& dialog = Open(table);
    CasinoControlsTab& controls = *dialog.GetControls();
    controls.GetBox(CasinoControlsTab::kSpeech)->Uncheck();
    dialog.GetButton(GameDlgButton::kCancel)->DoAction(0);
    EXPECT_EQ(TheGameDialog, nullptr);
    EXPECT_EQ(game->GetPlayerRecord(0)->speech, 1);

    CasinoGameDialog& second = Open(table);
    second.GetControls()->GetBox(CasinoControlsTab::kAnimations)->Uncheck();
    second.GetButton(GameDlgButton::kApply)->DoAction(0);
    EXPECT_EQ(TheGameDialog, &second) << "Apply keeps the dialog open";
    EXPECT_EQ(game->GetPlayerRecord(0)->animations, 0);
    EXPECT_EQ(Saved().animations, 0) << "the room saved the player file";
    // This change comes after Apply, so it is the only one left for Cancel to drop: speech stays 1
    // while animations stays 0.
    second.GetControls()->GetBox(CasinoControlsTab::kSpeech)->Uncheck();
    second.GetButton(GameDlgButton::kCancel)->DoAction(0);
    EXPECT_EQ(game->GetPlayerRecord(0)->animations, 0) << "what Apply handed on stays";
    EXPECT_EQ(game->GetPlayerRecord(0)->speech, 1);
}

TEST_F(CasinoGameDialogTest, EnterOnAnyPagePerformsOk)
{
    TableRoom& table = TableWithAnn();
    CasinoGameDialog& dialog = Open(table, CasinoGameDialog::kStatsPage);
    // The box is on a page that is not showing, yet Enter must still store it. The sense is
    // inverted: a checked kPlayAlone becomes computersJoin 0.
    dialog.GetControls()->GetBox(CasinoControlsTab::kPlayAlone)->Check();
    kelEvent enter;
    enter.type = kelEvent::kCharacter;
    enter.key = 13;
    enter.plane = &dialog;
    dialog.HandleEvent(enter);
    EXPECT_EQ(TheGameDialog, nullptr);
    EXPECT_EQ(game->GetPlayerRecord(0)->computersJoin, 0);
}

TEST_F(CasinoGameDialogTest, OkWithoutTouchingKeepsEveryOptionHoweverOftenRepeated)
{
    TableRoom& table = TableWithAnn();
    PlayerRecord& ann = *game->GetPlayerRecord(0);
    for (int8_t attitude : {0, 1, 4, 7, 15, 16})
    {
        ann.attitude = attitude;
        ann.speedDelay = 3;
        // Repeating the round trip from record to controls and back lets a small rounding error
        // add up until it shows.
        for (int32_t round = 0; round < 3; ++round)
            Open(table).GetButton(GameDlgButton::kOk)->DoAction(0);
        EXPECT_EQ(ann.attitude, attitude);
        EXPECT_EQ(ann.speedDelay, 3);
    }
    CasinoGameDialog& dialog = Open(table);
    EXPECT_EQ(dialog.GetControls()->GetSpeed()->GetValue(), 119) << "a stored 3";
    EXPECT_EQ(dialog.GetControls()->GetBrightness()->GetValue(), 28) << "gamma 1.0";
    dialog.GetButton(GameDlgButton::kCancel)->DoAction(0);
}

TEST_F(CasinoGameDialogTest, TheSlidersEndsStoreTheirLimitsAndBrightnessAppliesAtOnce)
{
    TableRoom& table = TableWithAnn();
    CasinoGameDialog& dialog = Open(table);
    CasinoControlsTab& controls = *dialog.GetControls();
    // The speed slider runs against the delay: 172 stores 0 and 0 stores 10.
    controls.GetSpeed()->SetValue(172);
    controls.GetBrightness()->SetValue(169);
    dialog.GetButton(GameDlgButton::kApply)->DoAction(0);
    EXPECT_EQ(game->GetPlayerRecord(0)->speedDelay, 0);
    // Brightness 28 is gamma 1.0 and 170 steps change gamma by 1.0, so 169 gives 1.0 + (169 - 28)
    // / 170, about 1.829, and 0 gives about 0.835.
    EXPECT_NEAR(game->GetPlayerRecord(0)->gamma, 1.0 + 141.0 / 170, 1e-9);
    if (VPalette* palette = VPalette::GetScreen())
        EXPECT_NEAR(palette->GetGamma(), 1.0 + 141.0 / 170, 1e-9);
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
    EXPECT_EQ(&Open(table, CasinoGameDialog::kStatsPage), &dialog);
    EXPECT_EQ(dialog.GetTabGroup()->GetSelectedValue(), CasinoGameDialog::kStatsPage);
    EXPECT_FALSE(dialog.GetControls()->GetBox(CasinoControlsTab::kSpeech)->IsChecked());
    dialog.GetButton(GameDlgButton::kCancel)->DoAction(0);
}

TEST_F(CasinoGameDialogTest, TheSetupTabCannotBeClickedWhereThereIsNothingToSet)
{
    for (int32_t room : {2, 4, 6, 7})
    {
        TableRoom& table = TableWithAnn(room);
        CasinoGameDialog& dialog = Open(table);
        EXPECT_FALSE(dialog.GetTab(CasinoGameDialog::kSetupPage)->IsEnabled()) << room;
        // Closed before the next room is entered, so that the next Open starts a new dialog.
        dialog.GetButton(GameDlgButton::kCancel)->DoAction(0);
    }
    TableRoom& table = TableWithAnn(1);
    EXPECT_TRUE(Open(table).GetTab(CasinoGameDialog::kSetupPage)->IsEnabled());
    TheGameDialog->GetButton(GameDlgButton::kCancel)->DoAction(0);
}
} // namespace
