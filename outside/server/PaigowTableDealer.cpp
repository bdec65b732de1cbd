/*
 * Runs the rounds of a pai gow poker table as a state machine driven by player records and the
 * clock. StartRound asks for bets, CloseBetting leads to Deal, NextHand asks one bettor after
 * another to split his cards, and Showdown compares the hands, settles the round and hands over to
 * EndRound. Stakes sit in escrow under the current round number, where 0 means that no round is
 * open. One deadline serves each waiting state, and the steps after the last answer run through in
 * a single call. Bettors who leave are kept aside as copies until the showdown.
 */
#include "outside/server/PaigowTableDealer.h"

#include "casino/bank/TableLimits.h"
#include "casino/files/ByteWriter.h"
#include "engine/platform/ByteReader.h"
#include "games/paigow/PaigowCode.h"
#include "outside/server/Accounts.h"
#include "outside/server/TableStakes.h"

#include <algorithm>
#include <cstdio>

namespace
{
constexpr int64_t kMostBank = 2'000'000'000;
constexpr std::size_t kPlayDataAt = 16;
constexpr std::size_t kDealAt = 16;
constexpr std::size_t kSeatsAt = 72;
constexpr int8_t kNoCard = PaigowSeatRecord::kNoCard;

// Seat flags with one seat marked; a seat outside 0 to 3 marks none.
std::array<uint8_t, 4> Only(int32_t seat)
{
    std::array<uint8_t, 4> flags{};
    if (seat >= 0 && seat < 4)
        flags[seat] = 1;
    return flags;
}

std::array<PaigowCode, 7> Codes(const std::array<int8_t, 7>& cards)
{
    std::array<PaigowCode, 7> codes{};
    std::transform(cards.begin(), cards.end(), codes.begin(),
                   [](int8_t card) { return static_cast<PaigowCode>(card); });
    return codes;
}
} // namespace

PaigowTableDealer::PaigowTableDealer(const std::string& tableName, TableDesk& desk,
                                     const Settings& settings)
    : desk(desk), settings(settings), random(settings.seed)
{
    const int32_t index = TableStakes::IndexOf(tableName);
    tableCode = static_cast<uint8_t>(10 * kGameNumber + index);
    TableLimits::Table table;
    table.online = true;
    table.stakes = TableStakes::kStakes[index];
    TableLimits::Get(table, minimum, maximum);
    dealerCards.fill(kNoCard);
    dealerLow.fill(kNoCard);
    deal.fill(0xFF);
    // Clearing the seats also gives each record its seat number and version, which the default
    // record does not carry.
    for (int32_t seat = 0; seat < kSeats; ++seat)
        ClearSeat(seat);
}

void PaigowTableDealer::LoadDeal(int32_t first, const std::array<uint8_t, kDealt>& codes)
{
    // The loaded deal serves one round: Deal uses it in place of the shuffle and then clears the
    // flag.
    firstPlace = first;
    deal = codes;
    loaded = true;
}

// Winning both halves returns the stake and the win, winning one returns the stake alone, and
// winning none returns 0. The win is divided in whole dollars before it becomes cents, so a
// fraction of a dollar is dropped.
int64_t PaigowTableDealer::ReturnCents(int32_t dollars, bool wonHigh, bool wonLow)
{
    const int64_t stake = int64_t{dollars} * 100;
    if (wonHigh && wonLow)
        return stake + int64_t{dollars} * kWinNumerator / kWinDenominator * 100;
    return wonHigh || wonLow ? stake : 0;
}

// What the seat may bet: the account less the part its player holds back, or -1 without books or a
// present player. With 50000 cents in the account and 30000 in reserve it is 20000; if the account
// falls to 25000 it is 0, not negative.
int64_t PaigowTableDealer::BankCents(int32_t seat) const
{
    const Player& player = players[seat];
    Accounts* books = desk.Books();
    const int64_t cents = books && player.present ? books->Balance(player.user) : -1;
    return cents < 0 ? -1 : std::max<int64_t>(cents - player.reserveCents, 0);
}

void PaigowTableDealer::RefreshBank(int32_t seat)
{
    const int64_t cents = BankCents(seat);
    // The record splits the bank into dollars and odd cents, so 12345 cents become 123 and 45. The
    // cap keeps the dollars within 32 bits.
    records[seat].bank = cents < 0 ? -1 : static_cast<int32_t>(std::min(cents / 100, kMostBank));
    records[seat].cents = cents < 0 ? -1 : static_cast<int8_t>(cents % 100);
}

// A seat in to gets the record alone; with a negative to it goes to the whole table except the
// seat in except.
void PaigowTableDealer::Send(uint8_t kind, std::span<const uint8_t> data, int32_t to,
                             int32_t except)
{
    const std::vector<uint8_t> record = TableDesk::Record(tableCode, kind, data);
    if (to >= 0)
        desk.SendTo(to, record);
    else
        desk.SendAll(record, except);
}

void PaigowTableDealer::SendPlay(const Play& play, std::span<const uint8_t> codes, int32_t to)
{
    std::vector<uint8_t> bytes(kPlaySize);
    ByteWriter writer(bytes.data(), bytes.size());
    writer.Write32(play.kind);
    writer.Write32(static_cast<uint32_t>(play.value));
    writer.Write32(static_cast<uint32_t>(play.second));
    writer.WriteBytes(play.flags.data(), play.flags.size());
    // The codes start after three 32-bit words and four flags, 16 bytes in all. Codes that do not
    // fit are cut off and unused bytes stay zero.
    std::copy_n(codes.begin(), std::min(codes.size(), kPlaySize - kPlayDataAt),
                bytes.begin() + kPlayDataAt);
    Send(kPlayMessage, bytes, to);
}

std::vector<uint8_t> PaigowTableDealer::StateBytes(uint32_t subKind) const
{
    std::vector<uint8_t> bytes(kStateSize, 0);
    ByteWriter writer(bytes.data(), bytes.size());
    // The order of these writes is the layout: 4 bytes of kind, 3 single bytes, 7 dealer cards and
    // 2 low cards fill the 16 bytes before the deal.
    writer.Write32(subKind);
    writer.Write8(tableCode);
    writer.Write8(state);
    writer.Write8(static_cast<uint8_t>(currentSeat));
    for (int8_t card : dealerCards)
        writer.Write8(static_cast<uint8_t>(card));
    for (int8_t card : dealerLow)
        writer.Write8(static_cast<uint8_t>(card));
    // The deal is sent only when state is at or past kDealing, since before that the array may
    // hold an earlier round's cards or loaded ones.
    std::fill(bytes.begin() + kDealAt, bytes.begin() + kDealAt + 52, 0xFF);
    if (state >= kDealing)
        std::copy(deal.begin(), deal.end(), bytes.begin() + kDealAt);
    for (int32_t seat = 0; seat < kSeats; ++seat)
    {
        const std::vector<uint8_t> record = records[seat].Write();
        std::copy(record.begin(), record.end(),
                  bytes.begin() + kSeatsAt + seat * PaigowSeatRecord::kSize);
    }
    return bytes;
}

void PaigowTableDealer::ClearSeat(int32_t seat)
{
    PaigowSeatRecord& record = records[seat];
    record = PaigowSeatRecord();
    record.seat = static_cast<uint8_t>(seat);
    record.version = 1;
    players[seat] = Player();
}

void PaigowTableDealer::Wait(uint64_t ms)
{
    // The time runs from the last TimePassed. There is one deadline, so a new wait replaces the
    // old, and a wait of 0 ends at the next TimePassed.
    deadline = now + ms;
    timing = true;
}

void PaigowTableDealer::SeatJoined(int32_t seat, const std::string& user)
{
    if (seat < 0 || seat >= kSeats)
        return;
    ClearSeat(seat);
    players[seat].user = user;
    // A joined seat is not yet present: it takes no part in play until its seat record arrives.
    players[seat].joined = true;
}

// A bettor who leaves is settled with the round, his hand set the house way.
void PaigowTableDealer::SeatLeft(int32_t seat)
{
    if (seat < 0 || seat >= kSeats || !players[seat].joined)
        return;
    // The copy must be made before ClearSeat wipes the record, or the escrowed stake would have no
    // one to be settled for.
    if (round != 0 && records[seat].bet > 0)
        departed.push_back({players[seat].user, records[seat]});
    // Read before the seat is cleared. If this seat was the one being waited for, the turn moves
    // on at once instead of running out the clock.
    const bool wasSetting = state == kSettingHands && currentSeat == seat;
    ClearSeat(seat);
    Send(kPlayer, records[seat].Write());
    if (wasSetting)
        NextHand(seat + 1);
    else if (state == kBetting &&
             std::none_of(records.begin(), records.end(),
                          [](const PaigowSeatRecord& r) { return r.inRound && !r.acted; }))
        CloseBetting();
}

void PaigowTableDealer::RecordArrived(int32_t seat, uint8_t kind, std::span<const uint8_t> data)
{
    if (seat < 0 || seat >= kSeats || !players[seat].joined)
        return;
    // The exact sizes are checked here because the handlers read fixed positions without checks of
    // their own. Plays also need a present player.
    if (kind == kSeatRecord && data.size() == PaigowSeatRecord::kSize)
        return OnSeatRecord(seat, data);
    if (kind == kPlay && data.size() == kPlaySize && players[seat].present)
        OnPlay(seat, data);
}

// Only the picture is the player's to say.
void PaigowTableDealer::OnSeatRecord(int32_t seat, std::span<const uint8_t> data)
{
    constexpr uint8_t kPictures = 46;
    constexpr uint8_t kDefaultPicture = 32;
    PaigowSeatRecord& record = records[seat];
    record.picture = data[3] < kPictures ? data[3] : kDefaultPicture;
    record.occupied = 1;
    record.name.fill(0);
    const std::string& user = players[seat].user;
    // At most one byte less than the field is copied, so a long name is cut and still ends in a
    // zero.
    std::copy_n(user.begin(), std::min<size_t>(user.size(), record.name.size() - 1),
                record.name.begin());
    players[seat].present = true;
    RefreshBank(seat);
    // The others learn of the newcomer alone, while the newcomer gets the whole table, with the
    // banks refreshed just before.
    Send(kPlayer, record.Write(), -1, seat);
    for (int32_t other = 0; other < kSeats; ++other)
        RefreshBank(other);
    Send(kState, StateBytes(0), seat);
    // An idle table has no deadline running, so the first player to arrive sets one and the next
    // TimePassed starts a round.
    if (state == kNone && !timing)
        Wait(0);
}

void PaigowTableDealer::OnPlay(int32_t seat, std::span<const uint8_t> data)
{
    ByteReader reader(data.data(), data.size());
    const uint32_t kind = reader.Read32();
    const auto value = static_cast<int32_t>(reader.Read32());
    const auto second = static_cast<int32_t>(reader.Read32());
    switch (kind)
    {
        case kBet:
            return OnBet(seat, value);
        case kHand:
            return OnHand(seat, value, second);
        case kPicture:
            return OnPicture(seat, value);
        case kPartialBank:
            return OnPartialBank(seat, value);
        default:
            return;
    }
}

// A bet the table cannot take is answered as no bet, so that the bettor's screen agrees.
void PaigowTableDealer::OnBet(int32_t seat, int32_t dollars)
{
    PaigowSeatRecord& record = records[seat];
    // acted lets a seat answer once a round, so a second bet cannot escrow a second stake.
    if (state != kBetting || !record.inRound || record.acted)
        return;
    Accounts* books = desk.Books();
    // The product is taken in 64 bits, since a large dollar value from the client would overflow
    // 32 bits as cents.
    const bool valid =
        dollars >= minimum && dollars <= maximum && int64_t{dollars} * 100 <= BankCents(seat);
    // The bet counts only if the escrow succeeds, so a bet above 0 in a record has money behind
    // it.
    const bool staked = valid && books && round != 0 &&
                        books->Escrow(round, players[seat].user, int64_t{dollars} * 100);
    record.acted = 1;
    record.bet = staked ? dollars : 0;
    RefreshBank(seat);
    SendPlay({kBet, record.bet, 0, Only(seat)});
    if (std::none_of(records.begin(), records.end(),
                     [](const PaigowSeatRecord& r) { return r.inRound && !r.acted; }))
        CloseBetting();
}

bool PaigowTableDealer::IsLegalHand(const std::array<int8_t, kCards>& cards, int32_t first,
                                    int32_t second)
{
    // Both codes come from the client, so each must be among the seven cards dealt to the seat,
    // and they must differ, before the rules judge the split.
    const auto holds = [&cards](int32_t code)
    { return code >= 0 && std::find(cards.begin(), cards.end(), code) != cards.end(); };
    if (first == second || !holds(first) || !holds(second))
        return false;
    const std::array<PaigowCode, 7> seven = Codes(cards);
    return ai.IsLegalSplit(seven.data(), static_cast<PaigowCode>(first),
                           static_cast<PaigowCode>(second)) != 0;
}

void PaigowTableDealer::HouseWay(const std::array<int8_t, kCards>& cards,
                                 std::array<int8_t, 2>& low)
{
    const std::array<PaigowCode, 7> seven = Codes(cards);
    PaigowCode high = kPaigowNoCode;
    PaigowCode other = kPaigowNoCode;
    ai.SetHouseWay(seven.data(), high, other);
    low = {static_cast<int8_t>(high), static_cast<int8_t>(other)};
}

// A hand the rules do not allow is set the house way: the seat cannot stall the table by it.
void PaigowTableDealer::OnHand(int32_t seat, int32_t first, int32_t second)
{
    if (state != kSettingHands || currentSeat != seat)
        return;
    const std::array<int8_t, kCards>& cards = records[seat].cards;
    if (IsLegalHand(cards, first, second))
        SetHand(seat, static_cast<int8_t>(first), static_cast<int8_t>(second));
    else
    {
        std::array<int8_t, 2> low{};
        HouseWay(cards, low);
        SetHand(seat, low[0], low[1]);
    }
    // The search goes on from the next seat: after seat 1 it starts at 2, so seats are asked in
    // rising order and none twice.
    NextHand(seat + 1);
}

void PaigowTableDealer::SetHand(int32_t seat, int8_t first, int8_t second)
{
    PaigowSeatRecord& record = records[seat];
    record.lowHand = {first, second};
    record.acted = 1;
    SendPlay({kHand, first, second, Only(seat)});
}

void PaigowTableDealer::OnPicture(int32_t seat, int32_t picture)
{
    if (picture < 0 || picture >= 46)
        return;
    records[seat].picture = static_cast<uint8_t>(picture);
    SendPlay({kPicture, picture, 0, Only(seat)});
}

void PaigowTableDealer::OnPartialBank(int32_t seat, int32_t dollars)
{
    Accounts* books = desk.Books();
    const int64_t account = books ? books->Balance(players[seat].user) : -1;
    // The reserve cannot change while cards are dealt and set, and the bank asked for cannot
    // exceed the account.
    if (state == kDealing || state == kSettingHands || dollars < 0 || account < 0 ||
        int64_t{dollars} * 100 > account)
        return;
    // The reserve is a fixed sum taken from the whole account, so a new request replaces the last
    // one. With 100000 cents and a bank of 300 dollars, 70000 are held back, and later wins and
    // losses move the bank alone.
    players[seat].reserveCents = account - int64_t{dollars} * 100;
    records[seat].partialBank = 1;
    RefreshBank(seat);
    SendPlay({kPartialBank, records[seat].bank, 0, Only(seat)});
}

void PaigowTableDealer::TimePassed(uint64_t nowMs)
{
    now = nowMs;
    if (!timing || now < deadline)
        return;
    // Cleared before the handlers run, because they may set the next deadline through Wait and
    // clearing it afterwards would lose that.
    timing = false;
    switch (state)
    {
        case kBetting:
            return CloseBetting();
        case kSettingHands:
            // A bettor who lets his time run out gets the house way, and play moves on as if he
            // had answered.
            if (currentSeat >= 0 && currentSeat < kSeats)
            {
                std::array<int8_t, 2> low{};
                HouseWay(records[currentSeat].cards, low);
                SetHand(currentSeat, low[0], low[1]);
                return NextHand(currentSeat + 1);
            }
            return;
        // Dealing and results are passed through within one call, so the state met here is kNone,
        // between rounds.
        default:
            return StartRound();
    }
}

bool PaigowTableDealer::InRound(int32_t seat) const
{
    return players[seat].present && records[seat].bet > 0;
}

// Each seated player is asked; one who cannot cover the minimum is told to sit the round out.
void PaigowTableDealer::StartRound()
{
    if (std::none_of(players.begin(), players.end(), [](const Player& p) { return p.present; }))
    {
        // No deadline is set, so the table rests until a seat record arrives.
        state = kNone;
        return;
    }
    Accounts* books = desk.Books();
    // Without books the round stays 0, and then no seat is asked to bet.
    round = books ? books->BeginRound() : 0;
    state = kBetting;
    currentSeat = -1;
    std::array<uint8_t, 4> asked{};
    for (int32_t seat = 0; seat < kSeats; ++seat)
    {
        PaigowSeatRecord& record = records[seat];
        record.ClearRound();
        RefreshBank(seat);
        asked[seat] = players[seat].present && round != 0 && BankCents(seat) >= minimum * 100LL;
        record.inRound = asked[seat];
        record.step = asked[seat];
        record.acted = 0;
    }
    // A second loop, because each message carries the flags of all seats and they must be complete
    // first. The value is 0 for a seat asked to bet and 1 for one sitting out.
    for (int32_t seat = 0; seat < kSeats; ++seat)
        if (players[seat].present)
            SendPlay({kRequestBet, asked[seat] ? 0 : 1, 0, asked}, {}, seat);
    // After the first round the betting time is longer by showMs, which leaves time to show the
    // previous round's results.
    Wait(settings.turnMs + (roundsPlayed > 0 ? settings.showMs : 0));
}

void PaigowTableDealer::CloseBetting()
{
    // Betting may close through the last answer or a departure before its time is up, so the
    // running deadline is dropped.
    timing = false;
    for (int32_t seat = 0; seat < kSeats; ++seat)
        if (records[seat].inRound && !records[seat].acted && players[seat].present)
        {
            records[seat].acted = 1;
            records[seat].bet = 0;
            SendPlay({kBet, 0, 0, Only(seat)});
        }
    // Stakes of those who left count too: even with no bettor still seated, the round must reach
    // Showdown to settle them.
    bool anyBet = !departed.empty();
    for (int32_t seat = 0; seat < kSeats; ++seat)
        anyBet = anyBet || InRound(seat);
    if (!anyBet)
        return EndRound();
    Deal();
}

// Seven cards a place, from the first place on, the dealer's place 4 followed by seat 0.
void PaigowTableDealer::Deal()
{
    if (!loaded)
    {
        std::array<uint8_t, 53> deck{};
        int32_t at = 0;
        for (int32_t suit = 0; suit < 4; ++suit)
            for (int32_t index = 0; index < 13; ++index)
                deck[at++] = static_cast<uint8_t>(suit << 4 | index);
        deck[at] = kPaigowJoker;
        std::shuffle(deck.begin(), deck.end(), random);
        std::copy_n(deck.begin(), kDealt, deal.begin());
        firstPlace = std::uniform_int_distribution<int32_t>(0, kPlaces - 1)(random);
    }
    loaded = false;
    state = kDealing;
    std::array<uint8_t, 4> bettors{};
    for (int32_t seat = 0; seat < kSeats; ++seat)
        bettors[seat] = InRound(seat) ? 1 : 0;
    for (int32_t turn = 0; turn < kPlaces; ++turn)
    {
        // With firstPlace 3, cards 0 to 6 go to seat 3, 7 to 13 to the dealer and 14 to 20 to seat
        // 0. Seats without a bet are dealt cards too; the bettors flags tell them apart.
        const int32_t place = (firstPlace + turn) % kPlaces;
        std::array<int8_t, kCards>& cards = place == kDealer ? dealerCards : records[place].cards;
        for (int32_t card = 0; card < kCards; ++card)
            cards[card] = static_cast<int8_t>(deal[turn * kCards + card]);
    }
    SendPlay({kDeal, firstPlace, 0, bettors}, deal);
    state = kSettingHands;
    // acted meant that the bet was answered; from here on it means that the hand is set.
    for (PaigowSeatRecord& record : records)
        record.acted = 0;
    NextHand(0);
}

// Asks the next bettor at or after from and waits for him. When none is left, the dealer's hand is
// set the house way and the showdown follows in the same call.
void PaigowTableDealer::NextHand(int32_t from)
{
    for (int32_t seat = std::max(from, 0); seat < kSeats; ++seat)
        if (InRound(seat))
        {
            currentSeat = seat;
            SendPlay({kRequestHand, 0, 0, Only(seat)});
            // The first to set a hand waits for the deal to be shown.
            return Wait(settings.turnMs + (from == 0 ? settings.showMs : 0));
        }
    currentSeat = kDealer;
    HouseWay(dealerCards, dealerLow);
    const std::array<uint8_t, 2> codes = {static_cast<uint8_t>(dealerLow[0]),
                                          static_cast<uint8_t>(dealerLow[1])};
    SendPlay({kRequestHand, 1, 0, {}}, codes);
    Showdown();
}

// Whether the seat's half beats the dealer's; a copy goes to the dealer.
bool PaigowTableDealer::Beats(const std::array<int8_t, kCards>& cards,
                              const std::array<int8_t, 2>& low, bool high)
{
    const std::array<PaigowCode, 7> seat = Codes(cards);
    const std::array<PaigowCode, 7> dealer = Codes(dealerCards);
    const auto a = static_cast<PaigowCode>(low[0]);
    const auto b = static_cast<PaigowCode>(low[1]);
    const auto da = static_cast<PaigowCode>(dealerLow[0]);
    const auto db = static_cast<PaigowCode>(dealerLow[1]);
    PaigowHandRank seatRank;
    PaigowHandRank dealerRank;
    if (high)
    {
        ai.RankFiveCardHand(seat.data(), a, b, seatRank);
        ai.RankFiveCardHand(dealer.data(), da, db, dealerRank);
        // The dealer's rank goes first and the answer is negated, so a tie counts for the dealer.
        return !ai.CompareFiveCardHands(dealerRank, seatRank);
    }
    ai.RankTwoCardHand(a, b, seatRank);
    ai.RankTwoCardHand(da, db, dealerRank);
    return !ai.CompareTwoCardHands(dealerRank, seatRank);
}

void PaigowTableDealer::Showdown()
{
    std::vector<Accounts::Payout> payouts;
    // Settles seated bettors and the copies of departed ones by the same rules, adding a payout
    // only when something comes back.
    const auto settle = [&](PaigowSeatRecord& record, const std::string& user)
    {
        // A bettor who left before the deal has no cards: his stake comes back.
        if (record.cards[0] == kNoCard)
            return payouts.push_back({user, int64_t{record.bet} * 100});
        // The hand was never set, as when the bettor left before his turn; one he had already set
        // is kept.
        if (record.lowHand[0] == kNoCard)
            HouseWay(record.cards, record.lowHand);
        record.wonHigh = Beats(record.cards, record.lowHand, true) ? 1 : 0;
        record.wonLow = Beats(record.cards, record.lowHand, false) ? 1 : 0;
        const int64_t cents = ReturnCents(record.bet, record.wonHigh, record.wonLow);
        if (cents > 0)
            payouts.push_back({user, cents});
    };
    for (int32_t seat = 0; seat < kSeats; ++seat)
        if (InRound(seat))
            settle(records[seat], players[seat].user);
    for (Departed& gone : departed)
        settle(gone.record, gone.user);
    Accounts* books = desk.Books();
    if (books && round != 0 && !books->Settle(round, payouts))
        std::fprintf(stderr, "tavrin-server: round %lld could not be settled\n",
                     static_cast<long long>(round));
    // EndRound settles a round that is not 0 with no payouts, so the number is cleared first to
    // keep it from settling this one again.
    round = 0;
    departed.clear();
    state = kResults;
    currentSeat = -1;
    // The banks are read after settling and the state is sent before EndRound clears the cards, so
    // the message shows both the new banks and the hands.
    for (int32_t seat = 0; seat < kSeats; ++seat)
        RefreshBank(seat);
    Send(kPlayMessage, StateBytes(kShowdown));
    EndRound();
}

void PaigowTableDealer::EndRound()
{
    Accounts* books = desk.Books();
    // Only a round that ended without bets still has its number here; it is closed with nothing to
    // pay.
    if (books && round != 0)
        books->Settle(round, {});
    round = 0;
    SendPlay({kResetRound, 0, 0, {}});
    dealerCards.fill(kNoCard);
    dealerLow.fill(kNoCard);
    for (PaigowSeatRecord& record : records)
        record.ClearRound();
    state = kNone;
    ++roundsPlayed;
    // The next round starts from the clock, not from here, so rounds do not nest in one another's
    // calls.
    Wait(0);
}
