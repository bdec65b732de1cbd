#pragma once

class BjHand;
struct BjRules;

// What a seat may do with its current split hand under the table's rules: the same answer
// enables the Actions menu and the action dialog, lists the choices in the advice and lets the
// advice reason about them.
struct BjActions
{
    // `affordable`: the seat's bank dollars are at least its main bet's dollars.
    static BjActions Of(const BjHand& hand, const BjRules& rules, bool affordable);

    bool hit = false;
    bool stand = false;
    bool doubleDown = false;
    bool split = false;
    bool surrender = false;
};
