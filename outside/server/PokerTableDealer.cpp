/*
 * Runs the hands of a poker table, from the antes through betting, draws or further cards to the
 * showdown. Records from the seats and the passing of time are the two things that drive it; each
 * is checked against the current step, the seat being asked and the deadline. A handler calls the
 * next phase directly, so one answer can carry the hand through several phases until some seat is
 * asked again or the hand ends. The server's own figures for a seat live in seats, while state
 * holds what is written out to the clients, and the two must change together. Money enters the
 * hand only through Stake and leaves the escrow in Showdown or, when the antes fail, in EndHand.
 */
#include "outside/server/PokerTableDealer.h"

#include "games/poker/online/PokerTableCode.h"
#include "games/poker/table/CardByte.h"
#include "games/poker/table/HandEvaluator.h"
#include "games/poker/table/HandSwitches.h"
#include "games/poker/table/HandValue.h"
#include "outside/server/Accounts.h"
#include "outside/server/PotShares.h"

#include <algorithm>
#include <numeric>

namespace
{
// The first two kinds are what RecordArrived accepts from a client; the other three are only sent.
// A showdown goes out as a play message too, but with the whole table state as its body.
enum Kind : uint8_t
{
    kSeatRecord = 64,
    kPlay = 66,
    kState = 80,
    kPlayMessage = 81,
    kPlayer = 82,
};
// Picked by the last decimal digit of the table code: a code ending in 2 plays for 500. Digits of
// 4 and above fall back to the first entry.
constexpr int32_t kStakes[] = {25, 100, 500, 2500};
// Serves both as the size of the hand that Draw rebuilds and as the limit above which Showdown
// must look for the best five cards.
constexpr int32_t kDrawCards = 5;
// Stud deals seven cards to each of seven seats, which the deck covers; the eighth sits out.
constexpr int32_t kStudSeats = 7;
// The betting rounds after the deal: draw and lowball bet again after the draw, stud on four
// more streets, hold'em after the flop, the turn and the river.
struct Streets
{
    int32_t family;
    // Rounds count from 0, the one right after the deal, so a last round of 3 means four rounds of
    // betting.
    int32_t lastRound;
    int32_t lateRound; // from this round on bets and raises go to four times the stakes
};
// Searched by family, so the order matters only for the first entry, which StreetsOf uses when
// nothing matches.
constexpr Streets kStreets[] = {
    {PokerTableCode::kDraw, 1, 1},
    {PokerTableCode::kLowball, 1, 1},
    {PokerTableCode::kStud, 4, 2},
    {PokerTableCode::kHoldem, 3, 2},
};
constexpr int32_t kFlopCards = 3;

const Streets& StreetsOf(int32_t family)
{
    for (const Streets& streets : kStreets)
        if (streets.family == family)
            return streets;
    return kStreets[0];
}

// Caption codes of the seat record.
constexpr uint8_t kCaptionToAct = 3;
constexpr uint8_t kCaptionHand = 10;
// ApplyBet uses the bet kind itself as the index. A new kind needs an entry here before BetIsValid
// lets it through, or the lookup runs past the end.
constexpr uint8_t kCaptionByBet[] = {5, 6, 7, 8, 9};
constexpr uint8_t kBettingPhase = PokerTableHeader::kBetting;
// Bank figures are sent as signed 32-bit numbers; this cap keeps a very large balance from
// overflowing them.
constexpr int32_t kMostBank = 2'000'000'000;
constexpr int8_t kVersion = 20;

// Text longer than the field is cut to N - 1 characters, so the last byte stays zero. Clearing the
// field first keeps the tail of an older, longer text from showing behind a shorter one.
template <size_t N> void PutText(std::array<char, N>& field, const std::string& text)
{
    field.fill(0);
    std::copy_n(text.begin(), std::min(text.size(), N - 1), field.begin());
}
} // namespace

PokerTableDealer::PokerTableDealer(const std::string& tableName, TableDesk& desk,
                                   const Settings& settings)
    : desk(desk), settings(settings), random(settings.seed)
{
    // A name that gives no known code still gets a playable table, under code 10.
    uint8_t code = PokerTableCode::FromGameOption(tableName);
    if (code == PokerTableCode::kUnknown)
        code = 10;
    state.header.tableCode = code;
    stakes = kStakes[code % 10 < 4 ? code % 10 : 0];
    // Whoever resets a seat record later must write the seat number again, as SeatLeft does.
    for (int32_t n = 0; n < kSeats; ++n)
        state.seats[n].seat = static_cast<uint8_t>(n);
}

// True between the moment a seat is asked and its answer. While antes are open this can hold for
// several seats at once; in betting and discarding, for the asked seat alone.
bool PokerTableDealer::IsWaitingFor(int32_t seat) const
{
    return seat >= 0 && seat < kSeats && state.seats[seat].toAct != 0 &&
           state.seats[seat].acted == 0;
}

// Answers -1 when there are no books or the balance is negative, which callers treat as unable to
// stake. Odd cents are dropped before the held-back part is taken off: 12345 cents with 100 held
// back leaves 23 dollars.
int64_t PokerTableDealer::BankDollars(int32_t seat) const
{
    Accounts* books = desk.Books();
    const int64_t cents = books ? books->Balance(seats[seat].user) : -1;
    if (cents < 0)
        return -1;
    return std::clamp<int64_t>(cents / 100 - seats[seat].heldBack, 0, kMostBank);
}

void PokerTableDealer::RefreshBank(int32_t seat)
{
    state.seats[seat].bank = static_cast<int32_t>(BankDollars(seat));
}

// One transaction: the stake is in the hand's escrow, or nothing moved. The hand is written with
// its first stake, so that hands nobody antes in leave the books alone.
bool PokerTableDealer::Stake(int32_t seat, int64_t dollars)
{
    Accounts* books = desk.Books();
    if (!books || dollars <= 0 || BankDollars(seat) < dollars)
        return false;
    if (round == 0)
        round = books->BeginRound();
    // A round number of 0 means that none is open, so BeginRound answering 0 counts as a failure.
    // The books work in cents and the table in whole dollars: a stake of 25 is escrowed as 2500.
    // The table's own figures change only after this test has passed.
    if (round == 0 || !books->Escrow(round, seats[seat].user, dollars * 100))
        return false;
    // This total runs over the whole hand, not one betting round; ToCall and the division of the
    // pot both depend on that.
    seats[seat].committed += dollars;
    state.seats[seat].inPot = static_cast<int32_t>(seats[seat].committed);
    RefreshBank(seat);
    state.header.pot += static_cast<int32_t>(dollars);
    return true;
}

void PokerTableDealer::Send(uint8_t kind, std::span<const uint8_t> data, int32_t to, int32_t except)
{
    const std::vector<uint8_t> record = TableDesk::Record(state.header.tableCode, kind, data);
    if (to >= 0)
    {
        desk.SendTo(to, record);
        return;
    }
    // A client that has not sat down yet hears nothing of the table: the whole table comes to it
    // when its seat record does, and a play before it would land on a table it does not have.
    for (int32_t n = 0; n < kSeats; ++n)
        if (seats[n].present && n != except)
            desk.SendTo(n, record);
}

void PokerTableDealer::SendPlay(const PokerPlayMessage& message)
{
    std::array<uint8_t, PokerPlayMessage::kSize> bytes{};
    message.Write(bytes);
    Send(kPlayMessage, bytes);
}

// With seat -1 no seat is marked, which suits messages meant for the table as a whole and those
// whose seats field is filled in afterwards.
PokerPlayMessage PokerTableDealer::Marked(uint32_t code, int32_t seat) const
{
    PokerPlayMessage message;
    message.code = code;
    if (seat >= 0 && seat < kSeats)
        message.seats[seat] = 1;
    return message;
}

void PokerTableDealer::SendSeat(int32_t seat, int32_t except)
{
    std::array<uint8_t, PokerSeatRecord::kSize> bytes{};
    state.seats[seat].Write(bytes);
    Send(kPlayer, bytes, -1, except);
}

// Joining does not yet make the seat present: it is left out of broadcasts and antes until its
// seat record arrives. The fresh Seat also forgets money held back by an earlier occupant.
void PokerTableDealer::SeatJoined(int32_t seat, const std::string& user)
{
    if (seat < 0 || seat >= kSeats)
        return;
    seats[seat] = Seat();
    seats[seat].user = user;
    seats[seat].joined = true;
}

// A player who leaves folds where he is: what he put in stays in the pot.
void PokerTableDealer::SeatLeft(int32_t seat)
{
    if (seat < 0 || seat >= kSeats || !seats[seat].joined)
        return;
    // What the seat was doing must be read before it is wiped below, since the choice of how play
    // goes on rests on it.
    const bool wasActing = actor == seat && step != Step::Idle;
    const bool wasIn = seats[seat].inHand;
    // The stake is remembered by user name, because the seat may be taken by someone else before
    // the hand is settled. Showdown counts it into the pot; EndHand gives it back if the hand
    // never got under way.
    if (seats[seat].committed > 0)
        departed.push_back({seats[seat].user, seats[seat].committed});
    seats[seat] = Seat();
    PokerSeatRecord& record = state.seats[seat];
    record = PokerSeatRecord();
    record.seat = static_cast<uint8_t>(seat);
    SendSeat(seat, seat);
    if (step == Step::Ante)
    {
        // The one who left may have been the last seat still to answer the antes, and no further
        // answer would then come to close them.
        if (std::none_of(state.seats.begin(), state.seats.end(),
                         [](const PokerSeatRecord& r) { return r.toAct && !r.acted; }))
            CloseAntes();
        return;
    }
    if (!wasIn || step == Step::Idle)
        return;
    // When some other seat is being asked and at least two remain, nothing happens here: that seat
    // keeps its turn and its clock. Otherwise play moves on from the empty seat, or ends with the
    // last player taking the pot.
    if (CountIn() <= 1 || wasActing)
        step == Step::Discarding ? NextDiscarder(seat) : AfterBet(seat);
}

void PokerTableDealer::RecordArrived(int32_t seat, uint8_t kind, std::span<const uint8_t> data)
{
    if (seat < 0 || seat >= kSeats || !seats[seat].joined)
        return;
    if (kind == kSeatRecord && data.size() == PokerSeatRecord::kSize)
    {
        // Only the picture is the player's to say; the rest is the server's.
        PokerSeatRecord& record = state.seats[seat];
        const uint8_t picture = data[3];
        record.picture =
            picture <= PokerSeatRecord::kLastPicture ? picture : PokerSeatRecord::kDefaultPicture;
        // The version every client is told is ours: a peer's own figure of 30 or more would
        // close the game of everyone who read it.
        record.version = kVersion;
        record.seat = static_cast<uint8_t>(seat);
        // A newcomer waits for the next hand. A seat that sends its record again while present
        // keeps its status, so it does not drop out of a hand in progress.
        if (!seats[seat].present)
            record.status = PokerSeatRecord::kSittingOut;
        PutText(record.name, seats[seat].user);
        seats[seat].present = true;
        // The bank is read before the record goes out, so that the others see the right figure;
        // the newcomer then gets the same record as part of the whole table.
        RefreshBank(seat);
        record.updateMarker = 0;
        SendSeat(seat, seat);
        std::array<uint8_t, PokerTableState::kSize> bytes{};
        state.Write(bytes);
        Send(kState, bytes, seat);
        // StartHand leaves the clock stopped when too few seats can ante. A deadline of now makes
        // the next TimePassed try again, while a pause already running after a hand is left to run
        // out.
        if (step == Step::Idle && !timing)
        {
            deadline = now;
            timing = true;
        }
        return;
    }
    if (kind == kPlay && data.size() == PokerPlayMessage::kSize && seats[seat].present)
    {
        PokerPlayMessage message;
        if (message.Read(data))
            OnPlay(seat, message, data);
    }
}

// A play that comes in the wrong step, from the wrong seat or after the seat has answered is
// dropped without a reply, which also covers an answer that arrives after the time-out acted for
// the seat. Picture and bank changes belong to no step and are taken at any time.
void PokerTableDealer::OnPlay(int32_t seat, const PokerPlayMessage& message,
                              std::span<const uint8_t> raw)
{
    switch (message.code)
    {
        case PokerPlayMessage::Ante:
            // Antes may come in any order, so there is no acting seat to compare with.
            if (step == Step::Ante && IsWaitingFor(seat))
                OnAnte(seat, message.first == 1);
            break;
        case PokerPlayMessage::Bet:
            if (step == Step::Betting && seat == actor && IsWaitingFor(seat))
                OnBet(seat, message);
            break;
        case PokerPlayMessage::Discard:
            if (step == Step::Discarding && seat == actor && IsWaitingFor(seat))
                OnDiscard(seat, message, raw);
            break;
        case PokerPlayMessage::ChangeGender:
            OnPicture(seat, message.first);
            break;
        case PokerPlayMessage::PartialBank:
            OnPartialBank(seat, message.first);
            break;
        default:
            break;
    }
}

void PokerTableDealer::OnPicture(int32_t seat, int32_t picture)
{
    // Here a picture out of range is ignored and the old one kept, whereas a seat record with such
    // a picture gets the default.
    if (picture < 0 || picture > PokerSeatRecord::kLastPicture)
        return;
    state.seats[seat].picture = static_cast<uint8_t>(picture);
    PokerPlayMessage echo = Marked(PokerPlayMessage::ChangeGender, seat);
    echo.first = picture;
    SendPlay(echo);
}

// The player brings part of the bank to the table: what stays behind is out of play until the
// player sits down anew. Only a part of what is in play can be brought, so no figure the client
// sends adds to a bank.
void PokerTableDealer::OnPartialBank(int32_t seat, int32_t bankInPlay)
{
    const int64_t bank = BankDollars(seat);
    if (bankInPlay <= 0 || bank < 0 || bankInPlay > bank)
        return;
    // With a bank of 500 and 200 brought to the table, 300 more is held back and the bank reads
    // 200 from then on. The limit is always the reduced bank, so a later request can lower it
    // further but not raise it.
    seats[seat].heldBack += bank - bankInPlay;
    state.seats[seat].partialBank = 1;
    RefreshBank(seat);
    PokerPlayMessage echo = Marked(PokerPlayMessage::PartialBank, seat);
    echo.first = state.seats[seat].bank;
    SendPlay(echo);
}

// Goes once round the table and tries the starting seat last, so a seat can follow itself when no
// other passes the test; -1 means that none did. A start of -1 is allowed and begins at seat 0.
int32_t PokerTableDealer::SeatAfter(int32_t seat,
                                    bool (PokerTableDealer::*test)(int32_t) const) const
{
    for (int32_t k = 1; k <= kSeats; ++k)
    {
        const int32_t next = ((seat + k) % kSeats + kSeats) % kSeats;
        if ((this->*test)(next))
            return next;
    }
    return -1;
}

int32_t PokerTableDealer::CountIn() const
{
    return static_cast<int32_t>(
        std::count_if(seats.begin(), seats.end(), [](const Seat& s) { return s.inHand; }));
}

int32_t PokerTableDealer::CountCanAct() const
{
    int32_t count = 0;
    for (int32_t n = 0; n < kSeats; ++n)
        count += CanAct(n) ? 1 : 0;
    return count;
}

// Both figures are totals for the hand, antes included: with 75 to match and 50 committed, 25 is
// owed.
int64_t PokerTableDealer::ToCall(int32_t seat) const
{
    return std::max<int64_t>(state.header.toMatch - seats[seat].committed, 0);
}

void PokerTableDealer::Wait(int32_t seat)
{
    actor = seat;
    deadline = now + settings.turnMs;
    timing = true;
}

// The only place where the table learns the time. Deadlines set by the other methods count from
// the last value given here.
void PokerTableDealer::TimePassed(uint64_t nowMs)
{
    now = nowMs;
    if (timing && now >= deadline)
        TimedOut();
}

// A silent seat sits out, checks or folds, and stands pat.
void PokerTableDealer::TimedOut()
{
    // Stopped before the step is handled, because the calls below may set a new deadline that
    // stopping afterwards would cancel.
    timing = false;
    switch (step)
    {
        case Step::Idle:
            return StartHand();
        case Step::Ante:
            // The last of them closes the antes and the deal asks the first bettor, who is none
            // of them.
            for (int32_t n = 0; n < kSeats && step == Step::Ante; ++n)
                if (IsWaitingFor(n))
                    OnAnte(n, false);
            return;
        case Step::Betting:
            if (ToCall(actor) == 0)
                return ApplyBet(actor, PokerPlayMessage::kCheck, 0, 0);
            return ApplyBet(actor, PokerPlayMessage::kFold, 0, 0);
        case Step::Discarding:
            return Draw(actor, {});
    }
}

void PokerTableDealer::ResetRound()
{
    state.header.seatToAct = PokerTableHeader::kNone;
    // A round bet of zero is what RequestBet and BetIsValid read as not yet opened, so it must be
    // cleared before each round of betting.
    state.header.roundBet = 0;
    for (PokerSeatRecord& record : state.seats)
    {
        // A check is recorded as a bet of 0, so -1 is needed to mark a seat that has not bet in
        // this round.
        record.lastBet = -1;
        record.discardsDone = 0;
        if (state.header.phase != PokerTableHeader::kAnte &&
            record.status == PokerSeatRecord::kInHand)
            record.caption = 0;
    }
    SendPlay(Marked(PokerPlayMessage::ResetRound, -1));
}

void PokerTableDealer::StartHand()
{
    // A fifth of the stakes: 5 at a table of 25, 500 at one of 2500.
    const int32_t ante = stakes / 5;
    int32_t able = 0;
    for (int32_t n = 0; n < kSeats; ++n)
    {
        if (seats[n].present)
            RefreshBank(n);
        able += seats[n].present && state.seats[n].bank >= ante ? 1 : 0;
    }
    if (able < 2)
        return; // a seat record or the next tick tries again
    // No round is opened in the books yet; the first ante that is paid does that in Stake.
    round = 0;
    discardPile.clear();
    for (int32_t n = 0; n < kSeats; ++n)
    {
        Seat& seat = seats[n];
        seat.inHand = false;
        seat.allIn = false;
        seat.committed = 0;
    }
    ResetRound();
    PokerTableHeader& header = state.header;
    header.phase = PokerTableHeader::kAnte;
    header.ante = ante;
    header.pot = 0;
    header.toMatch = 0;
    PokerPlayMessage request = Marked(PokerPlayMessage::RequestAnte, -1);
    request.first = ante;
    for (int32_t n = 0; n < kSeats; ++n)
    {
        PokerSeatRecord& record = state.seats[n];
        const bool seatPlays = Family() != PokerTableCode::kStud || n < kStudSeats;
        const bool asked = seats[n].present && record.bank >= ante && seatPlays;
        record.status = !seats[n].present ? PokerSeatRecord::kEmpty
                        : asked           ? PokerSeatRecord::kInHand
                                          : PokerSeatRecord::kSittingOut;
        record.toAct = asked ? 1 : 0;
        record.acted = 0;
        record.caption = record.status == PokerSeatRecord::kSittingOut ? 2 : 0;
        // Here the seats field carries the status of each seat, not the single mark that Marked
        // sets.
        request.seats[n] = record.status;
    }
    step = Step::Ante;
    SendPlay(request);
    // All asked seats share one deadline and none is the actor, which is why Wait is not used
    // here.
    actor = -1;
    deadline = now + settings.turnMs;
    timing = true;
}

void PokerTableDealer::OnAnte(int32_t seat, bool ante)
{
    PokerSeatRecord& record = state.seats[seat];
    record.acted = 1;
    // An ante the books refuse is treated like one declined: the seat sits out and the hand goes
    // on without it.
    const bool staked = ante && Stake(seat, state.header.ante);
    record.status = staked ? PokerSeatRecord::kInHand : PokerSeatRecord::kSittingOut;
    record.caption = staked ? 1 : 2;
    seats[seat].inHand = staked;
    // Everyone who paid the ante has then matched it and owes nothing when betting starts.
    state.header.toMatch = std::max(state.header.toMatch, state.header.ante);
    PokerPlayMessage echo = Marked(PokerPlayMessage::Ante, -1);
    echo.first = staked ? state.header.ante : 0;
    echo.seats[seat] = record.status;
    SendPlay(echo);
    if (std::none_of(state.seats.begin(), state.seats.end(),
                     [](const PokerSeatRecord& r) { return r.toAct && !r.acted; }))
        CloseAntes();
}

void PokerTableDealer::CloseAntes()
{
    // With a single ante there is no game, and EndHand returns the money. From here on Deal can
    // count on at least two seats in the hand.
    if (CountIn() < 2)
        return EndHand();
    Deal();
}

void PokerTableDealer::Deal()
{
    PokerTableHeader& header = state.header;
    // While no seat has dealt yet the number is out of range; starting from the last seat then
    // makes the search begin at seat 0. Later hands move on from the previous dealer.
    const int32_t from = header.dealer < kSeats ? header.dealer : kSeats - 1;
    header.dealer = static_cast<uint8_t>(SeatAfter(from, &PokerTableDealer::InHand));
    // The deck is rebuilt in order before the shuffle, since Draw may have written discards into
    // the last one and left cards in it twice.
    std::iota(header.deck.begin(), header.deck.end(), 0);
    for (uint8_t& card : header.deck)
        card = CardByte::FromCardNumber(card).Value();
    std::shuffle(header.deck.begin(), header.deck.end(), random);
    header.phase = PokerTableHeader::kDealing;
    nextCard = 0;
    PokerPlayMessage deal = Marked(PokerPlayMessage::RequestDeal, -1);
    deal.first = header.dealer;
    deal.deck = header.deck;
    for (int32_t n = 0; n < kSeats; ++n)
    {
        PokerSeatRecord& record = state.seats[n];
        deal.seats[n] = record.status;
        record.caption = 0;
        record.winner = record.show = 0;
        record.cards.fill(0);
        // Each seat takes its cards in one run from the deck, in seat order. Seats not in the hand
        // keep zeros, and a zero is also how AddCards finds the next free place.
        if (record.status == PokerSeatRecord::kInHand)
            for (int32_t k = 0; k < PokerTableCode::CardsPerSeat(header.tableCode); ++k)
                record.cards[k] = header.deck[nextCard++];
    }
    header.deckIndex = static_cast<uint8_t>(nextCard);
    SendPlay(deal);
    bettingRound = 0;
    StartBetting();
}

void PokerTableDealer::StartBetting()
{
    ResetRound();
    raises = 0;
    for (Seat& seat : seats)
        seat.actedThisRound = false;
    // With fewer than two seats able to bet and nobody with money left owing any, there is nothing
    // to ask. EndBetting then goes on to the next cards or the draw, so a hand of all-in players
    // runs to its showdown without further bets.
    if (CountCanAct() < 2 &&
        std::none_of(seats.begin(), seats.end(),
                     [&](const Seat& s)
                     { return s.inHand && !s.allIn && s.committed < state.header.toMatch; }))
        return EndBetting();
    step = Step::Betting;
    RequestBet(SeatAfter(state.header.dealer, &PokerTableDealer::CanAct));
}

void PokerTableDealer::RequestBet(int32_t seat)
{
    PokerTableHeader& header = state.header;
    header.phase = kBettingPhase;
    header.seatToAct = static_cast<uint8_t>(seat);
    const int64_t bank = state.seats[seat].bank;
    PokerPlayMessage request = Marked(PokerPlayMessage::RequestBet, seat);
    request.first = stakes;
    request.second = static_cast<int32_t>(Largest());
    // A seat whose whole bank goes on the call cannot raise. An opening bet does not count towards
    // the limit on raises.
    const bool mayRaise = (header.roundBet == 0 || raises < kRaisesARound) && bank > ToCall(seat);
    request.deck[0] = mayRaise ? 1 : 0;
    PutText(request.text, ToCall(seat) > 0 ? "Call, raise or fold?" : "Check, open or fold?");
    for (int32_t n = 0; n < kSeats; ++n)
    {
        PokerSeatRecord& record = state.seats[n];
        // Exactly one seat is left marked as asked, and its answer cleared, which is what
        // IsWaitingFor tests when the bet arrives.
        record.toAct = n == seat ? 1 : 0;
        record.acted = 0;
        if (n == seat)
        {
            record.caption = kCaptionToAct;
            record.prompt = request.text;
        }
    }
    SendPlay(request);
    Wait(seat);
}

// A bet is taken only as the asked seat's clients could make it: the call in full, an open or a
// raise within the round's limits, or everything the seat has left.
bool PokerTableDealer::BetIsValid(int32_t seat, uint8_t kind, int64_t amount, int64_t raise) const
{
    const int64_t bank = state.seats[seat].bank;
    const int64_t toCall = ToCall(seat);
    const bool opened = state.header.roundBet > 0;
    // A raise short of the stakes is taken only as the seat's last money.
    const auto inLimits = [&](int64_t part)
    {
        // The amount is all that the seat pays, the part only what goes beyond the call. At stakes
        // of 25 in an early round a raise of 25 to 50 passes, while a raise of 10 passes only if
        // it empties the bank.
        return amount <= bank && ((part >= stakes && part <= Largest()) ||
                                  (amount == bank && part > 0 && part < stakes));
    };
    switch (kind)
    {
        case PokerPlayMessage::kCheck:
            return toCall == 0 && amount == 0;
        case PokerPlayMessage::kCall:
            // A seat that cannot cover the call pays what it has: owing 40 with a bank of 30, only
            // a call of 30 is valid.
            return toCall > 0 && amount == std::min(toCall, bank);
        case PokerPlayMessage::kOpen:
            return !opened && amount == toCall + raise && inLimits(raise);
        case PokerPlayMessage::kRaise:
            return opened && raises < kRaisesARound && amount == toCall + raise && inLimits(raise);
        case PokerPlayMessage::kFold:
            return true;
        default:
            return false;
    }
}

void PokerTableDealer::OnBet(int32_t seat, const PokerPlayMessage& message)
{
    const uint8_t kind = message.BetKind();
    const int64_t amount = message.first;
    // Worked out from the amount, not taken from the message: with 25 to call, an amount of 75 is
    // a raise of 50.
    const int64_t raise = kind == PokerPlayMessage::kRaise || kind == PokerPlayMessage::kOpen
                              ? message.first - ToCall(seat)
                              : 0;
    // A client cuts a raise to its bank and still names the raise it meant: the amount counts.
    const bool allIn = amount == state.seats[seat].bank;
    if (kind == PokerPlayMessage::kRaise && raise != message.second && !allIn)
        return RequestBet(seat);
    if (!BetIsValid(seat, kind, amount, raise))
        return RequestBet(seat); // asked again, the clock running on
    ApplyBet(seat, kind, amount, kind == PokerPlayMessage::kRaise ? raise : 0);
}

// Both OnBet and the time-out come through here, so the bookkeeping is the same for a player's bet
// and one made for a silent seat.
void PokerTableDealer::ApplyBet(int32_t seat, uint8_t kind, int64_t amount, int64_t raise)
{
    timing = false;
    // If the books refuse the money, the bet becomes a fold, so the hand neither stalls nor counts
    // money that is not in escrow.
    if (amount > 0 && kind != PokerPlayMessage::kFold && !Stake(seat, amount))
        kind = PokerPlayMessage::kFold, amount = 0, raise = 0;
    PokerSeatRecord& record = state.seats[seat];
    PokerTableHeader& header = state.header;
    record.lastBetKind = kind;
    record.lastBet = static_cast<int32_t>(amount);
    record.raise = static_cast<int32_t>(raise);
    record.caption = kCaptionByBet[kind];
    record.acted = 1;
    seats[seat].actedThisRound = true;
    if (kind == PokerPlayMessage::kOpen || kind == PokerPlayMessage::kRaise)
    {
        raises += kind == PokerPlayMessage::kRaise ? 1 : 0;
        // An open or a raise must be answered by everyone else, even by seats that have already
        // acted in this round.
        for (int32_t n = 0; n < kSeats; ++n)
            seats[n].actedThisRound = n == seat;
    }
    if (amount > 0 && kind != PokerPlayMessage::kFold)
    {
        // An all-in call for less than the full amount must not lower what the others have to
        // match, hence the larger of the two.
        header.toMatch = std::max<int32_t>(header.toMatch, record.inPot);
        header.roundBet += static_cast<int32_t>(amount);
        // Stake has just refreshed the bank, so zero here means the last dollar went in.
        seats[seat].allIn = record.bank == 0;
    }
    PokerPlayMessage echo = Marked(PokerPlayMessage::Bet, seat);
    echo.first = static_cast<int32_t>(amount);
    echo.second = static_cast<int32_t>(raise);
    echo.deck[0] = kind;
    if (kind == PokerPlayMessage::kFold)
        Fold(seat);
    // The echo must go out before AfterBet, which may at once send the next request or the
    // showdown.
    SendPlay(echo);
    AfterBet(seat);
}

void PokerTableDealer::Fold(int32_t seat)
{
    // Only the cards and the claim to the pot go. The committed money stays on the seat, and
    // Showdown still counts it.
    seats[seat].inHand = false;
    state.seats[seat].status = PokerSeatRecord::kFolded;
    for (uint8_t card : state.seats[seat].cards)
        if (card != 0)
            discardPile.push_back(card);
    state.seats[seat].cards.fill(0);
}

// Looks round the table from the seat after the last one for a seat that owes money, or one that
// has not acted while at least two can still bet. If none is found the round is over. A lone seat
// facing only all-in players is therefore asked to call but not to bet further.
void PokerTableDealer::AfterBet(int32_t seat)
{
    if (CountIn() <= 1)
        return Showdown();
    const bool several = CountCanAct() > 1;
    for (int32_t k = 1; k <= kSeats; ++k)
    {
        const int32_t next = (seat + k) % kSeats;
        const bool behind = seats[next].committed < state.header.toMatch;
        if (CanAct(next) && (behind || (several && !seats[next].actedThisRound)))
            return RequestBet(next);
    }
    EndBetting();
}

int64_t PokerTableDealer::Largest() const
{
    // At stakes of 100, stud allows 200 in rounds 0 and 1 and 400 from round 2 on.
    return (bettingRound >= StreetsOf(Family()).lateRound ? 4 : 2) * int64_t{stakes};
}

void PokerTableDealer::EndBetting()
{
    // In draw and lowball the last round is 1, so the draw below is reached only after round 0.
    // The round number then goes up in NextDiscarder instead of here.
    if (CountIn() <= 1 || bettingRound >= StreetsOf(Family()).lastRound)
        return Showdown();
    if (Family() == PokerTableCode::kDraw || Family() == PokerTableCode::kLowball)
        return StartDraw();
    const int32_t cards = Family() == PokerTableCode::kHoldem && bettingRound == 0 ? kFlopCards : 1;
    for (int32_t k = 0; k < cards; ++k)
        AddCards();
    ++bettingRound;
    StartBetting();
}

// One more card to every seat in the hand: at stud each its own, at hold'em the same board card.
void PokerTableDealer::AddCards()
{
    PokerTableHeader& header = state.header;
    PokerPlayMessage message = Marked(PokerPlayMessage::RequestAddCards, -1);
    message.first = header.dealer;
    // The index before any card is taken, while deckIndex below is the one after.
    message.second = nextCard;
    // At hold'em every seat copies the card at this fixed index, and the deck moves on by one only
    // after the loop. At stud each seat moves it on.
    const int32_t card = nextCard;
    for (int32_t n = 0; n < kSeats; ++n)
    {
        PokerSeatRecord& record = state.seats[n];
        message.seats[n] = record.status;
        const auto slot = std::find(record.cards.begin(), record.cards.end(), 0);
        if (record.status != PokerSeatRecord::kInHand || slot == record.cards.end())
            continue;
        *slot = header.deck[Family() == PokerTableCode::kStud ? nextCard++ : card];
    }
    if (Family() == PokerTableCode::kHoldem)
        ++nextCard;
    header.deckIndex = static_cast<uint8_t>(nextCard);
    message.deck = header.deck;
    SendPlay(message);
}

void PokerTableDealer::StartDraw()
{
    // This also clears discardsDone, without which NextDiscarder could pass over seats that drew
    // in the last hand.
    ResetRound();
    step = Step::Discarding;
    NextDiscarder(state.header.dealer);
}

void PokerTableDealer::NextDiscarder(int32_t after)
{
    if (CountIn() <= 1)
        return Showdown();
    // Runs from the dealer's left and ends with the dealer. The count goes past the last seat and
    // is wrapped below: with eight seats and dealer 6, it visits 7, 0, 1 and so on up to 6. All-in
    // seats draw as well, since only being in the hand is tested.
    for (int32_t n = after + 1; n <= state.header.dealer + kSeats; ++n)
    {
        const int32_t seat = n % kSeats;
        if (seats[seat].inHand && state.seats[seat].discardsDone == 0)
            return RequestDiscards(seat);
        if (seat == state.header.dealer)
            break;
    }
    ++bettingRound;
    StartBetting();
}

void PokerTableDealer::RequestDiscards(int32_t seat)
{
    state.header.phase = PokerTableHeader::kDiscarding;
    state.header.seatToAct = static_cast<uint8_t>(seat);
    PokerPlayMessage request = Marked(PokerPlayMessage::RequestDiscards, seat);
    PutText(request.text, "Choose your discards");
    for (int32_t n = 0; n < kSeats; ++n)
    {
        state.seats[n].toAct = n == seat ? 1 : 0;
        state.seats[n].acted = 0;
    }
    state.seats[seat].caption = kCaptionToAct;
    state.seats[seat].prompt = request.text;
    SendPlay(request);
    Wait(seat);
}

// At most five discards, each a card the seat holds and named once; anything else is asked
// again.
void PokerTableDealer::OnDiscard(int32_t seat, const PokerPlayMessage& message,
                                 std::span<const uint8_t> raw)
{
    std::vector<uint8_t> discards;
    bool valid = raw[45] == 0;
    for (uint8_t card : message.discards)
    {
        if (card == 0)
            break;
        const bool again = std::find(discards.begin(), discards.end(), card) != discards.end();
        valid = valid && !again && state.seats[seat].Holds(card);
        discards.push_back(card);
    }
    // The list ends at its first zero, and a card after that gap makes the whole message invalid.
    const auto end = std::find(message.discards.begin(), message.discards.end(), 0);
    valid = valid && std::all_of(end, message.discards.end(), [](uint8_t c) { return c == 0; });
    if (!valid)
        return RequestDiscards(seat);
    Draw(seat, discards);
}

// The replacements come from the stub and then from the earlier discards shuffled, written into
// the deck just before its end so that every client takes them from the index it is sent.
void PokerTableDealer::Draw(int32_t seat, const std::vector<uint8_t>& discards)
{
    timing = false;
    PokerSeatRecord& record = state.seats[seat];
    PokerTableHeader& header = state.header;
    const auto drawn = static_cast<int32_t>(discards.size());
    std::array<uint8_t, PokerSeatRecord::kCards> kept{};
    int32_t keptCount = 0;
    for (int32_t k = 0; k < kDrawCards; ++k)
        if (std::find(discards.begin(), discards.end(), record.cards[k]) == discards.end())
            kept[keptCount++] = record.cards[k];
    int32_t from = nextCard;
    // Suppose a deck of 52 with 50 used and five cards wanted: the two left and three old discards
    // are written to places 47 to 51, and from becomes 47. The next card is then 52, so later
    // draws come wholly from the discards. The places overwritten held cards already dealt, which
    // the seats keep in their own records.
    if (nextCard + drawn > PokerTableHeader::kDeckSize)
    {
        std::shuffle(discardPile.begin(), discardPile.end(), random);
        from = PokerTableHeader::kDeckSize - drawn;
        std::vector<uint8_t> cards(header.deck.begin() + nextCard, header.deck.end());
        const auto wanted = static_cast<size_t>(drawn) - cards.size();
        cards.insert(cards.end(), discardPile.end() - static_cast<std::ptrdiff_t>(wanted),
                     discardPile.end());
        discardPile.resize(discardPile.size() - wanted);
        std::copy(cards.begin(), cards.end(), header.deck.begin() + from);
    }
    for (int32_t k = 0; k < drawn; ++k)
        kept[keptCount + k] = header.deck[from + k];
    // Added only after the replacements are taken, so that a seat cannot be dealt back the cards
    // it has just thrown away.
    discardPile.insert(discardPile.end(), discards.begin(), discards.end());
    nextCard = from + drawn;
    record.cards = kept;
    record.cardsDrawn = static_cast<uint8_t>(drawn);
    record.drawSound = drawn > 0 ? 1 : 0;
    record.acted = 1;
    record.discardsDone = 1;
    record.caption = 4;
    // Points at the first replacement, not past the last one, so it agrees with the index sent in
    // the echo.
    header.deckIndex = static_cast<uint8_t>(from);
    PokerPlayMessage echo = Marked(PokerPlayMessage::Discard, seat);
    std::copy(discards.begin(), discards.end(), echo.discards.begin());
    echo.first = record.drawSound;
    echo.second = from;
    echo.deck = header.deck;
    SendPlay(echo);
    NextDiscarder(seat);
}

void PokerTableDealer::Showdown()
{
    step = Step::Idle;
    timing = false;
    const HandSwitches& switches = Lowball() ? HandSwitches::AceToFiveLow : HandSwitches::HighHand;
    std::array<HandValue, kSeats> values{};
    // When all others have folded or left, the last seat wins without showing its cards or naming
    // its hand.
    const bool contest = CountIn() > 1;
    for (int32_t n = 0; n < kSeats; ++n)
    {
        PokerSeatRecord& record = state.seats[n];
        record.toAct = 0;
        if (!seats[n].inHand)
            continue;
        std::array<CardByte, PokerSeatRecord::kCards> cards{};
        int32_t count = 0;
        for (uint8_t card : record.cards)
            if (card != 0)
                cards[count++] = CardByte(card);
        // A hand won early can hold fewer than five cards; only hands above five need the search
        // for the best five.
        values[n] = count > kDrawCards ? HandEvaluator::BestOfFives(cards.data(), count, switches)
                                       : HandEvaluator::Evaluate(cards.data(), count, switches);
        record.show = contest ? 1 : 0;
        record.caption = kCaptionHand;
        PutText(record.prompt, contest ? HandValue::CategoryName(values[n].GetCategory()) : "");
    }
    // The seats from the dealer's left, then the stakes of players gone.
    std::vector<PotShares::Stake> stakes;
    // Remembers which seat each stake came from, because the shares are read by position in that
    // rotated order.
    std::vector<int32_t> seatOf;
    for (int32_t k = 1; k <= kSeats; ++k)
    {
        const int32_t n = (state.header.dealer + k) % kSeats;
        stakes.push_back({seats[n].committed, seats[n].inHand, values[n]});
        seatOf.push_back(n);
    }
    for (const auto& gone : departed)
        stakes.push_back({gone.second, false, HandValue()});
    const std::vector<int64_t> shares = PotShares::Divide(stakes, switches.high);
    std::array<int64_t, kSeats> won{};
    // The stakes of departed players come after those of the seats and are never read back: they
    // add to the pot but cannot win.
    for (size_t k = 0; k < seatOf.size(); ++k)
        won[seatOf[k]] = shares[k];
    std::vector<Accounts::Payout> payouts;
    for (int32_t n = 0; n < kSeats; ++n)
    {
        // Every seat that is paid anything gets the mark, so a split pot marks several.
        state.seats[n].winner = won[n] > 0 ? 1 : 0;
        if (won[n] > 0)
            payouts.push_back({seats[n].user, won[n] * 100});
    }
    Accounts* books = desk.Books();
    if (books && round != 0)
        books->Settle(round, payouts);
    // Clearing the number tells EndHand that the pot has been paid; otherwise it would settle the
    // same round again as a refund of the stakes.
    round = 0;
    // The banks are read again after the settlement and before the state is written, so the
    // showdown message already carries the winnings.
    for (int32_t n = 0; n < kSeats; ++n)
        if (seats[n].present)
            RefreshBank(n);
    state.header.seatToAct = PokerTableHeader::kNone;
    state.header.playCode = PokerPlayMessage::RequestShowdown;
    std::array<uint8_t, PokerTableState::kSize> bytes{};
    state.Write(bytes);
    // The code belongs to this one message and is cleared so that a table sent later to a newcomer
    // does not carry it.
    state.header.playCode = 0;
    Send(kPlayMessage, bytes);
    EndHand();
}

void PokerTableDealer::EndHand()
{
    // Still open only when the hand stops at the antes, as Showdown clears the number before it
    // calls here.
    if (round != 0)
    {
        // Nobody to play against: every ante goes back.
        std::vector<Accounts::Payout> payouts;
        for (const Seat& seat : seats)
            if (seat.committed > 0)
                payouts.push_back({seat.user, seat.committed * 100});
        for (const auto& [user, dollars] : departed)
            payouts.push_back({user, dollars * 100});
        if (Accounts* books = desk.Books())
            books->Settle(round, payouts);
        round = 0;
        for (int32_t n = 0; n < kSeats; ++n)
            if (seats[n].present)
                RefreshBank(n);
    }
    // Must follow the refunds above, which read these figures. It also means that a player leaving
    // between hands is not listed as departed with money in the pot.
    for (Seat& seat : seats)
        seat.committed = 0, seat.inHand = false;
    departed.clear();
    step = Step::Idle;
    actor = -1;
    ++handsPlayed;
    // Gives the clients time to show the result; when it runs out, the time-out of the idle table
    // starts the next hand.
    deadline = now + settings.showdownMs;
    timing = true;
}
