/*
 * Checks the binary layout of the poker network messages and the table codes derived from a game
 * option. The message tests build raw bytes at fixed offsets, read them into a record and compare
 * the fields; two of them also write the record back and expect identical bytes. Reading is also
 * where short input is refused and values out of range are replaced, so later code can index by
 * them.
 */
#include "games/poker/online/PokerPlayMessage.h"
#include "games/poker/online/PokerTableCode.h"
#include "games/poker/online/PokerTableState.h"

#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace
{
// Stores a 32-bit value with its lowest byte first, so 12345 (0x3039) becomes 39 30 00 00. The
// caller must leave four bytes from the given position.
void Put(std::vector<uint8_t>& bytes, size_t at, uint32_t value)
{
    for (size_t i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

TEST(PokerMessagesTest, ASeatRecordIsReadFromItsOwnOffsets)
{
    std::vector<uint8_t> bytes(80, 0);
    bytes[0] = 1;
    bytes[1] = 20;
    bytes[2] = 3;
    bytes[3] = 17;
    bytes[4] = 6;
    bytes[5] = 1;
    bytes[7] = 8;
    // The name takes bytes 8 to 23, followed by seven cards at 24 to 30 and the prompt at 31 to
    // 50. The fields adjoin, so a wrong length in one would shift or overwrite the next.
    std::memcpy(&bytes[8], "Ann", 3);
    bytes[24] = 0x4C;
    bytes[30] = 0x12;
    std::memcpy(&bytes[31], "Your bet", 8);
    bytes[51] = 2;
    Put(bytes, 56, 12345);
    Put(bytes, 60, 250);
    Put(bytes, 64, 100);
    Put(bytes, 68, 50);
    bytes[72] = 3;
    bytes[73] = 1;
    bytes[76] = 1;
    PokerSeatRecord seat;
    ASSERT_TRUE(seat.Read(bytes));
    EXPECT_EQ(seat.updateMarker, 1);
    EXPECT_EQ(seat.version, 20);
    EXPECT_EQ(seat.status, PokerSeatRecord::kFolded);
    EXPECT_EQ(seat.picture, 17);
    EXPECT_EQ(seat.seat, 6);
    EXPECT_EQ(seat.caption, 8);
    EXPECT_STREQ(seat.name.data(), "Ann");
    EXPECT_EQ(seat.cards[0], 0x4C);
    EXPECT_EQ(seat.cards[6], 0x12);
    EXPECT_STREQ(seat.prompt.data(), "Your bet");
    EXPECT_EQ(seat.cardsDrawn, 2);
    EXPECT_EQ(seat.bank, 12345);
    EXPECT_EQ(seat.inPot, 250);
    EXPECT_EQ(seat.lastBet, 100);
    EXPECT_EQ(seat.raise, 50);
    EXPECT_EQ(seat.lastBetKind, 3);
    EXPECT_EQ(seat.winner, 1);
    EXPECT_EQ(seat.partialBank, 1);

    // The buffer starts out as 0xEE, so a byte that Write left untouched would show up in the
    // comparison, including the gaps between fields, which must come out as zero.
    std::vector<uint8_t> again(80, 0xEE);
    seat.Write(again);
    EXPECT_EQ(again, bytes);
}

TEST(PokerMessagesTest, WildSeatValuesAreBroughtIntoRange)
{
    // Filling the record with letters leaves both texts without a terminator. Reading must end
    // them inside their fields: 15 characters in the 16-byte name and 19 in the 20-byte prompt.
    std::vector<uint8_t> bytes(80, 'x');
    bytes[3] = 46;
    bytes[51] = 9;
    Put(bytes, 56, static_cast<uint32_t>(-50));
    bytes[72] = 5;
    PokerSeatRecord seat;
    ASSERT_TRUE(seat.Read(bytes));
    EXPECT_EQ(seat.picture, PokerSeatRecord::kDefaultPicture);
    EXPECT_EQ(std::strlen(seat.name.data()), 15u);
    EXPECT_EQ(std::strlen(seat.prompt.data()), 19u);
    EXPECT_EQ(seat.cardsDrawn, 5);
    EXPECT_EQ(seat.bank, -1);
    EXPECT_EQ(seat.lastBetKind, PokerSeatRecord::kNoBetKind);
}

TEST(PokerMessagesTest, ShortRecordsAreRefused)
{
    // Each length is one byte short of a full record: 79 of 80, 99 of 100 and 719 of 720.
    const std::vector<uint8_t> bytes(719, 0);
    PokerSeatRecord seat;
    PokerTableState state;
    PokerPlayMessage play;
    EXPECT_FALSE(seat.Read(std::span(bytes).first(79)));
    EXPECT_FALSE(play.Read(std::span(bytes).first(99)));
    EXPECT_FALSE(state.Read(bytes));
}

TEST(PokerMessagesTest, ATableStateKeepsEachSeatAtItsPlaceAndItsHeaderInRange)
{
    // A header of 80 bytes and eight seat records of 80 bytes make up the 720.
    std::vector<uint8_t> bytes(720, 0);
    bytes[4] = 31;
    bytes[5] = 3;
    Put(bytes, 12, 900);
    // Seat 9 and deck position 52 lie just outside what the table holds, so both read as kNone,
    // while dealer 4 is kept.
    bytes[24] = 9;
    bytes[25] = 4;
    bytes[26] = 52;
    bytes[27] = 0x1C;
    bytes[78] = 0x42;
    // This is the seat number inside the third record. It claims 7, but the record's place
    // decides, so the seat is read as 2.
    bytes[80 + 80 * 2 + 4] = 7;
    PokerTableState state;
    ASSERT_TRUE(state.Read(bytes));
    EXPECT_EQ(state.header.tableCode, 31);
    EXPECT_EQ(state.header.phase, PokerTableHeader::kBetting);
    EXPECT_EQ(state.header.pot, 900);
    EXPECT_EQ(state.header.seatToAct, PokerTableHeader::kNone);
    EXPECT_EQ(state.header.dealer, 4);
    EXPECT_EQ(state.header.deckIndex, PokerTableHeader::kNone);
    EXPECT_EQ(state.header.deck.front(), 0x1C);
    EXPECT_EQ(state.header.deck.back(), 0x42);
    EXPECT_EQ(state.seats[2].seat, 2);
}

TEST(PokerMessagesTest, APlayMessageIsReadFromItsOwnOffsets)
{
    std::vector<uint8_t> bytes(100, 0);
    Put(bytes, 0, 7);
    Put(bytes, 4, 1);
    Put(bytes, 8, 17);
    std::memcpy(&bytes[12], "Draw", 4);
    // The seat marks start at byte 32, so byte 35 marks seat 3. The deck starts at 46 and its last
    // card, number 51, is at 97. The bet kind shares the deck's first byte.
    bytes[35] = 1;
    bytes[40] = 0x23;
    bytes[44] = 0x34;
    bytes[46] = 0x4C;
    bytes[97] = 0x10;
    PokerPlayMessage play;
    ASSERT_TRUE(play.Read(bytes));
    EXPECT_EQ(play.code, PokerPlayMessage::Discard);
    EXPECT_EQ(play.first, 1);
    EXPECT_EQ(play.second, 17);
    EXPECT_STREQ(play.text.data(), "Draw");
    EXPECT_EQ(play.MarkedSeat(), 3);
    EXPECT_EQ(play.discards[0], 0x23);
    EXPECT_EQ(play.discards[4], 0x34);
    EXPECT_EQ(play.BetKind(), 0x4C);
    EXPECT_EQ(play.deck[51], 0x10);
    std::vector<uint8_t> again(100, 0xEE);
    play.Write(again);
    EXPECT_EQ(again, bytes);
}

TEST(PokerTableCodeTest, TheGameOptionNamesTheTable)
{
    struct Case
    {
        const char* option;
        uint8_t code;
    };
    // The tens digit names the game and the units digit the stake: 0 for $25, 1 for $100, 2 for
    // $500 and 3 for $2,500, with or without the comma. An unknown game or a missing stake gives
    // 255.
    const Case cases[] = {
        {"5-Card Draw $25", 10},          {"5-Card Draw $100", 11},
        {"5-Card Draw $2,500", 13},       {"5-Card Draw Lowball $2500", 23},
        {"5-Card Draw Lowball $500", 22}, {"7-Card Stud $100", 31},
        {"Texas Hold'em $25", 40},        {"Texas Hold'em $2,500", 43},
        {"Blackjack $25", 255},           {"5-Card Draw", 255},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PokerTableCode::FromGameOption(c.option), c.code) << c.option;
}

TEST(PokerTableCodeTest, FamiliesVariantsAndTitles)
{
    struct Case
    {
        uint8_t code;
        int32_t tableFamily;
        int32_t variant;
        int32_t cards;
        const char* title;
    };
    // Draw and lowball share table family 0 and differ only in variant. The unknown code 255 falls
    // back to plain 5-Card Draw.
    const Case cases[] = {
        {11, 0, 12, 5, "5-Card Draw"},  {23, 0, 13, 5, "5-Card Draw Lowball"},
        {30, 1, 10, 3, "7-Card Stud"},  {42, 2, 7, 2, "Texas Hold'em"},
        {255, 0, 12, 5, "5-Card Draw"},
    };
    for (const Case& c : cases)
    {
        // The code is widened to int because a uint8_t would be printed as a character.
        EXPECT_EQ(PokerTableCode::TableFamily(c.code), c.tableFamily) << int{c.code};
        EXPECT_EQ(PokerTableCode::Variant(c.code), c.variant) << int{c.code};
        EXPECT_EQ(PokerTableCode::CardsPerSeat(c.code), c.cards) << int{c.code};
        EXPECT_STREQ(PokerTableCode::VariantTitle(c.variant), c.title) << int{c.code};
    }
    EXPECT_STREQ(PokerTableCode::VariantTitle(21), "   Criss Cross");
    EXPECT_STREQ(PokerTableCode::VariantTitle(22), "Pass the Trash");
    // A variant outside the titles gives an empty string and not a null pointer, which
    // EXPECT_STREQ would tell apart.
    EXPECT_STREQ(PokerTableCode::VariantTitle(23), "");
    EXPECT_STREQ(PokerTableCode::VariantTitle(-1), "");
}
} // namespace
