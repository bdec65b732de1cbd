/*
 * Checks the byte layouts of the seat, table state and play records against byte vectors made by
 * hand, so that an offset wrong in both reading and writing cannot pass as a clean round trip.
 * Records are read from raw bytes, their fields compared, and Bytes() compared with the input.
 * Further tests feed values out of range, which Read either corrects or refuses, and cover the
 * arithmetic of hands: totals, soft aces and the conditions for a split. SeatBytes returns a fresh
 * vector on each call, so a test may spoil its copy freely.
 */
#include "games/blackjack/BjPlayRecord.h"
#include "games/blackjack/BjSeatRecord.h"
#include "games/blackjack/BjTableState.h"
#include "games/blackjack/BjWireBytes.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
constexpr uint8_t Card(int32_t rankLessOne, int32_t suit = 0)
{
    // Adding one to the suit keeps a card from being 0, the byte that marks an empty place: the
    // ace of suit 0 is 0x10 and its king 0x1C.
    return static_cast<uint8_t>((suit + 1) << 4 | rankLessOne);
}
constexpr uint8_t kAce = Card(0);
constexpr uint8_t kFive = Card(4);
constexpr uint8_t kSix = Card(5);
constexpr uint8_t kNine = Card(8);
constexpr uint8_t kTen = Card(9);
constexpr uint8_t kKing = Card(12);
constexpr uint8_t kTwo = Card(1);

// A seat record laid out by hand, byte by byte, as the server sends it.
std::vector<uint8_t> SeatBytes()
{
    // Bytes not set below stay 0, which reads as no card, no flag and no result. Four hands of 22
    // bytes fill 24 to 111, the doubled flags start at 112 and the results at 116.
    std::vector<uint8_t> bytes(BjSeatRecord::kSize, 0);
    bytes[0] = 1;  // update mark
    bytes[1] = 1;  // version
    bytes[2] = 1;  // present
    bytes[3] = 12; // picture
    bytes[4] = 2;  // seat
    bytes[5] = 1;  // doIt
    const char name[] = "Bob";
    // Four characters are copied so that the terminating 0 goes along with the name.
    std::copy(name, name + 4, bytes.begin() + 8);
    bytes[24] = kAce;       // hand 0, first card
    bytes[25] = kKing;      // hand 0, second card
    bytes[24 + 22] = kNine; // hand 1, first card
    bytes[113] = 1;         // hand 1 doubled
    bytes[117] = 3;         // hand 1 won
    bytes[120] = 1;         // current hand
    bytes[124] = 25;        // bet
    bytes[128] = 1;         // insurance
    bytes[132] = 0x10;      // bank 10000 = 0x2710
    bytes[133] = 0x27;
    bytes[136] = 50; // cents
    bytes[137] = 1;  // server flag
    return bytes;
}
} // namespace

TEST(BjWireRecordsTest, ASeatRecordIsReadFromItsOffsetsAndWrittenBackTheSame)
{
    const std::vector<uint8_t> bytes = SeatBytes();
    const auto record = BjSeatRecord::Read(bytes);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->seat, 2);
    EXPECT_STREQ(record->name.data(), "Bob");
    EXPECT_EQ(record->hands[0][1], kKing);
    EXPECT_EQ(record->hands[1][0], kNine);
    EXPECT_EQ(record->doubled[1], 1);
    EXPECT_EQ(record->result[1], BjSeatRecord::kWin);
    EXPECT_EQ(record->currentHand, 1);
    EXPECT_EQ(record->bet, 25);
    EXPECT_EQ(record->bank, 10000);
    EXPECT_EQ(record->cents, 50);
    EXPECT_EQ(record->serverFlag, 1);
    EXPECT_EQ(record->HandCount(), 2);
    // The whole record is compared, so a field lost or moved in writing shows up even if no check
    // above names it.
    const auto written = record->Bytes();
    EXPECT_EQ(std::vector<uint8_t>(written.begin(), written.end()), bytes);
}

TEST(BjWireRecordsTest, ASeatRecordFromOutsideIsBroughtIntoRange)
{
    struct Case
    {
        size_t offset;
        uint8_t value;
        const char* what;
    };
    // Each case spoils one byte of a good record. Hands 0 and 1 hold cards, so current hand 2
    // points past them. Offset 135 is the top byte of the bank: 0x80 makes it negative, 0x78 makes
    // it 0x78002710, over two thousand million.
    const Case cases[] = {{3, 46, "picture"},       {116, 8, "result"},
                          {120, 2, "current hand"}, {136, 100, "cents"},
                          {135, 0x80, "bank"},      {135, 0x78, "bank above the most"},
                          {19, 'x', "name"}};
    for (const Case& c : cases)
    {
        std::vector<uint8_t> bytes = SeatBytes();
        bytes[c.offset] = c.value;
        // One byte would not spoil the name: all 16 must be filled to leave no terminator, and
        // Read has to end it with a 0 itself.
        if (c.offset == 19)
            std::fill(bytes.begin() + 8, bytes.begin() + 24, 'x');
        const auto record = BjSeatRecord::Read(bytes);
        ASSERT_TRUE(record) << c.what;
        EXPECT_LT(record->picture, BjSeatRecord::kPictures) << c.what;
        EXPECT_LE(record->result[0], BjSeatRecord::kLastResult) << c.what;
        EXPECT_TRUE(record->currentHand < record->HandCount() ||
                    record->currentHand == BjSeatRecord::kNoHand)
            << c.what;
        EXPECT_LE(record->bank, BjSeatRecord::kMostBank) << c.what;
        // A negative bank comes out as the pair -1 and 255; beside a real bank the cents must lie
        // within 0 to 99.
        EXPECT_TRUE(record->bank >= 0 ? record->cents <= 99
                                      : record->bank == -1 && record->cents == 255)
            << c.what;
        EXPECT_EQ(record->name[15], 0) << c.what;
    }
    std::vector<uint8_t> bytes = SeatBytes();
    bytes[3] = 46;
    EXPECT_EQ(BjSeatRecord::Read(bytes)->picture, BjSeatRecord::kDefaultPicture);
    bytes[4] = 4;
    EXPECT_FALSE(BjSeatRecord::Read(bytes)) << "seat 4 is the dealer's, not a record's";
    bytes.pop_back();
    // A valid seat is put back so that the length is the only reason left for Read to refuse.
    bytes[4] = 0;
    EXPECT_FALSE(BjSeatRecord::Read(bytes)) << "short";
}

TEST(BjWireRecordsTest, TheTableStateKeepsItsOffsetsAndTakesEachSeatForItsPlace)
{
    std::vector<uint8_t> bytes(BjTableState::kSize, 0);
    bytes[0] = 8;
    bytes[4] = 51;
    bytes[5] = 4;
    bytes[6] = 9; // no such seat
    bytes[8] = 255;
    // The shoe runs from 25 for 312 cards, up to 25 + 311; the seat records start at 340 and take
    // 140 bytes each.
    bytes[10] = kTen;
    bytes[25] = kFive;
    bytes[25 + 311] = kSix;
    const std::vector<uint8_t> seat = SeatBytes();
    std::copy(seat.begin(), seat.end(), bytes.begin() + 340 + 3 * 140);
    auto state = BjTableState::Read(bytes);
    ASSERT_TRUE(state);
    EXPECT_EQ(state->subKind, BjTableState::kShowdownSubKind);
    EXPECT_EQ(state->tableCode, 51);
    EXPECT_EQ(state->phase, BjTableState::kActions);
    EXPECT_EQ(state->currentSeat, BjTableState::kNoSeat);
    EXPECT_EQ(state->dealer[0], kTen);
    EXPECT_EQ(state->shoe[0], kFive);
    EXPECT_EQ(state->shoe[311], kSix);
    EXPECT_EQ(state->seats[3].seat, 3) << "the record said seat 2 but lies in place 3";
    EXPECT_EQ(state->seats[3].bank, 10000);
    // Place 255 is empty, so 0 is returned, but the index still moves on: 255 + 1 is 0 in one
    // byte, and the next call takes the five at the start.
    EXPECT_EQ(state->TakeNextCard(), 0) << "index 255";
    EXPECT_EQ(state->shoeIndex, 0) << "one byte wraps";
    EXPECT_EQ(state->TakeNextCard(), kFive);
    // Read replaces bad seat numbers, so the input must hold good ones before it can come back
    // unchanged: 255 for no current seat, and in each record the number of its own place.
    bytes[6] = 255;
    for (uint8_t place = 0; place < 4; ++place)
        bytes[340 + place * 140 + 4] = place;
    const auto again = BjTableState::Read(bytes)->Bytes();
    EXPECT_EQ(std::vector<uint8_t>(again.begin(), again.end()), bytes);
    bytes.pop_back();
    EXPECT_FALSE(BjTableState::Read(bytes));
}

TEST(BjWireRecordsTest, APlayRecordNamesItsSeatsByFlagBytes)
{
    // Numbers are little-endian, so F6 FF FF FF is -10. The last four bytes are the seat flags,
    // naming seats 2 and 3; a question about seat 4 must give false, not read past them.
    const std::vector<uint8_t> bytes = {2, 0, 0, 0, 0xF6, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 1, 1};
    const auto play = BjPlayRecord::Read(bytes);
    ASSERT_TRUE(play);
    EXPECT_EQ(play->subKind, BjPlayRecord::kBet);
    EXPECT_EQ(play->value, -10);
    EXPECT_EQ(play->FirstNamed(), 2);
    EXPECT_FALSE(play->Names(4));
    const auto written = play->Bytes();
    EXPECT_EQ(std::vector<uint8_t>(written.begin(), written.end()), bytes);
}

TEST(BjWireRecordsTest, TotalsCountOneAceAsElevenUntilThatPasses21)
{
    struct Case
    {
        std::vector<uint8_t> cards;
        int32_t total;
        bool soft;
    };
    // Ace, ace, nine is 11 + 1 + 9 = 21 and still soft. Four aces, ten and six make 4 + 16 = 20;
    // counting one ace as eleven would give 30, so the hand is hard.
    const Case cases[] = {
        {{kAce, kSix}, 17, true},
        {{kAce, kAce, kNine}, 21, true},
        {{kAce, kFive, kSix}, 12, false}, // a hit to 22 with the ace as 11 is no bust
        {{kKing, Card(11), kTwo}, 22, false},
        {{kTen, kFive, 0, kKing}, 15, false}, // the cards end at a 0 byte
        {{kAce, kAce, kAce, kAce, kTen, kSix}, 20, false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(BjWireBytes::Total(c.cards), c.total);
        EXPECT_EQ(BjWireBytes::IsSoft(c.cards), c.soft);
    }
}

TEST(BjWireRecordsTest, SplittingNeedsTwoCardsAndAFreeHandAbove)
{
    BjSeatRecord record;
    record.hands[0] = {kNine, kNine};
    record.currentHand = 0;
    EXPECT_TRUE(record.CanSplit());
    EXPECT_EQ(record.FreeHandAbove(), 1);
    // A first card alone marks a hand as taken, so the search goes on to hand 2.
    record.hands[1][0] = kNine;
    EXPECT_EQ(record.FreeHandAbove(), 2);
    record.hands[2][0] = kNine;
    record.hands[3][0] = kNine;
    EXPECT_FALSE(record.CanSplit()) << "no free hand";
    // Hand 3 is freed again, leaving the third card of hand 0 as the only bar to a split.
    record.hands[3][0] = 0;
    record.hands[0][2] = kTwo;
    EXPECT_FALSE(record.CanSplit()) << "three cards";
    record.currentHand = BjSeatRecord::kNoHand;
    EXPECT_FALSE(record.CanSplit());
}
