/*
 * Exchanges list entries in place over repeated passes, leaving those before first untouched.
 */
#include "games/poker/table/ExchangeShuffle.h"

#include "engine/kel/kelList.h"
#include "engine/platform/Random.h"

namespace
{
constexpr int32_t kPasses = 5;
}

void ExchangeShuffle(kelList& list, Random& random, int32_t first)
{
    const int32_t count = list.Count();
    if (first < 0 || count - first < 2)
        return;
    // With 52 cards and first 0 the range is 51 and j falls in 0 to 50; the check above keeps the
    // range from being 0 or wrapping.
    const auto range = static_cast<uint32_t>(count - first - 1);
    for (int32_t pass = 0; pass < kPasses; ++pass)
        for (int32_t i = first; i < count; ++i)
        {
            const int32_t j = first + static_cast<int32_t>(random.Next(range));
            kelObject* a = list.At(i);
            list.SetAt(i, list.At(j));
            list.SetAt(j, a);
        }
}
