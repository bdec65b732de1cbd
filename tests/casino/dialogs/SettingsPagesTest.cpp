// The settings dialog's pages under the mouse: the Players page's seats filled, emptied and
// replaced from the roster, a person signed into a seat, who may take a seat at which table and
// the tournament's locks; the Stats page's game chooser; the raised look of the selected tab.
#include "casino/dialogs/CasinoDialogTab.h"
#include "casino/dialogs/CasinoGameDialog.h"
#include "casino/dialogs/CasinoPlayerBox.h"
#include "casino/dialogs/CasinoPlayersTab.h"
#include "casino/dialogs/CasinoSetupTab.h"
#include "casino/dialogs/CasinoStatsTab.h"
#include "casino/dialogs/ClearPlayerButton.h"
#include "casino/dialogs/GameDlgButton.h"
#include "casino/dialogs/GamesDropList.h"
#include "casino/dialogs/PlayerDropList.h"
#include "casino/dialogs/PlayerSwapButton.h"
#include "casino/dialogs/SetupTabDropButton.h"
#include "casino/dialogs/SetupTabDropList.h"
#include "casino/files/GameBlock.h"
#include "casino/files/PlayerRecord.h"
#include "casino/signin/LoginButton.h"
#include "casino/signin/LoginDialog.h"
#include "casino/signin/LoginListBox.h"
#include "casino/signin/LoginPictureScroll.h"
#include "engine/kel/kelCheckBox.h"
#include "engine/kel/kelPopUpButton.h"
#include "engine/kel/kelPopUpMenuItem.h"
#include "engine/kel/kelSlider.h"
#include "engine/kel/kelTabGroup.h"
#include "engine/kel/kelText.h"
#include "engine/kel/kelView.h"
#include "engine/platform/PlatformMessage.h"
#include "tests/casino/GameDialogFixture.h"
#include "tests/casino/PlayerTestSupport.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
using namespace table_kit;

// These numbers serve twice: as the room to enter and as the index of that game's block in a
// player's record.
constexpr int32_t kPaiGow = 3;
constexpr int32_t kCraps = 1;
constexpr int32_t kPoker = 4;
// Blackjack's Setup page: its lists and the boxes they set.
constexpr int32_t kRules = 0;
constexpr int32_t kDecks = 1;
constexpr int32_t kDoubleDown = 2;
constexpr int32_t kSurrender = 3;
constexpr int32_t kSplitting = 4;
// The check boxes are counted separately from the lists, so their numbers start at 0 again and
// overlap those above. Use these with GetBox and the ones above with GetListButton and GetList.
constexpr int32_t kAfterSplit = 0;
constexpr int32_t kResplit = 1;
constexpr int32_t kSoft17 = 3;

class SettingsPagesTest : public GameDialogTest
{
protected:
    // Puts one mouse message in the platform's queue, stamped with its present time, and runs a
    // frame so that the game has handled it before the caller goes on.
    void Post(PlatformMessage::Kind kind, int32_t x, int32_t y)
    {
        PlatformMessage message;
        message.kind = kind;
        message.x = x;
        message.y = y;
        platform.PostMessage(platform.Milliseconds(), message);
        RunOneFrame(*game);
    }

    // A click at the middle of a feature of a plane, in screen coordinates.
    void ClickOn(kelFeature* feature, const kelPlane& plane)
    {
        // A feature's rectangle is relative to its plane, so the plane's corner is added. A
        // feature from 10 to 30 on a plane whose left edge is at 90 is clicked at 90 + 20 = 110.
        const Rect& rect = feature->GetRect();
        const int32_t x = plane.GetLeft() + (rect.left + rect.right) / 2;
        const int32_t y = plane.GetTop() + (rect.top + rect.bottom) / 2;
        Post(PlatformMessage::Kind::MouseMove, x, y);
        Post(PlatformMessage::Kind::LeftDown, x, y);
        Post(PlatformMessage::Kind::LeftUp, x, y);
    }

    // Opens the button's list with the mouse and clicks the item.
    void Choose(kelPopUpButton* button, int32_t item)
    {
        // The button lies on the dialog but the items lie on the list's own plane, so the two
        // clicks are measured from different corners. The item must be in the list: FindItem gives
        // null for one that is not, and ClickOn reads its rectangle at once. A failed assertion
        // here leaves only this helper, and the calling test runs on.
        ClickOn(button, *TheGameDialog);
        kelPopUpMenu* list = button->GetMenu();
        ASSERT_TRUE(list->IsShown());
        ClickOn(list->FindItem(item), *list);
    }
    void Choose(CasinoPlayerBox& box, int32_t item) { Choose(box.GetDropButton(), item); }

    static std::string Text(kelText* text) { return text->GetText(); }
};

TEST_F(SettingsPagesTest, SeatsAreFilledReplacedAndEmptiedFromTheRosterByTheMouse)
{
    TableRoom& table = TableWithAnn();
    // The seat is emptied before the dialog opens because the dialog works on its own copies of
    // the records, so the room's record has to be right by then.
    game->GetPlayerRecord(1)->MakeOpenSeat();
    CasinoGameDialog& dialog = Open(table, CasinoGameDialog::kPlayersPage);
    CasinoPlayersTab& page = *dialog.GetPlayers();
    CasinoPlayerBox& own = *page.GetBox(0);
    EXPECT_EQ(Text(own.GetNameText()), "Ann");
    EXPECT_EQ(Text(own.GetBankText()), "$1,000.00");
    EXPECT_FALSE(own.GetClearButton()->IsVisible()) << "the signed-in player stays";
    CasinoPlayerBox& second = *page.GetBox(1);
    EXPECT_EQ(Text(second.GetDropButton()->GetLabel()), "Add");
    EXPECT_FALSE(second.GetPortrait()->IsVisible()) << "an empty seat shows only Add";

    // Item numbers are not character kinds: item 301 is Anna, kind 7, while item 310 further down
    // is Rick, kind 6.
    Choose(second, 301);
    // A reference to the dialog's copy, so the checks below see each later change without fetching
    // it again. It is not used once OK has been pressed; from then on the room's record is read.
    const PlayerRecord& seat1 = dialog.GetRecordCopy(1);
    EXPECT_EQ(seat1.seatKind, PlayerRecord::kComputer);
    EXPECT_EQ(seat1.characterKind, 7);
    EXPECT_STREQ(seat1.name, "Anna");
    EXPECT_EQ(seat1.picture, -1);
    EXPECT_EQ(Text(second.GetDropButton()->GetLabel()), "Replace");
    EXPECT_EQ(second.GetPortrait()->GetCel(), 0) << "Anna's portrait";
    EXPECT_TRUE(second.GetClearButton()->IsVisible());
    EXPECT_FALSE(second.GetBankText()->IsVisible()) << "a computer's bank is the table's";

    // Counting the message boxes tells the two refusals apart: choosing Anna for another seat adds
    // one message, and choosing her again for her own seat adds none.
    const size_t boxes = platform.GetBoxes().size();
    Choose(*page.GetBox(2), 301);
    ASSERT_EQ(platform.GetBoxes().size(), boxes + 1);
    EXPECT_EQ(platform.GetBoxes().back().caption, "Players");
    EXPECT_EQ(platform.GetBoxes().back().text, "Anna is already sitting at the table.");
    EXPECT_NE(dialog.GetRecordCopy(2).characterKind, 7) << "the other seat is left as it was";
    Choose(second, 301);
    EXPECT_EQ(platform.GetBoxes().size(), boxes + 1) << "the seat's own character: nothing";

    // Emptying a seat does more than clear the name: the kinds go back to those of an open seat
    // and the bank to 5,000 dollars.
    ClickOn(second.GetClearButton(), dialog);
    EXPECT_EQ(seat1.seatKind, PlayerRecord::kOpenSeat);
    EXPECT_EQ(seat1.characterKind, PlayerRecord::kOpenSeatCharacter);
    EXPECT_STREQ(seat1.name, "");
    EXPECT_EQ(seat1.bank.dollars, 5'000);
    EXPECT_EQ(Text(second.GetDropButton()->GetLabel()), "Add");
    Choose(second, 310);
    EXPECT_EQ(seat1.characterKind, 6) << "Rick";
    Choose(second, 301);
    EXPECT_EQ(seat1.characterKind, 7) << "a character chosen before can be chosen again";
    EXPECT_EQ(game->GetPlayerRecord(1)->seatKind, PlayerRecord::kOpenSeat) << "a private copy";
    dialog.GetButton(GameDlgButton::kOk)->DoAction(0);
    EXPECT_EQ(game->GetPlayerRecord(1)->characterKind, 7) << "OK hands the seats to the room";
}

TEST_F(SettingsPagesTest, ARealPersonIsSignedIntoTheSeatAndThePageShowsThem)
{
    // Bob needs a file of his own before the sign-in opens, because its list offers the players on
    // file.
    PlayerFile::Write(test_support::HumanPlayer("Bob", "user2.log"), "user2.log");
    TableRoom& table = TableWithAnn();
    CasinoGameDialog& dialog = Open(table, CasinoGameDialog::kPlayersPage);
    CasinoPlayerBox& second = *dialog.GetPlayers()->GetBox(1);
    Choose(second, CasinoPlayerBox::kRealPerson);
    LoginDialog* signIn = LoginDialog::Current;
    ASSERT_NE(signIn, nullptr);
    // The sign-in's Quit button reads "Cancel" when the dialog is opened for a seat.
    EXPECT_EQ(Text(signIn->GetButton(LoginDialog::kQuit)->GetLabel()), "Cancel");
    ASSERT_GE(signIn->GetPlayerList()->IndexOfText("Bob", true), 0);
    signIn->GetPlayerList()->Select(signIn->GetPlayerList()->IndexOfText("Bob", true));
    // OK closes the sign-in and fills the copy for seat 1, including its seat number. The room's
    // own record must not change until the settings dialog itself is confirmed.
    signIn->DoButton(LoginDialog::kOK);
    EXPECT_EQ(LoginDialog::Current, nullptr);
    EXPECT_STREQ(dialog.GetRecordCopy(1).name, "Bob");
    EXPECT_EQ(dialog.GetRecordCopy(1).seatKind, PlayerRecord::kHuman);
    EXPECT_EQ(dialog.GetRecordCopy(1).seatNumber, 1);
    EXPECT_EQ(Text(second.GetNameText()), "Bob") << "the page is refilled";
    EXPECT_TRUE(second.GetBankText()->IsVisible());
    EXPECT_STRNE(game->GetPlayerRecord(1)->name, "Bob") << "only the dialog's copy changed";
    dialog.GetButton(GameDlgButton::kCancel)->DoAction(0);
}

// Who the change-player list offers for seat 1 while Ann sits at seat 0 (and at seat 2).
TEST_F(SettingsPagesTest, APersonMaySitTwiceAtBlackjackTwiceAtPaiGowAndOnceElsewhere)
{
    // "twice" says whether Ann also holds seat 2 while seat 1 is being filled. Pai gow shows the
    // limit: with one seat she is still offered, with two she is not. At craps her one seat
    // already rules her out, and at blackjack even two do not.
    struct Case
    {
        int32_t room;
        bool twice;
        bool offered;
    };
    constexpr Case kCases[] = {{kBlackjack, true, true},
                               {kPaiGow, false, true},
                               {kPaiGow, true, false},
                               {kCraps, false, false}};
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(std::to_string(c.room) + (c.twice ? " twice" : " once"));
        // Each case starts again from the casino with every seat opened, so that no seat Ann took
        // in the case before is counted in this one.
        Casino();
        for (int32_t seat = 0; seat < Game::kSeats; ++seat)
            game->GetPlayerRecord(seat)->MakeOpenSeat();
        PlanHuman(0, "Ann", MakeMoney(1'000, 0), 0);
        Enter(c.room);
        // Leaving a table frees a person's second seats: Ann takes hers at this one.
        if (c.twice)
            PlanHuman(2, "Ann", MakeMoney(1'000, 0), 0);
        // The test never deletes this dialog. It is ended by pressing one of its buttons, after
        // which only LoginDialog::Current is looked at.
        auto* signIn = new LoginDialog(0);
        signIn->Build(game->GetPlayerRecord(1));
        EXPECT_EQ(signIn->GetPlayerList()->IndexOfText("Ann", true) >= 0, c.offered);
        signIn->DoButton(LoginDialog::kQuit);
        EXPECT_EQ(LoginDialog::Current, nullptr);
    }
}

TEST_F(SettingsPagesTest, InATournamentThePoorAreNotOfferedAndNothingCanBeCreatedOrDeleted)
{
    // The two banks lie on either side of the tournament's $1,000: Bob's 5,000 is enough and Cy's
    // 100 is not. Ann has the $1,000 but is left out because she already has a seat.
    PlayerRecord rich = test_support::HumanPlayer("Bob", "user2.log");
    rich.bank = MakeMoney(5'000, 0);
    PlayerFile::Write(rich, "user2.log");
    PlayerRecord poor = test_support::HumanPlayer("Cy", "user3.log");
    poor.bank = MakeMoney(100, 0);
    PlayerFile::Write(poor, "user3.log");
    TableRoom& table = TableWithAnn();
    // Both the table's tournament and the game's flag are set before the sign-in is built, so that
    // its list and buttons are made under tournament rules.
    table.SetTournament(3, MakeMoney(1'000, 0), 1'000, 1);
    game->SetTournamentPlay(1);
    auto* signIn = new LoginDialog(0);
    signIn->Build(game->GetPlayerRecord(1));
    EXPECT_GE(signIn->GetPlayerList()->IndexOfText("Bob", true), 0);
    EXPECT_EQ(signIn->GetPlayerList()->IndexOfText("Cy", true), -1) << "below the level";
    EXPECT_EQ(signIn->GetPlayerList()->IndexOfText("Ann", true), -1) << "seated in a tournament";
    for (int32_t button : {LoginDialog::kNew, LoginDialog::kReset, LoginDialog::kDelete})
        EXPECT_FALSE(signIn->GetButton(button)->IsEnabled()) << button;
    EXPECT_TRUE(signIn->GetButton(LoginDialog::kOK)->IsEnabled());
    signIn->DoButton(LoginDialog::kQuit);
    game->SetTournamentPlay(0);
}

TEST_F(SettingsPagesTest, TheSelectedTabStandsRaised)
{
    TableRoom& table = TableWithAnn();
    CasinoGameDialog& dialog = Open(table, CasinoGameDialog::kControlsPage);
    // Both helpers take the tab's resting position. A raised tab stands one pixel further left and
    // above its neighbours in priority, so the first tab is at 16 when raised and at 17 when
    // resting.
    const auto raised = [&](int32_t page, int32_t x)
    {
        CasinoDialogTab* tab = dialog.GetTab(page);
        EXPECT_EQ(tab->GetView(), CasinoDialogTab::kRaisedView) << page;
        EXPECT_EQ(tab->GetX(), x - 1) << page;
        EXPECT_EQ(tab->GetPriority(), 3) << page;
    };
    const auto resting = [&](int32_t page, int32_t x)
    {
        CasinoDialogTab* tab = dialog.GetTab(page);
        EXPECT_EQ(tab->GetView(), CasinoDialogTab::kView) << page;
        EXPECT_EQ(tab->GetX(), x) << page;
        EXPECT_EQ(tab->GetPriority(), 1) << page;
    };
    raised(CasinoGameDialog::kControlsPage, 17);
    resting(CasinoGameDialog::kPlayersPage, 80);
    ClickOn(dialog.GetTab(CasinoGameDialog::kPlayersPage), dialog);
    raised(CasinoGameDialog::kPlayersPage, 80);
    // The tab that was raised must come back to exactly 17; a shift that was not undone would make
    // the tabs creep with each click.
    resting(CasinoGameDialog::kControlsPage, 17);
    resting(CasinoGameDialog::kStatsPage, 206);
    dialog.GetButton(GameDlgButton::kCancel)->DoAction(0);
}
TEST_F(SettingsPagesTest, TheStatsPageShowsTheGameChosenInItsList)
{
    Casino();
    PlanHuman(0, "Ann", MakeMoney(1'000, 0), 0);
    // Block 1 is that of craps. The $5.60 put into one of its net fields is what the page later
    // shows as that game's total.
    game->GetPlayerRecord(0)->games[1].SetMoney(GameBlock::PlayNetOffset(1), MakeMoney(5, 60));
    game->SavePlayerRecord(0);
    TableRoom& table = Enter(kBlackjack);
    CasinoGameDialog& dialog = Open(table, CasinoGameDialog::kStatsPage);
    CasinoStatsTab& page = *dialog.GetStats();
    EXPECT_EQ(page.GetChosenGame(), kBlackjack) << "the table's own game first";
    EXPECT_EQ(Text(page.GetGameButton()->GetLabel()), "Blackjack");
    EXPECT_EQ(Text(page.GetLine(8)), "Net when True Count was negative: $0.00");
    // The list numbers its items from kFirstGame in the order of the game numbers, so adding a
    // game's number gives its item.
    Choose(page.GetGameButton(), GamesDropList::kFirstGame + kCraps);
    EXPECT_EQ(page.GetChosenGame(), kCraps);
    EXPECT_EQ(Text(page.GetGameButton()->GetLabel()), "Craps");
    EXPECT_EQ(Text(page.GetLine(5)), "Total net: $5.60");
    // The line has to be emptied when the game changes, or the text for blackjack would stay under
    // the craps figures.
    EXPECT_EQ(Text(page.GetLine(8)), "") << "the true count is blackjack's";
    // This click only opens the list and leaves it open, so that there is something for ShowPage
    // to close.
    ClickOn(page.GetGameButton(), dialog);
    dialog.ShowPage(CasinoGameDialog::kControlsPage);
    EXPECT_FALSE(page.GetGameList()->IsShown()) << "showing a page closes the lists";
    dialog.GetButton(GameDlgButton::kCancel)->DoAction(0);
}
// A list's button carries the current choice as its label, so the choice can be read without
// opening the list.
std::string Shown(CasinoSetupTab& page, int32_t list)
{
    return page.GetListButton(list)->GetLabel()->GetText();
}

TEST_F(SettingsPagesTest, APresetSetsTheRulesAndChangingOneOfThemMakesThemCustom)
{
    TableRoom& table = TableWithAnn();
    CasinoGameDialog& dialog = Open(table, CasinoGameDialog::kSetupPage);
    CasinoSetupTab& page = *dialog.GetSetup();
    ASSERT_EQ(page.GetListCount(), 5);
    EXPECT_EQ(Shown(page, kRules), "Las Vegas Strip");
    EXPECT_EQ(Shown(page, kDecks), "4");
    EXPECT_EQ(page.GetShuffle()->GetValue(), 172) << "80 % at the slider's end";
    // Moved off its starting place so that a preset which reset the shuffle point would be
    // noticed. The state of box 4 is remembered for the same reason.
    page.GetShuffle()->SetValue(30);
    const bool voice = page.GetBox(4)->IsChecked();

    // Item 203 is the Atlantic City preset. Choosing it sets the other four lists and the rule
    // boxes at once.
    Choose(page.GetListButton(kRules), 203);
    EXPECT_EQ(Shown(page, kDecks), "6");
    EXPECT_EQ(Shown(page, kDoubleDown), "Anything");
    EXPECT_EQ(Shown(page, kSurrender), "Never");
    EXPECT_EQ(Shown(page, kSplitting), "1 Time");
    EXPECT_TRUE(page.GetBox(kAfterSplit)->IsChecked());
    EXPECT_FALSE(page.GetBox(kResplit)->IsChecked());
    EXPECT_FALSE(page.GetBox(kSoft17)->IsChecked());
    EXPECT_EQ(page.GetBox(4)->IsChecked(), voice) << "display options stay";
    EXPECT_EQ(page.GetShuffle()->GetValue(), 30) << "the shuffle point stays";

    // The name is worked out from the rules as they stand, but not from all of them: changing soft
    // 17 keeps "Atlantic City", while changing resplitting makes it "Custom".
    ClickOn(page.GetBox(kSoft17), dialog);
    EXPECT_EQ(Shown(page, kRules), "Atlantic City") << "soft 17 is not part of the name";
    ClickOn(page.GetBox(kResplit), dialog);
    EXPECT_EQ(Shown(page, kRules), "Custom");
    // Choosing a preset also leads back out of "Custom". Item 208 then changes the number of decks
    // alone, which is enough to lose the name again.
    Choose(page.GetListButton(kRules), 204);
    EXPECT_EQ(Shown(page, kDoubleDown), "10 & 11");
    Choose(page.GetListButton(kDecks), 208);
    EXPECT_EQ(Shown(page, kRules), "Custom");
    page.GetListButton(kDecks)->DoAction(0);
    page.GetListButton(kSplitting)->DoAction(0);
    EXPECT_FALSE(page.GetList(kDecks)->IsShown()) << "one list open at a time";
    EXPECT_TRUE(page.GetList(kSplitting)->IsShown());
    dialog.ShowPage(CasinoGameDialog::kSetupPage);
    EXPECT_FALSE(page.GetList(kSplitting)->IsShown()) << "showing a page closes the lists";

    // Only OK writes the page into the player's block, so the bytes are read after it. The slider
    // still stands at 30, which is stored as 20.
    dialog.GetButton(GameDlgButton::kOk)->DoAction(0);
    const GameBlock& stored = game->GetPlayerRecord(0)->games[kBlackjack];
    EXPECT_EQ(stored.GetByte(0), 4) << "custom";
    EXPECT_EQ(stored.GetByte(1), 2);
    EXPECT_EQ(stored.GetByte(9), 1);
    EXPECT_EQ(stored.GetByte(4), 0);
    EXPECT_EQ(stored.GetByte(6), 3);
    EXPECT_EQ(stored.GetByte(2), 20) << "position 30 is the second range";
}

TEST_F(SettingsPagesTest, EveryShufflePointLoadsWhereItStoresBack)
{
    // A percentage that moved on its way to the slider and back would change the stored rule each
    // time the dialog was opened and confirmed. Several positions share one percentage, 171 still
    // giving 70, so this holds from byte to position and back but not the other way round.
    for (int32_t byte = 10; byte <= 80; byte += 10)
        EXPECT_EQ(CasinoSetupTab::ShuffleByte(CasinoSetupTab::ShuffleValue(byte)), byte) << byte;
    EXPECT_EQ(CasinoSetupTab::ShuffleValue(80), 172);
    EXPECT_EQ(CasinoSetupTab::ShuffleValue(10), 0);
    EXPECT_EQ(CasinoSetupTab::ShuffleByte(0), 10);
    EXPECT_EQ(CasinoSetupTab::ShuffleByte(171), 70) << "80 % is the slider's end alone";
    EXPECT_EQ(CasinoSetupTab::ShuffleByte(172), 80);
}

TEST_F(SettingsPagesTest, ABlackjackTournamentShowsItsOwnRulesAndKeepsTheStoredOnes)
{
    Casino();
    PlanHuman(0, "Ann", MakeMoney(1'000, 0), 0);
    GameBlock& block = game->GetPlayerRecord(0)->games[kBlackjack];
    // Values the tournament does not use, so a block that was overwritten can be told from one
    // that was kept. If OK stored the page, the slider's 172 would turn the 30 into 80.
    block.SetByte(1, 6);
    block.SetByte(2, 30);
    game->SetTournamentPlay(1);
    TableRoom& table = Enter(kBlackjack);
    // The tournament is set up before the dialog opens, because the page is checked as it was
    // first filled, without being shown again.
    table.SetTournament(3, MakeMoney(1'000, 0), 1'000, 1);
    CasinoGameDialog& dialog = Open(table, CasinoGameDialog::kSetupPage);
    CasinoSetupTab& page = *dialog.GetSetup();
    EXPECT_EQ(Shown(page, kRules), "Custom");
    EXPECT_EQ(Shown(page, kDecks), "1") << "the tournament's one deck";
    EXPECT_EQ(Shown(page, kSurrender), "Never");
    EXPECT_EQ(page.GetShuffle()->GetValue(), 172);
    for (int32_t list = 0; list < page.GetListCount(); ++list)
        EXPECT_FALSE(page.GetListButton(list)->IsEnabled()) << list;
    EXPECT_FALSE(page.GetShuffle()->IsEnabled());
    dialog.GetButton(GameDlgButton::kOk)->DoAction(0);
    EXPECT_EQ(game->GetPlayerRecord(0)->games[kBlackjack].GetByte(1), 6);
    EXPECT_EQ(game->GetPlayerRecord(0)->games[kBlackjack].GetByte(2), 30);
    game->SetTournamentPlay(0);
}

TEST_F(SettingsPagesTest, PokersVariationIsAWordAndAnUnknownOneShowsTexasHoldem)
{
    Casino();
    PlanHuman(0, "Ann", MakeMoney(1'000, 0), 0);
    // No variation has the number 9, so the page has to fall back on a name it knows. Choosing
    // item 256 then replaces the 9 with 5 in the same word.
    game->GetPlayerRecord(0)->games[kPoker].SetWord(4, 9);
    TableRoom& table = Enter(kPoker);
    CasinoGameDialog& dialog = Open(table, CasinoGameDialog::kSetupPage);
    CasinoSetupTab& page = *dialog.GetSetup();
    EXPECT_EQ(Shown(page, 0), "Texas Hold'em");
    Choose(page.GetListButton(0), 256);
    dialog.GetButton(GameDlgButton::kOk)->DoAction(0);
    EXPECT_EQ(game->GetPlayerRecord(0)->games[kPoker].GetWord(4), 5);
}
TEST_F(SettingsPagesTest, TheHelpLineExplainsTheRuleListsAndTheShuffleSlider)
{
    TableRoom& table = TableWithAnn();
    CasinoGameDialog& dialog = Open(table, CasinoGameDialog::kSetupPage);
    // Moves the pointer over a control and returns the help text. The event goes straight to the
    // dialog, so unlike ClickOn it uses the dialog's own coordinates, two pixels inside the
    // control's corner. The text is returned as a copy, which the next move cannot change.
    const auto over = [&](kelFeature* control)
    {
        kelEvent event;
        event.type = kelEvent::kMouseMove;
        event.x = control->GetRect().left + 2;
        event.y = control->GetRect().top + 2;
        event.plane = &dialog;
        dialog.HandleEvent(event);
        return std::string(dialog.GetHelpLine()->GetText());
    };
    CasinoSetupTab& page = *dialog.GetSetup();
    EXPECT_EQ(over(page.GetListButton(kSplitting)),
              "Select the number of consecutive splits allowed.");
    EXPECT_EQ(over(page.GetShuffle()),
              "Adjust this slider to specify the percentage of cards that must be dealt before "
              "the dealer shuffles again.");
    dialog.GetButton(GameDlgButton::kCancel)->DoAction(0);
}
TEST_F(SettingsPagesTest, APlaqueClickOpensThePlayersPageOnItsSeatUnlessATournamentForbidsIt)
{
    TableRoom& table = TableWithAnn();
    // The same click is made twice, first with the tournament flag up and then with it down. The
    // refusal must leave neither a dialog nor an edited record behind, or the second click would
    // not start afresh.
    game->SetTournamentPlay(1);
    table.OnPlaqueClicked(table.gamblers[1], 0, 0);
    EXPECT_EQ(TheGameDialog, nullptr);
    ASSERT_FALSE(platform.GetBoxes().empty());
    EXPECT_EQ(platform.GetBoxes().back().text,
              "You can't change players while a tournament is in progress.");
    EXPECT_EQ(table.GetEditedRecord(), nullptr);
    game->SetTournamentPlay(0);

    table.OnPlaqueClicked(table.gamblers[1], 0, 0);
    ASSERT_NE(TheGameDialog, nullptr);
    EXPECT_EQ(TheGameDialog->GetTabGroup()->GetSelectedValue(), CasinoGameDialog::kPlayersPage);
    EXPECT_EQ(table.GetEditedRecord(), game->GetPlayerRecord(1));
    kelView* highlight = TheGameDialog->GetPlayers()->GetHighlight();
    ASSERT_NE(highlight, nullptr) << "the seat being changed is marked";
    // The highlight stands two pixels right of and below the point (231, 59), so at (233, 61).
    EXPECT_EQ(highlight->GetX(), 231 + 2);
    EXPECT_EQ(highlight->GetY(), 59 + 2);
    TheGameDialog->GetButton(GameDlgButton::kCancel)->DoAction(0);
    // The edited record is checked only after a frame has run, not straight after Cancel.
    RunOneFrame(*game);
    EXPECT_EQ(table.GetEditedRecord(), nullptr) << "forgotten with the dialog";
}
// One person at two blackjack seats is one record: what the sign-in changes at one seat reaches
// the other, and the page shows it.
TEST_F(SettingsPagesTest, ASignInAtOneSeatOfAPersonReachesTheirOtherSeats)
{
    tex::Picture portraits;
    // The portrait view needs enough cels for the one checked at the end: 27 gives numbers 0 to
    // 26, and picture 6 is drawn with cel 16. The cels all look alike because only the number is
    // compared.
    for (int32_t cel = 0; cel < 27; ++cel)
        AddCel(portraits, 0, SolidCel(8, 8, 3));
    Write(CasinoPlayerBox::kPortraitView, portraits);
    Casino();
    PlanHuman(0, "Ann", MakeMoney(1'000, 0), 1);
    TableRoom& table = Enter(kBlackjack);
    // Ann's second seat is planned after the table is entered, since leaving a table frees a
    // person's second seats.
    PlanHuman(2, "Ann", MakeMoney(1'000, 0), 1);
    CasinoGameDialog& dialog = Open(table, CasinoGameDialog::kPlayersPage);
    auto* signIn = new LoginDialog(0);
    // The sign-in is given the dialog's copy of seat 0, not the room's record, so its changes stay
    // within the dialog and can still be cancelled.
    signIn->Build(&dialog.GetRecordCopy(0));
    ASSERT_STREQ(signIn->GetPlayerList()->GetSelectedText(), "Ann");
    signIn->GetPictureChooser()->SetPosition(6);
    signIn->DoButton(LoginDialog::kOK);
    EXPECT_EQ(dialog.GetRecordCopy(0).picture, 6);
    EXPECT_EQ(dialog.GetRecordCopy(2).picture, 6) << "Ann's other seat";
    // The new picture reaches seat 2, but that seat keeps its own number: what is shared is the
    // person, not the place.
    EXPECT_EQ(dialog.GetRecordCopy(2).seatNumber, 2);
    EXPECT_EQ(dialog.GetPlayers()->GetBox(2)->GetPortrait()->GetCel(), 16) << "the page reloaded";
    dialog.GetButton(GameDlgButton::kCancel)->DoAction(0);
}
TEST_F(SettingsPagesTest, PokerSwapsBetweenItsTwoHalvesAndAMachineShowsOnlyThePlayer)
{
    TableRoom& poker = TableWithAnn(kPoker);
    CasinoGameDialog& dialog = Open(poker, CasinoGameDialog::kPlayersPage);
    CasinoPlayersTab& page = *dialog.GetPlayers();
    EXPECT_EQ(page.GetBox(0)->GetDropList()->FindItem(CasinoPlayerBox::kRealPerson), nullptr)
        << "no person joins a poker table from here";
    ASSERT_NE(page.GetSwapButton(0), nullptr);
    // Records are compared by address, since a swap changes which seat a box shows and not what
    // the seats hold. After the swap box 0 shows seat 4 and box 3 shows seat 7, each four further
    // on.
    EXPECT_EQ(page.GetBox(0)->GetRecord(), &dialog.GetRecordCopy(0));
    // The button for the half already on show is disabled, so just one of the two can be pressed
    // at a time.
    EXPECT_FALSE(page.GetSwapButton(1)->IsEnabled());
    ClickOn(page.GetSwapButton(0), dialog);
    EXPECT_EQ(page.GetBox(0)->GetRecord(), &dialog.GetRecordCopy(4));
    EXPECT_EQ(page.GetBox(3)->GetRecord(), &dialog.GetRecordCopy(7));
    EXPECT_FALSE(page.GetSwapButton(0)->IsEnabled());
    page.GetSwapButton(1)->DoAction(0);
    EXPECT_EQ(page.GetBox(0)->GetRecord(), &dialog.GetRecordCopy(0));
    dialog.GetButton(GameDlgButton::kCancel)->DoAction(0);

    constexpr int32_t kSlots = 6;
    TableRoom& slots = Enter(kSlots);
    CasinoGameDialog& machine = Open(slots, CasinoGameDialog::kPlayersPage);
    EXPECT_TRUE(machine.GetPlayers()->GetBox(0)->GetDropButton()->IsVisible());
    // The machine has a single player, so the first box keeps its button and the other boxes hide
    // theirs.
    for (int32_t box = 1; box < CasinoPlayersTab::kBoxes; ++box)
        EXPECT_FALSE(machine.GetPlayers()->GetBox(box)->GetDropButton()->IsVisible()) << box;
    machine.GetButton(GameDlgButton::kCancel)->DoAction(0);
}
} // namespace
