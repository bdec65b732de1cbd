/*
 * Checks the table apart from its betting: who sits where, what is read from the casino's game
 * block on entry, the pot caption, the dealer button and the ranking by money. Tests that need a
 * table enter the room with Sit() and then change the seats directly. Where a stored word is under
 * test, it is written before Sit(), and the room is left and entered again for each value, so that
 * a new table reads it.
 */
#include "casino/characters/CharacterTables.h"
#include "engine/kel/kelText.h"
#include "tests/games/poker/PokerTableFixture.h"

namespace poker_table
{
namespace
{
// Without a signed-in player the human's chair holds a computer character too.
TEST_F(PokerTableTest, BuildsEightSeatsWithDistinctComputerCharacters)
{
    Sit();
    EXPECT_EQ(ThePokerGame, table);
    EXPECT_EQ(table->GetSeatCount(), 8);
    EXPECT_EQ(table->GetStakesLevel(), 1);
    // The board has a seat object of its own, whose position lies outside chairs 0 to 7.
    EXPECT_EQ(table->GetBoardSeat()->GetPosition(), -1);
    std::vector<int32_t> characters;
    for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
    {
        EXPECT_EQ(table->GetSeatList()->At(chair), table->GetSeat(chair));
        EXPECT_EQ(Seat(chair).GetKind(), PokerPlayer::kComputer);
        // PokerPlayer::GetKind() hides the one in Gambler. The qualified call returns the
        // character's number, the plain one the kind of seat.
        const int32_t character = Seat(chair).Gambler::GetKind();
        // Computer characters 0 to 9 have portraits; 10 has none.
        EXPECT_GE(character, 0);
        EXPECT_LE(character, 9);
        // The count is taken before this chair's character is added, so 0 means that no earlier
        // chair has it.
        EXPECT_EQ(std::count(characters.begin(), characters.end(), character), 0);
        characters.push_back(character);
    }
}

TEST_F(PokerTableTest, SeatKindsFollowTheCharacters)
{
    PlanHuman(0, "Rena", MakeMoney(5000, 0), 1);
    Sit();
    EXPECT_EQ(Seat(PokerGame::kHumanSeat).GetKind(), PokerPlayer::kHumanSeat);
    // Only the character changes here; RefreshSeatKinds() then brings the seat's kind and status
    // into line with it.
    Seat(2).GetCharacter()->SetCharacter(Gambler::kOpenSeat, 0);
    table->RefreshSeatKinds();
    EXPECT_EQ(Seat(2).GetKind(), PokerPlayer::kEmpty);
    EXPECT_EQ(Seat(2).GetStatus(), PokerPlayer::kOut);
    EXPECT_EQ(Seat(3).GetKind(), PokerPlayer::kComputer);
    EXPECT_EQ(Seat(PokerGame::kHumanSeat).GetKind(), PokerPlayer::kHumanSeat);
    // Seating the computers again leaves the asked number of chairs open, from chair 7 down.
    table->SeatComputerPlayers(2);
    // The total and the two chairs checked below together prove that chair 2, opened above, was
    // filled again.
    int32_t open = 0;
    for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
        open += Seat(chair).GetKind() == PokerPlayer::kEmpty ? 1 : 0;
    EXPECT_EQ(open, 2);
    EXPECT_EQ(Seat(7).GetKind(), PokerPlayer::kEmpty);
    EXPECT_EQ(Seat(6).GetKind(), PokerPlayer::kEmpty);
    EXPECT_EQ(Seat(PokerGame::kHumanSeat).GetKind(), PokerPlayer::kHumanSeat);
}

TEST_F(PokerTableTest, ALastGameOutsideTheTableSelectsGameZero)
{
    for (uint16_t stored :
         {uint16_t(23), uint16_t(0xFFFF), uint16_t(13), uint16_t(24), uint16_t(700)})
    {
        Casino().GetGameBlock(PokerGame::kGame, 0)->SetWord(4, stored);
        Sit();
        // The stored word is read as signed: 0xFFFF becomes -1, which is accepted, while 24 and
        // 700 lie above 23 and select game 0.
        const auto expected = static_cast<int16_t>(stored);
        EXPECT_EQ(table->GetGameId(), expected >= -1 && expected <= 23 ? expected : 0) << stored;
        // A lowball game chosen last time deals its first hand with the aces low.
        EXPECT_EQ(table->GetDeck()->CardAt(0)->GetRankIndex(), stored == 13 ? 0 : 13);
        // Leaving for another room lets the next Sit() enter a new PokerTestRoom, whose table
        // starts from the next stored value.
        game->next = nullptr;
        game->RequestRoom(9000);
        RunOneFrame(*game);
    }
}

TEST_F(PokerTableTest, ATutorialCharacterOutsideTheTableReadsTheFirstName)
{
    char first[BoardCharacter::kNameSize] = {};
    char fourth[BoardCharacter::kNameSize] = {};
    GetCharacterDefaultName(0, first);
    GetCharacterDefaultName(4, fourth);
    struct Case
    {
        uint16_t stored;
        const char* name;
    };
    // Character 10 and 0xFFFF, read as -1, both fall back to the name of character 0.
    for (const Case& c : {Case{4, fourth}, Case{10, first}, Case{0xFFFF, first}})
    {
        Casino().GetGameBlock(PokerGame::kGame, 0)->SetWord(6, c.stored);
        Sit();
        // The stored number itself is kept even when it is out of range; only the name lookup
        // falls back.
        EXPECT_EQ(table->GetHumanPersonality(), static_cast<int16_t>(c.stored));
        EXPECT_EQ(table->GetTutorialCharacterName(), c.name) << c.stored;
        game->next = nullptr;
        game->RequestRoom(9000);
        RunOneFrame(*game);
    }
}

TEST_F(PokerTableTest, PotCaptionGroupsThousands)
{
    struct Case
    {
        int64_t dollars;
        const char* text;
    };
    // 1005 and 12003004 need zeros inside a group: without padding, 1005 would read "$1,5".
    for (const Case& c : {Case{0, "Pot $0"}, Case{999, "Pot $999"}, Case{1000, "Pot $1,000"},
                          Case{1005, "Pot $1,005"}, Case{999999, "Pot $999,999"},
                          Case{1000000, "Pot $1,000,000"}, Case{12003004, "Pot $12,003,004"}})
        EXPECT_EQ(PokerGame::PotCaption(c.dollars), c.text);
}

TEST_F(PokerTableTest, AdvanceDealerSkipsEmptySeatsAndStopsWithNone)
{
    Sit();
    // From chair 7 the button wraps round to 0, finds 0 and 1 empty and stops at 2.
    table->SetDealer(7);
    Seat(0).SetKind(PokerPlayer::kEmpty);
    Seat(1).SetKind(PokerPlayer::kEmpty);
    table->AdvanceDealer();
    EXPECT_EQ(table->GetDealer(), 2);
    EXPECT_EQ(Seat(2).IsDealer(), 1);
    // With no seat left to take the button, the search has to end after going round, and the
    // dealer stays where it was.
    for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
        Seat(chair).SetKind(PokerPlayer::kEmpty);
    table->AdvanceDealer(); // must return
    EXPECT_EQ(table->GetDealer(), 2);
}

TEST_F(PokerTableTest, MoneyRankAndGap)
{
    Sit();
    for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
        Seat(chair).SetMoney(100 + 10 * chair);
    int32_t gap = 0;
    EXPECT_EQ(table->GetMoneyRank(7, gap), 1);
    // The gap is the richest other bank minus the seat's own: 160 - 170 = -10 for chair 7, and 170
    // - 100 = 70 for chair 0.
    EXPECT_EQ(gap, -10);
    EXPECT_EQ(table->GetMoneyRank(0, gap), 8);
    EXPECT_EQ(gap, 70);
    // Chair 6 now equals chair 7. Equal money does not push a seat down, so the rank stays 1 and
    // the gap becomes 0.
    Seat(6).SetMoney(170);
    EXPECT_EQ(table->GetMoneyRank(7, gap), 1);
    EXPECT_EQ(gap, 0);
}
} // namespace
} // namespace poker_table
