#pragma once

#include <cstdint>

class BjAI;
class BjHand;
struct BjRules;

// How the table asks the decision maker about a seat's current split hand against the dealer's
// hand: the computer seats play the answer, practice mode and the hints compare with it.
class BjAdviceRequest
{
public:
    // `affordable`: the seat's bank dollars are at least its main bet's dollars. The seat's
    // advice state is read and may be set (null stands for a state of 0).
    static int32_t Ask(BjAI& ai, const BjHand& seat, const BjHand& dealer, const BjRules& rules,
                       bool affordable, bool human, int32_t* adviceState);
};
