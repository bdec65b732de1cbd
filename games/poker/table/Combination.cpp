/*
 * Steps an ascending index list in place; an impossible choice is stored as k = 0, which makes
 * Next fail at once.
 */
#include "games/poker/table/Combination.h"

Combination::Combination(int n, int k) : n(n), k(k)
{
    if (k < 1 || k > n || k > kMaxSize)
        this->k = 0;
}

bool Combination::Next()
{
    if (k == 0)
        return false;
    if (!started)
    {
        started = true;
        for (int i = 0; i < k; ++i)
            indexes[i] = i;
        return true;
    }
    if (indexes[k - 1] < n - 1)
    {
        ++indexes[k - 1];
        return true;
    }
    // The last index is at its limit here: with n = 5, 0 3 4 has the run 3 4 at its end, so 0 is
    // raised and the list becomes 1 2 3.
    int i = k - 1;
    while (i > 0 && indexes[i - 1] == indexes[i] - 1)
        --i;
    if (i == 0)
        return false;
    --i;
    ++indexes[i];
    for (int j = i + 1; j < k; ++j)
        indexes[j] = indexes[j - 1] + 1;
    return true;
}

int Combination::At(int i) const
{
    return started && i >= 0 && i < k ? indexes[i] : -1;
}
