#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Each seat kind's winnings in early-round bets, hand by hand, kept as batch sums so that the
// standard error counts the correlation between the hands of one batch (one seating sits for
// many hands, and the observation records carry from hand to hand).
class StrengthTally
{
public:
    // Kind 0 is the always-call seat, 1 to 10 the personalities.
    static constexpr int32_t kKinds = 11;

    struct Figure
    {
        int64_t hands = 0;
        double perHundred = 0;
        double standardError = 0;
    };

    explicit StrengthTally(int64_t batchHands) : batchHands(batchHands) {}

    void Add(int32_t kind, double bigBlinds);
    // Closes the hand; every batchHands hands close a batch.
    void EndHand();
    void Merge(const StrengthTally& other);
    Figure Of(int32_t kind) const;
    int64_t Batches() const { return static_cast<int64_t>(batches.size()); }

    // One line a batch, so that runs in other processes can be merged; Read skips nothing and
    // fails on any line it cannot take whole.
    std::string Write() const;
    bool Read(const std::string& text);

private:
    struct Batch
    {
        std::array<double, kKinds> sum{};
        std::array<int64_t, kKinds> count{};
    };

    int64_t batchHands;
    int64_t inBatch = 0;
    Batch open;
    std::vector<Batch> batches;
};
