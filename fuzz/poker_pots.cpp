// Random streams of pot operations with arbitrary seats, amounts, values and declares: nothing
// may crash, no total goes negative, and every award hands out exactly what it takes from the pot.
#include "games/poker/table/PokerPot.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace
{
// Hands out the fuzzer's input front to back without owning it, so the buffer must outlive the
// stream. Once the bytes run out every read gives zero, which lets an operation begun on the last
// byte still finish with zero arguments.
class Stream
{
public:
    Stream(const uint8_t* data, size_t size) : data(data), size(size) {}

    bool Empty() const { return size == 0; }

    uint8_t Byte()
    {
        if (size == 0)
            return 0;
        --size;
        return *data++;
    }

    // Small numbers most of the time, so that seats and amounts often make sense; any 32-bit
    // number now and then.
    int32_t Number()
    {
        // The first byte is the number itself, sign-extended: 0x05 gives 5 and 0xFE gives -2. 0xFF
        // is kept as the mark for a full 32-bit number, so -1 takes five 0xFF bytes.
        const uint8_t first = Byte();
        if (first != 0xFF)
            return static_cast<int8_t>(first);
        uint32_t value = 0;
        // Highest byte first: after the mark, 00 00 01 00 gives 256.
        for (int i = 0; i < 4; ++i)
            value = value << 8 | Byte();
        int32_t number;
        // Copies the bit pattern, so 0x80000000 arrives as the lowest int32_t and not through a
        // value conversion.
        std::memcpy(&number, &value, sizeof number);
        return number;
    }

    HandValue Value() { return HandValue(Byte(), static_cast<uint16_t>(Byte() << 8 | Byte())); }

private:
    // Byte() moves this pointer and lowers the size together; the two must stay in step for the
    // end test to hold.
    const uint8_t* data;
    size_t size;
};

// Traps instead of using assert, so the checks also stop the run in builds with NDEBUG defined.
void Check(bool holds)
{
    if (!holds)
        __builtin_trap();
}

// Sums the plain, high and low winnings of every seat. Each is checked on its own first, since a
// negative share could otherwise cancel against another seat's and leave the total looking right.
int64_t AllWinnings(const PokerPot& pot)
{
    int64_t total = 0;
    for (int seat = 0; seat < PokerPot::kMaxSeats; ++seat)
    {
        Check(pot.GetWinnings(seat) >= 0 && pot.GetHiLoWinnings(seat, true) >= 0 &&
              pot.GetHiLoWinnings(seat, false) >= 0);
        total += pot.GetWinnings(seat) + pot.GetHiLoWinnings(seat, true) +
                 pot.GetHiLoWinnings(seat, false);
    }
    return total;
}

void Award(PokerPot& pot, Stream& in, bool hiLo)
{
    const int64_t before = pot.GetPotTotal();
    if (hiLo)
        pot.AwardPots(in.Value());
    else
        pot.AwardPot(in.Byte() & 1);
    // The winnings are compared with this award's drop alone: a pot going from 100 to 0 must leave
    // exactly 100 among the seats. When the total does not move, nothing is compared.
    if (pot.GetPotTotal() != before)
        Check(AllWinnings(pot) == before - pot.GetPotTotal());
}

// Runs one operation picked by one byte, in whatever order the input gives, so PokerPot has to
// bear bets before a hand starts or after its seat arrays are freed.
void Step(PokerPot& pot, Stream& in)
{
    switch (in.Byte() % 32)
    {
        case 0:
            pot.StartHand(in.Number());
            break;
        case 1:
            pot.StartAnteRound(in.Number(), in.Number());
            break;
        case 2:
            pot.PayAnte();
            break;
        case 3:
            pot.PayAnteAllIn(in.Number());
            break;
        case 4:
            pot.StartBettingRound(in.Number(), in.Number());
            break;
        case 5:
            pot.Check();
            break;
        case 6:
            pot.Bet(in.Number());
            break;
        case 7:
            pot.BetAllIn(in.Number());
            break;
        case 8:
            pot.BlindOpen(in.Number(), in.Byte() & 1);
            break;
        case 9:
            pot.Call();
            break;
        case 10:
            pot.CallAllIn(in.Number());
            break;
        case 11:
            pot.Raise(in.Number());
            break;
        case 12:
            pot.RaiseAllIn(in.Number());
            break;
        case 13:
            pot.BlindRaise(in.Number(), in.Byte() & 1);
            break;
        case 14:
            pot.Fold();
            break;
        case 15:
            pot.AddMatchedPot(in.Number());
            break;
        case 16:
            pot.MarkAllIn(in.Number());
            break;
        case 17:
            pot.BeginShowdown();
            break;
        case 18:
            pot.NextSeatToShow();
            break;
        case 19:
            pot.ShowHand(in.Number(), in.Value());
            break;
        case 20:
            pot.ShowHiLoHands(in.Number(), in.Value(), in.Value(), in.Number());
            break;
        case 21:
            Award(pot, in, false);
            break;
        case 22:
            Award(pot, in, true);
            break;
        case 23:
            pot.NextPotWinner();
            break;
        case 24:
            pot.SoleHiLoWinner(in.Byte() & 1);
            break;
        case 25:
            pot.NextHiLoWinner(in.Byte() & 1);
            break;
        case 26:
            Check(pot.CutSidePot() >= 0);
            break;
        case 27:
            pot.ReturnUncalledBet();
            break;
        case 28:
            pot.ClearHandCounters();
            break;
        case 29:
            pot.FreeSeatArrays();
            break;
        case 30:
        {
            // Drawn once so that all four getters see the same seat, which may be negative or far
            // too large. Their results are dropped; only the lookups are exercised.
            const int seat = in.Number();
            pot.GetAmountIn(seat);
            pot.GetRaisesThisRound(seat);
            pot.GetCallsThisHand(seat);
            pot.GetChecksThisRound(seat);
            break;
        }
        default:
            pot.MayCheck();
            pot.MustCall();
            pot.MayRaise();
            pot.AmountToCall();
            pot.FirstLiveSeat();
            pot.CountActiveSeats();
            break;
    }
    // Placed after the switch so that it follows every operation, the bare queries included.
    Check(pot.GetPotTotal() >= 0 && pot.GetReturnedAmount() >= 0);
    // -1 is accepted besides the real seats, 0 to kMaxSeats - 1.
    Check(pot.GetReturnSeat() >= -1 && pot.GetReturnSeat() < PokerPot::kMaxSeats);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // One pot lives through the whole input, so state builds up from step to step, while each new
    // input starts afresh and a failure replays from its bytes alone.
    PokerPot pot;
    Stream in(data, size);
    // Every step reads at least its operation byte, so the loop ends.
    while (!in.Empty())
        Step(pot, in);
    return 0;
}
