/*
 * Answers a sheet with the register-later result without starting it, and sends messages to the
 * trace in place of a window.
 */
#include "registration/NoScreenUi.h"

#include "registration/CPilvoSheet.h"
#include "registration/PilvoTrace.h"

int NoScreenUi::RunSheet(CPilvoSheet& sheet)
{
    PilvoTrace::Line("No display and no answer file: registering later");
    return CPilvoSheet::kRegisterLater;
}

void NoScreenUi::ShowMessage(const std::string& text, const std::string& caption, MessageIcon)
{
    PilvoTrace::Line(caption + ": " + text);
}
