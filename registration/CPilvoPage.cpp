/*
 * Runs a page's dialog start-up once, however often the page is shown, and lets the sheet choose
 * its wizard buttons.
 */
#include "registration/CPilvoPage.h"

#include "registration/CPilvoSheet.h"

CPilvoPage::CPilvoPage(CPilvoSheet& sheet, int dialogId, std::string caption)
    : sheet(sheet), dialogId(dialogId), caption(std::move(caption))
{
}

void CPilvoPage::Initialise()
{
    if (initialised)
        return;
    initialised = true;
    OnInitDialog();
}

void CPilvoPage::OnSetActive()
{
    sheet.SetWizardButtons(*this);
}
