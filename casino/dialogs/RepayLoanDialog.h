#pragma once

#include "engine/kel/kelDialogBox.h"

#include <cstdint>
#include <string>

class RepayLoanButton;
class kelText;

// The notice that the casino has taken its loan back: the game object has already done so when
// it opens, so it only informs.
class RepayLoanDialog : public kelDialogBox
{
public:
    static constexpr int32_t kPicture = 1246;

    RepayLoanDialog();
    ~RepayLoanDialog() override;

    // The one notice open, or null.
    static RepayLoanDialog* Current();

    void Build(const char* name);
    // Returns once "Agreed." is pressed.
    void Run();
    void Finish();

    kelText* GetTitle() const { return title; }
    kelText* GetBody() const { return body; }
    RepayLoanButton* GetButton() const { return button; }

private:
    std::string name;
    kelText* title = nullptr;
    kelText* body = nullptr;
    RepayLoanButton* button = nullptr;
    int32_t done = 0;
};
