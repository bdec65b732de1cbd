#pragma once

#include "engine/kel/kelButton.h"

#include <cstdint>

class kelPopUpMenu;
class kelText;

// The button that opens a pop-up menu or a drop list, and closes it again.
class kelPopUpButton : public kelButton
{
public:
    // `value` tells derived buttons' menus apart.
    explicit kelPopUpButton(int32_t value);
    ~kelPopUpButton() override;

    void Hide() override;
    void Show() override;
    void DoAction(int32_t value) override;

    // The small text above the button.
    void SetCaption(const char* text, int32_t font);
    // The menu's side of the link; kelPopUpMenu::SetButton makes both.
    void SetMenu(kelPopUpMenu* newMenu) { menu = newMenu; }
    kelPopUpMenu* GetMenu() const { return menu; }
    int32_t GetValue() const { return value; }
    kelText* GetCaption() const { return caption; }

protected:
    void ForgetPart(kelFeature* part) override;

private:
    int32_t value;
    kelPopUpMenu* menu = nullptr;
    kelText* caption = nullptr;
};
