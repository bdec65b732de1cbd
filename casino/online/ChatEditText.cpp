/*
 * Starts the box non-editable and closes editing again after the base class's Init.
 */
#include "casino/online/ChatEditText.h"

ChatEditText::ChatEditText()
{
    editable = 0;
}

void ChatEditText::Init()
{
    EditBox::Init();
    StopEditing();
}
