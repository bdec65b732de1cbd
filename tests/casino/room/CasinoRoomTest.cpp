/*
 * Runs the casino room's menu bar, bet display, leaving and settings against a table that counts
 * the calls it gets. A room is handed to the game, one frame makes the change, and the tests then
 * choose menu items by number and read the effect in the game's requested room, the seat records,
 * the platform's message boxes or the player's file. Most bar contents are settled as a room
 * opens, so tests set tournament play, tutorial flags or the on-line core before entering. Answers
 * to questions are queued before the choice that asks them.
 */
#include "casino/room/CasinoRoom.h"

#include "casino/bank/BetTag.h"
#include "casino/bank/CasinoBet.h"
#include "casino/bank/TableLimits.h"
#include "casino/characters/Plaque.h"
#include "casino/files/GameBlock.h"
#include "casino/room/CasinoMenu.h"
#include "casino/room/CasinoMenuBarButton.h"
#include "casino/room/CasinoMenuTable.h"
#include "casino/room/CasinoPopUpButton.h"
#include "casino/room/CasinoPopUpMenu.h"
#include "engine/kel/kelPopUpMenuItem.h"
#include "engine/kel/kelText.h"
#include "engine/platform/SystemMessageBox.h"
#include "tests/casino/LeastRoom.h"
#include "tests/casino/TableKitFixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;
using table_kit::LeastRoom;
using table_kit::TableKitTest;
using table_kit::TableRoom;

// A table that counts what the menus and the settings ask of it.
class CountingTable : public TableRoom
{
public:
    void LeaveTable() override { ++leaves; }
    void ClearAllBets() override { ++clears; }
    int32_t CanChangePlayers() override { return betweenRounds; }
    // Names are compared only at seats held by humans, and the first match wins, so a computer
    // player of the same name is passed over.
    Gambler* FindHumanGambler(const char* name) override
    {
        for (Gambler* gambler : gamblers)
            if (gambler && gambler->IsHuman() && std::string(gambler->GetName()) == name)
                return gambler;
        return nullptr;
    }
    // For seats other than the first, the caller's total is left as it was.
    void GetSeatBetTotal(Money& total, int32_t seat) override
    {
        if (seat == 0)
            total = onTable;
    }

    int32_t leaves = 0;
    int32_t clears = 0;
    // At 0 a round is in progress: leaving then asks first, and changing players is refused.
    int32_t betweenRounds = 1;
    // Counts as the first seat's money on the table, on top of the bank.
    Money onTable;
};

// A stand-in for the on-line core: it records the chat commands.
class StandInCore : public ORVO
{
public:
    explicit StandInCore(std::vector<int32_t>* log) : commands(log) {}
    void DoChatMenuCommand(int32_t command) override { commands->push_back(command); }
    // The log belongs to the test fixture, so it can still be read after the core is gone.
    std::vector<int32_t>* commands;
};

class CasinoRoomTest : public TableKitTest
{
protected:
    // Lays out the pictures that clicks are tested against and seats Ann with $500, the amount the
    // bank figures in the tests below start from.
    void SetUp() override
    {
        TableKitTest::SetUp();
        // The plaques, the table chips and the Games button answer where their pictures are
        // opaque.
        tex::Picture button;
        for (int look = 0; look < 4; ++look)
            AddCel(button, 0, SolidCel(26, 26, 1));
        Write(1039, button);
        tex::Picture plaque;
        AddCel(plaque, 0, SolidCel(100, 30, 3));
        Write(Plaque::kView, plaque);
        for (int32_t chipView : {1016, 1017, 1018, 1019})
        {
            tex::Picture chip;
            for (int look = 0; look < 4; ++look)
                AddCel(chip, 0, SolidCel(40, 40, 4));
            Write(chipView, chip);
        }
        Casino();
        PlanHuman(0, "Ann", MakeMoney(500, 0), 1);
    }

    // The game takes the room from next when it opens the requested number, and the single frame
    // carries out that change. The tests don't delete the room, and a reference to it should not
    // be used after another room has been entered.
    template <class Room> Room& EnterRoom(int32_t number, Room* room)
    {
        game->next = room;
        game->RequestRoom(number);
        RunOneFrame(*game);
        return *room;
    }

    CountingTable& EnterRoom(int32_t number) { return EnterRoom(number, new CountingTable); }

    LeastRoom& EnterLeastRoom(int32_t number) { return EnterRoom(number, new LeastRoom); }

    static CasinoMenu& Bar() { return *CasinoRoom::Current()->GetMenuBar(); }
    // Gives -1 both for a missing button and for a button without a menu, so a row of expected
    // menus can be compared in one loop.
    static int32_t MenuOf(int32_t button)
    {
        CasinoPopUpButton* popUp = Bar().GetButton(button);
        return popUp && popUp->GetMenu() ? popUp->GetMenu()->GetMenuNumber() : -1;
    }
    static kelPopUpMenuItem* Item(int32_t id) { return Bar().FindItem(id); }
    // The cast is unchecked: it relies on the item existing and on its owner being one of the
    // casino's own menus.
    static CasinoPopUpMenu& MenuHolding(int32_t id)
    {
        return *static_cast<CasinoPopUpMenu*>(Item(id)->GetOwnerMenu());
    }
    // The item chosen as a click does: its menu's path lit first.
    static void Choose(int32_t id)
    {
        kelPopUpMenuItem* item = Item(id);
        item->Highlight();
        item->Choose();
    }
    // Chooses item `id` in the sub-menu of `gameItem` or, one level further, of `parent`, as
    // the mouse would along that path.
    static void ChooseUnder(int32_t gameItem, int32_t parent, int32_t id)
    {
        // ChooseUnder(5, 52, 60) walks from item 5 to item 52 in its sub-menu and on to item 60.
        // With a parent of -1 the middle step is left out, as in ChooseUnder(6, -1, 26).
        kelPopUpMenuItem* path = Item(gameItem);
        if (parent >= 0)
            path = path->GetSubMenu()->FindItem(parent);
        kelPopUpMenuItem* item = path->GetSubMenu()->FindItem(id);
        item->Highlight();
        item->Choose();
    }

    // Empty when no box has been shown yet, so a missing message fails the comparison instead of
    // reading past the list.
    std::string LastCaption() const
    {
        return platform.GetBoxes().empty() ? "" : platform.GetBoxes().back().caption;
    }

    std::vector<int32_t> chatCommands;
};

// Every sub-menu an item opens is in the table, and every menu is built to the bar's measures.
TEST(CasinoMenuTableTest, MenusAreCompleteAndShapedAlike)
{
    int32_t records = 0;
    // The table has no stored length; a record numbered -1 ends it.
    for (const MenuDataRecord* record = CasinoMenuTable(); record->menuNumber != -1; ++record)
    {
        ++records;
        SCOPED_TRACE(record->menuNumber);
        EXPECT_EQ(FindCasinoMenu(record->menuNumber), record) << "numbers are unique";
        EXPECT_TRUE(record->itemWidth == 90 || record->itemWidth == 115);
        EXPECT_EQ(record->itemHeight, 20);
        EXPECT_EQ(record->font, 37);
        // A position of -1, -1 leaves the placing to the parent menu. Those records and menu 0
        // have spare set to 1, the others 0.
        const bool placedByParent = record->x == -1 && record->y == -1;
        EXPECT_EQ(record->spare, placedByParent || record->menuNumber == 0 ? 1 : 0);
        for (const MenuDataRecord::Entry& entry : record->entries)
        {
            if (entry.subMenu != MenuDataRecord::kNoSubMenu)
            {
                EXPECT_NE(FindCasinoMenu(entry.subMenu), nullptr) << entry.text;
            }
        }
    }
    // Adding or removing a menu changes this count, so it must be updated with the table.
    EXPECT_EQ(records, 53);
    EXPECT_EQ(FindCasinoMenu(153), nullptr);
}

TEST_F(CasinoRoomTest, TheLobbyOpensWithItsBarOpenAndTheToggleClosesIt)
{
    LeastRoom& lobby = EnterLeastRoom(Game::kLobby);
    EXPECT_TRUE(Bar().IsVisible());
    EXPECT_EQ(Bar().GetView(), CasinoRoom::kBarView);
    // The toggle sits at the end of the open bar and moves to the window's left edge when the bar
    // closes. Both its plain and its alternate action flip the bar.
    EXPECT_EQ(lobby.GetMenuToggle()->GetX(), 205);
    EXPECT_TRUE(Item(CasinoRoom::kLoansItem)->IsEnabled());
    EXPECT_EQ(lobby.GetChipControls(), nullptr);
    EXPECT_EQ(lobby.GetBetLabel(), nullptr);

    lobby.GetMenuToggle()->DoAction(0);
    EXPECT_FALSE(Bar().IsVisible());
    // The bar's buttons must be hidden along with it.
    EXPECT_FALSE(Bar().GetButton(CasinoMenu::kGamesButton)->IsVisible());
    EXPECT_EQ(lobby.GetMenuToggle()->GetX(), 0);
    lobby.GetMenuToggle()->DoAltAction();
    EXPECT_TRUE(Bar().GetButton(CasinoMenu::kExitButton)->IsVisible());
    EXPECT_EQ(lobby.GetMenuToggle()->GetX(), 205);
}

// The bar's menus by room, off-line and on-line.
TEST_F(CasinoRoomTest, EachRoomShowsItsMenus)
{
    struct Case
    {
        int32_t room;
        bool online;
        int32_t menus[7];
    };
    // Each row lists the menu behind every button from left to right, with -1 for none. On-line
    // the Games menu, number 0, is gone, while a table keeps its own menu: 424 for room 0 and 500
    // for room 4 in both modes.
    const Case cases[] = {
        {Game::kLobby, false, {-1, 0, 422, 100, -1, 105, -1}},
        {0, false, {-1, 0, 424, 101, -1, 110, 151}},
        {2, false, {-1, 0, 422, 100, -1, 114, 154}},
        {4, false, {-1, 0, 500, 100, -1, 118, 156}},
        {7, false, {-1, 0, 505, 100, -1, 124, 159}},
        {Game::kOnlineWaitingRoom, true, {-1, -1, -1, -1, -1, -1, 1000}},
        {0, true, {-1, -1, 424, 1002, 1004, 1015, 1025}},
        {4, true, {-1, -1, 500, 1002, 1004, 1023, 1033}},
    };
    StandInCore core(&chatCommands);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "room " << c.room << (c.online ? " on-line" : ""));
        // The core has to be in place before the room opens, as its presence decides which menus
        // the bar gets.
        TheORVOCore = c.online ? &core : nullptr;
        EnterRoom(c.room);
        for (int32_t button = 0; button < CasinoMenu::kButtons; ++button)
            EXPECT_EQ(MenuOf(button), c.menus[button]) << "button " << button;
    }
    // The last case was on-line, so the core is still set here and the button is named for the
    // chat.
    EXPECT_STREQ(CasinoPopUpButton::HoverTextOf(CasinoMenu::kInternetButton), "Chat");
    // The core lives on this function's stack, so the global pointer must be cleared before the
    // function returns.
    TheORVOCore = nullptr;
}

TEST_F(CasinoRoomTest, TableMenusFollowTheGameAndTheWindow)
{
    EnterRoom(0);
    EXPECT_EQ(std::string(Item(CasinoMenu::kSetupItem)->GetText()), "Blackjack Setup...");
    EXPECT_FALSE(Item(CasinoRoom::kLoansItem)->IsEnabled()) << "loans wait for a human's turn";
    EXPECT_EQ(Item(425)->GetHotKey(), 'H');
    EXPECT_EQ(Item(CasinoRoom::kLoansItem)->GetHotKey(), 'L');
    EnterRoom(3);
    EXPECT_EQ(std::string(Item(CasinoMenu::kSetupItem)->GetText()), "Pai Gow Setup...");

    // Poker: the tutorial character is disabled with the tutorial off, else stored one checked.
    game->GetPlayerRecord(0)->tutorial[4] = 0;
    EnterRoom(4);
    EXPECT_FALSE(Item(CasinoMenu::kTutorialCharacterItem)->IsEnabled());
    game->GetPlayerRecord(0)->tutorial[4] = 1;
    // Word 0 of poker's game block holds the number of the tutorial character; 3 ticks item 608.
    game->GetGameBlock(4, 0)->SetWord(0, 3);
    EnterRoom(4);
    EXPECT_TRUE(Item(608)->IsChecked()) << "Leo";
    EXPECT_TRUE(Item(CasinoRoom::kTutorialModeItem)->IsChecked());

    // The machine rooms' bar is wider and carries the player's name and bank.
    CountingTable& slots = EnterRoom(6);
    EXPECT_EQ(Bar().GetView(), CasinoRoom::kMachineBarView);
    EXPECT_EQ(slots.GetMenuToggle()->GetX(), 334);
    // The bar takes the name and the bank from the gambler it is given, name in text 0 and bank in
    // text 1.
    slots.current = slots.gamblers[0];
    Bar().ShowMachineInfo(slots.current);
    EXPECT_STREQ(Bar().GetMachineText(0)->GetText(), "Ann");
    EXPECT_STREQ(Bar().GetMachineText(1)->GetText(), "$500.00");
    EXPECT_TRUE(Bar().GetMachineText(1)->IsVisible());

    // The mode changes here without the menu, so the tick has to follow the window and not just
    // the clicks on the item.
    GameWindow().EnterFullScreen();
    EXPECT_TRUE(Item(CasinoMenu::kFullScreenItem)->IsChecked());
    EnterRoom(5);
    EXPECT_TRUE(Item(CasinoMenu::kFullScreenItem)->IsChecked()) << "a new bar reads the window";
    Choose(CasinoMenu::kFullScreenItem);
    EXPECT_FALSE(GameWindow().IsFullScreen());
    EXPECT_FALSE(Item(CasinoMenu::kFullScreenItem)->IsChecked());
    Choose(CasinoMenu::kFullScreenItem);
    Choose(CasinoMenu::kFullScreenItem);
    EXPECT_FALSE(GameWindow().IsFullScreen()) << "twice returns to the former mode";
    EXPECT_FALSE(Item(CasinoMenu::kFullScreenItem)->IsChecked());
}

TEST_F(CasinoRoomTest, TournamentPlayLocksHintsTutorialKenoAndLoans)
{
    game->SetTournamentPlay(1);
    CountingTable& table = EnterRoom(0);
    EXPECT_FALSE(Item(CasinoRoom::kHintItem)->IsEnabled());
    EXPECT_FALSE(Item(CasinoRoom::kTutorialModeItem)->IsEnabled());
    EXPECT_FALSE(Bar().GetButton(CasinoMenu::kKenoTicketsButton)->IsEnabled());
    // A modal plane switches the bar's buttons off and its clearing switches them on again. The
    // keno button must stay off through this, because tournament play locks it for a reason of its
    // own.
    table.ModalPlaneSet();
    EXPECT_FALSE(Bar().GetButton(CasinoMenu::kGamesButton)->IsEnabled());
    table.ModalPlaneCleared();
    EXPECT_TRUE(Bar().GetButton(CasinoMenu::kGamesButton)->IsEnabled());
    EXPECT_FALSE(Bar().GetButton(CasinoMenu::kKenoTicketsButton)->IsEnabled());

    table.SetCurrentGambler(table.gamblers[0], 1);
    EXPECT_FALSE(Item(CasinoRoom::kLoansItem)->IsEnabled());
    game->SetTournamentPlay(0);
    // The loans item is worked out when the current gambler is set, so the same gambler is set
    // again after tournament play ends.
    table.SetCurrentGambler(table.gamblers[0], 1);
    EXPECT_TRUE(Item(CasinoRoom::kLoansItem)->IsEnabled());
    table.SetCurrentGambler(table.gamblers[1], 1);
    EXPECT_FALSE(Item(CasinoRoom::kLoansItem)->IsEnabled()) << "the second seat is a computer";

    game->SetTournamentPlay(1);
    EnterLeastRoom(Game::kLobby);
    EXPECT_EQ(game->IsTournamentPlay(), 0) << "the lobby ends tournament play";
}

TEST_F(CasinoRoomTest, PartnersAreFoundAmongTheComputerSeats)
{
    CountingTable& table = EnterRoom(0);
    BoardCharacter* leo = table.gamblers[1]->GetCharacter();
    // The search needs both the character's number and a computer at that seat. Number 4 sits
    // nowhere, and turning seat 1 into a human hides number 3 as well.
    leo->SetCharacter(3, 0);
    game->GetPlayerRecord(1)->seatKind = PlayerRecord::kComputer;
    EXPECT_EQ(game->FindComputerCharacter(3), leo);
    EXPECT_EQ(game->FindComputerCharacter(4), nullptr);
    game->GetPlayerRecord(1)->seatKind = PlayerRecord::kHuman;
    EXPECT_EQ(game->FindComputerCharacter(3), nullptr) << "only computer seats are partners";
}

TEST_F(CasinoRoomTest, HoverLabelAfterTwentyFramesAndGoneWhenAMenuOpens)
{
    EnterRoom(0);
    CasinoPopUpButton& games = *Bar().GetButton(CasinoMenu::kGamesButton);
    kelEvent move;
    move.type = kelEvent::kMouseMove;
    move.x = games.GetX() + 5;
    move.y = games.GetY() + 5;
    move.plane = games.GetPlane();
    games.HandleEvent(move);
    // Nineteen updates with the mouse resting on the button show nothing; the twentieth brings the
    // label.
    for (int frame = 0; frame < 19; ++frame)
        games.Update();
    EXPECT_EQ(games.GetHoverLabel(), nullptr);
    games.Update();
    ASSERT_NE(games.GetHoverLabel(), nullptr);
    EXPECT_EQ(std::string(games.GetHoverLabel()->GetText()), "Games");
    EXPECT_EQ(games.GetHoverLabel()->GetY(), games.GetY() - 18);

    // Opening another button's menu removes the label, and while a menu is open a direct request
    // for one is ignored too.
    Bar().GetButton(CasinoMenu::kHelpButton)->DoAction(0);
    games.ShowHoverLabel();
    EXPECT_EQ(games.GetHoverLabel(), nullptr);
}

TEST_F(CasinoRoomTest, BetDisplayStandsByItsDigits)
{
    struct Case
    {
        int32_t room;
        Money bet;
        const char* text;
        int32_t x;
    };
    // Each digit past the first moves the text 8 to the left, while signs don't count: $5 has one
    // digit and stands at 615, $5.00 has three and stands at 599, $1,234 has four and stands at
    // 591. Cents show at the machines and for an empty bet.
    const Case cases[] = {
        {0, {5, 0}, "$5", 615},
        {6, {5, 0}, "$5.00", 599},
        {0, {0, 0}, "$0.00", 599},
        {0, {1234, 0}, "$1,234", 591},
    };
    for (const Case& c : cases)
    {
        CountingTable& table = EnterRoom(c.room);
        Gambler& ann = *table.gamblers[0];
        ann.SetBet(c.bet);
        // The bet is set first, because making the gambler current is what brings the display up
        // to date.
        table.SetCurrentGambler(&ann, 1);
        EXPECT_STREQ(table.GetBetAmountText()->GetText(), c.text);
        EXPECT_EQ(table.GetBetAmountText()->GetX(), c.x) << c.text;
        EXPECT_TRUE(table.GetBetLabel()->IsVisible());
    }
    CountingTable& poker = EnterRoom(4);
    EXPECT_EQ(poker.GetBetLabel(), nullptr);
}

TEST_F(CasinoRoomTest, ChoosingAGameLeavesTheTableWithNewStakes)
{
    // The computer player added at seat 2 shows that leaving for another game opens computer seats
    // again.
    game->GetPlayerRecord(2)->seatKind = PlayerRecord::kComputer;
    CountingTable& table = EnterRoom(0);
    // With a round in progress the choice must ask first; the Yes queued below lets it go through.
    table.betweenRounds = 0;
    platform.QueueAnswer(IDYES);
    ChooseUnder(5, 52, 60);
    EXPECT_EQ(LastCaption(), "Leaving");
    EXPECT_EQ(platform.GetBoxes().back().text,
              "You have a game of Blackjack in progress.  Leaving now would forfeit any bets "
              "currently on the table.  Are you sure you want to leave?");
    EXPECT_EQ(table.leaves, 1);
    EXPECT_EQ(game->GetPlayerRecord(2)->seatKind, PlayerRecord::kOpenSeat);
    // The variant goes into word 4 of poker's game block, while the last item on the path gives
    // the stakes of $10.
    EXPECT_EQ(game->GetGameBlock(4, 0)->GetWord(4), 1) << "Omaha Hold'em";
    EXPECT_EQ(game->GetTableStakes(), 10);
    EXPECT_EQ(game->GetRequestedRoom(), 4);

    // A No keeps the table.
    CountingTable& again = EnterRoom(0);
    // Refusing must leave no trace: the table is not left and no room is requested.
    again.betweenRounds = 0;
    platform.QueueAnswer(IDNO);
    ChooseUnder(6, -1, 26);
    EXPECT_EQ(again.leaves, 0);
    EXPECT_EQ(game->GetRequestedRoom(), Game::kNoRoom);

    // Between rounds no question is expected, so no answer is queued. The stakes of 10 are still
    // those from the poker choice.
    again.betweenRounds = 1;
    ChooseUnder(3, -1, 86);
    EXPECT_EQ(game->GetRequestedRoom(), 2);
    EXPECT_EQ(game->GetTableStakes(), 10) << "the keno room keeps the stakes";

    // For the machines the path picks a machine and a denomination in place of table stakes.
    // Denomination 0 is a real choice, the quarter machines, and not a missing value.
    EnterRoom(5);
    ChooseUnder(8, 36, 73);
    EXPECT_EQ(game->GetVideoPokerMachine(), 7) << "Wild Country";
    EXPECT_EQ(game->GetVideoPokerDenomination(), 25);
    ChooseUnder(7, 77, 79);
    EXPECT_EQ(game->GetSlotMachine(), 11) << "Progressive";
    EXPECT_EQ(game->GetSlotDenomination(), 0);
    EXPECT_EQ(game->GetRequestedRoom(), 6);
}

TEST_F(CasinoRoomTest, ATournamentNeedsAThousandDollars)
{
    CountingTable& table = EnterRoom(0);
    // One dollar short of the limit, so the refusal is tested at its edge.
    table.gamblers[0]->GetBank()->SetAmount(MakeMoney(999, 0));
    ChooseUnder(6, -1, 29);
    EXPECT_EQ(LastCaption(), "Tournament Play");
    EXPECT_EQ(platform.GetBoxes().back().text, "You need at least $1,000 to play in a tournament.");
    EXPECT_EQ(table.leaves, 0);
    EXPECT_EQ(game->GetRequestedRoom(), Game::kNoRoom);

    // What the player has on the table counts.
    table.onTable = MakeMoney(1, 0);
    ChooseUnder(6, -1, 29);
    EXPECT_EQ(game->GetRequestedRoom(), 5);
    EXPECT_EQ(game->IsTournamentPlay(), 1);
    EXPECT_EQ(game->GetTableStakes(), -1);
}

TEST_F(CasinoRoomTest, OnlyOnePlayerMaySitDownAtPoker)
{
    // Bob has to be planned before the room opens, so that two humans are seated when poker is
    // chosen. The No must keep him signed in.
    PlanHuman(1, "Bob", MakeMoney(100, 0), 2);
    EnterRoom(0);
    platform.QueueAnswer(IDNO);
    ChooseUnder(5, 51, 59);
    EXPECT_EQ(LastCaption(), "Too Many Players");
    EXPECT_EQ(
        platform.GetBoxes().back().text,
        "Only Ann can play Poker. Other players will be signed out. Do you wish to continue?");
    EXPECT_EQ(game->GetRequestedRoom(), Game::kNoRoom);
    EXPECT_TRUE(game->GetPlayerRecord(1)->IsHuman());
}

TEST_F(CasinoRoomTest, LeavingGoesToTheLobbyOrTheWaitingRoom)
{
    CountingTable& table = EnterRoom(1);
    Choose(162);
    EXPECT_EQ(table.leaves, 1);
    EXPECT_EQ(game->GetRequestedRoom(), Game::kLobby);

    // Made with new and not deleted here, because leaving the waiting room ends the session and
    // clears TheORVOCore. A core on the stack, as in the menu test above, would not do.
    auto* core = new StandInCore(&chatCommands);
    TheORVOCore = core;
    EnterRoom(4);
    Choose(1034);
    EXPECT_EQ(game->GetRequestedRoom(), Game::kOnlineWaitingRoom);
    // Chat items pass to the core as command numbers: item 1006 arrives as 40079 and item 1014 as
    // 40089.
    Choose(1006);
    Choose(1014);
    EXPECT_EQ(chatCommands, (std::vector<int32_t>{40079, 40089}));

    // From a table the way out leads to the waiting room, with the session kept; from the waiting
    // room it leads to the lobby.
    EnterRoom(Game::kOnlineWaitingRoom);
    Choose(1001);
    EXPECT_EQ(TheORVOCore, nullptr) << "the session has ended";
    EXPECT_EQ(game->GetRequestedRoom(), Game::kLobby);
}

TEST_F(CasinoRoomTest, ExitAsksAndLeavesByTheClosingRoom)
{
    EnterLeastRoom(Game::kLobby);
    // In the lobby the Exit button asks at once. At a table it opens a menu, and the question
    // comes with the item chosen there.
    platform.QueueAnswer(IDNO);
    Bar().GetButton(CasinoMenu::kExitButton)->DoAction(0);
    EXPECT_EQ(LastCaption(), "Quitting");
    EXPECT_EQ(game->GetRequestedRoom(), Game::kNoRoom);

    CountingTable& table = EnterRoom(0);
    Bar().GetButton(CasinoMenu::kExitButton)->DoAction(0);
    EXPECT_TRUE(Bar().GetButton(CasinoMenu::kExitButton)->GetMenu()->IsShown())
        << "at a table the Exit menu opens";
    platform.QueueAnswer(IDYES);
    Choose(CasinoPopUpMenu::kExitItem);
    EXPECT_EQ(table.leaves, 1) << "the table is left before quitting";
    EXPECT_EQ(game->GetRequestedRoom(), kelGame::kClosingRoom);
}

TEST_F(CasinoRoomTest, HelpOpensTopicsAndNamesWhatIsNotHere)
{
    // The pages are written first so that the help items have files to open; their names end in
    // the topic's number.
    std::filesystem::create_directory(folder.Path() / "help");
    for (const char* page : {"topic1.html", "topic2.html"})
        folder.Write(std::string("help/") + page, "<p>help</p>");
    EnterRoom(0);
    Choose(106);
    Choose(111);
    ASSERT_EQ(platform.GetHelpOpened().size(), 2u);
    EXPECT_EQ(fs::path(platform.GetHelpOpened()[1]).filename(), "topic2.html") << "blackjack";
    Choose(126);
    EXPECT_EQ(platform.GetBoxes().back().text,
              "The Setup Wizard is not part of this edition of the game.");
    Choose(CasinoPopUpMenu::kFaceMakerItem);
    EXPECT_EQ(LastCaption(), "The Face Maker");

    // The item flips the flag of the current game only, here entry 0 of the first player's record,
    // and its tick follows.
    Choose(CasinoRoom::kTutorialModeItem);
    EXPECT_EQ(game->GetPlayerRecord(0)->tutorial[0], 0);
    EXPECT_FALSE(Item(CasinoRoom::kTutorialModeItem)->IsChecked());

    // The character items work as one group: choosing 601 stores character 7 in the game block and
    // ticks the item, and choosing 610 takes that tick away.
    EnterRoom(4);
    Choose(601);
    EXPECT_EQ(game->GetGameBlock(4, 0)->GetWord(0), 7) << "Anna";
    EXPECT_TRUE(Item(601)->IsChecked());
    Choose(610);
    EXPECT_FALSE(Item(601)->IsChecked());

    EnterLeastRoom(Game::kLobby);
    Choose(107);
    EXPECT_EQ(game->GetRequestedRoom(), Game::kCreditsRoom);
}

// A tournament table's limits follow the starting bank the tournament dialog stored: the
// minimum by the bank, the maximum the bank itself.
TEST_F(CasinoRoomTest, TournamentLimitsFollowTheStartingBank)
{
    CountingTable& table = EnterRoom(0);
    game->SetTableStakes(TableLimits::kTournamentStakes);
    game->SetTournamentPlay(1);
    // The minimum is a hundredth of the starting bank in these cases: 25,000 gives 250. The stakes
    // and the tournament flag are set first, as the limits depend on them.
    const std::pair<int32_t, int32_t> cases[] = {{1'000, 10}, {25'000, 250}, {500'000, 5'000}};
    for (const auto& [buyIn, minimum] : cases)
    {
        table.SetTournament(5, MakeMoney(buyIn, 0), 0, 1);
        EXPECT_EQ(table.GetMinimumBet(), minimum) << buyIn;
        EXPECT_EQ(table.GetTableMaximum(), buyIn);
    }
    game->SetTournamentPlay(0);
}

TEST_F(CasinoRoomTest, PlayersCannotChangeDuringARoundOrATournament)
{
    CountingTable& table = EnterRoom(0);
    table.betweenRounds = 0;
    Choose(104);
    EXPECT_EQ(platform.GetBoxes().back().text,
              "You can't change players while a game is in progress.");
    // The round is over now, so the second refusal can only come from the tournament.
    table.betweenRounds = 1;
    game->SetTournamentPlay(1);
    Choose(104);
    EXPECT_EQ(platform.GetBoxes().back().text,
              "You can't change players while a tournament is in progress.");
    EXPECT_TRUE(Bar().GetButton(CasinoMenu::kOptionsButton)->IsEnabled());
}

TEST_F(CasinoRoomTest, AppliedSettingsShareTheBankOfOnePersonAtTwoSeats)
{
    CountingTable& table = EnterRoom(0);
    std::array<PlayerRecord, Game::kSeats> records;
    // The settings work on copies of the seat records, and ApplyOptions compares them with the
    // game's own to find out what changed.
    for (int32_t seat = 0; seat < Game::kSeats; ++seat)
        records[seat] = *game->GetPlayerRecord(seat);
    table.ApplyOptions(records.data());
    EXPECT_EQ(table.leaves, 0) << "an unchanged line-up stays";
    EXPECT_EQ(table.clears, 0);

    // Ann now holds seats 0 and 1. The copy must keep seat 1's own character and seat number, or
    // two records would claim the same character and place.
    records[1] = records[0];
    records[1].character = game->GetPlayerRecord(1)->character;
    records[1].seatNumber = 1;
    table.ApplyOptions(records.data());
    EXPECT_EQ(table.leaves, 1);
    EXPECT_EQ(table.clears, 1);
    // The two seats share one bank object and not two equal amounts. So $321 set at seat 1 reaches
    // Ann's file and also the plaque at seat 0.
    EXPECT_EQ(table.gamblers[1]->GetBank(), table.gamblers[0]->GetBank());
    table.gamblers[1]->GetBank()->SetAmount(MakeMoney(321, 0));
    EXPECT_EQ(FileBank("Ann").dollars, 321);
    EXPECT_STREQ(table.gamblers[0]->GetCharacter()->GetPlaque()->GetSecondLine()->GetText(),
                 "$321.00");
}

TEST_F(CasinoRoomTest, KenoWinningsRepayALoanAndRaiseTheCreditLevel)
{
    EnterRoom(2);
    PlayerRecord& ann = *game->GetPlayerRecord(0);
    ann.loanOutstanding = 1;
    // $9,000 and $2,000 of winnings make $11,000; the loan of $2,500 comes off and leaves $8,500.
    ann.bank = MakeMoney(9'000, 0);
    ann.unpaidKenoWinnings = 2'000;
    game->CreditKenoWinnings(0);
    EXPECT_EQ(ann.loanOutstanding, 0);
    EXPECT_EQ(ann.bank.dollars, 8'500) << "the first loan of $2,500 is taken back";
    EXPECT_EQ(LastCaption(), "Loans") << "the repay notice, answered by the platform";

    // $8,500 and $50,000 make $58,500. No loan is open now, so nothing is held back and the bank
    // passes the mark for a higher credit level.
    ann.unpaidKenoWinnings = 50'000;
    game->CreditKenoWinnings(0);
    EXPECT_EQ(ann.creditLevel, 2);
    EXPECT_EQ(LastCaption(), "Credit Extended!") << "at keno the card waits in a loop of its own";
    EXPECT_EQ(FileBank("Ann").dollars, 58'500);
}

TEST_F(CasinoRoomTest, LeavingATableWritesItsPlayersFiles)
{
    CountingTable& table = EnterRoom(0);
    // Only the record in memory changes here. The write to the file comes with the change of room,
    // which also clears the record's pointer to the character that went with the table.
    game->GetPlayerRecord(0)->bank = MakeMoney(777, 0);
    EnterLeastRoom(Game::kLobby);
    EXPECT_EQ(FileBank("Ann").dollars, 777);
    EXPECT_EQ(game->GetPlayerRecord(0)->character, nullptr);
    (void)table;
}

// The kit's table played by the mouse: a chip is chosen and dropped on a bet area, the limits
// refuse with their messages, and a settlement pays into the player's file; a picture is kept
// after every step.
TEST_F(CasinoRoomTest, AKitTableIsPlayedByScriptedClicks)
{
    CountingTable& table = EnterRoom(0);
    Gambler& ann = *table.gamblers[0];
    table.current = &ann;
    table.SetCurrentGambler(&ann, 1);
    table.Controls().Enable();
    std::vector<std::filesystem::path> dumps;
    // Orders a picture for the next frame and then runs that frame. The order matters, since a
    // dump asked for after the frame would wait for a later one.
    const auto step = [&](const char* name)
    {
        dumps.push_back(folder.Path() / (std::string(name) + ".png"));
        platform.AddDump(platform.GetFramesRun() + 1, dumps.back().string());
        RunOneFrame(*game);
    };

    Click(table, 502, 452); // the $5 chip
    EXPECT_STREQ(table.GetBetAmountText()->GetText(), "$5");
    step("chip");
    ClickArea(table, 0);
    // This reference is kept for the settlement at the end, so the refused drops in between must
    // leave the bet in place.
    CasinoBet& bet = *table.areas[0]->GetBet(0, 0);
    EXPECT_EQ(bet.GetDollars(), 5);
    // The stake leaves the bank when the chips are dropped: $500 less $5.
    EXPECT_STREQ(ann.GetCharacter()->GetPlaque()->GetSecondLine()->GetText(), "$495.00");
    step("dropped");

    // Sixty clicks ask for $1,500, far more than the $495 left in the bank.
    for (int i = 0; i < 60; ++i)
        Click(table, 578, 428); // the $25 chip, up to the table's maximum
    EXPECT_EQ(ann.GetBet().dollars, 495) << "the chips stop at the bank";
    // Setting the bet directly goes round the limits the chips keep, so the drop itself has to
    // refuse: first $1,000 against a bank of $495, then 25 cents as below the minimum.
    ann.SetBet(MakeMoney(1000, 0));
    ClickArea(table, 0);
    EXPECT_EQ(LastCaption(), "Bank Exceeded");
    ann.SetBet(MakeMoney(0, 25));
    ClickArea(table, 1);
    EXPECT_EQ(LastCaption(), "Min Bet");
    step("refused");

    // At 1 to 1 the $5 stake comes back with $5 won, so $495 becomes $505, in the bank and in the
    // file alike. The refused drops took nothing.
    bet.SetOdds(1, 1);
    bet.Settle(CasinoBet::kWon, 0);
    EXPECT_EQ(ann.GetBank()->GetAmount().dollars, 505);
    EXPECT_EQ(FileBank("Ann").dollars, 505);
    step("settled");
    for (const auto& dump : dumps)
        EXPECT_GT(std::filesystem::file_size(dump), 0u) << dump;
}
} // namespace
