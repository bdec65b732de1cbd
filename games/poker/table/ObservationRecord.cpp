/*
 * Keeps capped, fading counts of how each chair has played and turns them into an estimated
 * winning rate. The counting methods check chair and table size, then write the same event to the
 * hand's own column and its neighbours through ForEachNearSize. RecordShowdown also ages a column
 * by calling Halve, so the counts in one column shrink together and their ratios stay comparable.
 * The readers answer 0 for a chair or size outside the record, which ActionRate relies on to fall
 * back to the base rate.
 */
#include "games/poker/table/ObservationRecord.h"

#include <cstddef>

namespace
{
std::size_t Index(ObservationBlock block)
{
    return static_cast<size_t>(block);
}

std::size_t Column(int seats)
{
    return static_cast<size_t>(seats - ObservationRecord::kFewestSeats);
}

// A count at n players is also evidence about the table sizes beside it.
template <typename F> void ForEachNearSize(int seats, F visit)
{
    // A hand with 5 seats visits 5, 4 and 6; at the ends of the range one neighbour drops out, so
    // 8 visits only 8 and 7 and Column stays within 0 to 6.
    visit(seats);
    if (seats > ObservationRecord::kFewestSeats)
        visit(seats - 1);
    if (seats < ObservationRecord::kMostSeats)
        visit(seats + 1);
}

bool Kept(int chair, int seats)
{
    return chair >= 0 && chair < ObservationRecord::kChairs &&
           seats >= ObservationRecord::kFewestSeats && seats <= ObservationRecord::kMostSeats;
}

// 0 for a chair or table size the record does not keep.
template <typename T>
T Entry(const std::array<std::array<T, 7>, ObservationRecord::kChairs>& counts, int chair,
        int seats)
{
    return Kept(chair, seats) ? counts[static_cast<std::size_t>(chair)][Column(seats)] : T{0};
}
} // namespace

void ObservationRecord::Reset(ObservationBlock block, int chair)
{
    if (chair < 0 || chair >= kChairs)
        return;
    const size_t c = static_cast<size_t>(chair);
    Block& b = blocks[Index(block)];
    b.dealt[c].fill(0);
    b.stayed[c].fill(0);
    b.won[c].fill(0);
    b.shown[c].fill(0);
    // Starting-hand classes are kept for Texas alone, so resetting another block must leave them
    // untouched.
    if (block == ObservationBlock::Texas)
    {
        for (auto& column : classShown[c])
            column.fill(0);
    }
}

void ObservationRecord::ResetChair(int chair)
{
    for (int block = 0; block < kBlocks; ++block)
        Reset(static_cast<ObservationBlock>(block), chair);
}

void ObservationRecord::ResetAll()
{
    for (int chair = 0; chair < kChairs; ++chair)
        ResetChair(chair);
}

void ObservationRecord::Count(Counts& counts, int chair, int seats)
{
    if (!Kept(chair, seats))
        return;
    ForEachNearSize(seats,
                    [&](int n)
                    {
                        uint16_t& entry = counts[static_cast<size_t>(chair)][Column(n)];
                        // At the cap the entry stays put instead of wrapping; it moves again after
                        // Halve or Reset.
                        if (entry < kCountCap)
                            ++entry;
                    });
}

void ObservationRecord::CountDealt(ObservationBlock block, int chair, int seats)
{
    Count(blocks[Index(block)].dealt, chair, seats);
}

void ObservationRecord::CountStayed(ObservationBlock block, int chair, int seats)
{
    Count(blocks[Index(block)].stayed, chair, seats);
}

void ObservationRecord::CountWon(ObservationBlock block, int chair, int seats)
{
    Count(blocks[Index(block)].won, chair, seats);
}

void ObservationRecord::RecordShowdown(ObservationBlock block, int chair, int seats, int handClass)
{
    if (!Kept(chair, seats))
        return;
    const size_t c = static_cast<size_t>(chair);
    const bool countsClass =
        block == ObservationBlock::Texas && handClass >= 1 && handClass <= kClasses;
    ForEachNearSize(seats,
                    [&](int n)
                    {
                        const size_t column = Column(n);
                        uint8_t& shown = blocks[Index(block)].shown[c][column];
                        // No cap is needed here: the halving below brings the value back to 40 as
                        // soon as it reaches 80, far below the limit of uint8_t.
                        ++shown;
                        // The class is counted before the halving, so both counters shrink
                        // together and a class count never exceeds the shown count of its column.
                        if (countsClass)
                            ++classShown[c][static_cast<size_t>(handClass - 1)][column];
                        if (shown >= kShowdownsKept)
                            Halve(block, chair, static_cast<int>(column));
                    });
}

// Ages one chair at one table size, given as a column from 0 to 6 and not as a seat count. With
// 200 dealt and 30 won it leaves 100 and 15, the same rate with half the weight against new hands;
// an odd count loses its remainder.
void ObservationRecord::Halve(ObservationBlock block, int chair, int column)
{
    const size_t c = static_cast<size_t>(chair);
    const size_t m = static_cast<size_t>(column);
    Block& b = blocks[Index(block)];
    b.dealt[c][m] >>= 1;
    b.stayed[c][m] >>= 1;
    b.won[c][m] >>= 1;
    b.shown[c][m] >>= 1;
    if (block == ObservationBlock::Texas)
    {
        for (auto& byClass : classShown[c])
            byClass[m] >>= 1;
    }
}

uint16_t ObservationRecord::Dealt(ObservationBlock block, int chair, int seats) const
{
    return Entry(blocks[Index(block)].dealt, chair, seats);
}

uint16_t ObservationRecord::Stayed(ObservationBlock block, int chair, int seats) const
{
    return Entry(blocks[Index(block)].stayed, chair, seats);
}

uint16_t ObservationRecord::Won(ObservationBlock block, int chair, int seats) const
{
    return Entry(blocks[Index(block)].won, chair, seats);
}

uint8_t ObservationRecord::Shown(ObservationBlock block, int chair, int seats) const
{
    return Entry(blocks[Index(block)].shown, chair, seats);
}

uint8_t ObservationRecord::ClassShown(int chair, int handClass, int seats) const
{
    if (!Kept(chair, seats) || handClass < 1 || handClass > kClasses)
        return 0;
    return classShown[static_cast<size_t>(chair)][static_cast<size_t>(handClass - 1)]
                     [Column(seats)];
}

double ObservationRecord::ActionRate(ObservationBlock block, int chair, int seats,
                                     int actionRateBase, int weight) const
{
    const double base = actionRateBase * 0.01 / seats;
    const uint16_t dealt = Dealt(block, chair, seats);
    if (dealt == 0)
        return base;
    // A weight of 0 (1 halved in a tournament) is the limit of trusting only what was seen.
    if (weight <= 0)
        return static_cast<double>(Won(block, chair, seats)) / dealt;
    // The base rate counts like w extra hands. With a base of 0.25, weight 20, 20 hands dealt and
    // 10 won, this is (0.5 + 0.25) / (1 + 1) = 0.375, halfway between the base and the observed
    // 0.5.
    const double w = weight;
    return (Won(block, chair, seats) / w + base) / (dealt / w + 1);
}
