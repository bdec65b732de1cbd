#pragma once

#include "engine/kel/kelView.h"

#include <cstdint>

class kelList;
class kelRadioButton;

// The group of a set of radio buttons: it answers with the value of the checked one and checks
// by value. It claims no event; the buttons belong to their plane's cast, not to the group.
class kelButtonGroup : public kelView
{
public:
    static constexpr int32_t kNoValue = -1;

    kelButtonGroup() = default;
    // The buttons stay, and forget the group.
    ~kelButtonGroup() override;

    // Shows or hides every button too, checked or not.
    void Show() override;
    void Hide() override;

    // The button joins the group's list and plane; a second time changes nothing.
    void AddButton(kelRadioButton* button);
    // Of the first checked button in list order; kNoValue when none is checked.
    int32_t GetSelectedValue() const;
    // Checks every button of that value, running its DoAction, and unchecks the others.
    void SelectValue(int32_t value);

    int32_t ButtonCount() const;
    // In the order they joined; null outside 0..count-1.
    kelRadioButton* ButtonAt(int32_t index) const;

private:
    kelList* buttons = nullptr;
};
