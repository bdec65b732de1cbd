#pragma once

// Used when there is neither a display nor an answer file: nothing can be asked, so the user
// registers later, and the trace says why.

#include "registration/PilvoUi.h"

class NoScreenUi : public PilvoUi
{
public:
    int RunSheet(CPilvoSheet& sheet) override;
    void ShowMessage(const std::string& text, const std::string& caption,
                     MessageIcon icon) override;
    void OpenStatus() override {}
    void SetStatus(const std::string&) override {}
    void CloseStatus() override {}
};
