#pragma once

#include "engine/kel/kelButton.h"

#include <cstdint>

// One of the sign-in dialog's five buttons, acting by its index.
class LoginButton : public kelButton
{
public:
    explicit LoginButton(int32_t index) : index(index) {}

    // A hidden click on OK turns the special portraits on.
    int32_t HandleEvent(kelEvent& event) override;
    void DoAction(int32_t value) override;
    int32_t GetIndex() const { return index; }

private:
    int32_t index;
};
