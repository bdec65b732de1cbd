#pragma once

#include <array>
#include <cstdint>

// Walks every k-of-n choice of indexes in lexicographic order of the index lists.
class Combination
{
public:
    // No hand is larger than a deck, so no choice needs more indexes than that.
    static constexpr int kMaxSize = 52;

    // A choice that cannot be made (k below 1, above n or above kMaxSize) yields nothing.
    Combination(int n, int k);

    // Steps to the next choice; false when there is none.
    bool Next();
    // The i-th index (0 to k-1) of the current choice; -1 outside that range or before Next.
    int At(int i) const;

private:
    int n;
    int k;
    bool started = false;
    std::array<int32_t, kMaxSize> indexes{};
};
