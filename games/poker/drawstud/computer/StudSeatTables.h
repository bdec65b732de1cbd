#pragma once

#include <array>
#include <cstdint>

class PokerPlayer;

// The stud computer seats' memory, by seat index: what each seat worked out on its last street
// and how it plays the rest of it. The deciders write only the deciding seat's entries; the deal
// and the redeal mark every seat dealt in as not analysed yet. The tables last the whole run.
struct StudSeatTables
{
    static constexpr int32_t kSeats = 8;
    static constexpr int32_t kCategories = 10;
    static constexpr int16_t kNotThisHand = -1;

    template <typename T> using PerSeat = std::array<T, kSeats>;
    template <typename T> using PerRival = std::array<std::array<T, kSeats>, kSeats>;

    // The seat whose decision is being computed; every personality number is read from it.
    static inline PokerPlayer* studAiPlayer = nullptr;
    // Cards held at the seat's last street analysis; -1 none this hand.
    static inline PerSeat<int16_t> studAnalysedStreet{-1, -1, -1, -1, -1, -1, -1, -1};
    static inline PerSeat<int16_t> studEstimateLive{};
    static inline PerSeat<int16_t> studBetMode{};
    static inline PerSeat<double> studWinEstimate{};
    static inline PerSeat<int16_t> studBluffBias{};
    static inline PerSeat<int16_t> studBoardStrength{};
    static inline PerSeat<int32_t> studHiddenStrength{};
    static inline PerSeat<double> studEstimateScale{};
    static inline PerRival<double> studSuspicion{};
    static inline std::array<std::array<int16_t, kCategories>, kSeats> studCompletionCounts{};
    static inline PerRival<int32_t> studRivalAhead{};
    static inline PerRival<int32_t> studRivalTie{};
    static inline PerRival<int32_t> studRivalBehind{};
    // The split games' analysis: per rival, the nine pairs of results (second share first,
    // then high: LL, LT, LW, TL, TT, TW, WL, WT, WW) over the rival's completions.
    static constexpr int32_t kSplitOutcomes = 9;
    static inline std::array<PerRival<int32_t>, kSplitOutcomes> studSplitCounts{};
    static inline std::array<std::array<int16_t, kCategories>, kSeats> studLowCompletionCounts{};
    static inline PerSeat<int32_t> studRivalShowsAceOfSpades{};
    static inline PerSeat<double> studHighShareEstimate{};
    static inline PerSeat<double> studSecondShareEstimate{};
    // Five-card stud: some rival's up cards reach further with one more card than the seat's.
    static inline PerSeat<int32_t> studRivalShowsBetter{};
    // Cards held when the seat was last asked to match the pot for a three showing; -1 none.
    static inline PerSeat<int16_t> studPotMatchStreet{-1, -1, -1, -1, -1, -1, -1, -1};

    // A new hand or a redeal: nothing of this hand is known to the seat.
    static void ForgetHand(int32_t seat)
    {
        if (seat < 0 || seat >= kSeats)
            return;
        studAnalysedStreet[seat] = kNotThisHand;
        studPotMatchStreet[seat] = kNotThisHand;
    }
};
