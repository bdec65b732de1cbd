#pragma once

#include "engine/kel/kelButton.h"

class ViewGroup;

// The standard Cancel of a poker dialog.
class GroupViewCancelButton : public kelButton
{
public:
    explicit GroupViewCancelButton(ViewGroup* dialog) : dialog(dialog) {}

    void DoAction(int32_t value) override;

private:
    ViewGroup* dialog;
};
