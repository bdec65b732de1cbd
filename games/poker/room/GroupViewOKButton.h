#pragma once

#include "engine/kel/kelButton.h"

class ViewGroup;

// The standard OK of a poker dialog; the dialog's OnOK may be its own.
class GroupViewOKButton : public kelButton
{
public:
    explicit GroupViewOKButton(ViewGroup* dialog) : dialog(dialog) {}

    void DoAction(int32_t value) override;

private:
    ViewGroup* dialog;
};
