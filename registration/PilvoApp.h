#pragma once

// The registration library's application: what it keeps between the set-up program's calls and
// the run of the wizard from start to end.

#include "registration/ProductInfo.h"

#include <string>

class PilvoUi;

class PilvoApp
{
public:
    static constexpr const char* kName = "pilvo.dll";

    // `libraryFolder` is where the library itself lies: its modem library lies beside it.
    explicit PilvoApp(std::string libraryFolder);

    // 1 when the machine identifier was found or made and stored, else 0.
    int GenId();
    // Runs the wizard for the product the information file names, or for one chosen from the
    // installed products when the text names no file; 1 however it ends.
    int Pilvo(const std::string& infoFile, PilvoUi& ui);

    bool IsSingleProduct() const { return singleProduct; }
    const ProductInfo& CurrentProduct() const { return current; }

private:
    std::string libraryFolder;
    bool singleProduct = false;
    ProductInfo current;
};
