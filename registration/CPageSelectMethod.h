#pragma once

// The choice of how to register: on the web, by modem or on a printed sheet.

#include "registration/CPilvoPage.h"

class CPageSelectMethod : public CPilvoPage
{
public:
    static constexpr int kDialog = 136;
    enum Method
    {
        kInternet = 0,
        kModem = 1,
        kPrinter = 2,
    };

    explicit CPageSelectMethod(CPilvoSheet& sheet);

    int GetMethod() const { return method; }
    void SetMethod(int chosen) { method = chosen; }

    int OnWizardNext() override;

protected:
    void OnInitDialog() override;

private:
    int method = -1;
};
