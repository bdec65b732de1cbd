/*
 * Falls back to the Internet method when none was set before the page starts, and ends the sheet
 * for that method alone.
 */
#include "registration/CPageSelectMethod.h"

#include "registration/CPilvoSheet.h"

CPageSelectMethod::CPageSelectMethod(CPilvoSheet& sheet)
    : CPilvoPage(sheet, kDialog, "Choose Method of Registration")
{
}

void CPageSelectMethod::OnInitDialog()
{
    if (method < 0)
        method = kInternet;
}

int CPageSelectMethod::OnWizardNext()
{
    return method == kInternet ? CPilvoSheet::kWebRegistration : kNextPage;
}
