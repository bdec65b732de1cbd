#pragma once

#include "engine/kel/kelButton.h"

#include <cstdint>

class kelDialogBox;
struct BjRules;

// The card count dialog's close button. Closing the count turns the option off for good: in the
// table's rules and in the player's file.
class BjCardCountCancelButton : public kelButton
{
public:
    BjCardCountCancelButton(kelDialogBox* dialog, BjRules* rules) : dialog(dialog), rules(rules) {}
    ~BjCardCountCancelButton() override = default;

    void DoAction(int32_t value) override;

private:
    kelDialogBox* dialog;
    BjRules* rules;
};
