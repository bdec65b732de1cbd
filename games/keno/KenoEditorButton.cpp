/*
 * Hands each press to the editor, with the action number given at construction.
 */
#include "games/keno/KenoEditorButton.h"

#include "games/keno/KenoTicketEditor.h"

void KenoEditorButton::DoAction(int32_t)
{
    editor->Press(action);
}
