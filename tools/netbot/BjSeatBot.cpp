/*
 * Plays one blackjack seat by turning the table's records into changes of the bot's own table
 * copy, into answers, or both. Hear sorts them by kind: full states and seat records overwrite the
 * copy, while play messages go to Play once a first full state has been read. Answers gather in
 * out and leave when Hear returns, for the caller to send. Echoed actions and the dealer's draws
 * are replayed on the copy, and Showdown compares it with the table's before taking that over.
 */
#include "tools/netbot/BjSeatBot.h"

#include "games/blackjack/BjPlayRecord.h"
#include "games/blackjack/BjWireBytes.h"
#include "outside/server/TableDesk.h"

#include <algorithm>

namespace
{
constexpr uint8_t kSeatRecordKind = 64;
constexpr uint8_t kPlayKind = 66;
constexpr uint8_t kRemovedKind = 67;
constexpr uint8_t kStateKind = 80;
constexpr uint8_t kPlayMessageKind = 81;
constexpr uint8_t kPlayerKind = 82;
constexpr uint8_t kChatKind = 128;
constexpr int32_t kStakes[] = {25, 100, 500, 2500};
// Ranks as the low four bits of a card hold them, counted from zero: the ace is 0, so the eight is
// 7.
constexpr uint8_t kAce = 0;
constexpr uint8_t kEight = 7;
} // namespace

// SetOwnSeat comes first: while the seat is still -1 the record names seat 0. The picture takes a
// number from the generator, so an extra call shifts the bot's later random choices.
std::vector<uint8_t> BjSeatBot::SeatRecord()
{
    BjSeatRecord record;
    record.version = BjSeatRecord::kVersion;
    record.present = 1;
    record.picture = static_cast<uint8_t>(random() % BjSeatRecord::kPictures);
    record.seat = static_cast<uint8_t>(std::max(ownSeat, 0));
    return TableDesk::Record(state.tableCode, kSeatRecordKind, record.Bytes());
}

void BjSeatBot::Answer(uint32_t subKind, int32_t value)
{
    BjPlayRecord play;
    play.subKind = subKind;
    play.value = value;
    out.push_back(TableDesk::Record(state.tableCode, kPlayKind, play.Bytes()));
}

std::vector<std::vector<uint8_t>> BjSeatBot::Hear(std::span<const uint8_t> record)
{
    constexpr size_t kHeader = 5;
    out.clear();
    if (record.size() < kHeader)
        return {};
    const uint8_t kind = record[4];
    const std::span<const uint8_t> data = record.subspan(kHeader);
    if (kind == kStateKind)
    {
        // A state that fails to read leaves both the old copy and known as they were.
        if (const auto table = BjTableState::Read(data))
            state = *table, known = true;
    }
    else if (kind == kPlayerKind)
    {
        if (const auto record = BjSeatRecord::Read(data))
            state.seats[record->seat] = *record;
    }
    else if (kind == kPlayMessageKind && known)
        Play(data);
    // One call in three on average, whatever kind was heard, and queued behind the honest answer.
    if (manner == Manner::Hostile && random() % 3 == 0)
        Mischief();
    return std::move(out);
}

void BjSeatBot::Play(std::span<const uint8_t> data)
{
    const std::optional<BjPlayRecord> play = BjPlayRecord::Read(data);
    if (!play)
        return;
    if (play->subKind == BjPlayRecord::kRequestShowdown && data.size() >= BjTableState::kSize)
        return Showdown(data);
    const bool own = play->Names(ownSeat);
    // Before the bot is seated ownSeat is -1; the clamp keeps the index inside the array even
    // then.
    const BjSeatRecord& record = state.seats[std::clamp(ownSeat, 0, BjSeatRecord::kSeats - 1)];
    switch (play->subKind)
    {
        case BjPlayRecord::kRequestBet:
            // With a minimum of 100, a bank of 100 bets 100 and a bank of 99 answers 0.
            if (own && play->value == 0)
                Answer(BjPlayRecord::kBet, int64_t{record.bank} >= Minimum() ? Minimum() : 0);
            return;
        case BjPlayRecord::kRequestDeal:
            return state.DealOpening(play->named);
        case BjPlayRecord::kRequestInsurance:
            if (own)
                Answer(BjPlayRecord::kInsurance, 0);
            return;
        case BjPlayRecord::kRequestAction:
            if (play->value != 0)
            {
                // The call in the condition does the work: it draws for the dealer on the copy
                // until it returns 0.
                if (state.DealerMustDraw())
                    while (state.DealerDrawOne() != 0)
                    {
                    }
            }
            else if (own)
            {
                // Asked again without an echo: the table refused the last choice.
                Answer(BjPlayRecord::kAction, awaitingEcho ? BjTableState::kStand : ChooseAction());
                // Holds until the own action comes back. Without it a refused choice would be made
                // again and again, since the copy it was chosen from has not changed.
                awaitingEcho = true;
            }
            return;
        case BjPlayRecord::kAction:
            if (play->FirstNamed() == BjPlayRecord::kNoSeat)
                return;
            // Another seat's action leaves the wait in place. The copy changes here and not when
            // the bot answers, so a refused choice leaves no trace in it.
            awaitingEcho = awaitingEcho && play->FirstNamed() != ownSeat;
            state.ApplyAction(play->FirstNamed(), play->value);
            return;
        default:
            return;
    }
}

void BjSeatBot::Showdown(std::span<const uint8_t> data)
{
    const std::optional<BjTableState> table = BjTableState::Read(data);
    if (!table)
        return;
    ++showdowns;
    // Must run before state is replaced below, or the table would be compared with itself.
    bool same = table->dealer == state.dealer && table->shoeIndex == state.shoeIndex;
    for (int32_t seat = 0; seat < BjSeatRecord::kSeats; ++seat)
        same = same &&
               (!table->seats[seat].present || table->seats[seat].hands == state.seats[seat].hands);
    // One showdown adds at most one, however many seats differ.
    mismatches += same ? 0 : 1;
    state = *table;
    // A bank of 4975 with 50 cents becomes 497550; a negative bank keeps the earlier figure.
    if (ownSeat >= 0 && ownSeat < BjSeatRecord::kSeats && state.seats[ownSeat].bank >= 0)
        lastBank = int64_t{state.seats[ownSeat].bank} * 100 + state.seats[ownSeat].cents;
}

// Aces and eights split, eleven doubles, under seventeen hits; a natural only shows itself.
int32_t BjSeatBot::ChooseAction() const
{
    if (ownSeat < 0 || ownSeat >= BjSeatRecord::kSeats)
        return BjTableState::kStand;
    const BjSeatRecord& record = state.seats[ownSeat];
    if (record.IsNatural())
        return BjTableState::kAnnounce;
    if (record.currentHand >= BjSeatRecord::kHands)
        return BjTableState::kStand;
    const auto& cards = record.hands[record.currentHand];
    const bool two = record.FirstFreeCard(record.currentHand) == 2;
    // Splitting and doubling want a bank of eight bets, 800 at a bet of 100. The wide type keeps
    // the product from overflowing.
    const bool rich = int64_t{record.bank} >= 8 * int64_t{std::max(record.bet, 0)};
    const int32_t total = BjWireBytes::Total(cards);
    const uint8_t rank = cards[0] & 0x0F;
    // Eights that may not split go on to the total below, 16, and are hit.
    if (two && rich && record.CanSplit() && cards[0] % 16 == cards[1] % 16 &&
        (rank == kAce || rank == kEight))
        return BjTableState::kSplit;
    if (two && rich && total == 11)
        return BjTableState::kDouble;
    return total < 17 ? BjTableState::kHit : BjTableState::kStand;
}

int32_t BjSeatBot::Minimum() const
{
    // The code's last decimal digit picks the stake: 0 gives 25, 2 gives 500, and 3 to 9 all give
    // 2500.
    return kStakes[std::min<int32_t>(state.tableCode % 10, 3)];
}

// One record of the kinds a broken or cheating client might send.
void BjSeatBot::Mischief()
{
    constexpr int32_t kTricks = 10;
    const uint8_t code = state.tableCode;
    switch (random() % kTricks)
    {
        case 0:
            // From -1 down to -100000, so zero, an answer Play itself gives, is left out.
            return Answer(BjPlayRecord::kBet, -static_cast<int32_t>(random() % 100000) - 1);
        case 1:
            return Answer(BjPlayRecord::kBet, 2000000000);
        case 2:
            return Answer(BjPlayRecord::kAction, static_cast<int32_t>(random() % 7) - 1);
        case 3:
            return Answer(BjPlayRecord::kInsurance, 1);
        case 4:
            return Answer(77 + random() % 1000, static_cast<int32_t>(random()));
        case 5:
        {
            // Up to 39 bytes, all of one value, and possibly none.
            std::vector<uint8_t> wrong(random() % 40, static_cast<uint8_t>(random()));
            out.push_back(TableDesk::Record(code, kPlayKind, wrong));
            return;
        }
        case 6:
        {
            BjSeatRecord spoof;
            spoof.version = BjSeatRecord::kOutOfDateVersion + random() % 200;
            spoof.present = 1;
            spoof.seat = static_cast<uint8_t>(random() % BjSeatRecord::kSeats);
            spoof.picture = static_cast<uint8_t>(random());
            spoof.bank = 999999999;
            std::copy_n("spoofed", 7, spoof.name.begin());
            out.push_back(TableDesk::Record(code, kSeatRecordKind, spoof.Bytes()));
            return;
        }
        case 7:
        {
            const uint8_t kind = static_cast<uint8_t>(std::array<uint8_t, 6>{
                kRemovedKind, kStateKind, kPlayMessageKind, kPlayerKind, 90, 250}[random() % 6]);
            std::vector<uint8_t> junk(random() % 1000, static_cast<uint8_t>(random()));
            out.push_back(TableDesk::Record(code, kind, junk));
            return;
        }
        case 8:
        {
            // A length that is not the record's.
            std::vector<uint8_t> chat =
                TableDesk::Record(code, kChatKind, std::vector<uint8_t>(8, 'x'));
            chat[0] = static_cast<uint8_t>(random());
            out.push_back(chat);
            return;
        }
        default:
            return Answer(BjPlayRecord::kPartialBank, -static_cast<int32_t>(random() % 1000));
    }
}
