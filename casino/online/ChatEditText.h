#pragma once

#include "casino/dialogs/EditBox.h"

// The chat window's edit line. The window itself takes the keys, since the line also types into
// the player's own balloon; this box only shows the text and, while the line is open, its caret.
class ChatEditText : public EditBox
{
public:
    ChatEditText();

    // Closed until the window opens the line.
    void Init() override;
};
