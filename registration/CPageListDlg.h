#pragma once

// The list of installed products, shown only when the library was not given a product's
// information file.

#include "registration/CPilvoPage.h"
#include "registration/ProductInfo.h"

#include <vector>

class CPageListDlg : public CPilvoPage
{
public:
    static constexpr int kDialog = 137;
    static constexpr const char* kPrompt =
        "The following products are installed on your system. Highlight a product to register "
        "and click the Next button.";

    CPageListDlg(CPilvoSheet& sheet, std::vector<ProductInfo> products);

    // The list's lines: the products' full names, sorted.
    std::vector<std::string> Lines() const;
    int Selection() const { return selection; }
    void Select(int line);
    const ProductInfo* Chosen() const;

    void OnSetActive() override;

protected:
    void OnInitDialog() override;

private:
    std::vector<ProductInfo> products;
    int selection = -1;
};
