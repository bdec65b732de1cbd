// Arbitrary bytes as an answer file, driving the whole wizard: every run ends, on a page that
// exists, with one of the sheet's results.
#include "registration/AnswerDriver.h"
#include "registration/AnswerScript.h"
#include "registration/CPageListDlg.h"
#include "registration/CPageModem.h"
#include "registration/CPageOffers.h"
#include "registration/CPageRegister1.h"
#include "registration/CPageSelectMethod.h"
#include "registration/CPilvoSheet.h"
#include "registration/ValtekIni.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace
{
// Unlike assert, this still stops the run in builds that define NDEBUG.
void Check(bool holds)
{
    if (!holds)
        std::abort();
}

std::vector<ProductInfo> Products()
{
    std::vector<ProductInfo> products(2);
    products[0].fullName = "Poker Deluxe";
    products[1].fullName = "Keno Lounge";
    return products;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    AnswerDriver driver(
        AnswerScript::Parse(std::string_view(reinterpret_cast<const char*>(data), size)));
    const ValtekIni ini("");
    CPilvoSheet sheet(driver);
    // The input's length also picks the product list: 7 bytes give the two products, 8 bytes or an
    // empty input give none.
    CPageListDlg list(sheet, (size & 1) ? Products() : std::vector<ProductInfo>{});
    CPageSelectMethod method(sheet);
    CPageRegister1 personal(sheet, ini);
    CPageOffers offers(sheet, method);
    CPageModem modem(sheet);
    // The list's type is spelled out because the addresses are of different page classes, from
    // which no common type could be deduced.
    for (CPilvoPage* page :
         std::initializer_list<CPilvoPage*>{&list, &method, &personal, &offers, &modem})
        sheet.AddPage(*page);

    // The library sends a failed web registration back to the method page, as here.
    for (int run = 0; run < 4; ++run)
    {
        // Each run uses the same driver, sheet and pages, so state they keep carries over from one
        // run to the next.
        const int result = driver.RunSheet(sheet);
        Check(!sheet.IsRunning());
        Check(sheet.ActiveIndex() >= 0 && sheet.ActiveIndex() < sheet.PageCount());
        Check(result == CPilvoSheet::kRegisterLater || result == CPilvoSheet::kWebRegistration ||
              result == CPilvoSheet::kFinished);
        // Only a web registration goes round again, at most until the fourth run; either other
        // result ends the loop.
        if (result != CPilvoSheet::kWebRegistration)
            break;
        method.SetMethod(CPageSelectMethod::kModem);
        sheet.SetActivePage(method);
    }
    // Checked once, however the loop ended. An empty prefix passes both checks, since the search
    // then finds nothing and returns npos.
    Check(modem.Prefix().size() <= CPageModem::kPrefixLimit);
    Check(modem.Prefix().find_first_not_of("0123456789") == std::string::npos);
    return 0;
}
