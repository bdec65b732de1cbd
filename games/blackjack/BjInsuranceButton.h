/*
 * Declares one button class for both answers: the value given at construction tells the action
 * which was pressed, and the dialog pointer gives it the hint flag.
 */
#pragma once

#include "engine/kel/kelButton.h"

#include <cstdint>

class BjInsuranceDialog;

// "Yes" or "No" of the insurance question.
class BjInsuranceButton : public kelButton
{
public:
    static constexpr int32_t kYes = 0;
    static constexpr int32_t kNo = 1;

    BjInsuranceButton(BjInsuranceDialog* dialog, int32_t answer) : dialog(dialog), answer(answer) {}

    void DoAction(int32_t value) override;
    int32_t GetAnswer() const { return answer; }

private:
    BjInsuranceDialog* dialog;
    int32_t answer;
};
