#pragma once

#include "engine/kel/kelButton.h"

#include <cstdint>

class ViewGroup;

// The standard Help of a poker dialog: its own topic becomes the dialog's on every press.
class GroupViewHelpButton : public kelButton
{
public:
    explicit GroupViewHelpButton(ViewGroup* dialog) : dialog(dialog) {}

    void DoAction(int32_t value) override;
    void SetHelpTopic(int32_t topic) { helpTopic = topic; }
    int32_t GetHelpTopic() const { return helpTopic; }

private:
    int32_t helpTopic = 0;
    ViewGroup* dialog;
};
