#pragma once

#include "engine/kel/kelCheckBox.h"

#include <cstdint>

class kelList;

// A check box with a value, one of a group: a click checks it and unchecks the others, and a
// checked one stays checked.
class kelRadioButton : public kelCheckBox
{
public:
    kelRadioButton(int32_t value, int32_t checked) : kelCheckBox(checked), value(value) {}
    // Leaves its group's list.
    ~kelRadioButton() override;

    int32_t HandleEvent(kelEvent& event) override;

    int32_t GetValue() const { return value; }
    // Set by the group the button joins; the group's list, which the group owns.
    void SetGroup(kelList* list) { group = list; }
    kelList* GetGroup() const { return group; }

private:
    void UncheckOthers();

    int32_t value;
    kelList* group = nullptr;
};
