/*
 * Keeps a byte of seat bits for each kind: Add sets a bit, and the queries read the byte.
 */
#include "games/craps/CrapsTableBets.h"

#include <bit>

namespace
{

bool IsKind(int32_t kind)
{
    return kind >= 0 && kind < CrapsRules::kKindCount;
}

} // namespace

void CrapsTableBets::Add(int32_t kind, int32_t seat)
{
    // Adding a seat twice leaves one bit.
    if (IsKind(kind) && seat >= 0 && seat < CrapsRules::kSeatCount)
        seats[kind] |= static_cast<uint8_t>(1u << seat);
}

bool CrapsTableBets::Any(int32_t kind) const
{
    return IsKind(kind) && seats[kind] != 0;
}

int32_t CrapsTableBets::CountBettors(int32_t kind) const
{
    return IsKind(kind) ? std::popcount(seats[kind]) : 0;
}
