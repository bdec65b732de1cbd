#pragma once

// How a hand is ranked by the evaluator.
struct HandSwitches
{
    bool high = false;     // the greater value wins; otherwise the smaller (a low hand)
    bool acesHigh = false; // an ace counts at face 14
    bool acesLow = false;  // an ace counts at face 1 (the five-high straight is possible)
    bool straightsAndFlushes = false; // straights and flushes are made
    bool fourCardHands = false;       // four cards of one suit make a Four Flush
    bool tigers = false;              // Tiger and Tiger Flush hands are made
    bool dogs = false;                // Dog and Dog Flush hands are made

    // The ordinary high hand and the ace-to-five low hand (5-4-3-2-A best).
    static const HandSwitches HighHand;
    static const HandSwitches AceToFiveLow;

    constexpr bool operator==(const HandSwitches&) const = default;
};

inline constexpr HandSwitches HandSwitches::HighHand{true, true, true, true, false, false, false};
inline constexpr HandSwitches HandSwitches::AceToFiveLow{false, false, true, false,
                                                         false, false, false};
