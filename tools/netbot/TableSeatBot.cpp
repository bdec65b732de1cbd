/*
 * Plays one seat at craps, roulette or pai gow by reacting to the server's play messages, with
 * choices drawn from a seeded generator. The table code passed to SeatRecord selects the game and
 * the minimum stake, so that call and the own seat must come before hearing. Each message is
 * routed to one of two policies, whose plays gather in a shared output list that Hear hands back.
 * A hostile bot may put one bad record ahead of its regular answer.
 */
#include "tools/netbot/TableSeatBot.h"

#include "engine/platform/ByteReader.h"
#include "games/craps/CrapsRules.h"
#include "games/paigow/PaigowAI.h"
#include "outside/server/TableDesk.h"
#include "outside/server/TableStakes.h"

namespace
{
constexpr uint8_t kSeatRecordKind = 64;
constexpr uint8_t kPlayKind = 66;
constexpr uint8_t kPlayMessageKind = 81;
constexpr int32_t kStakes[] = {25, 100, 500, 2500};
constexpr uint32_t kNewRound = 0;
constexpr uint32_t kOpen = 1;
constexpr uint32_t kDecision = 3;
// Pai gow numbers its messages separately: 3 is a deal here but a decision at the other two games.
constexpr uint32_t kPaigowDeal = 3;
constexpr uint32_t kPaigowRequestHand = 4;
constexpr uint32_t kPaigowShowdown = 6;
constexpr int32_t kDone = 255;
constexpr int32_t kPassLine = 0;

// Finds the first layout area of a bet kind, because bets are sent by area number; a kind found
// nowhere gives area 0.
int32_t AreaOf(int32_t kind)
{
    for (int32_t area = 0; area < CrapsRules::kAreaCount; ++area)
        if (CrapsRules::GetAreaLayout(area).kind == kind)
            return area;
    return 0;
}

const int32_t kFieldArea = AreaOf(CrapsRules::Field);
} // namespace

// The tens digit names the game and the units the stake: a roulette name with stake index 2 gives
// 72. A name with neither known word counts as craps.
uint8_t TableSeatBot::CodeOf(const std::string& tableName)
{
    const int32_t game = tableName.find("Pai Gow") != std::string::npos    ? 8
                         : tableName.find("Roulette") != std::string::npos ? 7
                                                                           : 6;
    return static_cast<uint8_t>(10 * game + TableStakes::IndexOf(tableName));
}

std::vector<std::vector<uint8_t>> TableSeatBot::Hear(std::span<const uint8_t> record)
{
    constexpr std::size_t kHeader = 5;
    if (record.size() < kHeader)
        return {};
    return Hear(record[4], record.subspan(kHeader));
}

int32_t TableSeatBot::Minimum() const
{
    // The units digit picks the stake, masked to stay within the four entries: code 72 gives 500.
    return kStakes[tableCode % 10 & 3];
}

std::vector<uint8_t> TableSeatBot::SeatRecord(uint8_t code)
{
    tableCode = code;
    game = code >= 80 ? Game::Paigow : code >= 70 ? Game::Roulette : Game::Craps;
    const std::size_t size = game == Game::Craps ? 184 : game == Game::Roulette ? 160 : 52;
    std::vector<uint8_t> record(size, 0);
    record[1] = 1;
    record[2] = 1;
    record[3] = static_cast<uint8_t>(random() % 46);
    record[4] = static_cast<uint8_t>(ownSeat);
    return TableDesk::Record(tableCode, kSeatRecordKind, record);
}

void TableSeatBot::Send(std::vector<uint8_t> play)
{
    out.push_back(TableDesk::Record(tableCode, kPlayKind, play));
}

void TableSeatBot::Play(uint32_t kind, int32_t value, int32_t second)
{
    // Pai gow plays are 52 bytes, the others 16; three little-endian words fill the first twelve
    // and the rest stays zero. An amount of -25 travels as E7 FF FF FF.
    std::vector<uint8_t> play(game == Game::Paigow ? 52 : 16, 0);
    const uint32_t words[] = {kind, static_cast<uint32_t>(value), static_cast<uint32_t>(second)};
    for (int32_t word = 0; word < 3; ++word)
        for (int32_t shift = 0; shift < 4; ++shift)
            play[4 * word + shift] = static_cast<uint8_t>(words[word] >> (8 * shift));
    Send(std::move(play));
}

std::vector<std::vector<uint8_t>> TableSeatBot::Hear(uint8_t kind, std::span<const uint8_t> data)
{
    out.clear();
    // The hostile flag is tested first, so an honest bot spends no random draw here and its
    // sequence depends on its play alone.
    if (hostile && random() % 3 == 0)
        Mischief();
    // Sixteen bytes cover the two words and the four per-seat bytes at 12 to 15 that both policies
    // read.
    if (kind == kPlayMessageKind && data.size() >= 16)
        game == Game::Paigow ? PaigowPlay(data) : SlotPlay(data);
    return std::move(out);
}

void TableSeatBot::SlotPlay(std::span<const uint8_t> data)
{
    ByteReader reader(data.data(), data.size());
    const uint32_t kind = reader.Read32();
    const auto value = static_cast<int32_t>(reader.Read32());
    if (kind == kNewRound)
        point = value;
    if (kind == kDecision)
        ++decisions;
    // Bets only when betting opens and this seat's own byte is 1; the mask keeps the index within
    // the four seat bytes.
    if (kind != kOpen || data[12 + (ownSeat & 3)] != 1)
        return;
    const int32_t minimum = Minimum();
    if (game == Game::Craps)
    {
        // The pass line is a contract once the point is on: its bet stands without asking. With
        // the point on, a place, buy or lay bet (their commission charged) or the field.
        constexpr int32_t kNumberBets = CrapsRules::Lay10 - CrapsRules::Place4 + 1;
        const auto kind = static_cast<int32_t>(random() % (kNumberBets + 1));
        if (point == 0)
            Bet(kPassLine, minimum);
        else
            Bet(kind == kNumberBets ? kFieldArea : AreaOf(CrapsRules::Place4 + kind), minimum * 6);
    }
    else
        // Now and then more spots than a seat holds: the 26th is refused.
        for (uint32_t spots = random() % 8 ? 1 + random() % 3 : 26; spots > 0; --spots)
            Bet(static_cast<int32_t>(random() % 158), minimum);
    // One time in four a negative amount takes a minimum back, whether or not that area holds a
    // bet.
    if (random() % 4 == 0)
        Bet(game == Game::Craps ? kFieldArea : static_cast<int32_t>(random() % 158), -minimum);
    // Ends the betting for this seat, so it has to follow the bets; the last word is a random
    // number from 0 to 37.
    Play(2, kDone, static_cast<int32_t>(random() % 38));
}

void TableSeatBot::PaigowPlay(std::span<const uint8_t> data)
{
    ByteReader reader(data.data(), data.size());
    const uint32_t kind = reader.Read32();
    const auto value = static_cast<int32_t>(reader.Read32());
    const bool own = data[12 + (ownSeat & 3)] == 1;
    if (kind == kPaigowShowdown)
        ++decisions;
    else if (kind == kOpen && own && value == 0)
        Play(2, Minimum(), 0);
    else if (kind == kPaigowDeal && data.size() >= 16 + 35 && value >= 0 && value < 5)
    {
        // Hands lie in deal order starting from the place in value, so the seat's hand is found by
        // counting on from there. Seat 1 with value 3 gives turn 3, its seven cards at bytes 37 to
        // 43.
        const int32_t turn = (ownSeat - value + 5) % 5;
        for (int32_t card = 0; card < 7; ++card)
            cards[card] = data[16 + turn * 7 + card];
    }
    else if (kind == kPaigowRequestHand && own && value == 0)
    {
        // Uses the cards kept from the deal message, so the deal must have been heard before this
        // request.
        PaigowAI ai;
        PaigowCode high = 0;
        PaigowCode low = 0;
        ai.SetHouseWay(cards.data(), high, low);
        Play(5, high, low);
    }
}

void TableSeatBot::Mischief()
{
    // The conversion to a signed number lets about half of the draws come out negative.
    const auto any = [this] { return static_cast<int32_t>(random()); };
    switch (random() % 6)
    {
        case 0:
            return Bet(any() % 300, any());
        case 1:
            return Bet(static_cast<int32_t>(random() % 256), -any() % 100000);
        case 2:
            return Play(5, any() % 90, any() % 90);
        case 3:
            return Play(static_cast<uint32_t>(random() % 200), any(), any());
        case 4:
        {
            // Up to 63 bytes of one repeated value, which may be empty and seldom has the length
            // of a real play.
            std::vector<uint8_t> odd(random() % 64, static_cast<uint8_t>(random()));
            return Send(std::move(odd));
        }
        default:
            out.push_back(TableDesk::Record(tableCode, static_cast<uint8_t>(random() % 128),
                                            std::vector<uint8_t>(random() % 200, 0xFF)));
    }
}
