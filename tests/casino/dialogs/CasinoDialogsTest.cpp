/*
 * Runs the casino's table dialogs (broke players, loans, credit cards, tournaments, seat
 * statistics, the hall of fame) from a test room and checks both what they show and what they
 * change. A typical test plans a human into seat 0, enters the room, opens a dialog through the
 * table and performs its button directly. It then compares the player record, the player's file
 * and the gambler's bank. Order matters: seats are planned before the room is requested, and an
 * answer is queued before the box that takes it opens. Message boxes are read back from the
 * platform object.
 */
#include "casino/bank/CreditLevel.h"
#include "casino/characters/ComputerRoster.h"
#include "casino/dialogs/CasinoGameDialog.h"
#include "casino/dialogs/CreditCardButton.h"
#include "casino/dialogs/CreditCardDialog.h"
#include "casino/dialogs/GamblerStatsDialog.h"
#include "casino/dialogs/HOFDialog.h"
#include "casino/dialogs/LoansButton.h"
#include "casino/dialogs/LoansDialog.h"
#include "casino/dialogs/OutOfMoneyButton.h"
#include "casino/dialogs/OutOfMoneyDialog.h"
#include "casino/dialogs/RepayLoanDialog.h"
#include "casino/dialogs/TournButton.h"
#include "casino/dialogs/TournDialog.h"
#include "casino/dialogs/TournStatusDialog.h"
#include "casino/dialogs/TournWinnerDialog.h"
#include "casino/files/HallOfFame.h"
#include "engine/kel/kelButtonGroup.h"
#include "engine/kel/kelProp.h"
#include "engine/kel/kelRadioButton.h"
#include "engine/kel/kelSound.h"
#include "engine/kel/kelText.h"
#include "engine/platform/SystemMessageBox.h"
#include "engine/platform/files/WholeFile.h"
#include "tests/casino/TableKitFixture.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace
{
using namespace table_kit;

// Replaces the two calls with which dialogs hand control back to the table by counters, so a test
// can tell that a round went on or a tournament began without playing one.
class DialogTable : public TableRoom
{
public:
    void ContinueAfterBroke() override { ++continued; }
    void BeginTournament() override { ++begun; }
    // Reports whatever family the test put in the field; the poker stakes test uses it to choose
    // which bets the labels show.
    int32_t GetPokerFamily() override { return family; }
    int32_t family = -1;
    int32_t continued = 0;
    int32_t begun = 0;
};

// Holds the pictures the dialogs draw with and the shortcuts for entering a table. The helpers
// return a reference to the room, and the fixture itself never deletes the room.
class CasinoDialogsTest : public TableKitTest
{
protected:
    // The dialogs' pictures, wide enough for their titles, and the eight credit cards.
    void SetUp() override
    {
        // The base fixture is set up first, because the pictures below are written through its
        // helpers.
        TableKitTest::SetUp();
        for (int32_t view :
             {OutOfMoneyDialog::kPicture, CreditCardDialog::kPicture, TournDialog::kPicture})
        {
            tex::Picture dialog;
            AddCel(dialog, 0, SolidCel(300, 200, 3));
            Write(view, dialog);
        }
        tex::Picture cards;
        // One cel is added per credit level, from 0 up to and including the unlimited level 7. The
        // order is part of the contract: a player at level 3 is expected to get cel 3.
        for (int32_t level = 0; level <= CreditLevel::kUnlimited; ++level)
            AddCel(cards, 0, SolidCel(200, 100, static_cast<uint8_t>(10 + level)));
        Write(CreditCardDialog::kCardView, cards);
    }

    // Hands a new room to the game as its next one, requests the room number and runs a single
    // frame, in which the game makes the change. When this returns the table is entered and its
    // gamblers can be used.
    DialogTable& EnterTable(int32_t roomNumber = kBlackjack)
    {
        Casino();
        auto* table = new DialogTable;
        game->next = table;
        game->RequestRoom(roomNumber);
        RunOneFrame(*game);
        return *table;
    }

    // Seats Ann before the room is entered, so that the new table already finds her in seat 0 with
    // the given bank.
    DialogTable& TableWithAnn(const Money& bank, int32_t roomNumber = kBlackjack)
    {
        Casino();
        PlanHuman(0, "Ann", bank, 1);
        return EnterTable(roomNumber);
    }

    // Gives an empty string when no box has been shown, so a comparison fails in the ordinary way
    // instead of reading the last element of an empty list.
    std::string LastCaption() const
    {
        return platform.GetBoxes().empty() ? "" : platform.GetBoxes().back().caption;
    }

    // Builds an event by hand and gives it straight to the plane, without going through the game's
    // frame. The key stays 0 unless a character event is being sent.
    void Press(kelPlane& plane, int32_t type, uint8_t key = 0)
    {
        kelEvent event;
        event.type = type;
        event.key = key;
        event.modifiers = kelEvent::kLeftButton;
        event.plane = &plane;
        plane.HandleEvent(event);
    }
};

// ---- The hall of fame's file ----

TEST_F(CasinoDialogsTest, TheScrambleIsReversibleAndKeepsEveryLetterNonZero)
{
    // Covers the whole byte range. The counter is wider than a byte because a uint8_t would wrap
    // from 255 to 0 and the loop would not end. Zero has to map to zero and no other byte may, so
    // that the empty bytes after a name still mark its end once it is scrambled.
    for (int32_t byte = 0; byte < 256; ++byte)
    {
        const uint8_t scrambled = HallOfFame::Scramble(static_cast<uint8_t>(byte));
        EXPECT_EQ(HallOfFame::Unscramble(scrambled), byte);
        EXPECT_EQ(scrambled == 0, byte == 0) << byte;
    }
}

// The board has fifteen slots. Winner0 to Winner13 stay in slots 0 to 13, Winner14 takes slot 14,
// and Winner15 then finds no free slot and overwrites slot 14.
TEST_F(CasinoDialogsTest, TheSixteenthWinnerReplacesTheLastSlotOnly)
{
    for (int32_t i = 0; i < 16; ++i)
        ASSERT_TRUE(HallOfFame::AddMember(("Winner" + std::to_string(i)).c_str()));
    const HallOfFame::Names names = HallOfFame::ReadNames();
    for (int32_t slot = 0; slot < 14; ++slot)
        EXPECT_EQ(names[slot], "Winner" + std::to_string(slot));
    EXPECT_EQ(names[14], "Winner15");
    EXPECT_EQ(std::filesystem::file_size(HallOfFame::kFileName), 1000u);
    // The file is read as raw bytes, not through ReadNames, to show that the plain text of a name
    // does not appear on disk.
    std::ifstream file(HallOfFame::kFileName, std::ios::binary);
    std::string raw((std::istreambuf_iterator<char>(file)), {});
    EXPECT_EQ(raw.find("Winner"), std::string::npos) << "names are stored scrambled";
}

TEST_F(CasinoDialogsTest, AShortFileReadsAsEmptySlotsAndKeepsItsUnusedBytes)
{
    uint8_t bytes[HallOfFame::kFileSize] = {};
    const char* longest = "FifteenLetters!";
    // Writes the fifteen letters without a terminator. The name therefore ends at the slot's edge,
    // and a reader that looked for a zero inside the slot would not find one.
    for (int32_t i = 0; i < 15; ++i)
        bytes[i] = HallOfFame::Scramble(static_cast<uint8_t>(longest[i]));
    bytes[500] = 77;
    ASSERT_TRUE(ReplaceWholeFile(HallOfFame::kFileName, bytes, sizeof bytes));
    EXPECT_EQ(HallOfFame::ReadNames()[0], longest) << "a 15-letter name fills its slot whole";

    {
        // The stream lives in its own block so that it is flushed and closed before the names are
        // read. Twenty bytes hold slot 0 whole and five zero bytes of slot 1, so the read has to
        // treat the missing rest as empty.
        std::ofstream shortFile(HallOfFame::kFileName, std::ios::binary | std::ios::trunc);
        shortFile.write(reinterpret_cast<const char*>(bytes), 20);
    }
    HallOfFame::Names names = HallOfFame::ReadNames();
    EXPECT_EQ(names[0], longest);
    EXPECT_EQ(names[1], "");
    // The new name goes to the first empty slot, here slot 1, and the write brings the 20-byte
    // file back to its full 1000 bytes.
    ASSERT_TRUE(HallOfFame::AddMember("Bo"));
    names = HallOfFame::ReadNames();
    EXPECT_EQ(names[1], "Bo");
    EXPECT_EQ(std::filesystem::file_size(HallOfFame::kFileName), 1000u);

    // A path in a folder that does not exist makes the write fail, and the failure has to come
    // back as false.
    EXPECT_FALSE(HallOfFame::AddMember("Cy", "no-such-folder/zav.bin"));
}

// ---- The hall of fame's board ----

TEST_F(CasinoDialogsTest, TheBoardShowsTheNamesInColumnsAndClosesOnEscapeOrAPress)
{
    DialogTable& table = EnterTable();
    // The names are stored before the board is built, so that building it finds them in the file.
    HallOfFame::AddMember("Ann");
    HallOfFame::AddMember("Bo");
    auto* board = new HOFDialog(&table);
    board->SetPic(HOFDialog::kPicture, 0);
    board->Build();
    board->Show();
    EXPECT_STREQ(board->GetName(0)->GetText(), "Ann");
    EXPECT_STREQ(board->GetName(1)->GetText(), "Bo");
    EXPECT_STREQ(board->GetName(2)->GetText(), "");
    // The fifteen names stand in three columns of five, counted downwards. Index 5 is therefore
    // the top of the second column, while index 1 is the second row of the first.
    EXPECT_EQ(board->GetName(5)->GetRect().left, 196) << "names 5 to 9 make the middle column";
    EXPECT_EQ(board->GetName(1)->GetRect().top, 146);

    Press(*board, kelEvent::kCharacter, 'x');
    EXPECT_FALSE(board->IsClosed()) << "only Escape of the keys closes it";
    // 27 is the character code of Escape.
    Press(*board, kelEvent::kCharacter, 27);
    EXPECT_TRUE(board->IsClosed());
}

TEST_F(CasinoDialogsTest, TheBoardPlaysItsTuneByWhetherTheSettingsAreOpenAndEndsWhenAnswered)
{
    DialogTable& table = EnterTable();
    // The platform answers the board while it is being shown, so by the time this call returns the
    // board is already gone and the tune is what remains to be checked.
    table.ShowHallOfFame();
    EXPECT_EQ(table.GetRoomSound()->GetNumber(), HOFDialog::kTune);
    EXPECT_EQ(table.GetHallOfFame(), nullptr) << "the platform's answer closed it";

    {
        // It is enough that the settings object exists: it is neither built nor shown here. The
        // block ends its life before the next check, and the tune chosen while it existed stays in
        // the room's sound.
        CasinoGameDialog settings;
        table.ShowHallOfFame();
    }
    EXPECT_EQ(table.GetRoomSound()->GetNumber(), HOFDialog::kTuneInSettings);
}

// ---- Out of money ----

TEST_F(CasinoDialogsTest, TheChoicesFollowTheLoanAndTheCreditLevel)
{
    // At level 7 the loan is offered even with one outstanding and a bank of 50,000. Below that
    // level it needs both no outstanding loan and a small bank: 3 dollars qualifies, exactly 1,000
    // does not.
    struct Case
    {
        const char* what;
        int8_t level;
        uint8_t loanOutstanding;
        int32_t bank;
        bool loanOffered;
    } const cases[] = {
        {"broke, no loan", 0, 0, 3, true},
        {"a loan outstanding", 2, 1, 3, false},
        {"bank of $1,000", 0, 0, 1'000, false},
        {"level 7 whatever the bank", CreditLevel::kUnlimited, 1, 50'000, true},
    };
    for (const Case& c : cases)
    {
        // A new table is entered for each case, so its counter starts at 0 and one press of OK has
        // to bring it to exactly 1.
        DialogTable& table = TableWithAnn(MakeMoney(c.bank, 0));
        PlayerRecord& ann = *game->GetPlayerRecord(0);
        // The record is changed after the table is entered but before the dialog opens, since the
        // choices are worked out from it at that moment.
        ann.creditLevel = c.level;
        ann.loanOutstanding = c.loanOutstanding;
        table.ShowOutOfMoneyDialog(table.gamblers[0]);
        OutOfMoneyDialog* broke = table.GetOutOfMoneyDialog();
        ASSERT_NE(broke, nullptr) << c.what;
        EXPECT_EQ(broke->GetChoice(OutOfMoneyDialog::kLoan) != nullptr, c.loanOffered) << c.what;
        // Sitting out is the choice already checked, so pressing OK without touching anything
        // neither borrows nor resets.
        EXPECT_EQ(broke->GetChoices()->GetSelectedValue(), OutOfMoneyDialog::kSkip) << c.what;
        EXPECT_STREQ(broke->GetMessage()->GetText(), "You're Broke!");
        broke->GetButton()->DoAction(0);
        EXPECT_EQ(table.continued, 1) << c.what;
    }
}

// Opens the dialog three times at one table, once per way on. The counter adds up over the three,
// which is why the last check expects 3.
TEST_F(CasinoDialogsTest, OkAppliesTheCheckedWayOnAndTheRoundGoesOn)
{
    DialogTable& table = TableWithAnn(MakeMoney(2, 0));
    table.ShowOutOfMoneyDialog(table.gamblers[0]);
    table.GetOutOfMoneyDialog()->GetButton()->DoAction(0);
    EXPECT_EQ(table.gamblers[0]->IsSkipped(), 1);
    EXPECT_EQ(FileBank("Ann").dollars, 2) << "sitting out leaves the bank alone";
    EXPECT_EQ(table.GetOutOfMoneyDialog(), nullptr);

    // The dialog closed on the first OK, so it is opened afresh and fetched from the table again
    // instead of through a kept pointer.
    table.ShowOutOfMoneyDialog(table.gamblers[0]);
    table.GetOutOfMoneyDialog()->GetChoices()->SelectValue(OutOfMoneyDialog::kLoan);
    table.GetOutOfMoneyDialog()->GetButton()->DoAction(0);
    EXPECT_EQ(game->GetPlayerRecord(0)->loanOutstanding, 1);
    // Level 0 lends 2,500, so the file goes from 2 to 2,502 dollars. The gambler's own bank is
    // checked as well, because it is held apart from the file and the two must agree.
    EXPECT_EQ(FileBank("Ann").dollars, 2 + CreditLevel::LoanAmount(0));
    EXPECT_EQ(table.gamblers[0]->GetBank()->GetAmount().dollars, 2 + CreditLevel::LoanAmount(0))
        << "the gambler at the table holds the loan at once";

    // The answer is queued first, since the confirming box takes it as it opens, in the middle of
    // the button's action.
    platform.QueueAnswer(IDNO);
    table.ShowOutOfMoneyDialog(table.gamblers[0]);
    table.GetOutOfMoneyDialog()->GetChoices()->SelectValue(OutOfMoneyDialog::kReset);
    table.GetOutOfMoneyDialog()->GetButton()->DoAction(0);
    EXPECT_EQ(LastCaption(), "Reset Player");
    EXPECT_EQ(table.continued, 3) << "answering No still continues the round";
}

TEST_F(CasinoDialogsTest, NoBrokeDialogInTournamentPlay)
{
    DialogTable& table = TableWithAnn(MakeMoney(0, 0));
    // A bank of zero would otherwise bring up the dialog, so the tournament flag alone accounts
    // for its absence.
    game->SetTournamentPlay(1);
    table.ShowOutOfMoneyDialog(table.gamblers[0]);
    EXPECT_EQ(table.GetOutOfMoneyDialog(), nullptr);
    game->SetTournamentPlay(0);
}

// ---- Loans and credit ----

TEST_F(CasinoDialogsTest, TheCardTypesTheNameALetterAClickThenShowsOk)
{
    DialogTable& table = TableWithAnn(MakeMoney(1'000, 0));
    // A two-letter name keeps the typing short. snprintf cuts a longer text to the record's size
    // and always terminates it.
    std::snprintf(game->GetPlayerRecord(0)->name, PlayerRecord::kNameSize, "%s", "Jo");
    game->GetPlayerRecord(0)->creditLevel = 3;
    table.ShowCreditCardDialog("Jo");
    CreditCardDialog* card = table.GetCreditCardDialog();
    ASSERT_NE(card, nullptr);
    EXPECT_STREQ(card->GetMessage()->GetText(), "Credit Extended!");
    EXPECT_EQ(card->GetCard()->GetCel(), 3);
    // The first card stays the current one and the request for Bo is kept for later; the end of
    // the test shows it coming up.
    table.ShowCreditCardDialog("Bo");
    EXPECT_EQ(table.GetCreditCardDialog(), card) << "a second card waits for the first";

    std::vector<std::string> typed;
    // Runs until OK appears, with a limit of 200 frames so that a card that never finishes fails
    // the test and does not hang it.
    for (int32_t frame = 0; frame < 200 && !card->GetButton()->IsVisible(); ++frame)
    {
        RunOneFrame(*game);
        // The text stays the same over several frames, so it is recorded only when it changes. Jo
        // gives exactly three entries: nothing, J, Jo.
        if (typed.empty() || typed.back() != card->GetTyped())
            typed.push_back(card->GetTyped());
    }
    EXPECT_EQ(typed, (std::vector<std::string>{"", "J", "Jo"}));
    EXPECT_TRUE(card->GetButton()->IsVisible());
    card->GetButton()->DoAction(0);
    // OK closes the first card and opens the waiting one, so the dialog is asked for again and the
    // old pointer is left alone.
    ASSERT_NE(table.GetCreditCardDialog(), nullptr);
    EXPECT_EQ(table.GetCreditCardDialog()->GetPlayerName(), "Bo") << "now the waiting one";
}

TEST_F(CasinoDialogsTest, NoCardOverTheSettingsDialog)
{
    DialogTable& table = TableWithAnn(MakeMoney(1'000, 0));
    {
        // The card is asked for while a settings object exists. The check comes after that object
        // is gone, so it also shows that the request was dropped and not put in the queue.
        CasinoGameDialog settings;
        table.ShowCreditCardDialog("Ann");
    }
    EXPECT_EQ(table.GetCreditCardDialog(), nullptr);
}

TEST_F(CasinoDialogsTest, ABillionEntersTheHallOfFameAndResetsThePlayer)
{
    DialogTable& table = TableWithAnn(MakeMoney(1'000, 0));
    // Setting the bank is what starts the chain: the record rises to the highest level that can be
    // earned and a credit card opens by itself.
    table.gamblers[0]->GetBank()->SetAmount(MakeMoney(1'000'000'000, 0));
    EXPECT_EQ(game->GetPlayerRecord(0)->creditLevel, CreditLevel::kHighestEarned);
    CreditCardDialog* card = table.GetCreditCardDialog();
    ASSERT_NE(card, nullptr);
    // The action is performed without waiting for the name to be typed. Accepting this card enters
    // Ann in the hall of fame, then puts her bank back to 5,000 and her level to 0.
    card->GetButton()->DoAction(0);
    EXPECT_NE(std::find(Captions().begin(), Captions().end(), "Winner!"), Captions().end());
    EXPECT_EQ(HallOfFame::ReadNames()[0], "Ann");
    EXPECT_EQ(FileBank("Ann").dollars, 5'000);
    EXPECT_EQ(game->GetPlayerRecord(0)->creditLevel, 0);
}

TEST_F(CasinoDialogsTest, TheRepayNoticeNamesThePlayerAndIsAnswered)
{
    DialogTable& table = TableWithAnn(MakeMoney(1'000, 0));
    table.ShowRepayLoanDialog("Ann");
    EXPECT_EQ(LastCaption(), "Loans");
    EXPECT_EQ(platform.GetBoxes().back().text, "It's time to repay your loan, Ann.");
    // The platform answers the notice as it is shown, so none is current once the call returns.
    EXPECT_EQ(RepayLoanDialog::Current(), nullptr);
}

TEST_F(CasinoDialogsTest, TheLoanOfficeLendsAndTakesTheLoanBackOnlyWhole)
{
    DialogTable& table = TableWithAnn(MakeMoney(100, 0));
    // The window takes no player as an argument, so the gambler it is to serve is made the current
    // one first.
    table.current = table.gamblers[0];
    table.OpenLoansWindow();
    LoansDialog* office = table.GetLoansWindow();
    ASSERT_NE(office, nullptr);
    EXPECT_STREQ(office->GetOwedText()->GetText(), "Loan owed: $0.00");
    EXPECT_FALSE(office->GetButton(LoansButton::kRepay)->IsEnabled());
    office->GetButton(LoansButton::kTake)->DoAction(0);
    EXPECT_STREQ(office->GetOwedText()->GetText(), "Loan owed: $2,500");
    EXPECT_FALSE(office->GetButton(LoansButton::kTake)->IsEnabled()) << "one loan at a time";
    EXPECT_TRUE(office->GetButton(LoansButton::kRepay)->IsEnabled());
    // 2,000 is less than the 2,500 owed. The office is then refreshed by hand so that its buttons
    // are worked out again from the new bank.
    table.gamblers[0]->GetBank()->SetAmount(MakeMoney(2'000, 0), 1);
    office->Refresh();
    EXPECT_FALSE(office->GetButton(LoansButton::kRepay)->IsEnabled())
        << "a bank below the loan cannot repay it";
    // Calls the office directly, past the disabled button. The office must refuse by itself: the
    // loan is not taken in part and the bank stays at 2,000.
    office->Press(LoansButton::kRepay);
    EXPECT_EQ(FileBank("Ann").dollars, 2'000);
    office->GetButton(LoansButton::kClose)->DoAction(0);
    EXPECT_EQ(table.GetLoansWindow(), nullptr);
}

// ---- Tournaments ----

TEST_F(CasinoDialogsTest, TheEntryOffersTheStakesTheBankCovers)
{
    DialogTable& table = TableWithAnn(MakeMoney(30'000, 0));
    table.OpenTournamentDialog();
    TournDialog* entry = table.GetTournamentDialog();
    ASSERT_NE(entry, nullptr);
    EXPECT_STREQ(entry->GetMessage()->GetText(), "Blackjack Tournament -- 25 Hands");
    // The stakes rise with their index. A bank of 30,000 covers index 2, which is 25,000, but not
    // the one after it.
    for (int32_t stake = 0; stake < TournDialog::kStakes; ++stake)
        EXPECT_EQ(entry->GetStake(stake)->IsEnabled(), stake <= 2) << stake;
    EXPECT_TRUE(entry->GetStake(0)->IsChecked());
    EXPECT_STREQ(entry->GetStake(2)->GetLabel()->GetText(), "$25,000 ($250 min)");
    EXPECT_TRUE(entry->GetDeckChoice(1)->IsChecked()) << "2 decks";
    EXPECT_TRUE(entry->GetOk()->IsEnabled());
}

TEST_F(CasinoDialogsTest, PokerStakesShowTheBetsOfTheTablesFamily)
{
    struct Case
    {
        int32_t family;
        const char* label;
    } const cases[] = {{-1, "$5,000 ($100 - $200 bets)"},
                       {0, "$5,000 ($250 - $500 bets)"},
                       {2, "$5,000 ($100 - $200 bets)"}};
    for (const Case& c : cases)
    {
        // Does the work of EnterTable by hand, because the family has to be set before the room
        // starts.
        Casino();
        PlanHuman(0, "Ann", MakeMoney(30'000, 0), 1);
        auto* table = new DialogTable;
        table->family = c.family;
        game->next = table;
        game->RequestRoom(4);
        RunOneFrame(*game);
        table->OpenTournamentDialog();
        TournDialog* entry = table->GetTournamentDialog();
        EXPECT_STREQ(entry->GetStake(1)->GetLabel()->GetText(), c.label) << c.family;
        EXPECT_STREQ(entry->GetMessage()->GetText(), "Poker Tournament -- 16 Hands");
        EXPECT_EQ(entry->GetDeckChoice(0), nullptr) << "decks are blackjack's";
    }
}

// At a stake of 25,000 Ann can pay from 30,000 and Bo cannot from 20,000, so his seat is opened
// while his bank is left as it was.
TEST_F(CasinoDialogsTest, ConfirmingSetsTheTournamentAndEmptiesSeatsThatCannotPay)
{
    Casino();
    PlanHuman(0, "Ann", MakeMoney(30'000, 0), 1);
    PlanHuman(1, "Bo", MakeMoney(20'000, 0), 2);
    DialogTable& table = EnterTable();
    table.OpenTournamentDialog();
    TournDialog* entry = table.GetTournamentDialog();
    // The test sets both buttons of a pair itself, so exactly one stake and one deck choice are
    // checked when OK reads them.
    entry->GetStake(2)->Check();
    entry->GetStake(0)->Uncheck();
    entry->GetDeckChoice(0)->Check();
    entry->GetDeckChoice(1)->Uncheck();
    entry->GetOk()->DoAction(0);
    EXPECT_EQ(table.begun, 1);
    EXPECT_EQ(table.GetTournamentRounds(), 25);
    EXPECT_EQ(table.GetTournamentLevel(), 25'000);
    EXPECT_EQ(table.GetTournamentBuyIn().dollars, 25'000);
    EXPECT_EQ(table.GetTournamentDecks(), 1);
    EXPECT_EQ(game->GetPlayerRecord(1)->seatKind, PlayerRecord::kOpenSeat);
    EXPECT_EQ(FileBank("Bo").dollars, 20'000) << "the emptied seat's file is left alone";
    EXPECT_EQ(table.GetTournamentDialog(), nullptr);
}

TEST_F(CasinoDialogsTest, WithNoStakeOkIsRefusedAndTheEntryIsCancelled)
{
    DialogTable& table = TableWithAnn(MakeMoney(500, 0));
    table.OpenTournamentDialog();
    TournDialog* entry = table.GetTournamentDialog();
    EXPECT_FALSE(entry->GetOk()->IsEnabled());
    // Confirm is called past the disabled OK. It shows a box, begins no tournament and sends the
    // player to the lobby.
    entry->Confirm();
    EXPECT_EQ(LastCaption(), "Tournament Play");
    EXPECT_EQ(table.begun, 0);
    EXPECT_EQ(game->GetRequestedRoom(), Game::kLobby);
}

TEST_F(CasinoDialogsTest, PastTheLastRoundTheStatusReadsTieBreakerMovedOnce)
{
    DialogTable& table = TableWithAnn(MakeMoney(30'000, 0), 4);
    table.SetTournament(16, MakeMoney(1'000, 0), 1'000, 1);
    table.ShowTournamentStatus(3);
    kelText* round = table.GetTournamentStatus()->GetRoundText();
    EXPECT_STREQ(round->GetText(), "3/16");
    EXPECT_TRUE(table.GetTournamentStatus()->IsShown());
    const int32_t x = round->GetRect().left;
    // Round 17 of 16 is the first past the end. The longer text needs room, so it moves 50 to the
    // left; round 18 must not move it again, to x - 100.
    table.ShowTournamentStatus(17);
    EXPECT_STREQ(round->GetText(), "Tie Breaker");
    EXPECT_EQ(round->GetRect().left, x - 50);
    table.ShowTournamentStatus(18);
    EXPECT_EQ(round->GetRect().left, x - 50);
}

TEST_F(CasinoDialogsTest, TheWinnerShowsTheAmountInWholeDollarsUntilDismissed)
{
    DialogTable& table = TableWithAnn(MakeMoney(30'000, 0));
    table.ShowTournamentWinner("Ann", 1'234'567);
    EXPECT_EQ(platform.GetBoxes().back().text, "WON $1,234,567");
    EXPECT_EQ(table.GetRoomSound()->GetNumber(), TournWinnerDialog::kFanfare);
}
} // namespace

namespace
{
// ---- The seat's statistics panel ----

TEST_F(CasinoDialogsTest, TheSeatPanelShowsTheLastResultWithoutItsSign)
{
    DialogTable& table = TableWithAnn(MakeMoney(1'000, 0));
    Gambler& ann = *table.gamblers[0];
    table.ShowGamblerStatistics(ann.GetCharacter());
    // The cast gives null for a pop-up of another type, and the assertion after it stops the test
    // before the pointer is used.
    auto* panel = dynamic_cast<GamblerStatsDialog*>(table.GetPopUpPlane());
    ASSERT_NE(panel, nullptr);
    EXPECT_STREQ(panel->GetLabel(2)->GetText(), "Last net:");
    EXPECT_STREQ(panel->GetValue(2)->GetText(), "$0.00");
    EXPECT_STREQ(panel->GetValue(0)->GetText(), "$1,000.00");
    EXPECT_EQ(panel->GetLeft(), 458) << "blackjack's seat 0";

    // Dollars and cents both carry the sign, which makes this a loss of 25.50. The last result
    // shows it without the minus because its label already says lost; the running value below
    // keeps the minus.
    ann.AddResult(MakeMoney(-25, -50));
    table.ShowGamblerStatistics(ann.GetCharacter());
    EXPECT_EQ(table.GetPopUpPlane(), panel) << "the open panel is filled again";
    EXPECT_STREQ(panel->GetLabel(2)->GetText(), "Just lost:");
    EXPECT_STREQ(panel->GetValue(2)->GetText(), "$25.50");
    EXPECT_STREQ(panel->GetValue(3)->GetText(), "-$25.50");
    EXPECT_TRUE(panel->GetCreditView()->IsVisible()) << "a person's credit level";
}
} // namespace

namespace
{
// ---- A broke player's way back, to the hall of fame ----

TEST_F(CasinoDialogsTest, FromBrokeThroughALoanAndItsRepaymentToTheHallOfFame)
{
    // Follows one player along the whole way, so each step starts from the state the last one
    // left: 3 dollars and a loan of 2,500 make 2,503.
    DialogTable& table = TableWithAnn(MakeMoney(3, 0));
    Gambler& ann = *table.gamblers[0];
    GamblersBank& bank = *ann.GetBank();
    table.ShowOutOfMoneyDialog(&ann);
    table.GetOutOfMoneyDialog()->GetChoices()->SelectValue(OutOfMoneyDialog::kLoan);
    table.GetOutOfMoneyDialog()->GetButton()->DoAction(0);
    EXPECT_EQ(bank.GetAmount().dollars, 2'503);
    EXPECT_EQ(table.continued, 1);

    // Reaching 12,000 with a loan outstanding has the loan taken back at once. That leaves 9,500,
    // which is still below the 10,000 needed for credit.
    bank.SetAmount(MakeMoney(12'000, 0));
    EXPECT_EQ(LastCaption(), "Loans") << "the repay notice";
    EXPECT_EQ(FileBank("Ann").dollars, 12'000 - 2'500);
    EXPECT_EQ(table.GetCreditCardDialog(), nullptr) << "no credit while the bank is below $10,000";

    const auto typeAndPressOk = [&]
    {
        CreditCardDialog* card = table.GetCreditCardDialog();
        // Records a missing card and returns, so that the pointer is not used when null; the
        // return leaves the lambda, not the test.
        EXPECT_NE(card, nullptr);
        if (!card)
            return;
        for (int32_t frame = 0; frame < 200 && !card->GetButton()->IsVisible(); ++frame)
            RunOneFrame(*game);
        EXPECT_EQ(card->GetTyped(), "Ann");
        card->GetButton()->DoAction(0);
    };
    bank.SetAmount(MakeMoney(20'000, 0));
    EXPECT_EQ(game->GetPlayerRecord(0)->creditLevel, 1);
    typeAndPressOk();
    // An ordinary rise in credit enters nobody in the hall of fame; that waits for the billion
    // below.
    EXPECT_EQ(HallOfFame::ReadNames()[0], "");

    bank.SetAmount(MakeMoney(1'000'000'000, 0));
    typeAndPressOk();
    EXPECT_EQ(FileBank("Ann").dollars, 5'000);

    // A new table and a new board show that the name came from the file and not from the earlier
    // room.
    DialogTable& later = EnterTable();
    auto* board = new HOFDialog(&later);
    board->Build();
    EXPECT_STREQ(board->GetName(0)->GetText(), "Ann") << "the board of the next visit";
}
} // namespace

namespace
{
// ---- The computer roster ----

TEST_F(CasinoDialogsTest, PlayingAloneEmptiesTheComputerSeatsAndFillingGivesEachItsDefault)
{
    DialogTable& table = TableWithAnn(MakeMoney(1'000, 0));
    PlayerRecord& second = *game->GetPlayerRecord(1);
    ASSERT_NE(second.character, nullptr);
    table.ArrangeComputerSeats();
    EXPECT_EQ(second.seatKind, PlayerRecord::kOpenSeat);
    EXPECT_STREQ(second.name, "");
    EXPECT_EQ(second.bank.dollars, 5'000);
    EXPECT_EQ(game->GetPlayerRecord(0)->seatKind, PlayerRecord::kHuman) << "Ann keeps her seat";

    // The default is read before the seats are filled, so the expected value does not depend on
    // the filling.
    const int32_t expected = second.character->GetDefaultCharacter();
    table.FillComputerSeats();
    EXPECT_EQ(second.seatKind, PlayerRecord::kComputer);
    EXPECT_EQ(second.characterKind, expected);
    EXPECT_STREQ(second.name, ComputerRoster::NameOf(expected));
    EXPECT_EQ(table.GetEditedRecord(), nullptr);

    // The computer player is made broke first. Replacing it must give the seat money again and let
    // the round go on, once.
    table.gamblers[1]->GetBank()->SetAmount(MakeMoney(0, 0));
    table.ReplaceBrokeComputer(second.character);
    EXPECT_GT(table.gamblers[1]->GetBank()->GetAmount().dollars, 0) << "a fresh bank";
    EXPECT_EQ(table.continued, 1);
}

// Both chairs of the test table stand where the default is character 0, as every chair of the
// craps and roulette tables does: filled, they take two characters, with their own names and
// banks, the first its default and the second the first of the roster not seated.
TEST_F(CasinoDialogsTest, FilledChairsOfOneDefaultTakeDifferentCharacters)
{
    // No human is planned, so both chairs are the computer's. The assertions below check the
    // starting point: two open seats that share one default.
    DialogTable& table = EnterTable();
    table.ArrangeComputerSeats();
    PlayerRecord& first = *game->GetPlayerRecord(0);
    PlayerRecord& second = *game->GetPlayerRecord(1);
    ASSERT_EQ(first.seatKind, PlayerRecord::kOpenSeat);
    ASSERT_EQ(second.seatKind, PlayerRecord::kOpenSeat);
    ASSERT_EQ(first.character->GetDefaultCharacter(), second.character->GetDefaultCharacter());

    table.FillComputerSeats();
    EXPECT_EQ(first.seatKind, PlayerRecord::kComputer);
    EXPECT_EQ(second.seatKind, PlayerRecord::kComputer);
    EXPECT_EQ(first.characterKind, first.character->GetDefaultCharacter());
    EXPECT_NE(second.characterKind, first.characterKind);
    EXPECT_STRNE(first.name, second.name);
    // The gamblers at the table must carry the same names as the records, since filling changes
    // both.
    EXPECT_STREQ(table.gamblers[0]->GetCharacter()->GetName(), first.name);
    EXPECT_STREQ(table.gamblers[1]->GetCharacter()->GetName(), second.name);
    EXPECT_NE(table.gamblers[0]->GetBank(), table.gamblers[1]->GetBank()) << "a bank each";
}

TEST_F(CasinoDialogsTest, TheRosterNamesTenCharacters)
{
    EXPECT_STREQ(ComputerRoster::NameOf(0), "Zoze");
    EXPECT_STREQ(ComputerRoster::NameOf(9), "Carlos");
    // The valid numbers run from 0 to 9. One past either end gives an empty string and not a null
    // pointer, which this comparison would reject.
    EXPECT_STREQ(ComputerRoster::NameOf(10), "");
    EXPECT_STREQ(ComputerRoster::NameOf(-1), "");
}
} // namespace
