/*
 * Runs a four-seat betting table as a loop of rounds: StartRound opens the betting, RecordArrived
 * applies what the players send, and DecideRound settles the bets and starts the next round.
 * TimePassed ends the betting at its deadline unless the bettors are all done sooner. The records
 * hold what the clients are shown, while heldCents tracks money bet but not yet escrowed, so the
 * two must change together. A seat must join and then send its seat record before its plays count.
 */
#include "outside/server/SlotTableDealer.h"

#include "casino/bank/TableLimits.h"
#include "outside/server/Accounts.h"
#include "outside/server/TableStakes.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace
{
// In whole dollars; it keeps the bank below the int32_t limit of 2,147,483,647.
constexpr int64_t kMostBank = 2'000'000'000;
// The done message's amount: any non-zero word tells the clients the bettor is done.
constexpr int32_t kDoneWord = 1;

std::array<uint8_t, 4> Only(int32_t seat)
{
    std::array<uint8_t, 4> flags{};
    if (seat >= 0 && seat < 4)
        flags[seat] = 1;
    return flags;
}
} // namespace

SlotTableDealer::SlotTableDealer(const std::string& tableName, TableDesk& desk,
                                 const Settings& settings, const Game& game)
    : desk(desk), settings(settings), game(game), random(settings.seed)
{
    const int32_t index = TableStakes::IndexOf(tableName);
    // Game number 3 with table index 2 gives code 32.
    tableCode = static_cast<uint8_t>(10 * game.gameNumber + index);
    TableLimits::Table table;
    table.online = true;
    table.stakes = TableStakes::kStakes[index];
    TableLimits::Get(table, minimum, maximum);
    for (int32_t seat = 0; seat < kSeats; ++seat)
        ClearSeat(seat);
}

uint32_t SlotTableDealer::RandomBelow(uint32_t n)
{
    // The distribution includes both ends, hence n - 1: an n of 6 gives 0 to 5. n must be at least
    // 1, because 0 would wrap to the largest uint32_t.
    return std::uniform_int_distribution<uint32_t>(0, n - 1)(random);
}

// What the seat can still bet, or -1 when there are no books, the player is not present or the
// balance is negative. A balance of 50000 with 12000 held and 10000 in reserve leaves 28000.
int64_t SlotTableDealer::BankCents(int32_t seat) const
{
    const Player& player = players[seat];
    Accounts* books = desk.Books();
    const int64_t cents = books && player.present ? books->Balance(player.user) : -1;
    const int64_t held = HeldCents(player.user) + player.reserveCents;
    return cents < 0 ? -1 : std::max<int64_t>(cents - held, 0);
}

// A player who left and came back still has his old bets on the layout.
int64_t SlotTableDealer::HeldCents(const std::string& user) const
{
    int64_t held = 0;
    for (const Player& player : players)
        held += player.user == user ? player.heldCents : 0;
    for (const Departed& gone : departed)
        held += gone.user == user ? gone.heldCents : 0;
    return held;
}

void SlotTableDealer::RefreshBank(int32_t seat)
{
    const int64_t cents = BankCents(seat);
    // Rounds down to whole dollars, so 12345 cents show as 123. The -1 is passed on by itself,
    // since dividing it by 100 would turn it into 0.
    records[seat].bank = cents < 0 ? -1 : static_cast<int32_t>(std::min(cents / 100, kMostBank));
}

// The header is the sub-kind in four bytes, lowest first, then the table code, the betting flag
// and the game's own part from byte 6; the seats' records follow in seat order. headerSize must
// therefore be at least 6.
std::vector<uint8_t> SlotTableDealer::StateBytes(uint32_t subKind) const
{
    std::vector<uint8_t> bytes(game.headerSize, 0);
    for (int32_t shift = 0; shift < 4; ++shift)
        bytes[shift] = static_cast<uint8_t>(subKind >> (8 * shift));
    bytes[4] = tableCode;
    bytes[5] = step == Step::Betting ? 1 : 0;
    WriteHeader(std::span<uint8_t>(bytes).subspan(6));
    for (const SlotSeatRecord& record : records)
    {
        const std::vector<uint8_t> seat = record.Write(game.seat);
        bytes.insert(bytes.end(), seat.begin(), seat.end());
    }
    return bytes;
}

// `except` counts only when `to` is negative and the record goes to the whole table.
void SlotTableDealer::Send(uint8_t kind, std::span<const uint8_t> data, int32_t to, int32_t except)
{
    const std::vector<uint8_t> record = TableDesk::Record(tableCode, kind, data);
    if (to >= 0)
        desk.SendTo(to, record);
    else
        desk.SendAll(record, except);
}

void SlotTableDealer::SendPlay(uint32_t subKind, int32_t value, int32_t second,
                               std::array<uint8_t, 4> flags)
{
    TablePlay play;
    play.kind = subKind;
    play.value = value;
    play.second = second;
    play.flags = flags;
    Send(kPlayMessage, play.Write());
}

void SlotTableDealer::SendState(int32_t to)
{
    // StateBytes copies the records as they stand, so the banks must be brought up to date first.
    for (int32_t seat = 0; seat < kSeats; ++seat)
        RefreshBank(seat);
    Send(kState, StateBytes(0), to);
}

void SlotTableDealer::SendSeat(int32_t seat)
{
    RefreshBank(seat);
    // The seat itself is left out; OnSeatRecord sends it the full state instead.
    Send(kPlayer, records[seat].Write(game.seat), -1, seat);
}

// This also wipes heldCents, so a leaver's standing bets must be moved to `departed` beforehand.
void SlotTableDealer::ClearSeat(int32_t seat)
{
    records[seat].Clear(seat);
    records[seat].version = SlotSeatRecord::kOwnVersion;
    players[seat] = Player();
}

void SlotTableDealer::SeatJoined(int32_t seat, const std::string& user)
{
    if (seat < 0 || seat >= kSeats)
        return;
    ClearSeat(seat);
    players[seat].user = user;
    players[seat].joined = true;
}

// The bets of a player who leaves stay on the layout's books until the next decision settles
// them; what that decision leaves standing goes back to him.
void SlotTableDealer::SeatLeft(int32_t seat)
{
    if (seat < 0 || seat >= kSeats || !players[seat].joined)
        return;
    // Copied before ClearSeat erases the bets and the held money.
    if (players[seat].heldCents > 0)
        departed.push_back({players[seat].user, records[seat], players[seat].heldCents});
    ClearSeat(seat);
    Send(kPlayer, records[seat].Write(game.seat));
    // The leaver may have been the last one still betting. With nobody left AllDone is true as
    // well, so the bets left behind are decided at once.
    if (step == Step::Betting && AllDone())
        DecideRound();
}

// Records of the wrong size or of an unknown kind are dropped without an answer. Plays need
// `present`, which is set by the seat record, so that record has to arrive first.
void SlotTableDealer::RecordArrived(int32_t seat, uint8_t kind, std::span<const uint8_t> data)
{
    if (seat < 0 || seat >= kSeats || !players[seat].joined)
        return;
    if (kind == kSeatRecord && data.size() == game.seat.size)
        return OnSeatRecord(seat, data);
    TablePlay play;
    if (kind == kPlay && data.size() == TablePlay::kSize && players[seat].present &&
        play.Read(data))
        Play(seat, play);
}

// Only the picture is the player's to say: name, seat, version and bank are the server's.
void SlotTableDealer::OnSeatRecord(int32_t seat, std::span<const uint8_t> data)
{
    SlotSeatRecord& record = records[seat];
    const uint8_t picture = data[3];
    record.picture =
        picture < SlotSeatRecord::kPictures ? picture : SlotSeatRecord::kDefaultPicture;
    record.occupied = 1;
    record.present = 1;
    // Copying at most kNameSize - 1 characters over zeros keeps the name zero-terminated and
    // leaves nothing of a longer earlier name.
    record.name.fill(0);
    const std::string& user = players[seat].user;
    std::copy_n(user.begin(), std::min<size_t>(user.size(), SlotSeatRecord::kNameSize - 1),
                record.name.begin());
    // Set before sending, because BankCents gives -1 for a seat that is not present.
    players[seat].present = true;
    SendSeat(seat);
    SendState(seat);
    if (step == Step::Idle && !timing)
    {
        // An idle table has no timer running; a deadline of `now` makes the next TimePassed start
        // the round.
        deadline = now;
        timing = true;
    }
}

void SlotTableDealer::Play(int32_t seat, const TablePlay& play)
{
    switch (play.kind)
    {
        case kBet:
            // Being done arrives as a bet on area 255, so it must be caught before OnBet, which
            // would treat 255 as a layout area.
            if (play.value == kDoneArea)
                return OnDone(seat);
            return OnBet(seat, play.value, play.second);
        case kPicture:
            return OnPicture(seat, play.value);
        case kPartialBank:
            return OnPartialBank(seat, play.value);
        default:
            return;
    }
}

// A bet the table cannot take goes unanswered: the bettor's layout shows only what is echoed.
void SlotTableDealer::OnBet(int32_t seat, int32_t named, int32_t change)
{
    SlotSeatRecord& record = records[seat];
    if (step != Step::Betting || !record.inRound || record.done || named < 0 ||
        named > game.seat.lastArea || change == 0)
        return;
    const int32_t area = SeatArea(named, seat);
    const int32_t from = record.AmountOn(area);
    // A take-back larger than the bet takes what it holds.
    const int64_t clamped = std::max<int64_t>(change, -int64_t{from});
    // Zero means a take-back from an empty area. The sum is made in 64 bits, so a total too large
    // for int32_t is refused before the cast below.
    if (clamped == 0 || from + clamped > INT32_MAX)
        return;
    const int32_t to = static_cast<int32_t>(from + clamped);
    if (!IsChangeAllowed(seat, area, from, to))
        return;
    const int64_t charge = clamped > 0 ? Charge(area, static_cast<int32_t>(clamped)) : 0;
    // The charge must be covered too: adding 20 dollars with a charge of 1 needs 2100 cents in the
    // bank.
    if (clamped > 0 && (clamped + charge) * 100 > BankCents(seat))
        return;
    // Applied before heldCents moves, so a change the record does not take holds no money.
    if (record.ApplyChange(area, static_cast<int32_t>(clamped)) == 0)
        return;
    // A take-back frees the bet but not its charge: 20 dollars with a charge of 1 hold 2100 cents,
    // and taking the 20 back leaves 100 held.
    players[seat].heldCents += (clamped + charge) * 100;
    RefreshBank(seat);
    // The echo carries the mapped area and the clamped change, which may differ from what the
    // client asked for.
    SendPlay(kBet, area, static_cast<int32_t>(clamped), Only(seat));
}

void SlotTableDealer::OnDone(int32_t seat)
{
    SlotSeatRecord& record = records[seat];
    if (step != Step::Betting || !record.inRound || record.done)
        return;
    // From here on OnBet refuses this seat until StartRound clears the flag.
    record.done = 1;
    SendPlay(kBet, kDoneArea, kDoneWord, Only(seat));
    if (AllDone())
        DecideRound();
}

void SlotTableDealer::OnPicture(int32_t seat, int32_t picture)
{
    if (picture < 0 || picture >= SlotSeatRecord::kPictures)
        return;
    records[seat].picture = static_cast<uint8_t>(picture);
    SendPlay(kPicture, picture, 0, Only(seat));
}

// The player keeps part of the account out of play; the rest, less the bets standing, is the
// bank at the table.
void SlotTableDealer::OnPartialBank(int32_t seat, int32_t dollars)
{
    Accounts* books = desk.Books();
    const int64_t account = books ? books->Balance(players[seat].user) : -1;
    const int64_t free = account - players[seat].heldCents;
    if (dollars < 0 || account < 0 || int64_t{dollars} * 100 > free)
        return;
    // The reserve is what the player did not bring. With 100000 cents in the account, 20000 held
    // and 500 dollars asked, 80000 are free and 30000 go into reserve, so BankCents comes to
    // 50000.
    players[seat].reserveCents = free - int64_t{dollars} * 100;
    records[seat].partialBank = 1;
    RefreshBank(seat);
    SendPlay(kPartialBank, records[seat].bank, 0, Only(seat));
}

void SlotTableDealer::TimePassed(uint64_t nowMs)
{
    // Stored even when nothing is due, since OnSeatRecord and StartRound count their deadlines
    // from it.
    now = nowMs;
    if (!timing || now < deadline)
        return;
    // Cleared first, because StartRound sets it again when a new round begins.
    timing = false;
    step == Step::Idle ? StartRound() : DecideRound();
}

void SlotTableDealer::StartRound()
{
    std::array<uint8_t, 4> seated{};
    for (int32_t seat = 0; seat < kSeats; ++seat)
    {
        records[seat].inRound = 0;
        records[seat].done = 0;
        seated[seat] = players[seat].present ? 1 : 0;
    }
    // With nobody present the table stays idle without a timer until OnSeatRecord sets one.
    if (std::none_of(seated.begin(), seated.end(), [](uint8_t flag) { return flag != 0; }))
        return;
    const auto [first, second] = NewRoundWords();
    SendPlay(kNewRound, first, second, {});
    step = Step::Betting;
    for (int32_t seat = 0; seat < kSeats; ++seat)
        records[seat].inRound = seated[seat];
    const int64_t seconds = static_cast<int64_t>(settings.betMs / 1000);
    SendPlay(kOpenBetting, static_cast<int32_t>(seconds), 0, seated);
    // From the second round on, the clients are still showing the last decision, so the server
    // waits longer than the time it announces: 30000 + 8000 ms by default, against 30000 for the
    // first round.
    deadline = now + settings.betMs + (roundsPlayed > 0 ? settings.showMs : 0);
    timing = true;
}

// Seats not in the round hold nobody up, and a round without bettors counts as done.
bool SlotTableDealer::AllDone() const
{
    for (int32_t seat = 0; seat < kSeats; ++seat)
        if (players[seat].present && records[seat].inRound && !records[seat].done)
            return false;
    return true;
}

// What the decision brings back to a seat's record, in cents; `shown` gets the results and
// `after` what stands on the table afterwards.
int64_t SlotTableDealer::SettleRecord(SlotSeatRecord& shown, SlotSeatRecord& after) const
{
    int64_t returned = 0;
    // `after` starts as a copy of the same record; it is emptied here and refilled with the bets
    // that stay.
    after.FreeSlots();
    for (int32_t slot = 0; slot < SlotSeatRecord::kSlots; ++slot)
    {
        const uint8_t area = shown.areas[slot];
        if (area == SlotSeatRecord::kFree)
            continue;
        const Outcome outcome = Settle(area, shown.amounts[slot]);
        returned += outcome.returned;
        if (outcome.stays)
            after.ApplyChange(outcome.movedTo >= 0 ? outcome.movedTo : area, shown.amounts[slot]);
        if (game.seat.resultsAt != 0)
            shown.results[slot] = outcome.result;
        // Overwritten last, because Settle and ApplyChange above need the amount that was bet.
        shown.amounts[slot] = outcome.shown;
    }
    return returned * 100;
}

// Charges are not in the slots, so rebuilding heldCents from this drops them once a decision has
// taken them.
int64_t SlotTableDealer::StandingCents(const SlotSeatRecord& record)
{
    int64_t dollars = 0;
    for (int32_t slot = 0; slot < SlotSeatRecord::kSlots; ++slot)
        if (record.areas[slot] != SlotSeatRecord::kFree)
            dollars += std::max(record.amounts[slot], 0);
    return dollars * 100;
}

void SlotTableDealer::DecideRound()
{
    timing = false;
    // Comes before any SettleRecord, whose results depend on what was rolled or spun.
    Decide();
    Accounts* books = desk.Books();
    const int64_t round = books ? books->BeginRound() : 0;
    std::vector<Accounts::Payout> payouts;
    // Copied before settling, so that `records` can carry the results for the decision message
    // while `after` becomes the next table.
    std::array<SlotSeatRecord, kSeats> after = records;
    for (int32_t seat = 0; seat < kSeats; ++seat)
    {
        Player& player = players[seat];
        // Escrow takes the whole held amount, charges included. A round of 0 means there is no
        // round on the books, and then no bet is staked.
        const bool staked = player.heldCents > 0 && round != 0 &&
                            books->Escrow(round, player.user, player.heldCents);
        // Bets the books would not take are void: the money never left the account.
        if (!staked)
            records[seat].FreeSlots();
        const int64_t cents = SettleRecord(records[seat], after[seat]);
        if (staked && cents > 0)
            payouts.push_back({player.user, cents});
        // The old amount has been escrowed or voided, so only what now stands is held; a voided
        // seat comes to 0.
        player.heldCents = StandingCents(after[seat]);
    }
    for (Departed& gone : departed)
    {
        // Filled only because SettleRecord needs somewhere to put standing bets; a departed player
        // keeps none, just the payout.
        SlotSeatRecord standing = gone.record;
        const bool staked = round != 0 && books->Escrow(round, gone.user, gone.heldCents);
        const int64_t cents = SettleRecord(gone.record, standing);
        if (staked && cents > 0)
            payouts.push_back({gone.user, cents});
    }
    // HeldCents counts these, so they must be gone before the banks are refreshed below.
    departed.clear();
    if (books && round != 0 && !books->Settle(round, payouts))
        std::fprintf(stderr, "tavrin-server: round %lld could not be settled\n",
                     static_cast<long long>(round));
    // Set before StateBytes, which writes the betting flag from it.
    step = Step::Idle;
    for (int32_t seat = 0; seat < kSeats; ++seat)
        RefreshBank(seat);
    Send(kPlayMessage, StateBytes(kDecision));
    // The results have been sent, so the table moves on to the standing bets. The banks in `after`
    // are older than the refresh above; SendState renews them.
    records = after;
    for (int32_t seat = 0; seat < kSeats; ++seat)
        records[seat].results.fill(0);
    AfterDecision();
    // Raised before StartRound, which adds the show time once a round has been played.
    ++roundsPlayed;
    SendState(-1);
    StartRound();
}

// Bets of departed players count too, so an empty table may still hold money until its decision.
bool SlotTableDealer::HoldsNothing() const
{
    return departed.empty() &&
           std::all_of(players.begin(), players.end(),
                       [](const Player& player) { return player.heldCents == 0; });
}
