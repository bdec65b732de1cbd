#include "engine/kel/kelText.h"
#include "tests/games/poker/PokerTableFixture.h"

namespace poker_table
{
namespace
{
TEST_F(PokerTableTest, BuildsEightSeatsWithDistinctComputerCharacters)
{
    Sit();
    EXPECT_EQ(ThePokerGame, table);
    EXPECT_EQ(table->GetSeatCount(), 8);
    EXPECT_EQ(table->GetStakesLevel(), 1);
    EXPECT_EQ(table->GetBoardSeat()->GetPosition(), -1);
    std::vector<int32_t> characters;
    for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
    {
        EXPECT_EQ(table->GetSeatList()->At(chair), table->GetSeat(chair));
        if (chair == PokerGame::kHumanSeat)
            continue;
        EXPECT_EQ(Seat(chair).GetKind(), PokerPlayer::kComputer);
        const int32_t character = Seat(chair).Gambler::GetKind();
        // Computer characters 0 to 9 have portraits; 10 has none.
        EXPECT_GE(character, 0);
        EXPECT_LE(character, 9);
        EXPECT_EQ(std::count(characters.begin(), characters.end(), character), 0);
        characters.push_back(character);
    }
}

TEST_F(PokerTableTest, ALastGameOutsideTheTableSelectsGameZero)
{
    for (uint16_t stored : {uint16_t(23), uint16_t(0xFFFF), uint16_t(24), uint16_t(700)})
    {
        Casino().GetGameBlock(PokerGame::kGame, 0)->SetWord(4, stored);
        Sit();
        const auto expected = static_cast<int16_t>(stored);
        EXPECT_EQ(table->GetGameId(), expected >= -1 && expected <= 23 ? expected : 0) << stored;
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
    for (const Case& c : {Case{0, "Pot $0"}, Case{999, "Pot $999"}, Case{1000, "Pot $1,000"},
                          Case{1005, "Pot $1,005"}, Case{999999, "Pot $999,999"},
                          Case{1000000, "Pot $1,000,000"}, Case{12003004, "Pot $12,003,004"}})
        EXPECT_EQ(PokerGame::PotCaption(c.dollars), c.text);
}

TEST_F(PokerTableTest, AdvanceDealerSkipsEmptySeatsAndStopsWithNone)
{
    Sit();
    table->SetDealer(7);
    Seat(0).SetKind(PokerPlayer::kEmpty);
    Seat(1).SetKind(PokerPlayer::kEmpty);
    table->AdvanceDealer();
    EXPECT_EQ(table->GetDealer(), 2);
    EXPECT_EQ(Seat(2).IsDealer(), 1);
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
    EXPECT_EQ(gap, -10);
    EXPECT_EQ(table->GetMoneyRank(0, gap), 8);
    EXPECT_EQ(gap, 70);
    Seat(6).SetMoney(170);
    EXPECT_EQ(table->GetMoneyRank(7, gap), 1);
    EXPECT_EQ(gap, 0);
}
} // namespace
} // namespace poker_table
