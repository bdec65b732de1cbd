#include "registration/CPageOffers.h"

#include "registration/CPageSelectMethod.h"
#include "registration/CPilvoSheet.h"

CPageOffers::CPageOffers(CPilvoSheet& sheet, const CPageSelectMethod& methodPage)
    : CPilvoPage(sheet, kDialog, "Other Offers"), methodPage(methodPage)
{
}

void CPageOffers::OnSetActive()
{
    CPilvoPage::OnSetActive();
    // A printed sheet needs no dialling prefix: this is the last page then.
    if (methodPage.GetMethod() == CPageSelectMethod::kPrinter)
        sheet.SetButtons(CPilvoSheet::kBack | CPilvoSheet::kFinish);
}
