#pragma once

#include "engine/kel/kelCheckBox.h"

#include <cstdint>

class KenoTicketEditor;

// A number box of the editor's board (1 to 80), or with number 0 the alternative-flag box.
class KenoEditorCheckBox : public kelCheckBox
{
public:
    static constexpr int32_t kFlag = 0;

    KenoEditorCheckBox(KenoTicketEditor* editor, int32_t number)
        : kelCheckBox(0), editor(editor), number(number)
    {
    }
    void Check() override;
    void Uncheck() override;
    // Without telling the editor, as ShowTicket sets the boxes.
    void SetChecked(bool on);
    int32_t GetNumber() const { return number; }

private:
    KenoTicketEditor* editor;
    int32_t number;
    bool quiet = false;
};
