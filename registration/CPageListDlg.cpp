/*
 * Keeps the products sorted by name and remembers the chosen one by its index. Lines, Select and
 * Chosen all use that same order, so a line number shown to the user leads straight to its
 * product.
 */
#include "registration/CPageListDlg.h"

#include "registration/CPilvoSheet.h"

#include <algorithm>
#include <cctype>

namespace
{
// A sorted list box orders its lines without regard to case.
bool ComesBefore(const ProductInfo& a, const ProductInfo& b)
{
    return std::lexicographical_compare(a.fullName.begin(), a.fullName.end(), b.fullName.begin(),
                                        b.fullName.end(),
                                        [](char x, char y)
                                        {
                                            // tolower is undefined for negative values, which a
                                            // plain char can hold for letters outside ASCII, hence
                                            // the casts.
                                            return std::tolower(static_cast<unsigned char>(x)) <
                                                   std::tolower(static_cast<unsigned char>(y));
                                        });
}
} // namespace

CPageListDlg::CPageListDlg(CPilvoSheet& sheet, std::vector<ProductInfo> products)
    : CPilvoPage(sheet, kDialog, CPilvoSheet::kCaption), products(std::move(products))
{
}

std::vector<std::string> CPageListDlg::Lines() const
{
    std::vector<std::string> lines;
    for (const ProductInfo& product : products)
        lines.push_back(product.fullName);
    return lines;
}

// A line out of range leaves the selection as it was.
void CPageListDlg::Select(int line)
{
    if (line >= 0 && line < static_cast<int>(products.size()))
        selection = line;
}

// Null while nothing is selected. The pointer leads into the page's own list, so it must not
// outlive the page.
const ProductInfo* CPageListDlg::Chosen() const
{
    return selection < 0 ? nullptr : &products[static_cast<size_t>(selection)];
}

void CPageListDlg::OnInitDialog()
{
    // Sorting comes before the selection, which is only an index and would otherwise point at
    // another product. With an empty list Select(0) does nothing and the selection stays -1.
    std::stable_sort(products.begin(), products.end(), ComesBefore);
    Select(0);
}

void CPageListDlg::OnSetActive()
{
    CPilvoPage::OnSetActive();
    // With no product to choose, the wizard could only end with nothing to register.
    if (products.empty())
        sheet.SetButtons(sheet.Buttons() | CPilvoSheet::kNextDisabled);
}
