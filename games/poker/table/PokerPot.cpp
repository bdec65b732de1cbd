#include "games/poker/table/PokerPot.h"

#include <algorithm>

int64_t PokerPot::Bounded(int64_t amount)
{
    return std::clamp<int64_t>(amount, 0, kMaxAmount);
}

void PokerPot::FreeSeatArrays()
{
    *this = PokerPot();
}

void PokerPot::StartHand(int count)
{
    *this = PokerPot();
    seatCount = std::clamp(count, 0, kMaxSeats);
    handOpen = seatCount > 0;
    for (int seat = 0; seat < seatCount; ++seat)
        seats[seat].actionOrder = seat;
    actionCounter = seatCount;
}

void PokerPot::ClearHandCounters()
{
    for (Seat& seat : seats)
        seat.raisesThisHand = seat.callsThisHand = seat.checksThisHand = 0;
}

void PokerPot::StartAnteRound(int64_t anteAmount, int firstSeat)
{
    ante = Bounded(anteAmount);
    currentSeat = ValidSeat(firstSeat) ? firstSeat : 0;
    for (Seat& seat : seats)
        seat.acted = false;
}

int PokerPot::PayAnte()
{
    return AnteWith(ante, false);
}

int PokerPot::PayAnteAllIn(int64_t amount)
{
    return AnteWith(amount == 0 ? ante : Bounded(amount), true);
}

// The next payer is the next seat that can still act; the round is over once that seat has paid.
int PokerPot::AnteWith(int64_t amount, bool allIn)
{
    if (!Acting())
        return RoundComplete;
    Seat& payer = seats[currentSeat];
    Pay(payer, amount);
    payer.acted = true;
    payer.allIn = payer.allIn || allIn;
    int seat = currentSeat;
    do
        seat = NextSeat(seat);
    while (seat != currentSeat && !seats[seat].Active());
    if (!seats[seat].acted)
        return currentSeat = seat;
    if (CountActiveSeats() > 1)
        return RoundComplete;
    ReturnUncalledBet();
    return NoMoreBetting;
}

void PokerPot::StartBettingRound(int firstSeat, int raisesAllowed)
{
    if (!handOpen)
        return;
    roundOpen = true;
    raisesLeft = raisesAllowed;
    currentSeat = ValidSeat(firstSeat) ? firstSeat : 0;
    amountToMatch = seats[currentSeat].amountIn;
    for (Seat& seat : seats)
    {
        seat.acted = false;
        seat.raisesThisRound = seat.callsThisRound = seat.checksThisRound = 0;
    }
}

void PokerPot::Pay(Seat& seat, int64_t amount)
{
    seat.amountIn += amount;
    potTotal += amount;
}

// The turn passes to the next seat that can still act.
int PokerPot::Advance()
{
    const int start = currentSeat;
    for (int seat = NextSeat(start); seat != start; seat = NextSeat(seat))
    {
        if (seats[seat].Active())
            return currentSeat = seat;
    }
    if (CountLiveSeats() == 1)
    {
        roundOpen = false;
        return OneSeatLeft;
    }
    return CloseRound(true);
}

int PokerPot::CloseRound(bool bettingOver)
{
    roundOpen = false;
    if (!bettingOver)
        return RoundComplete;
    ReturnUncalledBet();
    return NoMoreBetting;
}

int PokerPot::Check()
{
    if (!Acting())
        return RoundComplete;
    Seat& seat = seats[currentSeat];
    seat.acted = true;
    ++seat.checksThisRound;
    ++seat.checksThisHand;
    const int next = Advance();
    if (next < 0)
        return next;
    if (seats[next].acted && Matched(next))
        return CloseRound(false);
    return next;
}

// A bet takes the next action-order number and counts as a raise.
void PokerPot::OpenBet(int64_t amount)
{
    Seat& seat = seats[currentSeat];
    amount = Bounded(amount);
    seat.actionOrder = actionCounter++;
    ++seat.raisesThisRound;
    ++seat.raisesThisHand;
    Pay(seat, amount);
    amountToMatch += amount;
}

// A forced bet or raise is not counted as the seat's own; a live blind acts again when the turn
// comes round. An all-in seat is never asked again, so whether it counts as acted does not matter.
int PokerPot::Wager(bool raise, int64_t amount, Stake stake)
{
    if (!Acting())
        return RoundComplete;
    raise ? RaiseBy(amount) : OpenBet(amount);
    Seat& seat = seats[currentSeat];
    seat.acted = stake != Stake::LiveBlind;
    seat.allIn = seat.allIn || stake == Stake::AllIn;
    if (stake == Stake::Blind || stake == Stake::LiveBlind)
    {
        --seat.raisesThisRound;
        --seat.raisesThisHand;
    }
    return Advance();
}

int PokerPot::Bet(int64_t amount)
{
    return Wager(false, amount, Stake::Own);
}

int PokerPot::BetAllIn(int64_t amount)
{
    return Wager(false, amount, Stake::AllIn);
}

int PokerPot::BlindOpen(int64_t amount, bool mayActAgain)
{
    return Wager(false, amount, mayActAgain ? Stake::LiveBlind : Stake::Blind);
}

int PokerPot::Call()
{
    if (!Acting())
        return RoundComplete;
    Seat& seat = seats[currentSeat];
    Pay(seat, std::max<int64_t>(0, amountToMatch - seat.amountIn));
    seat.acted = true;
    ++seat.callsThisRound;
    ++seat.callsThisHand;
    const int next = Advance();
    if (next < 0)
        return next;
    if (seats[next].acted && Matched(next))
        return CloseRound(CountActiveSeats() == 1);
    return next;
}

// Amount 0 pays the whole difference.
int PokerPot::CallAllIn(int64_t amount)
{
    if (!Acting())
        return RoundComplete;
    Seat& seat = seats[currentSeat];
    const int64_t owed = std::max<int64_t>(0, amountToMatch - seat.amountIn);
    Pay(seat, amount == 0 ? owed : Bounded(amount));
    seat.allIn = true;
    ++seat.callsThisRound;
    ++seat.callsThisHand;
    const int next = Advance();
    if (next < 0 || !Matched(next))
        return next;
    if (CountActiveSeats() > 1)
        return seats[next].acted ? CloseRound(false) : next;
    return CloseRound(true);
}

// The seat's amount in becomes the amount to match plus the raise, the new amount to match.
void PokerPot::RaiseBy(int64_t amount)
{
    Seat& seat = seats[currentSeat];
    const int64_t target = amountToMatch + Bounded(amount);
    seat.actionOrder = actionCounter++;
    ++seat.raisesThisRound;
    ++seat.raisesThisHand;
    --raisesLeft;
    Pay(seat, std::max<int64_t>(0, target - seat.amountIn));
    amountToMatch = seat.amountIn;
}

int PokerPot::Raise(int64_t amount)
{
    return Wager(true, amount, Stake::Own);
}

int PokerPot::RaiseAllIn(int64_t amount)
{
    return Wager(true, amount, Stake::AllIn);
}

int PokerPot::BlindRaise(int64_t amount, bool mayActAgain)
{
    return Wager(true, amount, mayActAgain ? Stake::LiveBlind : Stake::Blind);
}

int PokerPot::Fold()
{
    if (!Acting())
        return RoundComplete;
    seats[currentSeat].folded = true;
    const int next = Advance();
    if (next < 0)
        return next;
    if (CountLiveSeats() == 1)
    {
        roundOpen = false;
        return OneSeatLeft;
    }
    if (CountActiveSeats() < 2)
        return Matched(next) ? CloseRound(true) : next;
    return seats[next].acted && Matched(next) ? CloseRound(false) : next;
}

void PokerPot::AddMatchedPot(int64_t amount)
{
    if (!handOpen)
        return;
    amount = Bounded(amount);
    potTotal += amount;
    matchedPotMoney += amount;
    for (int seat = 0; seat < seatCount; ++seat)
        if (seats[seat].Active())
            seats[seat].matchedShare += amount;
}

int PokerPot::MarkAllIn(int seat)
{
    if (!handOpen || !ValidSeat(seat))
        return RoundComplete;
    seats[seat].allIn = true;
    if (CountActiveSeats() != 1)
        return RoundComplete;
    ReturnUncalledBet();
    return NoMoreBetting;
}

bool PokerPot::MayCheck() const
{
    return roundOpen && Acting() && AmountToCall() <= 0;
}

bool PokerPot::MustCall() const
{
    return roundOpen && Acting() && AmountToCall() > 0;
}

int64_t PokerPot::AmountToCall() const
{
    return Acting() ? amountToMatch - seats[currentSeat].amountIn : 0;
}

// Two players alone may go on raising after the raises run out.
bool PokerPot::MayRaise() const
{
    if (!MustCall())
        return false;
    const int active = CountActiveSeats();
    if (raisesLeft <= 0 && active > 2)
        return false;
    return active != 1;
}

int64_t PokerPot::GetAmountIn(int seat) const
{
    return handOpen && roundOpen && ValidSeat(seat) ? seats[seat].amountIn : 0;
}

int64_t PokerPot::GetPotTotal() const
{
    return handOpen ? potTotal : 0;
}

int PokerPot::FirstLiveSeat() const
{
    for (int seat = 0; seat < seatCount; ++seat)
        if (!seats[seat].folded)
            return seat;
    return -1;
}

int PokerPot::CountActiveSeats() const
{
    return static_cast<int>(std::count_if(seats.begin(), seats.begin() + seatCount,
                                          [](const Seat& seat) { return seat.Active(); }));
}

int PokerPot::CountLiveSeats() const
{
    return static_cast<int>(std::count_if(seats.begin(), seats.begin() + seatCount,
                                          [](const Seat& seat) { return !seat.folded; }));
}

uint16_t PokerPot::GetRaisesThisRound(int seat) const
{
    return ValidSeat(seat) ? seats[seat].raisesThisRound : 0;
}

uint16_t PokerPot::GetCallsThisRound(int seat) const
{
    return ValidSeat(seat) ? seats[seat].callsThisRound : 0;
}

uint16_t PokerPot::GetChecksThisRound(int seat) const
{
    return ValidSeat(seat) ? seats[seat].checksThisRound : 0;
}

uint16_t PokerPot::GetRaisesThisHand(int seat) const
{
    return ValidSeat(seat) ? seats[seat].raisesThisHand : 0;
}

uint16_t PokerPot::GetCallsThisHand(int seat) const
{
    return ValidSeat(seat) ? seats[seat].callsThisHand : 0;
}

uint16_t PokerPot::GetChecksThisHand(int seat) const
{
    return ValidSeat(seat) ? seats[seat].checksThisHand : 0;
}

// The unfolded seat (other than except) with the most units in, the larger pot-match share
// breaking a tie and the lower seat a full tie; -1 when none.
int PokerPot::TopContributor(int except) const
{
    int top = -1;
    for (int seat = 0; seat < seatCount; ++seat)
    {
        const Seat& s = seats[seat];
        if (seat == except || s.folded)
            continue;
        if (top < 0 || s.amountIn > seats[top].amountIn ||
            (s.amountIn == seats[top].amountIn && s.matchedShare > seats[top].matchedShare))
            top = seat;
    }
    return top;
}

// The top contributor is cut back to the second; what folded seats put in above that comes back
// to it as well, since nobody can contest it.
void PokerPot::ReturnUncalledBet()
{
    const int top = TopContributor(-1);
    const int second = top < 0 ? -1 : TopContributor(top);
    returnedSeat = top;
    returnedAmount = 0;
    if (second < 0)
        return;
    Seat& topSeat = seats[top];
    const int64_t excess = topSeat.amountIn - seats[second].amountIn;
    const int64_t shareExcess =
        std::clamp<int64_t>(topSeat.matchedShare - seats[second].matchedShare, 0, matchedPotMoney);
    topSeat.amountIn -= excess;
    topSeat.matchedShare -= shareExcess;
    matchedPotMoney -= shareExcess;
    returnedAmount = excess + shareExcess;
    for (int seat = 0; seat < seatCount; ++seat)
    {
        Seat& s = seats[seat];
        if (s.folded && s.amountIn > topSeat.amountIn)
        {
            returnedAmount += s.amountIn - topSeat.amountIn;
            s.amountIn = topSeat.amountIn;
        }
    }
    potTotal -= returnedAmount;
}

bool PokerPot::AtLevel(int seat) const
{
    return seats[seat].amountIn == showdownLevel.amount &&
           seats[seat].matchedShare == showdownLevel.share;
}

int PokerPot::BeginShowdown()
{
    if (!handOpen)
        return 0;
    const int top = TopContributor(-1);
    const Level level = top < 0 ? Level() : Level{seats[top].amountIn, seats[top].matchedShare};
    if (level.amount < 1 && level.share < 1)
    {
        handOpen = showdownOpen = awardMade = false;
        return 0;
    }
    showdownLevel = level;
    showdownOpen = true;
    awardMade = false;
    firstToShow = -1;
    return 1;
}

// The last bettor or raiser at the level shows first (with no bet, the highest seat), then the
// others in seat order.
int PokerPot::NextSeatToShow()
{
    if (!handOpen || !showdownOpen)
        return -1;
    if (firstToShow < 0)
    {
        for (int seat = 0; seat < seatCount; ++seat)
            if (Contender(seat) &&
                (firstToShow < 0 || seats[seat].actionOrder > seats[firstToShow].actionOrder))
                firstToShow = seat;
        if (firstToShow < 0)
            return -1;
    }
    if (!seats[firstToShow].shown)
        return firstToShow;
    for (int seat = NextSeat(firstToShow); seat != firstToShow; seat = NextSeat(seat))
        if (Contender(seat) && !seats[seat].shown)
            return seat;
    return -1;
}

void PokerPot::ShowHand(int seat, HandValue value)
{
    ShowHiLoHands(seat, value, value, DeclareNone);
}

void PokerPot::ShowHiLoHands(int seat, HandValue high, HandValue low, int declare)
{
    if (!handOpen || !ValidSeat(seat))
        return;
    Seat& s = seats[seat];
    s.shown = true;
    s.highValue = high;
    s.lowValue = low;
    s.declare = declare >= DeclareNone && declare <= DeclareBoth ? declare : DeclareNone;
}

// The pot of this level: what the level's pot-match share holds above the next level down, and
// every contribution above the next level's amount. The next level is that of the unfolded seats
// that have not shown (0 once all have).
int64_t PokerPot::CutSidePot()
{
    Level floor;
    for (int seat = 0; seat < seatCount; ++seat)
    {
        const Seat& s = seats[seat];
        if (!s.folded && !s.shown && (s.amountIn > floor.amount || s.matchedShare > floor.share))
            floor = {s.amountIn, s.matchedShare};
    }
    int64_t amount = std::clamp<int64_t>(showdownLevel.share - floor.share, 0, matchedPotMoney);
    matchedPotMoney -= amount;
    potTotal -= amount;
    for (int seat = 0; seat < seatCount; ++seat)
    {
        Seat& s = seats[seat];
        if (s.amountIn > floor.amount)
        {
            amount += s.amountIn - floor.amount;
            potTotal -= s.amountIn - floor.amount;
            s.amountIn = floor.amount;
        }
        if (!s.folded)
            s.matchedShare = std::min(s.matchedShare, floor.share);
        s.winnings = s.highWinnings = s.lowWinnings = 0;
    }
    return amount;
}

int PokerPot::HighestActionOrder(bool Seat::*flag) const
{
    int last = -1;
    for (int seat = 0; seat < seatCount; ++seat)
        if (seats[seat].*flag && (last < 0 || seats[seat].actionOrder > seats[last].actionOrder))
            last = seat;
    return last;
}

// Equal shares to the flagged seats; the units that do not divide go to the one that bet or
// raised last.
void PokerPot::Share(bool Seat::*flag, int64_t Seat::*winnings, int64_t amount)
{
    const int count = CountFlagged(flag);
    if (count == 0)
        return;
    for (Seat& seat : seats)
        if (seat.*flag)
            seat.*winnings += amount / count;
    seats[HighestActionOrder(flag)].*winnings += amount % count;
}

int PokerPot::CountFlagged(bool Seat::*flag) const
{
    return static_cast<int>(std::count_if(seats.begin(), seats.begin() + seatCount,
                                          [flag](const Seat& seat) { return seat.*flag; }));
}

// The best value among the seats at the level wins; a tie splits the pot.
int PokerPot::AwardPot(bool high)
{
    if (!AwardOpen())
        return -1;
    auto better = [high](HandValue a, HandValue b) { return high ? a > b : a < b; };
    int best = -1;
    for (int seat = 0; seat < seatCount; ++seat)
    {
        seats[seat].splitWinner = false;
        const HandValue value = high ? seats[seat].highValue : seats[seat].lowValue;
        if (Contender(seat) &&
            (best < 0 || better(value, high ? seats[best].highValue : seats[best].lowValue)))
            best = seat;
    }
    if (best < 0)
        return -1;
    const HandValue bestValue = high ? seats[best].highValue : seats[best].lowValue;
    for (int seat = 0; seat < seatCount; ++seat)
        seats[seat].splitWinner =
            Contender(seat) && (high ? seats[seat].highValue : seats[seat].lowValue) == bestValue;
    const int64_t amount = CutSidePot();
    awardMade = true;
    Share(&Seat::splitWinner, &Seat::winnings, amount);
    if (CountFlagged(&Seat::splitWinner) > 1)
        return SplitAward;
    seats[best].splitWinner = false;
    return best;
}

// High/low award: see FlagHiLoWinners for who wins a half and SettleHiLo for the shares.
void PokerPot::AwardPots(HandValue lowCeiling)
{
    if (!AwardOpen())
        return;
    FlagHiLoWinners(lowCeiling);
    if (CountFlagged(&Seat::highWinner) + CountFlagged(&Seat::lowWinner) == 0)
        return;
    const int64_t amount = CutSidePot();
    awardMade = true;
    SettleHiLo(amount);
}

// A seat declared high (or none) competes for high, declared low (or none) for low; a low counts
// only below the ceiling. A both-ways declarer must hold both bests, or loses both halves, unless
// every contender declared both ways; if then nobody holds both, the holders of each best share
// that half.
void PokerPot::FlagHiLoWinners(HandValue lowCeiling)
{
    HandValue bestHigh;
    HandValue bestLow;
    bool lowQualifies = false;
    auto findBests = [&]
    {
        bestHigh = HandValue::LowestHigh();
        bestLow = lowCeiling;
        lowQualifies = false;
        for (int seat = 0; seat < seatCount; ++seat)
        {
            const Seat& s = seats[seat];
            if (!Contender(seat))
                continue;
            if (s.declare != DeclareLow)
                bestHigh = std::max(bestHigh, s.highValue);
            if (s.declare != DeclareHigh && s.lowValue < bestLow)
            {
                bestLow = s.lowValue;
                lowQualifies = true;
            }
        }
    };
    auto holdsHigh = [&](const Seat& s)
    { return s.declare != DeclareLow && s.highValue == bestHigh; };
    auto holdsLow = [&](const Seat& s)
    { return s.declare != DeclareHigh && lowQualifies && s.lowValue == bestLow; };
    findBests();
    int contenders = 0;
    int bothWays = 0;
    for (int seat = 0; seat < seatCount; ++seat)
    {
        contenders += Contender(seat);
        bothWays += Contender(seat) && seats[seat].declare == DeclareBoth;
    }
    if (bothWays > 0 && bothWays < contenders)
    {
        for (int seat = 0; seat < seatCount; ++seat)
        {
            Seat& s = seats[seat];
            if (Contender(seat) && s.declare == DeclareBoth && !(holdsHigh(s) && holdsLow(s)))
            {
                s.highValue = HandValue::LowestHigh();
                s.lowValue = HandValue::WorstLow();
            }
        }
        findBests();
    }
    auto flagWinners = [&](bool fallback)
    {
        for (int seat = 0; seat < seatCount; ++seat)
        {
            Seat& s = seats[seat];
            const bool bothWaysWinner = !fallback && holdsHigh(s) && holdsLow(s);
            const bool eligible = s.declare == DeclareBoth ? fallback || bothWaysWinner : !fallback;
            s.highWinner = Contender(seat) && eligible && holdsHigh(s);
            s.lowWinner = Contender(seat) && eligible && holdsLow(s);
        }
    };
    flagWinners(false);
    if (CountFlagged(&Seat::highWinner) + CountFlagged(&Seat::lowWinner) == 0)
        flagWinners(true);
    if (CountFlagged(&Seat::highWinner) + CountFlagged(&Seat::lowWinner) == 0)
        FlagSingleHighPot();
}

// When every contender declared one way and no half has a winner, the level still goes to its
// best high hand rather than vanishing.
void PokerPot::FlagSingleHighPot()
{
    HandValue best;
    bool any = false;
    for (int seat = 0; seat < seatCount; ++seat)
    {
        if (Contender(seat) && (!any || seats[seat].highValue > best))
        {
            best = seats[seat].highValue;
            any = true;
        }
    }
    for (int seat = 0; seat < seatCount; ++seat)
        seats[seat].highWinner = Contender(seat) && seats[seat].highValue == best;
}

// With winners of both halves the low half is shared evenly; its odd units and the pot's odd unit
// go to the high half, except to a lone low winner facing several high winners.
void PokerPot::SettleHiLo(int64_t amount)
{
    const int highCount = CountFlagged(&Seat::highWinner);
    const int lowCount = CountFlagged(&Seat::lowWinner);
    if (highCount == 0 || lowCount == 0)
    {
        Share(highCount > 0 ? &Seat::highWinner : &Seat::lowWinner,
              highCount > 0 ? &Seat::highWinnings : &Seat::lowWinnings, amount);
        return;
    }
    const int64_t half = amount / 2;
    const int64_t odd = half % lowCount + amount % 2;
    const bool oddToHigh = highCount == 1 || lowCount > 1;
    Share(&Seat::highWinner, &Seat::highWinnings, oddToHigh ? half + odd : half);
    Share(&Seat::lowWinner, &Seat::lowWinnings, oddToHigh ? half - half % lowCount : half + odd);
}

int PokerPot::NextPotWinner()
{
    for (int seat = 0; seat < seatCount; ++seat)
    {
        if (seats[seat].splitWinner)
        {
            seats[seat].splitWinner = false;
            return seat;
        }
    }
    return -1;
}

int64_t PokerPot::GetWinnings(int seat) const
{
    return ValidSeat(seat) ? seats[seat].winnings : 0;
}

int PokerPot::SoleHiLoWinner(bool high) const
{
    const auto flag = high ? &Seat::highWinner : &Seat::lowWinner;
    const int count = CountFlagged(flag);
    if (count == 0)
        return NoWinner;
    return count == 1 ? HighestActionOrder(flag) : SplitAward;
}

int PokerPot::NextHiLoWinner(bool high)
{
    const auto flag = high ? &Seat::highWinner : &Seat::lowWinner;
    for (int seat = 0; seat < seatCount; ++seat)
    {
        if (seats[seat].*flag)
        {
            seats[seat].*flag = false;
            return seat;
        }
    }
    return -1;
}

int64_t PokerPot::GetHiLoWinnings(int seat, bool high) const
{
    if (!ValidSeat(seat))
        return 0;
    return high ? seats[seat].highWinnings : seats[seat].lowWinnings;
}
