/*
 * Runs the rounds of a blackjack table as a state machine driven by two inputs: records from the
 * seats through RecordArrived and the clock through TimePassed. A round goes from StartRound
 * through betting, the deal, insurance when the dealer's second card is an ace, the seats' actions
 * and the dealer's draw to the showdown, and EndRound arms the timer for the next one. The member
 * state is the table as clients are sent it, while seats holds the server's own side, such as
 * users and reserves. Money moves through Stake and SettleRound, tied together by the id in round,
 * where 0 means no round is open on the books.
 */
#include "outside/server/BjTableDealer.h"

#include "casino/bank/TableLimits.h"
#include "games/blackjack/BjPayout.h"
#include "outside/server/Accounts.h"
#include "outside/server/TableStakes.h"

#include <algorithm>
#include <cstdio>

namespace
{
constexpr int32_t kNoAction = BjTableState::kAnnounce;
constexpr int32_t kStand = BjTableState::kStand;
constexpr int32_t kHit = BjTableState::kHit;
constexpr int32_t kDouble = BjTableState::kDouble;
constexpr int32_t kSplit = BjTableState::kSplit;
constexpr int32_t kSurrender = BjTableState::kSurrender;
// Rank of an ace in the low four bits of a card byte, as Deal masks it.
constexpr uint8_t kAce = 0;

// Flags one seat for a play record; a seat out of range gives flags that name nobody.
std::array<uint8_t, BjPlayRecord::kSeats> Only(int32_t seat)
{
    std::array<uint8_t, BjPlayRecord::kSeats> named{};
    if (seat >= 0 && seat < BjPlayRecord::kSeats)
        named[seat] = 1;
    return named;
}
} // namespace

BjTableDealer::BjTableDealer(const std::string& tableName, TableDesk& desk,
                             const Settings& settings)
    : desk(desk), settings(settings), random(settings.seed)
{
    const int32_t stakes = TableStakes::IndexOf(tableName);
    // The stakes index is the last digit of the code: index 2 gives 10 * 5 + 2 = 52.
    state.tableCode = static_cast<uint8_t>(10 * kGameNumber + stakes);
    TableLimits::Table table;
    table.room = 0;
    table.online = true;
    table.stakes = TableStakes::kStakes[stakes];
    TableLimits::Get(table, minimum, maximum);
}

// Returns -1 when there are no books or they give a negative balance, which callers must keep
// apart from an empty bank of 0. A balance that has fallen below the reserve counts as 0: 20000
// cents with 30000 held back leaves nothing to play with.
int64_t BjTableDealer::BankCents(int32_t seat) const
{
    Accounts* books = desk.Books();
    const int64_t cents = books ? books->Balance(seats[seat].user) : -1;
    return cents < 0 ? -1 : std::max<int64_t>(cents - seats[seat].reserveCents, 0);
}

void BjTableDealer::RefreshBank(int32_t seat)
{
    BjSeatRecord& record = state.seats[seat];
    const int64_t cents = BankCents(seat);
    if (cents < 0)
        return record.ClearBank();
    // The record carries whole dollars and odd cents apart, so 12345 cents become 123 and 45. The
    // cap applies to the dollars alone.
    const int64_t dollars = std::min<int64_t>(cents / 100, BjSeatRecord::kMostBank);
    record.bank = static_cast<int32_t>(dollars);
    record.cents = static_cast<uint8_t>(cents % 100);
}

void BjTableDealer::RefreshBanks()
{
    for (int32_t seat = 0; seat < BjSeatRecord::kSeats; ++seat)
        if (state.seats[seat].present)
            RefreshBank(seat);
}

// One transaction: the stake is in the round's escrow, or nothing moved. The round is written
// with its first stake, so that rounds nobody bets in leave the books alone.
bool BjTableDealer::Stake(int32_t seat, int64_t cents)
{
    // A bank of -1 is below any positive stake, so an unknown account is refused here too.
    Accounts* books = desk.Books();
    if (!books || cents <= 0 || BankCents(seat) < cents)
        return false;
    // The first stake opens the round; later bets, insurance, doubles and splits join the same id.
    // An id still 0 after BeginRound means that it failed.
    if (round == 0)
        round = books->BeginRound();
    if (round == 0 || !books->Escrow(round, seats[seat].user, cents))
        return false;
    // Set only once the escrow holds the money, because Showdown pays the seats by this flag.
    seats[seat].inRound = true;
    RefreshBank(seat);
    return true;
}

// With a seat in to, the record goes to that seat alone and except plays no part; otherwise it
// goes to the whole table but except.
void BjTableDealer::Send(uint8_t kind, std::span<const uint8_t> data, int32_t to, int32_t except)
{
    const std::vector<uint8_t> record = TableDesk::Record(state.tableCode, kind, data);
    if (to >= 0)
        desk.SendTo(to, record);
    else
        desk.SendAll(record, except);
}

void BjTableDealer::SendPlay(uint32_t subKind, int32_t value,
                             std::array<uint8_t, BjPlayRecord::kSeats> named)
{
    BjPlayRecord play;
    play.subKind = subKind;
    play.value = value;
    play.named = named;
    Send(kPlayMessage, play.Bytes());
}

void BjTableDealer::SendNamed(uint32_t subKind, int32_t value, int32_t seat)
{
    SendPlay(subKind, value, Only(seat));
}

void BjTableDealer::SendState(int32_t to)
{
    // Banks are read from the books again first, so the table sent out never carries an older
    // balance.
    RefreshBanks();
    state.subKind = 0;
    Send(kState, state.Bytes(), to);
}

void BjTableDealer::SendSeat(int32_t seat)
{
    RefreshBank(seat);
    Send(kPlayer, state.seats[seat].Bytes(), -1, seat);
}

// Joining only fills the chair. The seat is not dealt in or listened to for plays until its seat
// record sets present.
void BjTableDealer::SeatJoined(int32_t seat, const std::string& user)
{
    if (seat < 0 || seat >= BjSeatRecord::kSeats)
        return;
    ClearSeat(seat);
    seats[seat].user = user;
    seats[seat].joined = true;
}

void BjTableDealer::ClearSeat(int32_t seat)
{
    BjSeatRecord& record = state.seats[seat];
    record = BjSeatRecord();
    record.seat = static_cast<uint8_t>(seat);
    seats[seat] = Seat();
}

// A player who leaves with a stake on the table is settled with the round: his hands stand as
// they are, or his bet comes back when nothing was dealt to him yet.
void BjTableDealer::SeatLeft(int32_t seat)
{
    if (seat < 0 || seat >= BjSeatRecord::kSeats || !seats[seat].joined)
        return;
    // The name and the hands are copied before ClearSeat wipes both; Showdown pays from this copy.
    if (seats[seat].inRound)
        departed.push_back({seats[seat].user, state.seats[seat]});
    const bool wasActing = step == Step::Actions && state.currentSeat == seat;
    ClearSeat(seat);
    Send(kPlayer, state.seats[seat].Bytes());
    // The leaver may be the one the table was waiting for. An actor's turn passes to the seats
    // after him, and during betting or insurance his going may complete the answers, which would
    // otherwise wait for the deadline.
    if (wasActing)
        NextActor(seat + 1);
    else if ((step == Step::Betting || step == Step::Insurance) && AllAnswered())
        step == Step::Betting ? CloseBetting() : AfterInsurance();
}

void BjTableDealer::RecordArrived(int32_t seat, uint8_t kind, std::span<const uint8_t> data)
{
    if (seat < 0 || seat >= BjSeatRecord::kSeats || !seats[seat].joined)
        return;
    if (kind == kSeatRecord && data.size() == BjSeatRecord::kSize)
    {
        // Only the picture is the player's to say; name, seat, version and bank are the server's.
        BjSeatRecord& record = state.seats[seat];
        const uint8_t picture = data[3];
        record.picture =
            picture < BjSeatRecord::kPictures ? picture : BjSeatRecord::kDefaultPicture;
        record.present = 1;
        record.version = BjSeatRecord::kVersion;
        record.seat = static_cast<uint8_t>(seat);
        record.name.fill(0);
        std::copy_n(seats[seat].user.begin(),
                    std::min<size_t>(seats[seat].user.size(), BjSeatRecord::kNameSize - 1),
                    record.name.begin());
        seats[seat].present = true;
        // The others get the seat record alone, while the newcomer gets the whole table.
        SendSeat(seat);
        SendState(seat);
        // A table that found nobody able to bet has no timer running, so the arrival must wake it.
        // The round then starts from the next TimePassed.
        if (step == Step::Idle && !timing)
            Wait(0);
        return;
    }
    if (kind == kPlay && data.size() == BjPlayRecord::kSize && seats[seat].present)
        if (const std::optional<BjPlayRecord> play = BjPlayRecord::Read(data))
            Play(seat, *play);
}

void BjTableDealer::Play(int32_t seat, const BjPlayRecord& play)
{
    switch (play.subKind)
    {
        case BjPlayRecord::kBet:
            return OnBet(seat, play.value);
        case BjPlayRecord::kInsurance:
            return OnInsurance(seat, play.value);
        case BjPlayRecord::kAction:
            return OnAction(seat, play.value);
        case BjPlayRecord::kChangeGender:
            return OnPicture(seat, play.value);
        case BjPlayRecord::kPartialBank:
            return OnPartialBank(seat, play.value);
        default:
            return;
    }
}

// During the actions the current seat alone decides, whatever its doIt and didIt flags say. In the
// other two waiting steps a seat is awaited from Ask until its didIt is set.
bool BjTableDealer::IsWaitingFor(int32_t seat) const
{
    const BjSeatRecord& record = state.seats[seat];
    if (step == Step::Actions)
        return state.currentSeat == seat;
    return (step == Step::Betting || step == Step::Insurance) && record.doIt && !record.didIt;
}

// Also true when nobody was asked, since it only looks for a joined seat that still owes an
// answer.
bool BjTableDealer::AllAnswered() const
{
    for (int32_t seat = 0; seat < BjSeatRecord::kSeats; ++seat)
        if (seats[seat].joined && IsWaitingFor(seat))
            return false;
    return true;
}

// A bet the table cannot take is answered as no bet, so that the bettor's screen agrees.
void BjTableDealer::OnBet(int32_t seat, int32_t dollars)
{
    // The client answers every close it reads before it bets again, so a stake means it owes none.
    int32_t& owed = seats[seat].owedCloseAnswers;
    // With two closes unanswered, the first two bets of 0 are swallowed and a third counts as
    // passing on the current round. A bet of 25 instead drops the whole debt and is judged as a
    // real bet.
    if (owed > 0)
    {
        const bool answersAClose = dollars == 0;
        owed = answersAClose ? owed - 1 : 0;
        if (answersAClose)
            return;
    }
    if (step != Step::Betting || !IsWaitingFor(seat))
        return;
    BjSeatRecord& record = state.seats[seat];
    const bool valid = dollars >= minimum && dollars <= maximum;
    // Stake is tried only for a bet within the limits. The dollars are widened to 64 bits before
    // they become cents, so the product cannot overflow.
    const bool staked = valid && Stake(seat, int64_t{dollars} * 100);
    // Set for a refused bet as well: a seat has one answer in a betting step.
    record.didIt = 1;
    record.bet = staked ? dollars : 0;
    record.inRound = staked ? 1 : 0;
    // The echo must go out before CloseBetting, so that clients read this bet ahead of the close.
    SendNamed(BjPlayRecord::kBet, record.bet, seat);
    if (AllAnswered())
        CloseBetting();
}

void BjTableDealer::OnInsurance(int32_t seat, int32_t value)
{
    if (step != Step::Insurance || !IsWaitingFor(seat))
        return;
    BjSeatRecord& record = state.seats[seat];
    // Any value but 1 declines, and so does a bank too small for the insurance stake.
    const bool taken = value == 1 && Stake(seat, BjPayout::InsuranceCents(record));
    record.didIt = 1;
    record.insurance = taken ? 1 : 0;
    SendNamed(BjPlayRecord::kInsurance, record.insurance, seat);
    if (AllAnswered())
        AfterInsurance();
}

void BjTableDealer::OnAction(int32_t seat, int32_t action)
{
    if (step != Step::Actions || state.currentSeat != seat)
        return;
    if (!IsActionAllowed(seat, action))
        return AskAgain(seat);
    ApplyAction(seat, action);
}

// A refused action is asked for again of that seat alone, and its time runs on, so that no
// stream of refused answers holds the table.
void BjTableDealer::AskAgain(int32_t seat)
{
    BjPlayRecord play;
    play.subKind = BjPlayRecord::kRequestAction;
    play.named = Only(seat);
    state.seats[seat].didIt = 0;
    Send(kPlayMessage, play.Bytes(), seat);
}

// Allowed in any step, as a picture touches neither cards nor money.
void BjTableDealer::OnPicture(int32_t seat, int32_t picture)
{
    if (picture < 0 || picture >= BjSeatRecord::kPictures)
        return;
    state.seats[seat].picture = static_cast<uint8_t>(picture);
    SendNamed(BjPlayRecord::kChangeGender, picture, seat);
}

// The player keeps part of the account out of play; the rest is the bank at the table.
void BjTableDealer::OnPartialBank(int32_t seat, int32_t dollars)
{
    Accounts* books = desk.Books();
    const int64_t account = books ? books->Balance(seats[seat].user) : -1;
    if (step != Step::Idle || dollars < 0 || account < 0 || int64_t{dollars} * 100 > account)
        return;
    // What is fixed is the reserve, not the bank. With 100000 cents on account and 300 dollars
    // asked for, 70000 are held back; if the account later grows to 120000, the bank is 500
    // dollars. This is done only between rounds, when no stake is out.
    seats[seat].reserveCents = account - int64_t{dollars} * 100;
    BjSeatRecord& record = state.seats[seat];
    RefreshBank(seat);
    record.serverFlag = 1;
    SendNamed(BjPlayRecord::kPartialBank, record.bank, seat);
}

void BjTableDealer::TimePassed(uint64_t nowMs)
{
    // Wait counts from this value, so it must be stored before any step runs.
    now = nowMs;
    if (!timing || now < deadline)
        return;
    // Cleared before the step runs, since the step may arm the timer again through Wait. If it
    // does not, as when StartRound finds no bettors, the table sleeps until a seat record arrives.
    timing = false;
    switch (step)
    {
        case Step::Idle:
            return StartRound();
        case Step::Betting:
            return CloseBetting();
        case Step::Insurance:
            // Silent seats are echoed as declining; their insurance field is still 0 from
            // StartRound.
            for (int32_t seat = 0; seat < BjSeatRecord::kSeats; ++seat)
                if (IsWaitingFor(seat))
                    SendNamed(BjPlayRecord::kInsurance, 0, seat);
            return AfterInsurance();
        case Step::Actions:
            if (state.currentSeat < BjSeatRecord::kSeats)
                StandOut(state.currentSeat);
            return;
    }
}

void BjTableDealer::RenewShoe()
{
    constexpr int32_t kRanks = 13;
    constexpr int32_t kSuits = 4;
    int32_t at = 0;
    for (int32_t deck = 0; deck < BjWireBytes::kDecks; ++deck)
        for (int32_t suit = 0; suit < kSuits; ++suit)
            for (int32_t rank = 0; rank < kRanks; ++rank)
                state.shoe[at++] = BjWireBytes::CardByte(rank, suit);
    // A Fisher-Yates shuffle: each place from the last down takes a card picked evenly from those
    // up to and including itself, which makes every order equally likely.
    for (int32_t i = BjWireBytes::kShoeCards - 1; i > 0; --i)
        std::swap(state.shoe[i], state.shoe[std::uniform_int_distribution<int32_t>(0, i)(random)]);
    state.shoeIndex = 0;
    dealtSinceShuffle = 0;
}

void BjTableDealer::StartRound()
{
    // Tested only between rounds, so a shoe is never changed under hands in play. The count starts
    // at a full shoe, which forces a shuffle before the first round.
    if (dealtSinceShuffle >= kCutCards)
        RenewShoe();
    state.ClearDealer();
    state.currentSeat = BjTableState::kNoSeat;
    state.phase = BjTableState::kNoPhase;
    std::array<uint8_t, BjPlayRecord::kSeats> asked{};
    for (int32_t seat = 0; seat < BjSeatRecord::kSeats; ++seat)
    {
        BjSeatRecord& record = state.seats[seat];
        record.ClearCards();
        record.currentHand = 0;
        record.bet = 0;
        record.insurance = 0;
        record.inRound = 0;
        seats[seat].inRound = false;
        RefreshBank(seat);
        // A seat is asked only if it can cover the minimum: at a 10 dollar table, 999 cents is not
        // enough.
        asked[seat] = seats[seat].present && BankCents(seat) >= int64_t{minimum} * 100;
    }
    // Nobody who can bet: the table waits for a seat record.
    if (std::all_of(asked.begin(), asked.end(), [](uint8_t named) { return named == 0; }))
        return;
    // Sent after the cards and bets are cleared and the shoe is settled, but before the betting
    // phase is set, so clients start the round from the table the server has.
    SendState(-1);
    state.phase = BjTableState::kBetting;
    step = Step::Betting;
    Ask(asked);
    SendPlay(BjPlayRecord::kRequestBet, 0, asked);
    Wait(settings.turnMs);
    if (AllAnswered())
        CloseBetting();
}

// Opens a question to the flagged seats and closes any earlier one. With no seat flagged it just
// closes, so late answers are ignored.
void BjTableDealer::Ask(std::array<uint8_t, BjPlayRecord::kSeats> asked)
{
    for (int32_t seat = 0; seat < BjSeatRecord::kSeats; ++seat)
    {
        state.seats[seat].doIt = asked[seat];
        state.seats[seat].didIt = 0;
    }
}

std::array<uint8_t, BjPlayRecord::kSeats> BjTableDealer::InRound() const
{
    std::array<uint8_t, BjPlayRecord::kSeats> named{};
    for (int32_t seat = 0; seat < BjSeatRecord::kSeats; ++seat)
        named[seat] = seats[seat].inRound && seats[seat].present ? 1 : 0;
    return named;
}

// The close names every seated player, since the clients take the flags for who is there.
void BjTableDealer::CloseBetting()
{
    std::array<uint8_t, BjPlayRecord::kSeats> seated{};
    for (int32_t seat = 0; seat < BjSeatRecord::kSeats; ++seat)
    {
        seated[seat] = seats[seat].present ? 1 : 0;
        // Must be counted before the flags are reset for the next round. A seat with a stake owes
        // no answer to the close.
        if (seats[seat].joined && !seats[seat].inRound)
            ++seats[seat].owedCloseAnswers;
    }
    Ask({});
    SendPlay(BjPlayRecord::kRequestBet, 1, seated);
    const auto bettors = InRound();
    // With no stake held by a seated player there is nothing to deal, and the round ends here.
    if (std::all_of(bettors.begin(), bettors.end(), [](uint8_t named) { return named == 0; }))
        return EndRound();
    Deal();
}

void BjTableDealer::Deal()
{
    const auto bettors = InRound();
    const uint8_t before = state.shoeIndex;
    state.phase = BjTableState::kDealing;
    // Goes out ahead of the server's own deal; clients take the same cards from the shoe they were
    // sent.
    SendPlay(BjPlayRecord::kRequestDeal, 0, bettors);
    state.DealOpening(bettors);
    // Who is seated is written back from the server's own flags, so it does not hang on what
    // DealOpening leaves in the records.
    for (int32_t seat = 0; seat < BjSeatRecord::kSeats; ++seat)
        state.seats[seat].present = seats[seat].present ? 1 : 0;
    // The difference is taken modulo 256, so an eight-bit index going from 250 to 4 still counts
    // as 10 cards.
    dealtSinceShuffle += static_cast<uint8_t>(state.shoeIndex - before);
    // Without an ace there, insurance is skipped but the blackjack check in AfterInsurance still
    // runs.
    if ((state.dealer[1] & 0x0F) != kAce)
        return AfterInsurance();
    state.phase = BjTableState::kInsurance;
    step = Step::Insurance;
    Ask(bettors);
    SendPlay(BjPlayRecord::kRequestInsurance, 0, bettors);
    Wait(settings.turnMs);
}

void BjTableDealer::AfterInsurance()
{
    Ask({});
    // A dealer's blackjack goes straight to the showdown, before any seat can double or split into
    // it.
    if (state.DealerHasBlackjack())
        return Showdown();
    state.phase = BjTableState::kActions;
    step = Step::Actions;
    NextActor(0);
}

// Seats act in rising order, and one whose currentHand is kNoHand has finished. When none is left
// from the given seat on, the dealer plays; passing one beyond the last seat is therefore fine.
void BjTableDealer::NextActor(int32_t from)
{
    for (int32_t seat = std::max(from, 0); seat < BjSeatRecord::kSeats; ++seat)
        if (seats[seat].inRound && seats[seat].present &&
            state.seats[seat].currentHand != BjSeatRecord::kNoHand)
            return RequestAction(seat);
    DealerTurn();
}

void BjTableDealer::RequestAction(int32_t seat)
{
    state.currentSeat = static_cast<uint8_t>(seat);
    Ask(Only(seat));
    SendNamed(BjPlayRecord::kRequestAction, 0, seat);
    // Every accepted action that leaves a hand to play gets a full new turn, unlike a refused one.
    Wait(settings.turnMs);
}

// The on-line rules: surrender on the first two cards, doubling any two cards, splitting any
// pair of equal value into at most four hands, a natural only announced.
bool BjTableDealer::IsActionAllowed(int32_t seat, int32_t action) const
{
    const BjSeatRecord& record = state.seats[seat];
    const int32_t hand = record.currentHand;
    // Keeps a finished seat's hand number from being used as an index below.
    if (hand >= BjSeatRecord::kHands)
        return false;
    const auto& cards = record.hands[hand];
    const bool two = record.FirstFreeCard(hand) == 2;
    const int32_t total = BjWireBytes::Total(cards);
    // The price of a double or a split; ApplyAction stakes the same figure, so both calls must
    // stay alike.
    const int64_t bet = BjPayout::StakeCents(record, 0);
    // Decided ahead of the switch, so a natural cannot be doubled although it has two cards.
    if (record.IsNatural())
        return action == kNoAction || action == kStand;
    switch (action)
    {
        case kStand:
            return true;
        case kHit:
            return total < 21;
        case kDouble:
            return two && BankCents(seat) >= bet;
        case kSplit:
            return record.CanSplit() &&
                   BjWireBytes::CardValue(cards[0]) == BjWireBytes::CardValue(cards[1]) &&
                   BankCents(seat) >= bet;
        case kSurrender:
            // A single hand is required, so surrender is gone after a split.
            return two && record.HandCount() == 1;
        default:
            return false;
    }
}

// Each step takes the cards the clients take when they see the echo.
void BjTableDealer::ApplyAction(int32_t seat, int32_t action)
{
    // The money is taken before any card moves, because the stake can fail and a drawn card cannot
    // be taken back.
    if ((action == kDouble || action == kSplit) &&
        !Stake(seat, BjPayout::StakeCents(state.seats[seat], 0)))
        return AskAgain(seat);
    Act(seat, action);
    // A split or an unfinished hand keeps the turn on this seat; kNoHand passes it on.
    if (state.seats[seat].currentHand == BjSeatRecord::kNoHand)
        return NextActor(seat + 1);
    RequestAction(seat);
}

void BjTableDealer::Act(int32_t seat, int32_t action)
{
    const uint8_t before = state.shoeIndex;
    state.seats[seat].didIt = 1;
    SendNamed(BjPlayRecord::kAction, action, seat);
    state.ApplyAction(seat, action);
    dealtSinceShuffle += static_cast<uint8_t>(state.shoeIndex - before);
}

// A seat that lets its time pass stands on every hand it still plays, as the others see it.
void BjTableDealer::StandOut(int32_t seat)
{
    BjSeatRecord& record = state.seats[seat];
    // Uses Act rather than ApplyAction, which would ask the seat again after each stand. Three
    // hands left from a split take three stands.
    while (record.currentHand != BjSeatRecord::kNoHand)
        Act(seat, record.IsNatural() ? kNoAction : kStand);
    NextActor(seat + 1);
}

void BjTableDealer::DealerTurn()
{
    state.currentSeat = BjTableState::kDealerSeat;
    // Leaving the actions step makes late actions fall through unanswered.
    step = Step::Idle;
    Ask({});
    SendPlay(BjPlayRecord::kRequestAction, 1, {});
    const uint8_t before = state.shoeIndex;
    if (state.DealerMustDraw())
        while (state.DealerDrawOne() != 0)
        {
        }
    dealtSinceShuffle += static_cast<uint8_t>(state.shoeIndex - before);
    Showdown();
}

void BjTableDealer::Showdown()
{
    const bool dealerNatural = state.DealerHasBlackjack();
    std::vector<Accounts::Payout> payouts;
    for (int32_t seat = 0; seat < BjSeatRecord::kSeats; ++seat)
        if (seats[seat].inRound)
            payouts.push_back({seats[seat].user, Settled(state.seats[seat], dealerNatural)});
    // Players who left are paid by name, from the hands saved in SeatLeft.
    for (auto& [user, record] : departed)
        payouts.push_back({user, Settled(record, dealerNatural)});
    // Settles before RefreshBanks, so the banks in the showdown record include the winnings.
    SettleRound(payouts);
    state.phase = BjTableState::kShowdown;
    state.currentSeat = BjTableState::kNoSeat;
    RefreshBanks();
    state.subKind = BjTableState::kShowdownSubKind;
    Send(kPlayMessage, state.Bytes());
    state.subKind = 0;
    EndRound();
}

int64_t BjTableDealer::Settled(BjSeatRecord& record, bool dealerNatural) const
{
    // No first card means the player left before the deal, so the bet comes back whole.
    if (record.hands[0][0] == 0)
        return BjPayout::StakeCents(record, 0);
    // The results are written into the record itself, which for seated players then goes out with
    // the showdown.
    for (int32_t hand = 0; hand < record.HandCount(); ++hand)
        record.result[hand] = BjPayout::HandResult(record, hand, state.dealer);
    return BjPayout::ReturnCents(record, dealerNatural);
}

void BjTableDealer::SettleRound(const std::vector<Accounts::Payout>& payouts)
{
    Accounts* books = desk.Books();
    std::vector<Accounts::Payout> paid;
    // Losing seats bring back 0 and are left out of the list given to the books.
    for (const Accounts::Payout& payout : payouts)
        if (payout.cents > 0)
            paid.push_back(payout);
    if (books && round != 0 && !books->Settle(round, paid))
        std::fprintf(stderr, "tavrin-server: round %lld could not be settled\n",
                     static_cast<long long>(round));
    // Reset even when settling fails, so the next stake opens a round of its own.
    round = 0;
    departed.clear();
}

void BjTableDealer::EndRound()
{
    // After a showdown the id is already 0, so the books are not settled twice.
    if (round != 0)
        SettleRound({});
    SendPlay(BjPlayRecord::kResetRound, 0, {});
    for (Seat& seat : seats)
        seat.inRound = false;
    step = Step::Idle;
    ++roundsPlayed;
    // Starts the next round from a later TimePassed instead of calling StartRound here, which
    // keeps rounds from nesting.
    Wait(0);
}
