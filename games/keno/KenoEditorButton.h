#pragma once

#include "engine/kel/kelButton.h"

#include <cstdint>

class KenoTicketEditor;

// Every push button of the ticket editor; the editor does what the button stands for.
class KenoEditorButton : public kelButton
{
public:
    enum Action
    {
        kNew,
        kBuy,
        kDelete,
        kPreviousTicket,
        kNextTicket,
        kNextPlayer,
        kClose,
        kPreviousGame,
        kNextGame,
    };

    KenoEditorButton(KenoTicketEditor* editor, int32_t action) : editor(editor), action(action) {}
    void DoAction(int32_t value) override;

private:
    KenoTicketEditor* editor;
    int32_t action;
};
