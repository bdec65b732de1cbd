/*
 * Declares the question box put to the human for insurance, with a text, two answer buttons and a
 * hint view. The parts belong to Build and are not made by the constructor.
 */
#pragma once

#include "engine/kel/kelDialogBox.h"

#include <cstdint>

class BjInsuranceButton;
class kelText;
class kelView;

// The human's insurance question when the dealer shows an ace.
class BjInsuranceDialog : public kelDialogBox
{
public:
    static constexpr int32_t kPicture = 1085;
    static constexpr int32_t kButtonView = 1003;
    static constexpr int32_t kHintView = 5015;

    BjInsuranceDialog() : kelDialogBox(0, false) {}
    ~BjInsuranceDialog() override;

    // The parts, made once and hidden.
    void Build();
    void ShowAll();

    BjInsuranceButton* GetYes() const { return yes; }
    BjInsuranceButton* GetNo() const { return no; }
    kelView* GetHintView() const { return hint; }
    int32_t hintShown = 0;

private:
    BjInsuranceButton* MakeButton(int32_t answer, const char* label, int32_t x, uint8_t key,
                                  uint8_t key2);

    // All four start null, and the accessors return them unchecked, so a caller that may come
    // before Build must test for null.
    kelText* question = nullptr;
    BjInsuranceButton* yes = nullptr;
    BjInsuranceButton* no = nullptr;
    kelView* hint = nullptr;
};
