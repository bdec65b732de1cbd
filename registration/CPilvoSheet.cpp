/*
 * Drives the wizard as a small state machine over borrowed page pointers. Moves made while it runs
 * go through Activate, which runs the page's one-time start-up and then OnSetActive, where the
 * base page calls back into SetWizardButtons. Next, Back and Finish test those button bits first,
 * and End stores the result and stops the run.
 */
#include "registration/CPilvoSheet.h"

#include "registration/CPilvoPage.h"

#include <algorithm>

CPilvoSheet::CPilvoSheet(PilvoUi& ui) : ui(ui) {}

void CPilvoSheet::AddPage(CPilvoPage& page)
{
    pages.push_back(&page);
}

int CPilvoSheet::IndexOf(const CPilvoPage& page) const
{
    const auto found = std::find(pages.begin(), pages.end(), &page);
    return found == pages.end() ? -1 : static_cast<int>(found - pages.begin());
}

void CPilvoSheet::Start()
{
    running = !pages.empty();
    result = kRegisterLater;
    if (running)
        Activate(active);
}

void CPilvoSheet::SetActivePage(const CPilvoPage& page)
{
    // A page outside the sheet is ignored. Before Start only the index is kept, and Start then
    // activates it.
    const int index = IndexOf(page);
    if (index < 0)
        return;
    if (running)
        Activate(index);
    else
        active = index;
}

void CPilvoSheet::SetWizardButtons(const CPilvoPage& page)
{
    const int index = IndexOf(page);
    if (index == 0)
        buttons = kNext;
    else if (index == PageCount() - 1)
        buttons = kBack | kFinish;
    else
        buttons = kBack | kNext;
}

bool CPilvoSheet::PressNext()
{
    if (!running || (buttons & kNext) == 0 || (buttons & kNextDisabled) != 0)
        return false;
    CPilvoPage& page = ActivePage();
    // A refused leave keeps the user on the page but still counts as a handled press, hence true.
    if (!page.OnKillActive())
        return true;
    if (const int ending = page.OnWizardNext(); ending != CPilvoPage::kNextPage)
        End(ending);
    else if (active + 1 < PageCount())
        Activate(active + 1);
    return true;
}

bool CPilvoSheet::PressBack()
{
    if (!running || (buttons & kBack) == 0 || active == 0)
        return false;
    Activate(active - 1);
    return true;
}

bool CPilvoSheet::PressFinish()
{
    if (!running || (buttons & kFinish) == 0)
        return false;
    End(kFinished);
    return true;
}

void CPilvoSheet::PressCancel()
{
    if (running)
        End(kRegisterLater);
}

void CPilvoSheet::ShowMessage(const std::string& text, const std::string& caption, MessageIcon icon)
{
    ui.ShowMessage(text, caption, icon);
}

void CPilvoSheet::Activate(int index)
{
    active = index;
    CPilvoPage& page = ActivePage();
    // Start-up comes first, so OnSetActive finds the page's dialog already set up.
    page.Initialise();
    page.OnSetActive();
}

void CPilvoSheet::End(int withResult)
{
    result = withResult;
    running = false;
}
