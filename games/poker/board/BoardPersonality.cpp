/*
 * Binds one seat to one personality table and settles at construction which observation block its
 * opponents' readings come from. The seat is held by pointer, so it must outlive this object.
 */
#include "games/poker/board/BoardPersonality.h"

namespace
{
ObservationBlock BlockOf(PersonalityTable table)
{
    switch (table)
    {
        case PersonalityTable::Omaha:
            return ObservationBlock::Omaha;
        case PersonalityTable::OmahaHiLo:
            return ObservationBlock::OmahaHiLo;
        case PersonalityTable::Cincinnati:
            return ObservationBlock::Cincinnati;
        case PersonalityTable::CrissCross:
            return ObservationBlock::CrissCross;
        default:
            return ObservationBlock::Texas;
    }
}
} // namespace

BoardPersonality::BoardPersonality(const PokerPlayer& seat, PersonalityTable table)
    : seat(&seat), table(table), block(BlockOf(table))
{
}
