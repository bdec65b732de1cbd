// The on-line preferences: the buy-in that splits the on-line bank into the bank in play and a
// reserve, the sound and picture settings, and what the table is told.
#include "casino/dialogs/CancelButton.h"
#include "casino/dialogs/ControlsDialog.h"
#include "casino/dialogs/EditBox.h"
#include "casino/dialogs/OkayButton.h"
#include "casino/dialogs/ShadowScroll.h"
#include "casino/online/GameORVO.h"
#include "casino/online/ORVO.h"
#include "engine/kel/kelButtonGroup.h"
#include "engine/kel/kelEvent.h"
#include "engine/kel/kelText.h"
#include "engine/platform/VApplication.h"
#include "engine/platform/VIniFile.h"
#include "tests/casino/TableKitFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace
{
using namespace table_kit;

// Kept apart from the adapter because the core takes the adapter over, while the tests must still
// read and reset the counts.
struct Told
{
    int32_t partialBanks = 0;
    int32_t pictures = 0;
};

// Stands in for a table's link to the on-line core. It claims to have a game that is ready for
// messages, counts the two sends the dialog can cause and answers the rest with nothing.
class RecordingAdapter : public GameORVO
{
public:
    RecordingAdapter(ORVO* core, Told& told) : GameORVO(core), told(told) {}
    int32_t HasGame() override { return 1; }
    int32_t IsReadyForMessages() override { return 1; }
    int32_t IsIdleCheckWanted() override { return 0; }
    int32_t PlayerRemoved(int32_t) override { return 0; }
    int16_t GetTableCode() override { return 0; }
    void HandleServerMessage(int32_t, uint8_t, std::span<const uint8_t>) override {}
    void Shutdown() override {}
    void SendPartialBank() override { ++told.partialBanks; }
    void SendChangeGender() override { ++told.pictures; }

private:
    // Refers to the fixture's counts, so they carry on when a later Open hands the core a new
    // adapter.
    Told& told;
};

class PreferencesDialogTest : public TableKitTest
{
protected:
    void SetUp() override
    {
        TableKitTest::SetUp();
        Enter();
    }

    // On-line, with that much in play and held back.
    ControlsDialog& Open(int32_t bank, int32_t reserve = 0)
    {
        // Being on-line means that this global is set; without it the command opens nothing. The
        // core is a member of the fixture, so each test that calls Open sets the pointer back to
        // null before the core goes away.
        TheORVOCore = &core;
        core.SetGameInterface(std::make_unique<RecordingAdapter>(&core, told));
        core.SetReserveBank(reserve);
        core.SaveBank(bank, -1);
        ControlsDialog::OpenPreferencesDialog();
        return *ControlsDialog::Current();
    }

    // A missing key reads as -1, so a stored 0, such as sound off, cannot be mistaken for a
    // setting that was never written.
    int32_t Setting(const char* key) { return TheApplication->GetSettings()->GetInt(key, -1); }

    ORVO core;
    Told told;
};

TEST_F(PreferencesDialogTest, OffLineTheCommandOpensNothing)
{
    ControlsDialog::OpenPreferencesDialog();
    EXPECT_EQ(ControlsDialog::Current(), nullptr);
}

TEST_F(PreferencesDialogTest, ABuyInBelowTheBankPutsTheRestInTheReserve)
{
    // Only an amount above zero and below the bank splits it: 2,500 of 10,000 leaves 7,500 in
    // reserve and sends one partial bank. The whole bank, zero, an empty entry and a number too
    // large for 32 bits leave everything in play and send none.
    struct Case
    {
        const char* typed;
        int32_t inPlay;
        int32_t reserve;
        int32_t partialBanks;
    } const cases[] = {
        {"2,500", 2'500, 7'500, 1}, {"10,000", 10'000, 0, 0},     {"0", 10'000, 0, 0},
        {"", 10'000, 0, 0},         {"4294969796", 10'000, 0, 0}, // 2,500 once it wraps in 32 bits
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.typed);
        // The counts belong to the fixture and would otherwise add up from one case to the next.
        told = {};
        ControlsDialog& dialog = Open(10'000);
        EXPECT_EQ(std::string(dialog.GetBuyInTitle()->GetText()), "Game Buy-In");
        EXPECT_TRUE(dialog.GetEntry()->IsVisible());
        dialog.GetEntry()->SetText(c.typed);
        dialog.GetOk()->DoAction(0);
        EXPECT_EQ(ControlsDialog::Current(), nullptr);
        EXPECT_EQ(core.GetBank(), c.inPlay);
        EXPECT_EQ(core.GetReserveBank(), c.reserve);
        EXPECT_EQ(told.partialBanks, c.partialBanks);
        EXPECT_EQ(told.pictures, 1) << "the picture is sent whatever the bank did";
    }
    TheORVOCore = nullptr;
}

TEST_F(PreferencesDialogTest, WithAReserveTheBalanceIsShownAndNothingCanBeTyped)
{
    ControlsDialog& dialog = Open(2'500, 1'207'500);
    EXPECT_EQ(std::string(dialog.GetBuyInTitle()->GetText()), "Reserve Bank");
    EXPECT_EQ(std::string(dialog.GetBuyInText()->GetText()),
              "Your reserve bank balance is:\n\n$1,207,500");
    EXPECT_FALSE(dialog.GetEntry()->IsVisible());
    // The help text follows the pointer: at x 300 it explains the reserve, and at x 200, with y
    // unchanged, it must be cleared again.
    kelEvent move;
    move.type = kelEvent::kMouseMove;
    move.x = 300;
    move.y = 100;
    move.plane = &dialog;
    dialog.HandleEvent(move);
    EXPECT_EQ(std::string(dialog.GetInformation()->GetText()),
              "Money in your reserve bank is not available during the current game, but will "
              "reappear in your next game.");
    move.x = 200;
    dialog.HandleEvent(move);
    EXPECT_EQ(std::string(dialog.GetInformation()->GetText()), "") << "the edge is outside";
    dialog.GetCancel()->DoAction(0);
    EXPECT_EQ(told.pictures, 0) << "Cancel tells nothing";
    EXPECT_EQ(core.GetBank(), 2'500);
    TheORVOCore = nullptr;
}

TEST_F(PreferencesDialogTest, SoundAndPictureAreStoredAndThePictureStaysInItsRange)
{
    ControlsDialog& dialog = Open(1'000);
    ShadowScroll& chooser = *dialog.GetPictureChooser();
    // The pictures run from 0 to 45, and a step past either end leaves the position where it was.
    // Two steps back from 45 then give the 43 that OK stores.
    chooser.SetPosition(0);
    chooser.Scroll(kelScrollBox::kBack, 1);
    EXPECT_EQ(chooser.GetPosition(), 0);
    chooser.SetPosition(45);
    chooser.Scroll(kelScrollBox::kForward, 1);
    EXPECT_EQ(chooser.GetPosition(), 45);
    chooser.Scroll(kelScrollBox::kBack, 2);
    dialog.GetSoundChoice()->SelectValue(ControlsDialog::kSoundOff);
    dialog.GetOk()->DoAction(0);
    EXPECT_EQ(Setting("NetSounds"), 0);
    EXPECT_EQ(Setting("NetCharacter"), 43);

    // A second dialog has only the stored settings to start from, so this shows that they are read
    // back as well as written.
    ControlsDialog& again = Open(1'000);
    EXPECT_EQ(again.GetSoundChoice()->GetSelectedValue(), ControlsDialog::kSoundOff);
    EXPECT_EQ(again.GetPictureChooser()->GetPosition(), 43);
    again.GetCancel()->DoAction(0);
    TheORVOCore = nullptr;
}
} // namespace
