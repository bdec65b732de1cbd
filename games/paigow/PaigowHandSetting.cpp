/*
 * Publishes the newest table in ThePaigowTable; destroying an older one leaves it.
 */
#include "games/paigow/PaigowHandSetting.h"

PaigowHandSetting* ThePaigowTable = nullptr;

PaigowHandSetting::PaigowHandSetting()
{
    ThePaigowTable = this;
}

PaigowHandSetting::~PaigowHandSetting()
{
    if (ThePaigowTable == this)
        ThePaigowTable = nullptr;
}
