// Signing in: the first start with no player file, a new player with a typed bankroll, the last
// player offered at the next start, player files that are skipped, and deleting a player.
#include "casino/signin/LoginDialog.h"

#include "casino/signin/BankEditBox.h"
#include "casino/signin/CreditCard.h"
#include "casino/signin/LoginButton.h"
#include "casino/signin/LoginListBox.h"
#include "casino/signin/LoginNameEditBox.h"
#include "casino/signin/LoginPictureScroll.h"
#include "casino/signin/TypeNameScript.h"
#include "engine/kel/kelSound.h"
#include "engine/kel/kelButtonGroup.h"
#include "engine/kel/kelText.h"
#include "engine/kel/kelView.h"
#include "engine/platform/SystemMessageBox.h"
#include "engine/platform/VApplication.h"
#include "engine/platform/VIniFile.h"
#include "tests/casino/LobbyFixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <regex>
#include <string>

namespace
{
namespace fs = std::filesystem;

// The label and click helpers go through LoginDialog::Current, so they work only while a dialog is
// open. Tests that open their own dialog drive it through the pointer they keep and end it with
// Close, Quit or OK.
class LoginDialogTest : public lobby_test::LobbyTest
{
protected:
    // The default is the empty string, so a key that was never written and one that was cleared
    // both read as "". The deletion test relies on this.
    std::string LastLogin()
    {
        char name[32] = {};
        TheApplication->GetSettings()->GetString(LoginDialog::kLastLoginKey, "", name, sizeof name);
        return name;
    }

    static std::string Label(int32_t button)
    {
        return LoginDialog::Current->GetButton(button)->GetLabel()->GetText();
    }

    // A click on a control of the open dialog, at its middle.
    void ClickOn(kelFeature* feature)
    {
        // A control's rectangle is relative to its dialog, so the dialog's corner is added to get
        // screen coordinates.
        const Rect& rect = feature->GetRect();
        Click(LoginDialog::Current->GetLeft() + (rect.left + rect.right) / 2,
              LoginDialog::Current->GetTop() + (rect.top + rect.bottom) / 2);
    }
};

TEST_F(LoginDialogTest, AFirstStartAsksForANameThenCreatesThePlayerWithATypedBankroll)
{
    // The folder holds no player file here, so there is nobody to offer and the new-player form
    // comes up, together with an "Invalid Name" message.
    Start(nullptr);
    ASSERT_TRUE(Asked("Invalid Name"));
    LoginDialog* dialog = LoginDialog::Current;
    ASSERT_NE(dialog, nullptr) << "the dialog stays open on the new-player form";
    EXPECT_EQ(Label(LoginDialog::kNew), "Add");
    EXPECT_EQ(Label(LoginDialog::kQuit), "Quit");
    EXPECT_FALSE(dialog->GetButton(LoginDialog::kReset)->IsEnabled());
    EXPECT_FALSE(dialog->GetButton(LoginDialog::kDelete)->IsEnabled());
    // Only the first group of the card number is fixed. The other three vary, so the pattern is
    // checked and not a value.
    EXPECT_TRUE(std::regex_match(std::string(dialog->GetCardNumberText()->GetText()),
                                 std::regex("7777  [0-9]{4}  [0-9]{4}  [0-9]{4}")));

    // No click comes before this typing: the name box already has the keyboard when the form
    // opens.
    Type("Zed%");
    EXPECT_STREQ(dialog->GetNameBox()->GetText(), "Zed%") << "'%' is a typed character";
    EXPECT_EQ(Lobby()->GetRoomSound()->GetNumber(), TypeNameScript::kTypingSound);
    // Clicking the amount box also moves the bankroll choice to value 1, so the typed amount is
    // the one that counts.
    ClickOn(dialog->GetBankBox());
    EXPECT_EQ(dialog->GetBankrollChoice()->GetSelectedValue(), 1) << "Other is checked";
    Type("250");
    ClickOn(dialog->GetButton(LoginDialog::kOK));

    // Current is null once the player is in, so the checks below read the seat, the settings and
    // the file, and no longer touch the dialog.
    EXPECT_EQ(LoginDialog::Current, nullptr) << "signed in";
    const PlayerRecord* seat = game->GetPlayerRecord(0);
    EXPECT_STREQ(seat->name, "Zed%");
    EXPECT_EQ(seat->bank.dollars, 250);
    EXPECT_EQ(seat->seatKind, PlayerRecord::kHuman);
    EXPECT_EQ(LastLogin(), "Zed%");
    // Reading the file back shows that the player was saved during sign-in. In an empty folder the
    // first name taken is user0.log.
    const PlayerRecord onFile = test_support::ReadPlayerFile("user0.log");
    EXPECT_STREQ(onFile.name, "Zed%");
    EXPECT_EQ(onFile.bank.dollars, 250);
}

TEST_F(LoginDialogTest, TheLastPlayerIsSignedInAtOnceAndAShortFileIsSkippedAndKept)
{
    PlayerFile::Write(test_support::HumanPlayer("Ann", "user0.log"), "user0.log");
    PlayerFile::Write(test_support::HumanPlayer("bob", "user2.log"), "user2.log");
    // The 100-byte file sits between two good ones, so the search has to step over it to reach bob
    // in user2.log.
    folder.Write("user1.log", std::string(100, 'x'));
    TheApplication->GetSettings()->WriteString(LoginDialog::kLastLoginKey, "BOB");
    Start(nullptr);
    EXPECT_EQ(LoginDialog::Current, nullptr);
    EXPECT_STREQ(game->GetPlayerRecord(0)->name, "bob") << "found ignoring case";
    EXPECT_FALSE(Asked("Invalid Name"));
    EXPECT_EQ(fs::file_size(folder.Path() / "user1.log"), 100u) << "never overwritten";
}

TEST_F(LoginDialogTest, ANewPlayerTakesTheFirstFreeFileAndTheListFollowsTheTypedName)
{
    // Files 0 and 2 are taken, which leaves user1.log as the gap the new player must fill, ahead
    // of user3.log.
    PlayerFile::Write(test_support::HumanPlayer("Ann", "user0.log"), "user0.log");
    PlayerFile::Write(test_support::HumanPlayer("Cy", "user2.log"), "user2.log");
    Start(nullptr);
    auto* dialog = new LoginDialog(1);
    dialog->Build(nullptr);
    dialog->ShowAll();
    EXPECT_EQ(dialog->GetPlayerList()->GetCount(), 2);
    // The New button works in two steps. The first press clears the selection and opens the form,
    // where the label reads "Add"; the second press adds the player and the label returns to
    // "New".
    dialog->DoButton(LoginDialog::kNew);
    EXPECT_EQ(dialog->GetPlayerList()->GetSelectedIndex(), -1);
    // The number is copied into a string here so that it can be compared after typing has changed
    // the text on the dialog.
    const std::string card = dialog->GetCardNumberText()->GetText();

    Type("ann");
    EXPECT_EQ(dialog->GetPlayerList()->GetSelectedIndex(), 0) << "a listed name, any case";
    // The name is now "annn", which matches nobody, so the selection is dropped again and the form
    // returns to adding a new player.
    Type("n");
    EXPECT_EQ(dialog->GetPlayerList()->GetSelectedIndex(), -1);
    EXPECT_EQ(Label(LoginDialog::kNew), "Add");
    EXPECT_NE(dialog->GetCardNumberText()->GetText(), card) << "a fresh card number";
    // The position and the picture's cel are different numbers: position 4 shows cel 14, and the
    // player file stores the position.
    dialog->GetPictureChooser()->SetPosition(4);
    EXPECT_EQ(dialog->GetPictureChooser()->GetPortrait()->GetCel(), 14);
    dialog->DoButton(LoginDialog::kNew);
    EXPECT_EQ(dialog->GetNewFileName(), "user1.log");
    EXPECT_EQ(test_support::ReadPlayerFile("user1.log").picture, 4) << "the chosen portrait";
    // Selecting a listed player must move the chooser back from 4, otherwise the new player's
    // portrait would stay on show for Cy.
    dialog->GetPlayerList()->Select(dialog->GetPlayerList()->IndexOfText("Cy", true));
    EXPECT_EQ(dialog->GetPictureChooser()->GetPosition(), 0) << "Cy's own portrait";
    // No amount was typed for this player, so 5000 is what the form gives by default.
    EXPECT_EQ(test_support::ReadPlayerFile("user1.log").bank.dollars, 5000);
    EXPECT_EQ(Label(LoginDialog::kNew), "New");

    dialog->DoButton(LoginDialog::kNew);
    Type("-x");
    // Earlier steps may have shown boxes of their own, so the count is taken first and exactly one
    // more is expected.
    const size_t boxes = platform.GetBoxes().size();
    dialog->DoButton(LoginDialog::kNew);
    ASSERT_EQ(platform.GetBoxes().size(), boxes + 1);
    EXPECT_EQ(platform.GetBoxes().back().caption, "Invalid Name") << "not a letter or digit first";
    dialog->Close();
}

TEST_F(LoginDialogTest, TheBankBoxTakesDigitsAndStaysUnderFiveThousand)
{
    Start(nullptr);
    LoginDialog* dialog = LoginDialog::Current;
    ASSERT_NE(dialog, nullptr);
    ClickOn(dialog->GetBankBox());
    // The letter is dropped and the digits around it are kept: "4x999" gives 4999, the largest
    // amount the box accepts.
    Type("4x999");
    EXPECT_STREQ(dialog->GetBankBox()->GetText(), "4999");
    dialog->GetBankBox()->SetText("");
    // After "500" another 0 would make 5000, which is not under the limit, so that key is ignored.
    Type("5000");
    EXPECT_STREQ(dialog->GetBankBox()->GetText(), "500") << "no fourth digit after 500";
}

// The hidden clicks touch only the local player's card and the bank box's length.
TEST_F(LoginDialogTest, HiddenClicksGiveTheSpecialCardAndTheLargeBankBox)
{
    PlayerFile::Write(test_support::HumanPlayer("Ann", "user0.log"), "user0.log");
    Start(nullptr);
    auto* dialog = new LoginDialog(1);
    dialog->Build(nullptr);
    dialog->ShowAll();
    dialog->DoButton(LoginDialog::kNew);
    ClickOn(dialog->GetBankBox());
    Type("123456789012");
    EXPECT_STREQ(dialog->GetBankBox()->GetText(), "1234") << "four digits";
    dialog->GetBankBox()->SetText("");
    const Rect& box = dialog->GetBankBox()->GetRect();
    // All three keys are held together. ClickOn passes no key flags, so the hidden clicks call
    // Click with the same middle-of-the-control arithmetic.
    constexpr uint32_t kHidden =
        PlatformMessage::kShiftHeld | PlatformMessage::kCtrlHeld | PlatformMessage::kAltHeld;
    Click(dialog->GetLeft() + (box.left + box.right) / 2,
          dialog->GetTop() + (box.top + box.bottom) / 2, kHidden);
    Type("123456789012");
    EXPECT_STREQ(dialog->GetBankBox()->GetText(), "1234567890") << "ten digits";
    // LargeMode is static and would outlast this dialog, letting later tests type ten digits, so
    // it is put back here.
    BankEditBox::LargeMode = false;

    const Rect& card = dialog->GetCard()->GetRect();
    Click(dialog->GetLeft() + (card.left + card.right) / 2,
          dialog->GetTop() + (card.top + card.bottom) / 2, kHidden);
    EXPECT_EQ(dialog->GetCard()->GetCel(), 7);
    // The special card is set before the player is selected, and it must survive the selection:
    // cel 7 on the dialog ends as credit level 7 in the seat.
    dialog->GetPlayerList()->Select(0);
    dialog->DoButton(LoginDialog::kOK);
    EXPECT_EQ(game->GetPlayerRecord(0)->creditLevel, 7) << "the special card";
}

TEST_F(LoginDialogTest, ATypedBankrollIsReadIn64BitsAndCapped)
{
    // The cap is 1000000000, which fits in 32 bits. 999999999 lies just under it and passes
    // unchanged, while 4294967546 is 2^32 + 250 and must reach the cap, not 250. An empty box
    // counts as 0.
    const std::pair<const char*, int32_t> kCases[] = {
        {"", 0},
        {"250", 250},
        {"4999", 4999},
        {"999999999", 999999999},
        {"4294967546", 1000000000}, // would wrap to 250 in 32 bits
        {"9999999999", 1000000000},
        {"999999999999999", 1000000000},
    };
    for (const auto& [digits, dollars] : kCases)
        EXPECT_EQ(LoginDialog::ParseBankroll(digits), dollars) << digits;
}

TEST_F(LoginDialogTest, DeletingAsksFirstAndForgetsTheLastLogin)
{
    PlayerFile::Write(test_support::HumanPlayer("Ann", "user0.log"), "user0.log");
    TheApplication->GetSettings()->WriteString(LoginDialog::kLastLoginKey, "Ann");
    Start(nullptr);
    // This dialog is built on the seated player's own record, so Delete is refused before any
    // question is asked.
    auto* changing = new LoginDialog(0);
    changing->Build(game->GetPlayerRecord(0));
    changing->DoButton(LoginDialog::kDelete);
    EXPECT_TRUE(Asked("Cannot Delete")) << "Ann is signed in";
    EXPECT_FALSE(Asked("Delete!"));
    changing->DoButton(LoginDialog::kQuit);

    auto* dialog = new LoginDialog(1);
    dialog->Build(nullptr);
    // The answer is queued before the button is pressed because the question is asked and answered
    // inside DoButton. No must leave the file in place.
    platform.QueueAnswer(IDNO);
    dialog->DoButton(LoginDialog::kDelete);
    EXPECT_TRUE(Asked("Delete!"));
    EXPECT_TRUE(fs::exists(folder.Path() / "user0.log"));

    // Yes removes the file, clears the remembered name and empties the list. With no player left,
    // the button offers "Add" as on a first start.
    platform.QueueAnswer(IDYES);
    dialog->DoButton(LoginDialog::kDelete);
    EXPECT_FALSE(fs::exists(folder.Path() / "user0.log"));
    EXPECT_EQ(LastLogin(), "");
    EXPECT_EQ(dialog->GetPlayerList()->GetCount(), 0);
    EXPECT_EQ(Label(LoginDialog::kNew), "Add");
    dialog->Close();
}
} // namespace
